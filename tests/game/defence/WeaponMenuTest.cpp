/*
 * Plays the weapon menu and its upgrade window against a running defence scene and checks gold,
 * upgrade rows and nodes afterwards. A test buys a weapon on a node, opens the menu on it with a
 * catalogue entry, calls the button handlers directly and reads the outcome from the hub and the
 * stored data. Upgrade rows belong to the weapon kind, not to the node, so the second argument of
 * Buy is also the index into upgradeTM and weaponItem. Rows and entries are prepared before the
 * menu opens, because its texts and covers are checked straight after.
 */
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/defence/CreateWeaponState.h"
#include "game/defence/UpgradeMenu.h"
#include "game/defence/WeaponStateMenu.h"

#include "DefenceFixture.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace defence_test {
namespace {

class WeaponMenuTest : public DefenceScene {
protected:
    WeaponStateMenu& Menu() { return *manager->weaponStatemenu; }
    UpgradeMenu& Upgrades() { return *Menu().upgradeMenu; }
    /// Opens the weapon menu on the weapon of node `index` as a tap does, showing `entry` as its catalogue entry.
    void OpenOn(int index, const CreatedWeaponInfo& entry)
    {
        // Buy must have put a weapon on this node first. A failed assertion here leaves this
        // helper, not the test that called it.
        engine::GameObject* weapon = WeaponOn(index);
        ASSERT_NE(weapon, nullptr);
        // The handler is called without a tap, so the menu lock is taken by hand; the sale and
        // close tests expect it to be released.
        Hub().isOpenMenu = true;
        Menu().OpenMenu(weapon, &entry, &NodeAt(index));
        game.RunFor(0.6);
    }
};

TEST_F(WeaponMenuTest, ASaleReturnsHalfThePriceOnceAndFreesTheNode)
{
    Buy(0, 0);
    auto& rows = Data().upgradeTM[0].upgradeModelData;
    // A raised level and a non-zero bonus, so that the reset after the sale can be seen.
    rows[1] = {rows[1].upgradName, 3, 1800, 0.2f};
    // A copy, so the changed price stays out of the hub's own catalogue entry.
    CreatedWeaponInfo pricey = *Hub().weaponItem[0];
    // An odd price shows the rounding: half of 25001 is 12500.5 and 12500 is paid.
    pricey.price = 25001;
    OpenOn(0, pricey);
    const int64_t before = Hub().goldAmount;
    Menu().SaleCheckMenuOpen();
    Menu().SellOkButton();
    // A second confirmation must not pay again; paying twice would give 25000.
    Menu().SellOkButton();
    Menu().CloseButton(); // closing while the sale closes the menu does nothing either
    game.RunFor(1.0);
    EXPECT_EQ(Hub().goldAmount, before + 12500);
    EXPECT_TRUE(Data().createWeapon.empty());
    EXPECT_EQ(rows[1].upgradCount, 1) << "the sold weapon's rows are back at level 1";
    EXPECT_EQ(rows[1].upgradeCost, Hub().weaponItem[0]->upgradeCost[1].upCost);
    EXPECT_EQ(rows[1].upgradeValue, 0.0f);
    EXPECT_EQ(WeaponOn(0), nullptr);
    EXPECT_TRUE(NodeAt(0).gate->activeSelf());
    EXPECT_EQ(NodeAt(0).gateOpenAnim->currentStateName(), "Closing") << "the gate closes again";
    EXPECT_TRUE(NodeAt(0).boxCollider2D->enabled());
    EXPECT_FALSE(Menu().saleCheckMenu->activeSelf());
    EXPECT_FALSE(Hub().isOpenMenu);
    // The node can be built on at once.
    Buy(0, 2);
    EXPECT_EQ(Data().createWeapon.size(), 1U);
    ASSERT_NE(WeaponOn(0), nullptr);
    EXPECT_EQ(WeaponOn(0)->name, "LaserTower");
}

TEST_F(WeaponMenuTest, ThreeLevelsOfARowRaiseItsCostTo3375AndTheMenuShowsTheBonus)
{
    Buy(1, 0);
    CreatedWeaponInfo entry = *Hub().weaponItem[0];
    // The two numbers are the first price and the bonus one level adds, so three levels add 1.5.
    entry.upgradeCost[0] = {1000, 0.5f};
    auto& row = Data().upgradeTM[0].upgradeModelData[0];
    row = {row.upgradName, 1, 1000, 0.0f};
    OpenOn(1, entry);
    EXPECT_EQ(Menu().propertyAvalue->text(), "1");
    EXPECT_EQ(Menu().propertyBvalue->text(), "10 km");
    Menu().UpgradeBtn();
    EXPECT_EQ(Upgrades().textValue1[0]->text(), "1 ++ 0.5");
    EXPECT_EQ(Upgrades().textValue2[0]->text(), "1,000");
    const int64_t before = Hub().goldAmount;
    for (int i = 0; i < 3; ++i) {
        // Each purchase shows the next price and arms the row again: levels follow without closing the window.
        Upgrades().UpgradeButtonType(0);
    }
    EXPECT_EQ(row.upgradeCost, 3375);
    EXPECT_EQ(row.upgradCount, 4);
    EXPECT_FLOAT_EQ(row.upgradeValue, 1.5f);
    // The price asked is the one shown before the press, so 3375 is displayed but not yet paid:
    // 4750 goes out in total.
    EXPECT_EQ(Hub().goldAmount, before - 1000 - 1500 - 2250);
    EXPECT_EQ(Upgrades().textValue1[0]->text(), "2.5 ++ 0.5");
    EXPECT_EQ(Upgrades().textValue2[0]->text(), "3,375");
    EXPECT_TRUE(WeaponOn(1)->GetComponent<CreateWeaponState>()->unit[0]->activeSelf()) << "its upgrade part shows";
    EXPECT_TRUE(Upgrades().upWindowImage[0]->gameObject().activeSelf());
    Menu().UpgradeMenuBack();
    // Going back refreshes the weapon menu: base value 1 plus the bonus of 1.5.
    EXPECT_EQ(Menu().propertyAvalue->text(), "2.5");
    // A closed window's rows take no press.
    Upgrades().UpgradeButtonType(0);
    EXPECT_EQ(row.upgradCount, 4);
}

TEST_F(WeaponMenuTest, ARowTheGoldCannotPayIsCoveredAndRefusesItsLevel)
{
    Buy(0, 1);
    auto& row = Data().upgradeTM[1].upgradeModelData[0];
    // Only this row is priced beyond the gold at hand, so its neighbour must stay uncovered.
    row.upgradeCost = 40000;
    OpenOn(0, *Hub().weaponItem[1]);
    Menu().UpgradeBtn();
    EXPECT_TRUE(Upgrades().blockImage[0]->activeSelf());
    EXPECT_FALSE(Upgrades().blockImage[1]->activeSelf());
    const int64_t before = Hub().goldAmount;
    Upgrades().UpgradeButtonType(0);
    EXPECT_EQ(Hub().goldAmount, before);
    EXPECT_EQ(row.upgradCount, 1);
}

TEST(UpgradeCost, GrowsByHalfInSinglePrecisionUpToTheCap)
{
    struct Case {
        int32_t cost;
        int32_t next;
    };
    // Fractions are dropped: 3375 * 1.5 = 5062.5 becomes 5062. For 1431655764 the exact result,
    // 2147483646, would still fit an int32_t, but single precision rounds it to 2147483648, which
    // does not, so the cap is returned. The cap maps to itself and a cost of 0 stays 0.
    const Case cases[] = {
        {1000, 1500},
        {1500, 2250},
        {2250, 3375},
        {3375, 5062},
        {1431655764, UpgradeMenu::kCostCap},
        {UpgradeMenu::kCostCap, UpgradeMenu::kCostCap},
        {0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpgradeMenu::NextCost(c.cost), c.next) << c.cost;
    }
}

TEST_F(WeaponMenuTest, ARowAtTheCapIsCoveredAndSellsNoFurtherLevel)
{
    Buy(0, 1);
    auto& row = Data().upgradeTM[1].upgradeModelData[2];
    row.upgradeCost = UpgradeMenu::kCostCap;
    // More gold than a 32-bit cost can ask for, so the cover below comes from the cap and not from
    // a lack of gold.
    Hub().GoldAdd(int64_t{5000000000}, false);
    game.RunFor(0.6);
    OpenOn(0, *Hub().weaponItem[1]);
    Menu().UpgradeBtn();
    EXPECT_TRUE(Upgrades().blockImage[2]->activeSelf());
    const int64_t before = Hub().goldAmount;
    Upgrades().UpgradeButtonType(2);
    EXPECT_EQ(Hub().goldAmount, before);
    EXPECT_EQ(row.upgradCount, 1);
}

TEST_F(WeaponMenuTest, TheThirdValueIsTitledMissileOnTheRobotAndSpeedElsewhere)
{
    // Two weapons share one menu object, so the second opening must replace the title left by the
    // first.
    Buy(0, 3);
    Buy(1, 0);
    OpenOn(0, *Hub().weaponItem[3]);
    EXPECT_EQ(Menu().titleTextView->GetComponent<engine::Text>()->text(), std::string("Missile"));
    Menu().CloseButton();
    game.RunFor(0.6);
    OpenOn(1, *Hub().weaponItem[0]);
    EXPECT_EQ(Menu().titleTextView->GetComponent<engine::Text>()->text(), std::string("Speed"));
}

TEST_F(WeaponMenuTest, TheCloseButtonSavesOnceAndLetsGoOfTheMenuLock)
{
    Buy(3, 2);
    OpenOn(3, *Hub().weaponItem[2]);
    game.log().Clear();
    Menu().CloseButton();
    // The second press arrives with no frame in between, while the first is still closing the
    // menu.
    Menu().CloseButton();
    game.RunFor(1.0);
    EXPECT_FALSE(Hub().isOpenMenu);
    EXPECT_FALSE(Menu().weaponMenuCanvas->enabled());
    EXPECT_NE(WeaponOn(3), nullptr) << "closing keeps the weapon";
    const auto saved = game.dataDir() / "database.json";
    // Reading a missing file would just give an empty text, so its existence is settled first.
    ASSERT_TRUE(std::filesystem::exists(saved));
    std::ifstream in(saved);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("defense_laser"), std::string::npos);
}

} // namespace
} // namespace defence_test
