#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/conquest/BattleMissile.h"
#include "game/conquest/SeizeEnemyBullet.h"
#include "game/conquest/SeizeLaserEffect.h"

#include "BattleArena.h"
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using conquest_test::BattleArena;
using conquest_test::Block;
using conquest_test::ShipRecorder;
namespace Entry = BattlePlayWeapons::Entry;

namespace {

// The frame the tests step by; a wait ends on the first frame at or after its end.
constexpr double kFrame = 0.02;

struct Cycle {
    const char* name;
    IWeaponSeize* weapon;
    bool isEnemyCheck;
    bool isPlayerCheck;
    double length;
};

} // namespace

class SeizeWeapons : public BattleArena {
protected:
    /// Runs one cycle of `weapon`; returns the game time from the start to its report (negative when none came).
    double CycleLength(IWeaponSeize& weapon, double maxSeconds = 15.0)
    {
        int reports = 0;
        weapon.AddReloadCheck([&reports] { ++reports; }, this);
        const double start = Now();
        weapon.WeaponAttack();
        EXPECT_TRUE(weapon.WeaponWait());
        const bool reported = game.RunUntil([&] { return reports > 0; }, maxSeconds);
        const double length = Now() - start;
        game.RunFor(0.5);
        EXPECT_EQ(reports, reported ? 1 : 0) << "one report per cycle";
        weapon.RemoveReloadCheck(this);
        return reported ? length : -1.0;
    }

    /// Restarts `weapon` at every report, as its ship does.
    void KeepFiring(IWeaponSeize& weapon)
    {
        weapon.AddReloadCheck([&weapon] { weapon.WeaponAttack(); }, this);
        weapon.WeaponAttack();
    }
};

// The cycle lengths by weapon and by what picks them: the laser's wind-up by the side given at set-up, every
// reload by the scene's `isEnemyCheck`.
TEST_F(SeizeWeapons, EachWeaponRunsItsCycleAndReportsOnce)
{
    const Cycle cases[] = {
        {"player gun", playerGun, false, true, 4.1},
        {"enemy gun", enemyGun, true, false, 4.0},
        {"enemy-checked gun given the player's side", playerGun, true, true, 4.0},
        {"player laser", playerLaser, false, true, 9.0},
        {"enemy laser", enemyLaser, true, false, 9.9},
        {"player-side laser reloading as the enemy's", playerLaser, true, true, 8.9},
        {"missile, player side", launcher, false, true, 7.0},
        {"missile, enemy side", launcher, false, false, 7.0},
    };
    for (const Cycle& c : cases) {
        SCOPED_TRACE(c.name);
        IWeaponSeize* weapon = c.weapon;
        if (auto* gun = dynamic_cast<SeizeBullet*>(weapon)) {
            gun->isEnemyCheck = c.isEnemyCheck;
        } else if (auto* laser = dynamic_cast<SeizeLaser*>(weapon)) {
            laser->isEnemyCheck = c.isEnemyCheck;
        }
        weapon->WeaponDataInit(c.isPlayerCheck ? &enemy->transform() : &player->transform(), 1.0f, c.isPlayerCheck);
        const double length = CycleLength(*weapon);
        EXPECT_NEAR(length, c.length, 1.0e-4);
        EXPECT_FALSE(weapon->WeaponWait());
        game.RunFor(4.0); // the shots of this case are gone before the next
    }
}

// A gun fires 11 bullets 0.1 s apart, at the angles of its side, and none after the burst.
TEST_F(SeizeWeapons, AGunFiresABurstOfElevenAtItsSidesAngles)
{
    struct Case {
        bool isPlayerCheck;
        float low;
        float high;
    };
    for (const Case c : {Case{true, 146.0f, 154.1f}, Case{false, -22.4f, -17.2f}}) {
        SCOPED_TRACE(c.isPlayerCheck ? "player" : "enemy");
        SeizeBullet& gun = c.isPlayerCheck ? *playerGun : *enemyGun;
        gun.WeaponDataInit(nullptr, 2.5f, c.isPlayerCheck);
        const int entry = c.isPlayerCheck ? Entry::playerBullet : Entry::enemyBullet;
        std::vector<float> angles;
        gun.WeaponAttack();
        game.RunFor(0.98);
        EXPECT_EQ(Out(entry), 0) << "nothing during the wind-up";
        for (int frame = 0; frame < 80; ++frame) {
            game.Step();
            if (gun.g && gun.g->activeSelf() && (angles.empty() || gun.index > static_cast<int>(angles.size()))) {
                float z = gun.g->transform().EulerAngles().z;
                z = z > 180.0f ? z - 360.0f : z;
                angles.push_back(z);
                auto* bullet = gun.g->GetComponent<SeizeEnemyBullet>();
                EXPECT_FLOAT_EQ(bullet->bulletDamage, 2.5f);
                EXPECT_FLOAT_EQ(bullet->bulletSpeed, 5.0f);
                EXPECT_EQ(bullet->isPlayerCheck, c.isPlayerCheck);
                const engine::Vector3 at = gun.g->transform().Position();
                const engine::Vector3 muzzle = gun.transform().Position();
                EXPECT_LT(engine::Vector3::Distance(at, muzzle), 0.12f) << "taken at the gun, one step flown";
            }
        }
        EXPECT_EQ(gun.index, 11);
        ASSERT_EQ(angles.size(), 11u);
        for (float z : angles) {
            EXPECT_GE(z, c.low - 1.0e-3f);
            EXPECT_LE(z, c.high + 1.0e-3f);
        }
        game.RunFor(5.0);
        EXPECT_EQ(Out(entry), 0) << "every bullet ended and came back";
    }
}

// BattleEnd by weapon and by the step it arrives in: a gun stops after the 0.1 s wait of the shot it is on; a laser
// or missile in its wind-up stops after it; a beam already on or a missile already launched ends its cycle and
// reports once more. No new cycle starts afterwards, and set-up clears the end.
TEST_F(SeizeWeapons, BattleEndStopsEachWeaponAfterTheStepItIsIn)
{
    struct Case {
        const char* name;
        int weapon; // 0 gun, 1 laser, 2 missile
        double endAt;
        int shots; // bullets, beams or missiles in the cycle
        bool reports;
    };
    const Case cases[] = {
        {"gun in its wind-up", 0, 0.5, 1, false},
        {"gun mid-burst", 0, 1.35, 4, false},
        {"gun reloading", 0, 3.0, 11, true},
        {"laser in its wind-up", 1, 2.0, 0, false},
        {"laser beaming", 1, 4.5, 1, true},
        {"missile in its wind-up", 2, 1.0, 0, false},
        {"missile launched", 2, 3.0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IWeaponSeize* weapon = c.weapon == 0 ? static_cast<IWeaponSeize*>(playerGun)
            : c.weapon == 1                  ? static_cast<IWeaponSeize*>(playerLaser)
                                             : static_cast<IWeaponSeize*>(launcher);
        weapon->WeaponDataInit(&enemy->transform(), 1.0f, true);
        int reports = 0;
        int beams = 0;
        int missiles = 0;
        bool wasBeaming = false;
        weapon->AddReloadCheck([&reports] { ++reports; }, this);
        const double start = Now();
        weapon->WeaponAttack();
        bool ended = false;
        while (Now() - start < 12.0) {
            if (!ended && Now() - start >= c.endAt - 1.0e-6) {
                weapon->BattleEnd();
                ended = true;
                EXPECT_TRUE(weapon->BattleEndCheck());
            }
            const int launches = Played(static_cast<int>(Util::SoundName::RobotMissileLaunch));
            game.Step();
            const bool beaming = playerLaser->laserCollider->enabled();
            beams += beaming && !wasBeaming ? 1 : 0;
            wasBeaming = beaming;
            missiles += Played(static_cast<int>(Util::SoundName::RobotMissileLaunch)) - launches;
        }
        const int shots = c.weapon == 0 ? playerGun->index : c.weapon == 1 ? beams : missiles;
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(reports, c.reports ? 1 : 0);
        EXPECT_EQ(weapon->WeaponWait(), !c.reports) << "a cycle cut short leaves the weapon busy";
        weapon->WeaponAttack();
        game.Step();
        EXPECT_EQ(weapon->WeaponWait(), !c.reports) << "an ended weapon starts nothing";
        weapon->RemoveReloadCheck(this);
        weapon->WeaponDataInit(&enemy->transform(), 1.0f, true);
        EXPECT_FALSE(weapon->BattleEndCheck());
        game.RunFor(6.0);
        // A fresh weapon for the next case: a cut cycle leaves this one busy for good.
        playerGun->isWeaponWait = playerLaser->isWeaponWait = launcher->isWeaponWait = false;
        playerGun->index = 0;
    }
}

// The player's icons fill at their weapon's moment and run out just before it fires again: the gun 0.25 s before,
// the laser and the missile 0.05 s before.
TEST_F(SeizeWeapons, CooldownIconsRunOutJustBeforeTheNextShot)
{
    struct Case {
        const char* name;
        int weapon;
        double empties;
        double ahead;
    };
    for (const Case c : {Case{"gun", 0, 3.85, 0.25}, Case{"laser", 1, 8.95, 0.05}, Case{"missile", 2, 6.95, 0.05}}) {
        SCOPED_TRACE(c.name);
        IWeaponSeize* weapon = c.weapon == 0 ? static_cast<IWeaponSeize*>(playerGun)
            : c.weapon == 1                  ? static_cast<IWeaponSeize*>(playerLaser)
                                             : static_cast<IWeaponSeize*>(launcher);
        engine::Image& icon = c.weapon == 0 ? *playerGun->fillImage
            : c.weapon == 1                 ? *playerLaser->fillImage
                                            : *launcher->fillImage;
        weapon->WeaponDataInit(&enemy->transform(), 1.0f, true);
        EXPECT_FLOAT_EQ(icon.fillAmount, 0.0f) << "set-up empties the icon";
        // The moment each shot starts: a burst's first bullet, a beam switched on, a missile launched.
        const int launchSound = static_cast<int>(Util::SoundName::RobotMissileLaunch);
        int previousIndex = playerGun->index;
        bool wasBeaming = false;
        int previousLaunches = Played(launchSound);
        auto shotStarts = [&] {
            bool starts = false;
            if (c.weapon == 0) {
                starts = playerGun->index == 1 && previousIndex != 1;
                previousIndex = playerGun->index;
            } else if (c.weapon == 1) {
                const bool beaming = playerLaser->laserCollider->enabled();
                starts = beaming && !wasBeaming;
                wasBeaming = beaming;
            } else {
                starts = Played(launchSound) > previousLaunches;
                previousLaunches = Played(launchSound);
            }
            return starts;
        };
        std::vector<double> shots;
        KeepFiring(*weapon);
        double filled = -1.0;
        double emptied = -1.0;
        const double start = Now();
        while (shots.size() < 2 && Now() - start < 40.0) {
            game.Step();
            if (shotStarts()) {
                shots.push_back(Now());
                if (shots.size() == 1) {
                    EXPECT_NEAR(icon.fillAmount, 1.0f, 0.03f) << "filled as the weapon fires";
                    filled = Now();
                }
            }
            if (filled > 0.0 && emptied < 0.0 && icon.fillAmount == 0.0f) {
                emptied = Now();
            }
        }
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NEAR(emptied - filled, c.empties, kFrame + 1.0e-6);
        EXPECT_NEAR(shots[1] - emptied, c.ahead, 3 * kFrame + 1.0e-6);
        EXPECT_LT(emptied, shots[1]);
        weapon->BattleEnd();
        EXPECT_FLOAT_EQ(icon.fillAmount, 0.0f) << "the end finishes the icon at once";
        weapon->RemoveReloadCheck(this);
        game.RunFor(12.0);
    }
}

// The player's beam on the enemy ship: a tick at contact and every 0.08 s, 13 in the beam's second, from one loop,
// and none once the beam is off.
TEST_F(SeizeWeapons, ThePlayersBeamTicksThirteenTimesPerSecondOfContact)
{
    playerLaser->WeaponDataInit(&enemy->transform(), 0.75f, true);
    playerLaser->WeaponAttack();
    ASSERT_TRUE(game.RunUntil([&] { return playerLaser->laserCollider->enabled(); }, 5.0));
    ASSERT_TRUE(game.RunUntil([&] { return !playerLaser->laserCollider->enabled(); }, 2.0));
    const auto& hits = EnemyHits().hits;
    ASSERT_EQ(hits.size(), 13u);
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_FLOAT_EQ(hits[i].second, 0.75f);
        if (i > 0) {
            EXPECT_NEAR(hits[i].first - hits[i - 1].first, 0.08, kFrame + 1.0e-6) << "one loop, one tick per wait";
        }
    }
    EXPECT_FALSE(playerLaser->isLaserDamageAttack);
    game.RunFor(2.0);
    EXPECT_EQ(hits.size(), 13u) << "nothing after the beam left the ship";
    EXPECT_TRUE(PlayerHits().hits.empty());
}

// The enemy's beam is felt by the player's ship as a "laser" contact; aimed back across its own ship, it hurts
// neither that ship nor, through its own contacts, the player.
TEST_F(SeizeWeapons, TheEnemysBeamIsALaserContactAndSparesItsShip)
{
    enemyLaser->WeaponDataInit(&player->transform(), 5.0f, false);
    enemyLaser->WeaponAttack();
    ASSERT_TRUE(game.RunUntil([&] { return enemyLaser->laserCollider->enabled(); }, 6.0));
    game.Step(2);
    const auto& touched = PlayerHits().touchedBy;
    EXPECT_NE(std::find(touched.begin(), touched.end(), "laser"), touched.end());
    game.RunFor(6.0);
    EXPECT_TRUE(PlayerHits().hits.empty()) << "the player's own contact check deals the beam's damage";

    // Across its own ship: the beam's end is set behind the enemy, so the line crosses the enemy's collider.
    enemyLaser->WeaponDataInit(&enemy->transform(), 5.0f, false);
    enemyLaser->laserLastPos = {-2.0f, 1.0f};
    enemyLaser->WeaponAttack();
    ASSERT_TRUE(game.RunUntil([&] { return enemyLaser->laserCollider->enabled(); }, 6.0));
    game.RunFor(1.2);
    EXPECT_TRUE(EnemyHits().hits.empty());
}

// A bullet by side, by what it meets, and by whether that has a damage interface: it hurts only the other side's
// ship, once, and explodes; the arena's edge takes it back quietly; anything else it flies through.
TEST_F(SeizeWeapons, BulletContactsBySideTagAndDamage)
{
    struct Case {
        bool isPlayerCheck;
        const char* tag;
        bool withDamage;
        bool hurts;
        bool ends;
    };
    const Case cases[] = {
        {true, "enemy", true, true, true},
        {true, "enemy", false, false, false},
        {true, "battleShip", true, false, false},
        {true, "endLine", false, false, true},
        {true, "laser", true, false, false},
        {false, "battleShip", true, true, true},
        {false, "battleShip", false, false, false},
        {false, "enemy", true, false, false},
        {false, "endLine", true, false, true},
        {false, "range", true, false, false},
    };
    int caseIndex = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isPlayerCheck ? "player's bullet on " : "enemy's bullet on ") << c.tag
                                        << (c.withDamage ? " with damage" : " without"));
        engine::GameObject& target
            = Block("Target" + std::to_string(caseIndex++), c.tag, {10.0f, -1.5f, 0.0f}, {0.4f, 0.4f}, c.withDamage);
        game.Step();
        played.clear();
        const int entry = c.isPlayerCheck ? Entry::playerBullet : Entry::enemyBullet;
        engine::GameObject* object = game.Hub().enemyPool.Invoke(entry);
        auto* bullet = object->GetComponent<SeizeEnemyBullet>();
        bullet->BulletDataInit(3.0f, 5.0f, c.isPlayerCheck);
        object->transform().SetPosition({8.0f, -1.5f, 0.0f});
        object->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
        object->SetActive(true);
        EXPECT_EQ(Played(static_cast<int>(Util::SoundName::VulcanGun)), 1);
        game.RunFor(0.8); // 4 units: through the box and on
        auto* recorder = target.GetComponent<ShipRecorder>();
        if (recorder != nullptr) {
            ASSERT_EQ(recorder->hits.size(), c.hurts ? 1u : 0u);
            if (c.hurts) {
                EXPECT_FLOAT_EQ(recorder->hits[0].second, 3.0f);
            }
        }
        EXPECT_EQ(object->activeSelf(), !c.ends);
        // A hit sounds twice: the bullet as it ends, and its explosion from the animation.
        EXPECT_EQ(Played(static_cast<int>(Util::SoundName::ExplosionSamill)), c.hurts ? 2 : 0)
            << "an explosion only for a hit";
        if (c.ends) {
            EXPECT_EQ(Out(entry), 0) << "back in its own entry";
            EXPECT_EQ(object->transform().localPosition.x, 0.0f);
        }
        game.RunFor(3.0);
        EXPECT_EQ(Out(entry), 0);
        EXPECT_EQ(Out(Entry::bulletExplosion), 0);
        engine::Destroy(target);
        game.Step();
    }
}

// The flight step is taken in the missile's own axes: at heading -20 degrees, with the nose at 160, it moves at
// 140 degrees, 1.5 units a second; past x 12 it keeps its heading.
TEST_F(SeizeWeapons, AMissileAtMinusTwentyDegreesStepsAtOneHundredForty)
{
    engine::GameObject* object = game.Hub().enemyPool.Invoke(Entry::missile);
    object->SetActive(true);
    auto* missile = object->GetComponent<BattleMissile>();
    missile->SetMissileData({18.0f, 4.0f}, &enemy->transform(), 2.0f);
    EXPECT_EQ(Played(static_cast<int>(Util::SoundName::RobotMissileLaunch)), 1);
    float heading = object->transform().EulerAngles().z;
    heading = heading > 180.0f ? heading - 360.0f : heading;
    EXPECT_GE(heading, -35.0f - 1.0e-3f);
    EXPECT_LE(heading, -5.0f + 1.0e-3f);
    // Take the launch impulse away to see the step alone.
    object->transform().SetEulerAngles({0.0f, 0.0f, -20.0f});
    missile->rigid->velocity = {0.0f, 0.0f};
    const engine::Vector3 before = object->transform().Position();
    game.Step();
    const engine::Vector3 after = object->transform().Position();
    const float angle = std::atan2(after.y - before.y, after.x - before.x) * 180.0f / std::numbers::pi_v<float>;
    EXPECT_NEAR(angle, 140.0f, 0.01f);
    EXPECT_NEAR(engine::Vector3::Distance(after, before), 1.5f * 0.02f, 1.0e-4f);
    EXPECT_NEAR(std::remainder(object->transform().EulerAngles().z, 360.0f), -20.0f, 1.0e-3f) << "no turn above x 12";
    EXPECT_FALSE(missile->spray->activeSelf());
    EXPECT_FALSE(missile->rigid->isKinematic());
}

// Launched beyond the homing line, a missile flies on without turning until its x falls to 12, then homes with
// its trail shown, hits the enemy ship once with an explosion from effect entry 0, and goes back to entry 2.
TEST_F(SeizeWeapons, AMissileHomesOnlyPastXTwelveAndReturnsToItsEntry)
{
    launcher->WeaponDataInit(&enemy->transform(), 4.0f, true);
    launcher->transform().SetPosition({16.0f, 3.0f, 0.0f});
    launcher->WeaponAttack();
    ASSERT_TRUE(game.RunUntil([&] { return Out(Entry::missile) == 1; }, 3.0));
    BattleMissile& missile = *launcher->g->GetComponent<BattleMissile>();
    const float launchHeading = missile.transform().EulerAngles().z;
    while (missile.transform().Position().x > 12.0f && Now() < 30.0) {
        EXPECT_FLOAT_EQ(missile.transform().EulerAngles().z, launchHeading);
        EXPECT_FALSE(missile.spray->activeSelf());
        game.Step();
    }
    ASSERT_LE(missile.transform().Position().x, 12.0f) << "the launch carries it to the line";
    game.Step(2);
    EXPECT_TRUE(missile.spray->activeSelf());
    EXPECT_TRUE(missile.rigid->isKinematic());
    EXPECT_NE(missile.transform().EulerAngles().z, launchHeading);
    const int explosionsBefore = Effects().MadeCount(0) - Effects().QueuedCount(0);
    ASSERT_TRUE(game.RunUntil([&] { return !missile.isAttackMissile; }, 30.0));
    ASSERT_EQ(EnemyHits().hits.size(), 1u);
    EXPECT_FLOAT_EQ(EnemyHits().hits[0].second, 4.0f);
    EXPECT_EQ(Effects().MadeCount(0) - Effects().QueuedCount(0), explosionsBefore + 1);
    EXPECT_FALSE(missile.gameObject().activeSelf());
    EXPECT_FALSE(missile.spriteRenderer->enabled());
    EXPECT_EQ(Out(Entry::missile), 0);
    game.RunFor(2.0);
    EXPECT_EQ(EnemyHits().hits.size(), 1u);
    EXPECT_EQ(Effects().MadeCount(0), Effects().QueuedCount(0)) << "the explosion handed itself back";
}

// A missile hurts only what is tagged "enemy": the player's ship in its way is flown through, and the edge ends it.
TEST_F(SeizeWeapons, AMissileHurtsOnlyTheEnemyAndEndsAtTheEdge)
{
    engine::GameObject* object = game.Hub().enemyPool.Invoke(Entry::missile);
    object->SetActive(true);
    auto* missile = object->GetComponent<BattleMissile>();
    // Homing on a point beyond the player's ship and the arena's bottom edge.
    engine::GameObject& far = engine::GameObject::Create("Far");
    far.transform().localPosition = {15.0f, -10.0f, 0.0f};
    missile->SetMissileData({15.0f, 4.0f}, &far.transform(), 2.0f);
    object->transform().SetEulerAngles({0.0f, 0.0f, 90.0f}); // nose down, towards the player's ship
    missile->rigid->velocity = {0.0f, -3.0f};
    ASSERT_TRUE(game.RunUntil([&] { return !missile->isAttackMissile; }, 20.0));
    EXPECT_TRUE(PlayerHits().hits.empty());
    EXPECT_TRUE(EnemyHits().hits.empty());
    EXPECT_EQ(Out(Entry::missile), 0);
    EXPECT_EQ(Effects().MadeCount(0), Effects().QueuedCount(0)) << "no explosion at the edge";
}

// The flash at the beam's end stands at the target plus the beam's offset and the side's own offset, turned by the
// side's angle, and goes back to its entry when its animation ends.
TEST_F(SeizeWeapons, TheEndFlashStandsAtTheBeamsEndAndGoesBackToItsEntry)
{
    struct Case {
        bool isPlayer;
        engine::Vector2 offset;
        float angle;
        int entry;
    };
    for (const Case c : {Case{true, {0.13f, -0.07f}, -24.5f, Entry::playerFlash},
             Case{false, {-0.091f, 0.065f}, 137.6f, Entry::enemyFlash}}) {
        SCOPED_TRACE(c.isPlayer ? "player" : "enemy");
        SeizeLaser& laser = c.isPlayer ? *playerLaser : *enemyLaser;
        engine::GameObject& target = c.isPlayer ? *enemy : *player;
        laser.WeaponDataInit(&target.transform(), 1.0f, c.isPlayer);
        laser.laserLastPos = {0.2f, 0.1f};
        laser.WeaponAttack();
        ASSERT_TRUE(game.RunUntil([&] { return Out(c.entry) == 1; }, 6.0));
        const engine::Vector3 at = laser.g->transform().Position();
        const engine::Vector3 aim = target.transform().Position();
        EXPECT_NEAR(at.x, aim.x + 0.2f + c.offset.x, 1.0e-4f);
        EXPECT_NEAR(at.y, aim.y + 0.1f + c.offset.y, 1.0e-4f);
        EXPECT_EQ(at.z, 0.0f);
        float z = laser.g->transform().EulerAngles().z;
        z = z > 180.0f ? z - 360.0f : z;
        EXPECT_NEAR(z, c.angle, 1.0e-3f);
        const engine::Vector3 end = laser.lineRenderer->GetPosition(1);
        EXPECT_NEAR(end.x, aim.x + 0.2f, 1.0e-4f);
        EXPECT_NEAR(end.y, aim.y + 0.1f, 1.0e-4f);
        ASSERT_TRUE(game.RunUntil([&] { return Out(c.entry) == 0; }, 3.0));
        EXPECT_EQ(laser.g->transform().localPosition.x, 0.0f);
        EXPECT_EQ(laser.g->transform().localEulerAngles.z, 0.0f);
        game.RunFor(10.0);
    }
}

// Weapons check their pool entries when the scene starts; a bad one is logged and the weapon fires nothing.
TEST_F(SeizeWeapons, ABadPoolEntryIsLoggedAndFiresNothing)
{
    engine::GameObject& object = engine::GameObject::Create("BrokenGun");
    auto& gun = object.AddComponent<SeizeBullet>();
    gun.poolIndex = 42;
    game.Step();
    EXPECT_TRUE(game.log().Contains("poolIndex 42 is not an entry"));
    gun.WeaponDataInit(nullptr, 1.0f, true);
    int reports = 0;
    gun.AddReloadCheck([&reports] { ++reports; }, this);
    gun.WeaponAttack();
    game.RunFor(4.5);
    EXPECT_EQ(reports, 1) << "the cycle still runs and reports";
    EXPECT_FALSE(game.log().Contains("Fault in"));
}
