/*
 * Checks the weapon shop that NodeManager runs: which cards are covered, what a purchase takes and
 * places, how saved weapons are rebuilt and how the windows close. Most tests tap a node, pick a
 * card and press buy or close, then let simulated time run before they read the gold, the saved
 * records and the towers on the nodes. Cards 0 to 3 are vulcan, cannon, laser and robot, and a new
 * player's 50,000 gold is the base of the expected amounts.
 */
#include "game/defence/NodeManager.h"

#include "game/defence/ClickWeaponBuyView.h"
#include "game/defence/CreateWeaponState.h"
#include "game/defence/WeaponSelectMenu.h"

#include "DefenceFixture.h"
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace defence_test {
namespace {

using NodeManagerTest = DefenceScene;

const std::vector<std::string> kIds = {"defense_vulcan", "defense_cannon", "defense_laser", "defense_robot"};

// Reads the cover from the card's blocking image. A card index out of range throws from at()
// instead of reading past the list.
bool CardBlocked(NodeManager& manager, int card)
{
    const auto& object = manager.createMenuObject.at(static_cast<std::size_t>(card));
    return object->GetComponent<WeaponSelectMenu>()->blockImage->activeSelf();
}

TEST_F(NodeManagerTest, ShopCardsAreCoveredByBuiltKindAndByGoldAgainstPrice)
{
    // Prices: vulcan 8,000, cannon 15,000, laser 12,000, robot 25,000; the vulcan stands on node 0.
    struct Case {
        int64_t gold;
        std::vector<bool> blocked;
    };
    // With 13,000 the vulcan stays covered although its 8,000 could be paid, because one is built
    // already; of the others, just the laser's 12,000 is within reach. One gold less than 12,000
    // covers the laser too, and 25,000 opens all but the vulcan.
    const Case cases[] = {
        {13000, {true, true, false, true}},
        {12000, {true, true, false, true}}, // gold equal to a price leaves the card open
        {11999, {true, true, true, true}},
        {25000, {true, false, false, false}},
    };
    // The saved record is enough to cover the card; the test places no tower itself.
    Data().createWeapon = {{0, "defense_vulcan"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // GoldAdd takes a change, not a total, so the step from 11,999 to 25,000 adds 13,001.
        Hub().GoldAdd(c.gold - Hub().goldAmount, false);
        TapNode(1);
        for (int card = 0; card < 4; ++card) {
            EXPECT_EQ(CardBlocked(*manager, card), c.blocked[static_cast<std::size_t>(card)]) << "card " << card;
            auto* button = manager->createMenuObject[static_cast<std::size_t>(card)]->GetComponent<engine::Button>();
            // Cover and button must agree, or a covered card could still be pressed.
            EXPECT_EQ(button->interactable, !c.blocked[static_cast<std::size_t>(card)]);
        }
        manager->CloseCreateWindow();
        // The close takes time to finish; the menu lock has to be free before the next case taps
        // the node again.
        game.RunFor(0.6);
        EXPECT_FALSE(Hub().isOpenMenu);
    }
}

TEST_F(NodeManagerTest, ABuyPressedTwiceBuysOnceAndGoesWhereItWasPressed)
{
    TapNode(2);
    game.RunFor(0.6);
    manager->WeaponBuyButton(1);
    // The 50,000 gold would pay for more than one cannon, so a single charge shows that the second
    // press was not merely stopped by lack of gold.
    manager->WeaponBuy();
    manager->WeaponBuy();
    // What the shop shows next cannot redirect the purchase under way.
    manager->itemBuyIndex = 3;
    // The shop's fields now name the robot and node 0. A purchase that read them late would leave
    // 25,000 gold and put a tower on the wrong node.
    manager->clickNodeIndex = 0;
    manager->nodeData = &NodeAt(0);
    game.RunFor(1.0);
    EXPECT_EQ(Hub().goldAmount, 50000 - 15000);
    ASSERT_EQ(Data().createWeapon.size(), 1U);
    EXPECT_EQ(Data().createWeapon[0].nodeIndex, 2);
    EXPECT_EQ(Data().createWeapon[0].weaponId, "defense_cannon");
    engine::GameObject* placed = WeaponOn(2);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->name, "CannonTower");
    EXPECT_EQ(WeaponOn(0), nullptr);
    const engine::Vector3 node = NodeAt(2).transform().Position();
    const engine::Vector3 at = placed->transform().Position();
    EXPECT_NEAR(at.x, node.x, 1e-5f);
    // The cannon stands 0.3 above its node's origin.
    EXPECT_NEAR(at.y, node.y + 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(at.z, -2.0f);
    EXPECT_FALSE(NodeAt(2).gate->activeSelf());
    // With its collider off, the node no longer counts as free to build on; the refused purchase
    // in the next test leaves it on.
    EXPECT_FALSE(NodeAt(2).boxCollider2D->enabled());
    for (const auto& part : placed->GetComponent<CreateWeaponState>()->unit) {
        EXPECT_FALSE(part->activeSelf()) << "a new weapon shows no upgrade parts";
    }
    EXPECT_FALSE(Hub().isOpenMenu) << "the shop closed and let go of the menu lock";
}

// The robot is picked while 50,000 gold covers it and the gold drops before the buy press, so the
// price must be checked again at paying time.
TEST_F(NodeManagerTest, APurchaseNoLongerCoveredAtPayingTimeBuysNothing)
{
    TapNode(0);
    game.RunFor(0.6);
    manager->WeaponBuyButton(3);
    Hub().GoldAdd(-30000, false); // 20,000 left for the robot's 25,000
    manager->WeaponBuy();
    game.RunFor(1.0);
    EXPECT_EQ(Hub().goldAmount, 20000);
    EXPECT_TRUE(Data().createWeapon.empty());
    EXPECT_EQ(WeaponOn(0), nullptr);
    EXPECT_TRUE(NodeAt(0).boxCollider2D->enabled()) << "the node can be built on";
}

TEST_F(NodeManagerTest, SavedWeaponsAreRebuiltOnTheirNodesAndBadRecordsAreDropped)
{
    // Cannon row 0 and row 2 bought up to level 2 and 3 before the restart.
    auto& cannonRows = Data().upgradeTM[1].upgradeModelData;
    cannonRows[0].upgradCount = 2;
    cannonRows[2].upgradCount = 3;
    // Records are taken in order and the first claim wins: the laser on node 2 shuts out both the
    // later robot on that node and the second laser on node 3. Of seven records, two are kept and
    // five dropped, each drop with its own log entry.
    Data().createWeapon = {
        {2, "defense_laser"}, {9, "defense_vulcan"}, // no such node
        {-1, "defense_vulcan"}, {0, "defense_unknown"}, // no such weapon
        {1, "defense_cannon"}, {2, "defense_robot"}, // node 2 is taken
        {3, "defense_laser"}, // the laser stands already
    };
    // Cleared so that the counts below cover just this rebuild.
    game.log().Clear();
    Data().NodeWeapon();
    game.RunFor(0.1);

    // The rebuild cuts the saved list itself down to the records it could place.
    const std::vector<SaveWeaponModel> kept = Data().createWeapon;
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0].weaponId, "defense_laser");
    EXPECT_EQ(kept[1].weaponId, "defense_cannon");
    EXPECT_EQ(game.log().Count("dropped"), 5);

    struct Placed {
        int node;
        const char* name;
        float dx, dy;
    };
    // Each kind has its own offset from the gate. The gate is switched off under a tower but still
    // gives its position.
    for (const Placed& p : {Placed{2, "LaserTower", -0.163f, 0.35f}, Placed{1, "CannonTower", 0.0f, 0.3f}}) {
        SCOPED_TRACE(p.name);
        engine::GameObject* weapon = WeaponOn(p.node);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->name, p.name);
        const engine::Vector3 gate = NodeAt(p.node).gate->transform().Position();
        const engine::Vector3 at = weapon->transform().Position();
        EXPECT_NEAR(at.x, gate.x + p.dx, 1e-5f);
        EXPECT_NEAR(at.y, gate.y + p.dy, 1e-5f);
        EXPECT_FLOAT_EQ(at.z, -2.0f);
        EXPECT_FALSE(NodeAt(p.node).gate->activeSelf());
    }
    EXPECT_EQ(WeaponOn(0), nullptr);
    EXPECT_EQ(WeaponOn(3), nullptr);
    const auto& parts = WeaponOn(1)->GetComponent<CreateWeaponState>()->unit;
    // Part i follows upgrade row i: rows 0 and 2 were bought, so parts 0 and 2 show while 1 and 3
    // stay hidden.
    ASSERT_EQ(parts.size(), 4U);
    EXPECT_TRUE(parts[0]->activeSelf());
    EXPECT_FALSE(parts[1]->activeSelf());
    EXPECT_TRUE(parts[2]->activeSelf());
    EXPECT_FALSE(parts[3]->activeSelf());
    // The cannon's upgrades must not show on the laser, which has none bought.
    for (const auto& part : WeaponOn(2)->GetComponent<CreateWeaponState>()->unit) {
        EXPECT_FALSE(part->activeSelf());
    }
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

TEST_F(NodeManagerTest, TheShopsCloseButtonWaitsForTheDetailViewAndActsOnce)
{
    int opens = 0;
    // An accepted close press plays this sound, so counting it tells how many presses took effect.
    Hub().soundPlay.Add([&opens](const std::string& kind, int index) {
        opens += kind == "fx" && index == static_cast<int>(Util::SoundName::MenuOpne) ? 1 : 0;
    });
    TapNode(1);
    game.RunFor(0.6);
    manager->WeaponBuyButton(2);
    manager->CloseCreateWindow();
    game.RunFor(0.6);
    EXPECT_TRUE(manager->createWeaponWindow->activeSelf()) << "ignored while the detail view is open";
    // The detail view has to be gone before the shop accepts a close.
    manager->WeaponBuyCancel();
    game.RunFor(0.4);
    EXPECT_FALSE(manager->buyView->gameObject().activeSelf());
    // Drops the sounds counted while the shop and detail view were opened.
    opens = 0;
    manager->CloseCreateWindow();
    manager->CloseCreateWindow();
    // Checked before time runs on, so both presses fall within the same closing.
    EXPECT_EQ(opens, 1) << "a second press while the shop closes does nothing";
    game.RunFor(0.6);
    EXPECT_FALSE(manager->createWeaponWindow->activeSelf());
    EXPECT_FALSE(manager->createMenuCanvas->enabled());
    EXPECT_FALSE(Hub().isOpenMenu);
    EXPECT_EQ(Hub().goldAmount, 50000) << "nothing was bought";
}

TEST_F(NodeManagerTest, TheDetailViewShowsTheCardsWeaponAndItsTowerValues)
{
    TapNode(0);
    game.RunFor(0.6);
    manager->WeaponBuyButton(1);
    game.RunFor(0.4);
    const ClickWeaponBuyView& view = *manager->buyView;
    EXPECT_TRUE(manager->coverImage->activeSelf());
    EXPECT_EQ(view.itemImage->sprite, "weapon_cannon");
    EXPECT_EQ(view.itemName->GetComponent<engine::Text>()->text(), "Cannon");
    EXPECT_EQ(view.itemInfoText->GetComponent<engine::Text>()->text(),
        "Fires heavy shells that deal high damage to enemy ships.");
    // The price is shown with a thousands separator, unlike the plain tower values below.
    EXPECT_EQ(view.itemPrice->text(), "15,000");
    EXPECT_EQ(view.itemDamage->text(), "4");
    EXPECT_EQ(view.itemBulletSpeed->text(), "10");
    EXPECT_EQ(view.itemRadar->text(), "9");
    EXPECT_EQ(view.itemRotationSpeed->text(), "8");
}

// Tower positions are measured from the node in one test and from the gate in another; the two
// agree because the gate sits at the node's origin.
TEST_F(NodeManagerTest, GatesStandAtTheirNodesOrigin)
{
    ASSERT_GE(manager->nodeList.size(), 4U);
    for (std::size_t i = 0; i < manager->nodeList.size(); ++i) {
        const engine::Vector3 node = manager->nodeList[i]->transform().Position();
        const engine::Vector3 gate = manager->nodeList[i]->gate->transform().Position();
        // The number in the name equals the list index, so the node index of a saved record finds
        // the node of that name.
        EXPECT_EQ(manager->nodeList[i]->gameObject().name, "Node" + std::to_string(i));
        EXPECT_NEAR(node.x, gate.x, 1e-6f);
        EXPECT_NEAR(node.y, gate.y, 1e-6f);
    }
}

} // namespace
} // namespace defence_test
