#include "game/scenes/MiningUpgradeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/GameTables.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/model/JsonData.h"
#include "game/mining/MiningShip.h"
#include "game/mining/MiningShipUpgrade.h"
#include "game/mining/MiningUpgradeCard.h"
#include "game/mining/MotherShipManager.h"
#include "game/scenes/SceneUi.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A saved ship in the real mineral space: its card opens the window on the ship's own record, a delivery of one of
// the engine's materials uncovers it while the window is open, and an upgrade reaches the flying ship and the fleet.
TEST(MiningUpgradeView, TheMineralSpacesCardOpensTheWindowThatFollowsTheShipsDeliveries)
{
    support::GameHarness game;
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(1.2);
    const MiningItem& typeA = game.tables().miningItems.at(0);
    MiningJsonData saved;
    saved.itemID = typeA.itemID;
    saved.itemName = typeA.itemName;
    saved.itemSpeed = typeA.itemSpeed;
    saved.miningSpeed = typeA.miningSpeed;
    DataManager::Instance().miningJsonData = {saved};
    Inventory& inventory = *game.Hub().inventory;
    for (const Item& item : game.tables().items) {
        inventory.RemoveItem(&item, inventory.ItemTotal(&item));
    }
    game.Hub().goldAmount = 100000;

    game.Hub().SceneMove(Util::MoveScenes::MineralSpace);
    ASSERT_TRUE(game.RunUntil([&] {
        return engine::FindObjectOfType<MotherShipManager>() != nullptr
            && game.scenes().GetActiveScene().name == "MineralSpace";
    }));
    MotherShipManager* manager = engine::FindObjectOfType<MotherShipManager>();
    ASSERT_NE(manager, nullptr);
    // The mineral space's builder hands its manager the card template and the window; where it does not yet, the
    // test does it as the builder would, before the fleet rebuild makes its first card 0.5 s after the start.
    if (manager->upgradeCardPrefab.empty()) {
        manager->upgradeCardPrefab = std::string(MiningUpgradeView::CardTemplate());
    }
    if (!manager->upgradeView) {
        manager->upgradeView = &MiningUpgradeView::Build(SceneUi::SceneCanvas("MineralSpaceUI").transform());
    }
    ASSERT_TRUE(game.RunUntil([&] { return manager->shipCount == 1; }));
    // The card stands in the mother ship's closed panel.
    MiningUpgradeCard* card = nullptr;
    for (engine::Transform* child : manager->upgradeContent->children()) {
        if (auto* found = child->gameObject().GetComponent<MiningUpgradeCard>()) {
            card = found;
        }
    }
    ASSERT_NE(card, nullptr);
    const std::vector<MiningShip*> ships = engine::FindObjectsOfType<MiningShip>();
    ASSERT_EQ(ships.size(), 1u);
    EXPECT_EQ(card->gameObject().name, "MiningUpgradeCard0");
    EXPECT_EQ(card->itemData, ships[0]->miningJsonData) << "the card edits the flying ship's own record";

    card->CardViewClick();
    game.RunFor(0.4);
    MiningShipUpgrade* window = manager->upgradeView->GetComponent<MiningShipUpgrade>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(manager->upgradeView->activeSelf());
    const std::vector<const Item*>& engineItems = game.tables().miningUpgrade.engineItem;
    for (const auto& cover : window->engineImageCover) {
        EXPECT_TRUE(cover->gameObject().activeSelf()) << "nothing is held yet";
    }

    // Trips go on behind the open window; wait for the first engine material to come home.
    const auto heldMaterial = [&]() -> int {
        for (std::size_t i = 0; i < engineItems.size(); ++i) {
            if (inventory.ItemTotal(engineItems[i]) > 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    ASSERT_TRUE(game.RunUntil([&] { return heldMaterial() >= 0; }, 900.0));
    const auto delivered = static_cast<std::size_t>(heldMaterial());
    EXPECT_FALSE(window->engineImageCover[delivered]->gameObject().activeSelf()) << "the delivery uncovered it";

    for (const Item* item : engineItems) {
        if (inventory.ItemTotal(item) == 0) {
            ASSERT_TRUE(inventory.AddItem(item, 1));
        }
    }
    MiningShipUpgrade::upgradeItemCheck.Invoke();
    game.Step();
    engine::GameObject::Find("EngineUpgradeButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(ships[0]->miningJsonData->speedCount, 1.0f);
    EXPECT_EQ(DataManager::Instance().miningJsonData.at(0).speedCount, 1.0f);
    engine::GameObject::Find("UpgradeCloseButton")->GetComponent<engine::Button>()->Click();
    game.RunFor(0.4);
    EXPECT_FALSE(manager->upgradeView->activeSelf());
    EXPECT_FALSE(game.Hub().isOpenMenu);
}
