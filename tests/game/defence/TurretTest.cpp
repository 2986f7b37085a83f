/*
 * Tests how turrets pick a target, aim and fire, from plain angle functions up to bought weapons
 * in a running wave. A search considers what stands in the hub's lists, enemyActive for ships and
 * enemyWeapon for missiles, while colliders decide what a shot or beam hits, so a target that is
 * to be aimed at needs both. Searching, turning and firing spread over frames; the tests therefore
 * run the game until a flag changes or a time has passed. Shots are counted by the hits on targets
 * or by the sounds they raise.
 */
#include "game/core/EnemyPool.h"
#include "game/core/data/DefenseTower.h"
#include "game/defence/CannonBarre.h"
#include "game/defence/CreateWeaponState.h"
#include "game/defence/GunBarre.h"
#include "game/defence/LaserGun.h"
#include "game/defence/RobotMissile.h"
#include "game/defence/VulcanGun.h"
#include "game/scenes/WeaponTemplates.h"

#include "DefenceFixture.h"
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace defence_test {
namespace {

// Both angles are rounded to whole degrees, then compared modulo 360. The .5 cases tell rounding
// to even from rounding away from zero: the latter would turn 18.5 into 19 and miss 18, and turn
// 16.5 into 17 and wrongly match 17.
TEST(CannonBarre, AimIsComparedByWholeDegreesHalvesToEvenAndModulo360)
{
    struct Case {
        float rot;
        float target;
        bool aligned;
    };
    const Case cases[] = {
        {17.5f, 18.0f, true}, // 17.5 rounds to 18
        {18.5f, 18.0f, true}, // 18.5 rounds to 18 too
        {16.5f, 17.0f, false}, // 16.5 rounds to 16
        {19.5f, 20.0f, true},
        {18.6f, 18.0f, false},
        {359.6f, 0.0f, true}, // 360 is 0
        {0.4f, 360.0f, true},
        {0.5f, 1.0f, false}, // 0.5 rounds to 0
        {180.0f, 180.4f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CannonBarre::IsAligned(c.rot, c.target), c.aligned) << c.rot << " vs " << c.target;
    }
}

// The offset brings the angle nearer to zero: 30 becomes 28.8 and -30 becomes -28.8, and a raw 0
// is treated like the negative side and gives 1.2. The limits -52 and 62 apply after the offset:
// 80 becomes 78.8 and then 62, whereas limiting first would give 60.8.
TEST(GunBarre, AimTakesTheSidesOffsetAwayFromTheAxisAndStaysWithinItsBand)
{
    struct Case {
        float raw;
        float aim;
    };
    const Case cases[] = {{0.0f, 1.2f}, {30.0f, 28.8f}, {-30.0f, -28.8f}, {61.0f, 59.8f}, {80.0f, 62.0f},
        {-80.0f, -52.0f}, {179.0f, 62.0f}, {-179.0f, -52.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GunBarre::AimAngle(c.raw, 1.2f), c.aim) << c.raw;
    }
}

class TurretTest : public DefenceScene {
protected:
    // A derived destructor's body runs before the base's, so the lists let go of the targets while
    // the scene that holds them still exists.
    ~TurretTest() override
    {
        Hub().enemyActive.clear();
        Hub().enemyWeapon.clear();
    }
    void StartWave()
    {
        // The flag changes before the event is raised, here and in EndWave, so that listeners
        // already see the new state.
        Hub().isAttackStage = true;
        Hub().attackPlay.Invoke();
    }
    void EndWave()
    {
        Hub().isAttackStage = false;
        Hub().attackStop.Invoke();
    }
    /// A gun of its own at `position` (world, z -2) with `tower`'s values and its muzzle.
    GunBarre& MakeGun(bool isLeft, const DefenseTower& tower)
    {
        engine::GameObject& object = engine::GameObject::Create(isLeft ? "TestGunLeft" : "TestGunRight");
        object.transform().localPosition = {0.0f, 20.0f, -2.0f};
        engine::GameObject& muzzle = engine::GameObject::Create("Muzzle", &object.transform());
        auto& muzzleGun = muzzle.AddComponent<VulcanGun>();
        // Gun and muzzle point at the caller's tower and do not copy it, so it has to stay alive
        // as long as they are in use.
        muzzleGun.item = &tower;
        auto& gun = object.AddComponent<GunBarre>();
        gun.item = &tower;
        gun.gun = &muzzleGun;
        gun.isLetfRight = isLeft;
        return gun;
    }
    /// A missile whose distance from the test gun (with the gun's depth) is `d`.
    FixtureTarget& MissileAt(float d, const std::string& name = "Missile")
    {
        // Takes out the gun's depth of 2: for d = 10 the missile stands at x = sqrt(96), about
        // 9.8. `d` must not be below 2, or the root has no real value.
        FixtureTarget& target = MakeTarget(name, {std::sqrt(d * d - 4.0f), 20.0f, 0.0f}, 0.05f, "enemyWeapon");
        Hub().enemyWeapon.push_back(&target.gameObject());
        return target;
    }
    /// Runs one missile search of `gun` to its end.
    void Search(GunBarre& gun)
    {
        // The flag is raised here and lowered by the search when it is done, which is what the
        // wait below looks for.
        gun.isSearchEnemy = true;
        gun.UpdateTarget().Forget();
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on
        // with whatever target the gun has.
        ASSERT_TRUE(game.RunUntil([&gun] { return !gun.isSearchEnemy; }, 3.0));
    }

    // A copy of the first weapon's values, made once the base class has set up the scene and its
    // hub.
    DefenseTower vulcan = *Hub().weaponItem[0]->weaponValue;
};

TEST_F(TurretTest, VulcanGunsReachTheirOwnSideOnlyWhateverTheRangeBonus)
{
    // rangeLeft 10 and rangeRight 10.15: the left gun searches up to 10.15 + bonus but accepts up to 10; the right
    // gun searches up to 10 + bonus and accepts up to 10.15.
    ASSERT_FLOAT_EQ(vulcan.rangeLeft, 10.0f);
    ASSERT_FLOAT_EQ(vulcan.rangeRight, 10.15f);
    struct Case {
        float distance;
        float bonus;
        bool left;
        bool right;
    };
    // At 10.05 without a bonus the left gun finds the missile (up to 10.15) but refuses it (over
    // 10), and the right gun does not look that far. A bonus of 0.1 stretches the right gun's
    // search to 10.1, and 10.05 is within the 10.15 it accepts. At 10.2 both find it with a bonus
    // of 0.5 and both refuse it.
    const Case cases[] = {
        {9.9f, 0.0f, true, true},
        {10.05f, 0.0f, false, false},
        {10.05f, 0.1f, false, true},
        {10.1f, 0.5f, false, true},
        {10.2f, 0.5f, false, false},
        {9.95f, 2.0f, true, true},
    };
    GunBarre& left = MakeGun(true, vulcan);
    GunBarre& right = MakeGun(false, vulcan);
    game.Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " with bonus " << c.bonus);
        // Writes the range bonus straight into the upgrade data, so that the next search works
        // with it.
        Data().upgradeTM[0].upgradeModelData[1].upgradeValue = c.bonus;
        FixtureTarget& missile = MissileAt(c.distance);
        game.Step(1);
        Search(left);
        Search(right);
        EXPECT_EQ(static_cast<bool>(left.target), c.left);
        EXPECT_EQ(static_cast<bool>(right.target), c.right);
        // The missile leaves the list before it is destroyed, so the next case's searches meet
        // their own missile alone.
        Hub().enemyWeapon.clear();
        engine::Destroy(missile.gameObject());
        game.Step(1);
    }
}

TEST_F(TurretTest, AGunKeepsFiringEvery03sAndANearerMissilePausesItUntilTheScanAcceptsIt)
{
    std::vector<int64_t> shots;
    // Each vulcan shot raises this sound, so the frame numbers collected here are the times of the
    // shots.
    Hub().soundPlay.Add([&](const std::string& kind, int index) {
        if (kind == "fx" && index == static_cast<int>(Util::SoundName::VulcanGun)) {
            shots.push_back(engine::Time::frameCount());
        }
    });
    GunBarre& gun = MakeGun(true, vulcan);
    MissileAt(8.0f, "Far");
    game.Step(1);
    StartWave();
    game.RunFor(2.0);
    // Five shots span four gaps of 0.3 s, 1.2 s in all, which leaves 0.8 s of the two seconds for
    // finding the missile and turning to it.
    ASSERT_GE(shots.size(), 5U) << "it fires while it tracks";
    const std::size_t steady = shots.size();

    FixtureTarget& nearer = MissileAt(5.0f, "Near");
    bool stopped = false;
    int64_t acceptedFrame = -1;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Remembered from frame to frame, because the pause is short: by the time the new
            // target is accepted, the firing may be running again.
            stopped = stopped || !gun.gun->gunFire.IsRunning();
            if (gun.target == &nearer.gameObject() && acceptedFrame < 0) {
                acceptedFrame = engine::Time::frameCount();
            }
            return acceptedFrame >= 0;
        },
        3.0));
    EXPECT_TRUE(stopped) << "the scan that met the nearer missile stopped the firing";
    const std::size_t beforeRestart = shots.size();
    // Two frames are far less than the firing gap, so a shot within them comes from a restart that
    // does not wait out the 0.3 s first.
    game.Step(2);
    ASSERT_GT(shots.size(), beforeRestart) << "the restart after the scan fires at once, not 0.3 s later";
    EXPECT_LE(shots.back() - acceptedFrame, 2);
    EXPECT_GT(steady, 0U);
    EndWave();
    const std::size_t atEnd = shots.size();
    game.RunFor(1.0);
    EXPECT_EQ(shots.size(), atEnd) << "the wave's end stops the firing";
}

TEST_F(TurretTest, AMissileSearchSurvivesTheListShrinkingUnderIt)
{
    GunBarre& gun = MakeGun(false, vulcan);
    for (int i = 0; i < 5; ++i) {
        MissileAt(6.0f + static_cast<float>(i) * 0.1f, fmt::format("Missile{}", i));
    }
    game.Step(1);
    gun.isSearchEnemy = true;
    gun.UpdateTarget().Forget();
    game.Step(2);
    // The search began on five entries and is two frames in, so an index or length it kept may now
    // lie past the end. The one entry left is the nearest missile, at 6.0, and is still a valid
    // target.
    Hub().enemyWeapon.resize(1);
    ASSERT_TRUE(game.RunUntil([&gun] { return !gun.isSearchEnemy; }, 3.0));
    EXPECT_TRUE(gun.target);
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

TEST_F(TurretTest, ACannonTurnsToTheNearestShipInRangeAndItsShellsHitIt)
{
    Buy(0, 1);
    engine::GameObject* cannon = WeaponOn(0);
    ASSERT_NE(cannon, nullptr);
    CannonBarre& barrel = *cannon->GetComponentInChildren<CannonBarre>();
    const engine::Vector3 at = barrel.transform().Position();
    FixtureTarget& ship = MakeTarget("Ship", {at.x + 6.0f, at.y + 1.0f, 0.0f}, 0.3f, "enemy");
    FixtureTarget& beyond = MakeTarget("Beyond", {at.x + 9.5f, at.y, 0.0f}, 0.3f, "enemy");
    // The farther ship comes first in the list, so a cannon that took the first entry and not the
    // nearest would fail.
    Hub().enemyActive = {&beyond.gameObject(), &ship.gameObject()};
    game.Step(1);
    // A leftover target set by hand; the start of the wave has to drop it at once, before a frame
    // has run.
    barrel.target = &beyond.gameObject();
    StartWave();
    EXPECT_FALSE(barrel.target) << "a new wave starts without a target";
    game.RunFor(6.0);
    EXPECT_EQ(barrel.target.Get(), &ship.gameObject());
    const float aim = std::atan2(1.0f, 6.0f) * 57.29578f;
    // The aim is about 9.46 degrees, which rounds to 9, so the barrel may stand anywhere between
    // 8.5 and 9.5.
    EXPECT_TRUE(CannonBarre::IsAligned(barrel.transform().localEulerAngles.z, aim));
    EXPECT_GE(ship.hits.size(), 2U);
    EXPECT_TRUE(beyond.hits.empty());
    for (float hit : ship.hits) {
        EXPECT_FLOAT_EQ(hit, 4.0f) << "the tower's damage at point blank, no bonus";
    }
    EndWave();
    const std::size_t atEnd = ship.hits.size();
    game.RunFor(2.0);
    EXPECT_LE(ship.hits.size(), atEnd + 1) << "a shell already flying may still land";
}

TEST_F(TurretTest, WithNoShipInRangeTheBarrelRestsAndFiresNothing)
{
    Buy(0, 1);
    CannonBarre& barrel = *WeaponOn(0)->GetComponentInChildren<CannonBarre>();
    // Turned well away from the rest angle of 18 degrees, so the check below shows that the barrel
    // moved back and did not merely stay there.
    barrel.transform().localEulerAngles = {0.0f, 0.0f, 90.0f};
    const engine::Vector3 at = barrel.transform().Position();
    FixtureTarget& far = MakeTarget("Far", {at.x + 12.0f, at.y, 0.0f}, 0.3f, "enemy");
    Hub().enemyActive = {&far.gameObject()};
    game.Step(1);
    StartWave();
    game.RunFor(4.0);
    EXPECT_FALSE(barrel.target);
    EXPECT_NEAR(barrel.transform().localEulerAngles.z, 18.0f, 0.5f);
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(TurretTest, ALaserBeamDamagesTheShipAndAMissileOnItsWayOncePerBeam)
{
    Buy(0, 2);
    CannonBarre& barrel = *WeaponOn(0)->GetComponentInChildren<CannonBarre>();
    const engine::Vector3 at = barrel.transform().Position();
    FixtureTarget& ship = MakeTarget("Ship", {at.x + 7.0f, at.y, 0.0f}, 0.3f, "enemy");
    // Stands on the line from barrel to ship but is put in no list: the laser aims at the ship,
    // and the missile is hit because the beam crosses it.
    FixtureTarget& missile = MakeTarget("Missile", {at.x + 4.0f, at.y, 0.0f}, 0.15f, "enemyWeapon");
    Hub().enemyActive = {&ship.gameObject()};
    game.Step(1);
    StartWave();
    LaserGun& beam = *WeaponOn(0)->GetComponentInChildren<LaserGun>();
    ASSERT_TRUE(game.RunUntil([&beam] { return beam.IsBeamOn(); }, 8.0)) << "the laser fires once aligned";
    // Still within the beam's one second, so a beam that hurt a target again in later frames would
    // show more than one hit by now.
    game.RunFor(0.9);
    EXPECT_EQ(ship.hits, (std::vector<float>{3.0f})) << "once per beam, the tower's damage";
    EXPECT_EQ(missile.hits, (std::vector<float>{3.0f})) << "whatever the beam crosses";
    ASSERT_TRUE(game.RunUntil([&beam] { return !beam.IsBeamOn(); }, 1.0)) << "the beam lasts 1 s";
    ASSERT_TRUE(game.RunUntil([&beam] { return beam.IsBeamOn(); }, 3.0)) << "the next pass of the clip";
    game.RunFor(0.5);
    EXPECT_EQ(ship.hits.size(), 2U);
    EndWave();
}

TEST_F(TurretTest, TheRobotLaunchesNothingBeforeItsLauncherShowsThenAtMostOneMissileACycle)
{
    engine::GameObject& poolObject = engine::GameObject::Create("TestEnemyPool");
    auto& pool = poolObject.AddComponent<EnemyPool>();
    pool.enemyObjects.resize(8);
    // Of the eight entries this one alone is filled, with four missiles. The entries and the
    // parent have to be set before EnemyObjectPool is called.
    pool.enemyObjects[RobotMissile::kPoolEntry] = {"robot missile", std::string(WeaponTemplates::robotMissile), 4};
    pool.tfPoolParent = &poolObject.transform();
    pool.EnemyObjectPool();
    Buy(0, 3);
    engine::GameObject* robot = WeaponOn(0);
    ASSERT_NE(robot, nullptr);
    const engine::Vector3 at = robot->transform().Position();
    FixtureTarget& ship = MakeTarget("Ship", {at.x + 8.0f, at.y + 1.0f, 0.0f}, 0.4f, "enemy");
    Hub().enemyActive = {&ship.gameObject()};
    int launches = 0;
    Hub().soundPlay.Add([&](const std::string& kind, int index) {
        launches += kind == "fx" && index == static_cast<int>(Util::SoundName::RobotMissileLaunch) ? 1 : 0;
    });
    game.Step(1);
    StartWave();
    // Longer than the 3 s wait of a cycle, so a robot that ignored the missing launcher would have
    // launched by now.
    game.RunFor(5.0);
    EXPECT_EQ(launches, 0) << "no launcher, no missile";
    EXPECT_TRUE(ship.hits.empty());

    // Shows the launcher directly, without going through upgrades; from here on the same robot may
    // fire.
    robot->GetComponent<CreateWeaponState>()->unit[2]->SetActive(true);
    game.RunFor(7.0);
    // A cycle is a one-frame-per-ship scan and a 3 s wait: at most three in 7 s.
    EXPECT_GE(launches, 2);
    EXPECT_LE(launches, 3);
    ASSERT_FALSE(ship.hits.empty()) << "a missile reached the ship";
    EXPECT_FLOAT_EQ(ship.hits.front(), 10.0f) << "the robot's turnSpeed is its missiles' damage";
    EndWave();
    game.RunFor(1.0);
    // One second after the wave's end all four are in the queue, including any that were flying
    // when it ended.
    EXPECT_EQ(pool.enemyPoolList.QueuedCount(RobotMissile::kPoolEntry), 4) << "every missile went back once";
    EXPECT_EQ(game.log().Count("refused"), 0);
}

TEST_F(TurretTest, ARobotMissileWhoseShipIsGoneHomesOnWhereItStoodAndReturnsOnce)
{
    engine::GameObject& poolObject = engine::GameObject::Create("TestEnemyPool");
    auto& pool = poolObject.AddComponent<EnemyPool>();
    pool.enemyObjects.resize(8);
    pool.enemyObjects[RobotMissile::kPoolEntry] = {"robot missile", std::string(WeaponTemplates::robotMissile), 2};
    pool.tfPoolParent = &poolObject.transform();
    pool.EnemyObjectPool();
    game.Step(1);
    Hub().isAttackStage = true;
    FixtureTarget& ship = MakeTarget("Ship", {4.0f, 20.0f, 0.0f}, 0.3f, "enemy");
    engine::GameObject* taken = Hub().enemyPool.Invoke(RobotMissile::kPoolEntry);
    ASSERT_NE(taken, nullptr);
    taken->SetActive(true);
    auto& missile = *taken->GetComponent<RobotMissile>();
    missile.SetMissileData(0.0f, 20.0f, &ship.gameObject(), 7.0f);
    // Gives the missile time to follow the living ship, so that it has a last position to steer
    // for once the ship is destroyed.
    game.RunFor(0.3);
    engine::Destroy(ship.gameObject());
    // Something that takes damage where the ship stood.
    FixtureTarget& wreck = MakeTarget("Wreck", {4.0f, 20.0f, 0.0f}, 0.3f, "Untagged");
    ASSERT_TRUE(game.RunUntil([&wreck] { return !wreck.hits.empty(); }, 8.0)) << "it kept homing";
    // The wreck is tagged neither enemy nor enemyWeapon and still takes the full 7, so the
    // missile's hit does not depend on those tags.
    EXPECT_EQ(wreck.hits, (std::vector<float>{7.0f}));
    EXPECT_FALSE(taken->activeSelf());
    // The missile has already gone back by itself; this second return must leave the queue at 2,
    // or one object could be handed out twice.
    missile.MissileReturn();
    game.RunFor(0.5);
    EXPECT_EQ(pool.enemyPoolList.QueuedCount(RobotMissile::kPoolEntry), 2) << "back once";
    EXPECT_EQ(game.log().Count("refused"), 0);
    Hub().isAttackStage = false;
}

} // namespace
} // namespace defence_test
