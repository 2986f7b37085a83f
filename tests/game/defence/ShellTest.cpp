/*
 * Checks how a shell deals damage and how it ends: first the splash bands as a plain function,
 * then shells fired into a small scene. The scene tests read the pool's queue counts, place tagged
 * targets or a wall, fire, let game time run and compare hits and queues with the starting values.
 * Targets stand at z 0 and shells at z -2, so a measured distance includes two units of depth and
 * cannot be below 2.
 */
#include "game/defence/BulletControll.h"
#include "game/scenes/WeaponTemplates.h"

#include "DefenceFixture.h"
#include <gtest/gtest.h>

#include <cmath>

namespace defence_test {
namespace {

// Each band includes its upper limit: 2.02 still gives 1, while 2.0201 gives 0.8. With the depth
// of 2 taken out, the limits 2.02, 2.06 and 2.1 lie about 0.28, 0.49 and 0.64 units from the shell
// in the plane, and 2.236 is one unit, the square root of 1 + 4.
TEST(SplashFactor, FallsAtTheDistanceBandsIncludingTheShellsDepth)
{
    struct Case {
        float distance;
        float factor;
    };
    const Case cases[] = {
        {2.0f, 1.0f},
        {2.02f, 1.0f},
        {2.0201f, 0.8f},
        {2.06f, 0.8f},
        {2.0601f, 0.5f},
        {2.1f, 0.5f},
        {2.1001f, 0.2f},
        {2.236f, 0.2f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BulletControll::SplashFactor(c.distance), c.factor) << c.distance;
    }
}

class ShellTest : public DefenceScene {
protected:
    /// A shell from effect-list entry `entry`, standing still at `position` with `damage`.
    BulletControll& Fire(int entry, engine::Vector3 position, float damage, float speed = 0.0f)
    {
        engine::GameObject* shell = Hub().objectPool.Invoke("fx", entry);
        EXPECT_NE(shell, nullptr);
        auto& control = *shell->GetComponent<BulletControll>();
        // Damage, speed and position are in place before the shell is switched on, so its first
        // active frame already runs with them.
        control.BulletDataGet(damage, speed);
        shell->transform().SetPosition(position);
        shell->SetActive(true);
        return control;
    }
    int Queued(int entry) { return engine::FindObjectOfType<ObjectPool>()->effectList.QueuedCount(entry); }
};

// Planar distance from the shell at which a measured distance (with z -2) is `d`.
float Planar(float d) { return std::sqrt(d * d - 4.0f); }

TEST_F(ShellTest, ACannonShellSplashesOnceOverEveryEnemyWithinOneUnitByDistance)
{
    const int queued = Queued(WeaponTemplates::cannonShellEntry);
    constexpr float r = 0.05f;
    // Closest points at measured distances 2.04, 2.08 and 2.2, one outside the splash, one not an enemy.
    FixtureTarget& met = MakeTarget("Met", {0.1f, 10.0f, 0.0f}, 0.2f, "enemy");
    // Adding the radius to the centre puts the near rim at the wanted distance: Planar(2.04) is
    // about 0.40, so the centre stands at 0.45 and the closest point measures 2.04, in the 0.8
    // band.
    FixtureTarget& near = MakeTarget("Near", {Planar(2.04f) + r, 10.0f, 0.0f}, r, "enemy");
    FixtureTarget& mid = MakeTarget("Mid", {0.0f, 10.0f + Planar(2.08f) + r, 0.0f}, r, "enemy");
    FixtureTarget& far = MakeTarget("Far", {-(Planar(2.2f) + r), 10.0f, 0.0f}, r, "enemy");
    // The rim is 1.25 units away, past the splash radius of one.
    FixtureTarget& outside = MakeTarget("Outside", {1.3f, 10.0f, 0.0f}, r, "enemy");
    FixtureTarget& missile = MakeTarget("Missile", {0.0f, 9.7f, 0.0f}, r, "enemyWeapon");
    game.Step(1);
    Fire(WeaponTemplates::cannonShellEntry, {0.0f, 10.0f, -2.0f}, 10.0f);
    game.RunFor(0.1);
    EXPECT_EQ(met.hits, (std::vector<float>{10.0f})) << "no extra direct hit on the ship it met";
    EXPECT_EQ(near.hits, (std::vector<float>{8.0f}));
    EXPECT_EQ(mid.hits, (std::vector<float>{5.0f}));
    EXPECT_EQ(far.hits, (std::vector<float>{2.0f}));
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_TRUE(missile.hits.empty()) << "only colliders tagged enemy take splash damage";
    game.RunFor(0.4);
    EXPECT_EQ(Queued(WeaponTemplates::cannonShellEntry), queued) << "back in its pool";
    EXPECT_EQ(game.log().Count("refused"), 0);
}

TEST_F(ShellTest, AVulcanShellMeetingTwoMissilesAtOnceHitsOneAndEndsOnce)
{
    const int queued = Queued(WeaponTemplates::vulcanBulletEntry);
    const int bursts = Queued(WeaponTemplates::shellBurstEntry);
    FixtureTarget& a = MakeTarget("A", {0.0f, 10.0f, 0.0f}, 0.2f, "enemyWeapon");
    FixtureTarget& b = MakeTarget("B", {0.05f, 10.0f, 0.0f}, 0.2f, "enemyWeapon");
    // The ship overlaps the shell's position just as the two missiles do, so its tag and not its
    // distance has to spare it.
    FixtureTarget& ship = MakeTarget("Ship", {0.0f, 10.1f, 0.0f}, 0.2f, "enemy");
    game.Step(1);
    BulletControll& shell = Fire(WeaponTemplates::vulcanBulletEntry, {0.0f, 10.0f, -2.0f}, 3.0f);
    game.RunFor(0.1);
    // Which of the two missiles is hit is left open; the sum catches a double hit as well as a
    // miss.
    EXPECT_EQ(a.hits.size() + b.hits.size(), 1U);
    EXPECT_TRUE(ship.hits.empty()) << "a vulcan shell hits enemy missiles only";
    EXPECT_TRUE(shell.HasEnded());
    EXPECT_EQ(Queued(WeaponTemplates::shellBurstEntry), bursts - 1) << "one burst shows";
    game.RunFor(0.6);
    EXPECT_EQ(Queued(WeaponTemplates::vulcanBulletEntry), queued);
    EXPECT_EQ(Queued(WeaponTemplates::shellBurstEntry), bursts);
    EXPECT_EQ(game.log().Count("refused"), 0);
}

TEST_F(ShellTest, AShellLeavingTheFieldReturnsWithoutAnExplosion)
{
    const int queued = Queued(WeaponTemplates::cannonShellEntry);
    const int bursts = Queued(WeaponTemplates::shellBurstEntry);
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.tag = "endLine";
    wall.transform().localPosition = {3.0f, 10.0f, 0.0f};
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.SetSize({0.4f, 4.0f});
    box.isTrigger = true;
    game.Step(1);
    Fire(WeaponTemplates::cannonShellEntry, {0.0f, 10.0f, -2.0f}, 5.0f, 10.0f);
    // Read before a frame has run: it shows that the shell had left its queue, so the equal count
    // below means a real return.
    EXPECT_EQ(Queued(WeaponTemplates::cannonShellEntry), queued - 1);
    game.RunFor(0.5);
    EXPECT_EQ(Queued(WeaponTemplates::cannonShellEntry), queued);
    EXPECT_EQ(Queued(WeaponTemplates::shellBurstEntry), bursts) << "no burst at the field's edge";
}

} // namespace
} // namespace defence_test
