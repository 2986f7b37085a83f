/*
 * Checks which plan DefenceBot::Choose returns for a given amount of gold, set of built weapons
 * and table of upgrade prices. The tests write those inputs into the shared hub and save data,
 * call Choose and compare the plan, which is never carried out. Expected values therefore depend
 * on the prices the fixture loads, except where a test overwrites them.
 */
#include "game/scenes/DefenceBot.h"

#include "../defence/DefenceFixture.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace defence_test {
namespace {

using DefenceBotTest = DefenceScene;
using Kind = DefenceBot::Plan::Kind;

TEST_F(DefenceBotTest, ChoosesTheShipKillerFirstThenUnbuiltWeaponsThenTheCheapestRowThenTheWave)
{
    struct Case {
        const char* name;
        int64_t gold;
        std::vector<SaveWeaponModel> built;
        Kind kind;
        int weapon;
        // Holds the node for a purchase and the row for an upgrade; an Attack case leaves it and
        // the weapon uncompared.
        int nodeOrRow;
    };
    // In the fourth case nodes 0 and 2 are taken, so the purchase goes to node 1, the gap between
    // them.
    const std::vector<Case> cases = {
        {"a new player buys the laser, the cheaper ship killer", 50000, {}, Kind::BuyWeapon, 2, 0},
        {"not affordable: any cheaper weapon instead", 9000, {}, Kind::BuyWeapon, 0, 0},
        {"then the cheapest unbuilt, on the lowest free node", 38000, {{1, "defense_laser"}}, Kind::BuyWeapon, 0, 0},
        {"a ship killer on a later node counts", 20000, {{0, "defense_vulcan"}, {2, "defense_cannon"}}, Kind::BuyWeapon,
            2, 1},
        {"no unbuilt weapon affordable: the cheapest row level", 15000,
            {{0, "defense_laser"}, {1, "defense_vulcan"}, {2, "defense_cannon"}}, Kind::UpgradeRow, 0, 3},
        {"only rows of built weapons that a turret reads", 1300, {{0, "defense_laser"}}, Kind::UpgradeRow, 2, 1},
        {"nothing affordable: the wave", 400, {{0, "defense_laser"}}, Kind::Attack, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().createWeapon = c.built;
        // GoldAdd takes a change and not a total: going from the first case's 50000 to 9000 adds
        // -41000.
        Hub().GoldAdd(c.gold - Hub().goldAmount, false);
        const DefenceBot::Plan plan = DefenceBot::Choose(4);
        EXPECT_EQ(plan.kind, c.kind);
        if (c.kind != Kind::Attack) {
            EXPECT_EQ(plan.weapon, c.weapon);
            EXPECT_EQ(c.kind == Kind::BuyWeapon ? plan.node : plan.row, c.nodeOrRow);
        }
    }
}

TEST_F(DefenceBotTest, TiesGoToTheEarlierWeaponAndRowAndRowsAtTheCapAreLeft)
{
    Data().createWeapon = {{0, "defense_vulcan"}, {1, "defense_cannon"}, {2, "defense_laser"}, {3, "defense_robot"}};
    Hub().GoldAdd(int64_t{100000} - Hub().goldAmount, false);
    // Levels every price first, so that the rows changed below are the only cheap ones.
    for (auto& tower : Data().upgradeTM) {
        for (auto& row : tower.upgradeModelData) {
            row.upgradeCost = 5000;
        }
    }
    // The tied rows are row 2 of weapon 1 and row 0 of weapon 2, so the result shows that weapon
    // order decides before row order.
    Data().upgradeTM[1].upgradeModelData[2].upgradeCost = 700;
    Data().upgradeTM[2].upgradeModelData[0].upgradeCost = 700;
    DefenceBot::Plan plan = DefenceBot::Choose(4);
    EXPECT_EQ(plan.kind, Kind::UpgradeRow);
    EXPECT_EQ(plan.weapon, 1);
    EXPECT_EQ(plan.row, 2);
    // The largest 32-bit int stands for a row at its cap. With it gone from the tie, row 0 of
    // weapon 2 wins at 700, although the robot's row costs only 100.
    Data().upgradeTM[1].upgradeModelData[2].upgradeCost = 2147483647;
    Data().upgradeTM[3].upgradeModelData[0].upgradeCost = 100; // row 0 of the robot: no turret reads it
    plan = DefenceBot::Choose(4);
    EXPECT_EQ(plan.weapon, 2);
    EXPECT_EQ(plan.row, 0);
}

} // namespace
} // namespace defence_test
