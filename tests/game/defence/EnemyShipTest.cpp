#include "engine/core/Time.h"
#include "game/core/EnemyPool.h"
#include "game/defence/LaserShip.h"

#include "DefenceField.h"
#include <gtest/gtest.h>

#include <cmath>

using defence_test::DefenceField;

namespace {

EnemyShipBase* TakeAndActivate(SpawnManager& spawn, Util::EnemyShipType kind)
{
    engine::GameObject* ship = spawn.PoolList(kind);
    ship->transform().SetPosition({20.5f, 5.0f, 0.0f});
    ship->SetActive(true);
    return ship->GetComponent<EnemyShipBase>();
}

} // namespace

// The stage bonus belongs to the ship object: it grows at each activation in a stage that is a multiple of 5 and
// is kept through the pool, while an object made later starts from nothing.
TEST(EnemyShips, TheStageBonusBelongsToEachShipObject)
{
    DefenceField field;
    SpawnManager& spawn = *field.spawn;
    spawn.ObjectShipPool[0].count = 1;
    spawn.ObjectPoolCreate();
    const auto small = Util::EnemyShipType::small;
    ASSERT_FLOAT_EQ(field.game.tables().enemyShips[0].enemyShipHp, 6.0f);
    ASSERT_FLOAT_EQ(field.game.tables().enemyShips[0].enemyShipDamage, 1.0f);

    field.data().stageIndex = 10;
    EnemyShipBase* first = TakeAndActivate(spawn, small);
    EXPECT_FLOAT_EQ(first->enemyValue.hp, 8.0f) << "fresh at 10";
    EXPECT_FLOAT_EQ(first->enemyValue.damage, 1.5f);
    first->PoolReturn();

    field.data().stageIndex = 15;
    EnemyShipBase* again = TakeAndActivate(spawn, small);
    ASSERT_EQ(again, first) << "the one ship of the queue comes back";
    EXPECT_FLOAT_EQ(again->enemyValue.hp, 11.0f) << "again at 15";
    EXPECT_FLOAT_EQ(again->enemyValue.damage, 2.25f);
    EnemyShipBase* made = TakeAndActivate(spawn, small);
    ASSERT_NE(made, first);
    EXPECT_EQ(spawn.GrowthCount(), 1);
    EXPECT_FLOAT_EQ(made->enemyValue.hp, 9.0f) << "new at 15";
    EXPECT_FLOAT_EQ(made->enemyValue.damage, 1.75f);
    first->PoolReturn();
    made->PoolReturn();

    field.data().stageIndex = 12;
    EnemyShipBase* firstOut = TakeAndActivate(spawn, small);
    EnemyShipBase* secondOut = TakeAndActivate(spawn, small);
    EXPECT_EQ(firstOut, first) << "first in, first out";
    EXPECT_EQ(secondOut, made);
    EXPECT_FLOAT_EQ(firstOut->enemyValue.hp, 11.0f) << "in between, each keeps its own";
    EXPECT_FLOAT_EQ(firstOut->enemyValue.damage, 2.25f);
    EXPECT_FLOAT_EQ(secondOut->enemyValue.hp, 9.0f);
    EXPECT_FLOAT_EQ(secondOut->enemyValue.damage, 1.75f);
    EXPECT_EQ(spawn.GrowthCount(), 1);
    EXPECT_TRUE(field.game.log().Contains("Pool grew: SpawnManager entry 0 now 2"));
}

TEST(EnemyShips, AShipHitTwiceAsItDiesPaysAndCountsOnce)
{
    DefenceField field;
    field.SetBattle(2, 7, 100.0f);
    field.stage->AttackButton();
    ASSERT_TRUE(field.game.RunUntil([&] { return !field.hub().enemyActive.empty(); }));
    EnemyShipBase* ship = field.hub().enemyActive.front()->GetComponent<EnemyShipBase>();
    const int64_t before = field.hub().goldAmount;
    ship->Damage(ship->enemyValue.hp);
    ship->Damage(ship->enemyValue.hp + 10.0f);
    EXPECT_EQ(field.hub().goldAmount - before, ship->shipData->enemyShipGold + 35);
    EXPECT_EQ(field.general().indexEnemy, 1);
    EXPECT_FALSE(ship->gameObject().activeSelf());
    EXPECT_TRUE(field.hub().enemyActive.empty());
}

// Each kind stops at its own line, the laser ship where its arrival clip ends; there it starts attacking.
TEST(EnemyShips, EachKindStopsAtItsLine)
{
    struct Case {
        Util::EnemyShipType kind;
        float from;
        float to;
    };
    // Each stops with its centre just behind its line, within the cannon's 9 of the farthest node (4, 3) even at
    // y 8 (z -2 included).
    const Case cases[] = {{Util::EnemyShipType::small, 9.0f, 9.25f}, {Util::EnemyShipType::middleA, 9.0f, 9.25f},
        {Util::EnemyShipType::middleB, 10.0f, 10.25f}, {Util::EnemyShipType::large, 11.0f, 11.25f},
        {Util::EnemyShipType::boss, 11.0f, 11.25f}, {Util::EnemyShipType::bossB, 10.8f, 11.2f}};
    DefenceField field;
    field.hub().isAttackStage = true;
    field.hub().SetStarHp(1.0e9f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EnemyShipBase* ship = TakeAndActivate(*field.spawn, c.kind);
        ASSERT_TRUE(field.game.RunUntil([&] { return !ship->enemyValue.isMoveingCheck; }, 30.0));
        const float x = ship->transform().Position().x;
        EXPECT_GE(x, c.from);
        EXPECT_LE(x, c.to);
        EXPECT_FALSE(ship->attack.IsEmpty()) << "attacking";
        ship->PoolReturn();
    }
}

// The beam's damage loop sums frame times, so it deals one tick per 0.2 s wait until they reach 0.3 s.
TEST(EnemyShips, ALaserBeamHitsSixteenTimesOrEightAtDoubleSpeed)
{
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        DefenceField field;
        field.hub().isAttackStage = true;
        field.hub().SetStarHp(1000.0f);
        EnemyShipBase* ship = TakeAndActivate(*field.spawn, Util::EnemyShipType::bossB);
        auto* laser = ship->GetComponent<LaserShip>();
        ASSERT_NE(laser, nullptr);
        engine::Time::SetTimeScale(scale);
        field.game.Step(1);
        ship->StartCoroutine(laser->LaserDamage());
        field.game.RunFor(5.0);
        const float ticks = (1000.0f - field.hub().nowHP) / ship->shipData->enemyShipDamage;
        EXPECT_NEAR(ticks, scale == 1.0f ? 16.0f : 8.0f, 1.0e-3f);
        engine::Time::SetTimeScale(1.0f);
    }
}

// After a loss the ships still out return half a second later; their shots no longer hurt the star.
TEST(EnemyShips, ALostWaveSendsItsShipsHome)
{
    DefenceField field;
    field.SetBattle(6, 3, 100.0f);
    field.stage->AttackButton();
    field.game.RunFor(15.0);
    ASSERT_GE(field.hub().enemyActive.size(), 3u);
    std::vector<engine::GameObject*> out;
    for (const auto& ship : field.hub().enemyActive) {
        out.push_back(ship.Get());
    }
    field.hub().HpControl(1.0e9f);
    field.game.RunFor(0.45);
    EXPECT_TRUE(out.front()->activeSelf());
    field.game.RunFor(0.1);
    for (engine::GameObject* ship : out) {
        EXPECT_FALSE(ship->activeSelf());
        EXPECT_EQ(ship->transform().Position().x, 20.5f);
    }
    EXPECT_EQ(field.general().battleShipCheck.Count(), 0) << "ships leave the clean-up when they return";
}

// A boss returned while it holds a missile for its next launch hands that missile back too.
TEST(EnemyShips, AMissileTakenButNotLaunchedGoesBackWithItsShip)
{
    DefenceField field;
    field.hub().isAttackStage = true;
    field.hub().SetStarHp(1.0e9f);
    EnemyPool& enemies = *engine::GameObject::Find("EnemyPool")->GetComponent<EnemyPool>();
    EnemyShipBase* boss = TakeAndActivate(*field.spawn, Util::EnemyShipType::boss);
    const int entry = boss->shipData->poolIndex;
    ASSERT_TRUE(field.game.RunUntil([&] { return !boss->enemyValue.isMoveingCheck; }, 30.0));
    field.game.RunFor(0.5); // its first missile is taken and waits the attack delay
    ASSERT_EQ(enemies.enemyPoolList.QueuedCount(entry), enemies.enemyPoolList.MadeCount(entry) - 1);
    boss->PoolReturn();
    EXPECT_EQ(enemies.enemyPoolList.QueuedCount(entry), enemies.enemyPoolList.MadeCount(entry));
    field.game.RunFor(5.0);
    EXPECT_TRUE(field.hub().enemyWeapon.empty()) << "nothing was launched after the return";
}

// A laser ship returned during its beam closes the effect of that beam; after the beam it holds none, so a
// return then cannot close an effect that already serves another beam.
TEST(EnemyShips, ALaserShipClosesOnlyTheEffectOfItsRunningBeam)
{
    DefenceField field;
    field.hub().isAttackStage = true;
    field.hub().SetStarHp(1.0e9f);
    EnemyPool& enemies = *engine::GameObject::Find("EnemyPool")->GetComponent<EnemyPool>();
    EnemyShipBase* ship = TakeAndActivate(*field.spawn, Util::EnemyShipType::bossB);
    auto* laser = ship->GetComponent<LaserShip>();
    ASSERT_TRUE(field.game.RunUntil([&] { return !ship->enemyValue.isMoveingCheck; }, 30.0));
    field.game.RunFor(1.0);
    engine::GameObject* effect = laser->EnemyPoolObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->activeSelf());
    field.game.RunFor(2.2); // the beam ends at 2.8 s and its effect fades out
    EXPECT_EQ(laser->EnemyPoolObject(), nullptr);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(enemies.enemyPoolList.QueuedCount(4), enemies.enemyPoolList.MadeCount(4));

    // The next beam, cut short by the return: its effect closes and comes back.
    ASSERT_TRUE(field.game.RunUntil([&] { return laser->EnemyPoolObject() != nullptr; }, 5.0));
    ship->PoolReturn();
    field.game.RunFor(0.5);
    EXPECT_EQ(enemies.enemyPoolList.QueuedCount(4), enemies.enemyPoolList.MadeCount(4));
    EXPECT_FALSE(ship->lineRenderer->enabled());
}

TEST(EnemyShips, OnEnemyShipArmsTheShipAndFliesItOn)
{
    DefenceField field;
    EnemyShipBase* ship = TakeAndActivate(*field.spawn, Util::EnemyShipType::small);
    field.game.RunFor(0.5);
    ship->ShipState();
    const float stoppedAt = ship->transform().Position().x;
    field.game.RunFor(0.5);
    EXPECT_FLOAT_EQ(ship->transform().Position().x, stoppedAt);
    ship->isAttack = false;
    ship->OnEnemyShip();
    EXPECT_TRUE(ship->isAttack);
    field.game.RunFor(0.5);
    EXPECT_NEAR(ship->transform().Position().x, stoppedAt - 0.5f * ship->shipData->enemyShipSpeed, 0.05f);
}
