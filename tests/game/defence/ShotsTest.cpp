/*
 * Follows enemy shots from the pool to their end: hit effects, missiles and bullets are taken from
 * the enemy pool, run by the game and expected back once. Tests that launch a shot by hand set
 * isAttackStage themselves, because no wave is started and a missile vanishes when that flag is
 * cleared. Gold and star HP, compared before and after, tell a missile shot down from one that
 * reached the shield. Where the pools are checked, that comes last, when explosions have had time
 * to finish.
 */
#include "game/core/EnemyPool.h"
#include "game/core/ObjectPool.h"
#include "game/defence/Missile.h"
#include "game/defence/ProtectiveEffect.h"
#include "game/defence/ShipBullet.h"

#include "DefenceField.h"
#include <gtest/gtest.h>

using defence_test::DefenceField;

namespace {

EnemyPool& FieldEnemyPool() { return *engine::GameObject::Find("EnemyPool")->GetComponent<EnemyPool>(); }

// Every object of the enemy pool and of the effect list is back in its queue, none was made during play.
void ExpectEveryPooledObjectBack()
{
    EnemyPool& enemies = FieldEnemyPool();
    for (int entry = 0; entry < enemies.enemyPoolList.EntryCount(); ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(enemies.enemyPoolList.QueuedCount(entry), enemies.enemyPoolList.MadeCount(entry));
    }
    EXPECT_EQ(enemies.enemyPoolList.GrowthCount(), 0);
    ObjectPool& objects = *engine::GameObject::Find("ObjectPool")->GetComponent<ObjectPool>();
    // Entry 0 of the effect list holds the explosion; the test of a missile that vanishes without
    // one compares the same two counts.
    EXPECT_EQ(objects.effectList.QueuedCount(0), objects.effectList.MadeCount(0));
}

Missile& LaunchMissile(DefenceField& field, int entry, engine::Vector3 at)
{
    engine::GameObject* object = field.hub().enemyPool.Invoke(entry);
    object->transform().localPosition = at;
    auto* missile = object->GetComponent<Missile>();
    // Set before the missile is switched on, like its place. The 3.0 is the damage: a missile that
    // reaches the shield takes the star from 100 to 97. `entry` serves both as the pool index and
    // as the missile's second value.
    missile->MissileValue(3.0f, entry);
    object->SetActive(true);
    return *missile;
}

} // namespace

// The hit effect leans with the shield's curve: bands by the height of the hit, the bullet effect set off to the
// left of the bullet.
TEST(Shots, ShieldHitEffectsTiltByTheHeightOfTheHit)
{
    struct Case {
        bool isLaser;
        float y;
        float tilt;
    };
    // The cases sit on both sides of each limit. For bullets 2.85 and 3.7 both belong to the level
    // band, and 4.5 and 5.0 still to the band below them; for lasers 3.55 to 4.65, ends included,
    // gives -9.5.
    const Case cases[] = {{false, 2.84f, -9.41f}, {false, 2.85f, 0.0f}, {false, 3.0f, 0.0f}, {false, 3.7f, 0.0f},
        {false, 3.71f, 11.6f}, {false, 4.5f, 11.6f}, {false, 4.51f, 21.3f}, {false, 4.8f, 21.3f}, {false, 5.0f, 21.3f},
        {false, 5.01f, 31.0f}, {true, 3.54f, -19.74f}, {true, 3.55f, -9.5f}, {true, 4.0f, -9.5f}, {true, 4.65f, -9.5f},
        {true, 4.66f, 0.0f}};
    DefenceField field;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isLaser ? "laser" : "bullet") << " at " << c.y);
        engine::GameObject* object = field.hub().enemyPool.Invoke(c.isLaser ? 4 : 3);
        auto* effect = object->GetComponent<ProtectiveEffect>();
        effect->DataMedium({3.2f, c.y});
        EXPECT_TRUE(object->activeSelf());
        float z = object->transform().localEulerAngles.z;
        // Brings the angle into the signed form of the table: a reading of 350.59 becomes -9.41,
        // while 11.6 stays as it is.
        z = z > 180.0f ? z - 360.0f : z;
        EXPECT_NEAR(z, c.tilt, 1.0e-3f);
        EXPECT_NEAR(object->transform().Position().x, c.isLaser ? 3.2f : 3.2f - effect->shipBulletX, 1.0e-4f);
        // Called by hand in place of the animation's end. It has to level the object, because a
        // later case can take the same one from the pool again and would start with the old tilt.
        effect->AnimationEndTime();
        EXPECT_FLOAT_EQ(object->transform().localEulerAngles.z, 0.0f);
    }
}

// A long undefended wave of every kind at a boss stage, ended in a win: each bullet, missile, hit effect and
// explosion ended once and went back to its pool, and none had to be made on the way.
TEST(Shots, EveryShotOfAWaveEndsOnceAndComesBack)
{
    DefenceField field(7);
    // Forty ships at stage 5 against a star of 1.0e7 HP: it has to outlast 70 s without defence,
    // or the wave would be lost before the win is brought about.
    field.SetBattle(40, 5, 1.0e7f);
    field.stage->AttackButton();
    field.game.RunFor(70.0);
    EXPECT_LT(field.hub().nowHP, 1.0e7f) << "the ships have been hitting the star";
    EXPECT_FALSE(field.hub().enemyWeapon.empty()) << "missiles are in flight";
    bool ended = false;
    field.RunWave(true, 20.0, &ended);
    ASSERT_TRUE(ended);
    // Explosions and hit effects still playing when the wave ends need this time to go back before
    // the queues are counted.
    field.game.RunFor(3.0);
    EXPECT_TRUE(field.hub().enemyWeapon.empty());
    ExpectEveryPooledObjectBack();
    EXPECT_FALSE(field.game.log().Contains("refused"));
    EXPECT_FALSE(field.game.log().Contains("Fault in"));
}

TEST(Shots, AMissileShotDownPaysItsGoldOnceAndSparesTheStar)
{
    DefenceField field;
    field.hub().isAttackStage = true;
    field.hub().SetStarHp(100.0f);
    Missile& missile = LaunchMissile(field, 1, {11.0f, 5.0f, 0.0f});
    ASSERT_TRUE(field.game.RunUntil([&] { return missile.isPlay; }, 3.0));
    const int64_t before = field.hub().goldAmount;
    missile.Damage(missile.item->maxHp);
    // A second full blow with no frame in between: the gold must rise by goldPoint once, not
    // twice.
    missile.Damage(missile.item->maxHp);
    EXPECT_EQ(field.hub().goldAmount - before, missile.item->goldPoint);
    EXPECT_FALSE(missile.gameObject().activeSelf());
    field.game.RunFor(2.0);
    EXPECT_FLOAT_EQ(field.hub().nowHP, 100.0f);
    ExpectEveryPooledObjectBack();
}

TEST(Shots, AMissileThatReachesTheShieldHurtsTheStarAndPaysNothing)
{
    for (const int entry : {1, 2}) {
        SCOPED_TRACE(entry);
        // A new field for each entry, so HP, gold and pools start afresh and 97 means one hit of
        // 3.
        DefenceField field;
        field.hub().isAttackStage = true;
        field.hub().SetStarHp(100.0f);
        const int64_t before = field.hub().goldAmount;
        Missile& missile = LaunchMissile(field, entry, {11.5f, 6.5f, 0.0f});
        ASSERT_TRUE(field.game.RunUntil([&] { return !missile.gameObject().activeSelf(); }, 20.0));
        EXPECT_FLOAT_EQ(field.hub().nowHP, 97.0f);
        EXPECT_EQ(field.hub().goldAmount, before);
        EXPECT_TRUE(field.hub().enemyWeapon.empty());
    }
}

TEST(Shots, AMissileStillFlyingAtTheEndOfTheWaveVanishesWithoutExplosion)
{
    DefenceField field;
    field.hub().isAttackStage = true;
    Missile& missile = LaunchMissile(field, 2, {11.0f, 6.0f, 0.0f});
    field.game.RunFor(1.0);
    field.hub().isAttackStage = false;
    field.game.Step(1);
    EXPECT_FALSE(missile.gameObject().activeSelf());
    ObjectPool& objects = *engine::GameObject::Find("ObjectPool")->GetComponent<ObjectPool>();
    // Read right after the single step in which the missile vanished, when an explosion taken in
    // that step would still be out of its queue.
    EXPECT_EQ(objects.effectList.QueuedCount(0), objects.effectList.MadeCount(0)) << "no explosion was taken";
    EXPECT_EQ(FieldEnemyPool().enemyPoolList.QueuedCount(2), FieldEnemyPool().enemyPoolList.MadeCount(2));
}

// A bullet that misses the shield ends at the edge of the field: no damage, no hit effect.
TEST(Shots, ABulletEndsAtTheFieldsEdge)
{
    DefenceField field;
    field.hub().isAttackStage = true;
    field.hub().SetStarHp(100.0f);
    engine::GameObject* object = field.hub().enemyPool.Invoke(0);
    object->transform().SetPosition({10.0f, -2.9f, 0.0f});
    auto* bullet = object->GetComponent<ShipBullet>();
    bullet->BulletValue(5.0f, 6.0f, 0);
    // There is no SetActive here, unlike for the missiles: the bullet has to be on once
    // BulletValue has run.
    ASSERT_TRUE(object->activeSelf());
    ASSERT_TRUE(field.game.RunUntil([&] { return !object->activeSelf(); }, 3.0));
    EXPECT_LT(object->transform().Position().x, 10.0f);
    // The object keeps its last position after it is switched off, which tells where it ended: it
    // started at x 10, flew left and must have stopped before x 8.
    EXPECT_GT(object->transform().Position().x, 8.0f) << "it ended at the bottom wall, not at the shield";
    EXPECT_FLOAT_EQ(field.hub().nowHP, 100.0f);
    ExpectEveryPooledObjectBack();
}
