#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/model/JsonData.h"
#include "game/mining/MiningShipUpgrade.h"
#include "game/mining/MiningUpgradeCard.h"
#include "game/mining/MotherShipManager.h"
#include "game/scenes/MiningUpgradeView.h"
#include "game/scenes/SceneUi.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

// At 1280 x 720 the 1920 x 1080 layout is scaled by 2/3 about the screen's centre (640, 360); the window's parts are
// placed from the centre of its content, 95 units below the screen's centre.
constexpr int ScreenX(float x) { return 640 + static_cast<int>(x * 2.0f / 3.0f); }
constexpr int ScreenY(float y) { return 360 - static_cast<int>((y - 95.0f) * 2.0f / 3.0f); }

bool IsCyanEdge(Pixel p) { return p.r < 140 && p.g > 180 && p.b > 220; }
// The second bar colour, "#4FFF8A", on the white fill.
bool IsBarGreen(Pixel p) { return p.r < 130 && p.g > 220 && p.b > 100 && p.b < 170; }
// The engine's light hull.
bool IsHullGrey(Pixel p) { return p.r > 150 && p.g > 160 && p.b > 180 && p.b - p.r < 60; }
// The price label of a payable track.
bool IsPriceOrange(Pixel p) { return p.r > 220 && p.g > 100 && p.g < 160 && p.b < 70; }

Shot Take(support::GameHarness& game, const std::string& name)
{
    const auto png = game.dataDir() / name;
    EXPECT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    return Shot(png);
}

} // namespace

TEST(MiningUpgradeShot, OpenWindowDrawsItsFrameBarPictureAndPayablePrice)
{
    support::GameHarness game;
    ASSERT_TRUE(game.RunUntilLoaded());
    engine::GameObject* window = nullptr;
    MiningUpgradeCard* card = nullptr;
    game.LoadScene("UpgradeShot", [&](engine::Scene&) {
        engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        engine::Canvas& canvas = SceneUi::SceneCanvas("MineralCanvas");
        // The card first, as the mother ship's list comes before the window.
        card = engine::Instantiate(MiningUpgradeView::CardTemplate(), {.parent = &canvas.transform()})
                   .GetComponent<MiningUpgradeCard>();
        window = &MiningUpgradeView::Build(canvas.transform());
    });
    ASSERT_NE(window, nullptr);
    MotherShipManager::upgradeViewObject.Add([&window] { return window; }, &game);

    // An engine at level 12 with its bar at 0.2 and the engine's materials held; the detector at 0 lacks its own.
    auto record = std::make_shared<MiningJsonData>();
    record->itemID = "mining_ship_a";
    record->itemName = "miningA";
    record->itemSpeed = 1.5f;
    record->miningSpeed = 20.0f;
    record->speedCount = 12.0f;
    record->speedUpgrade = 0.2f;
    DataManager::Instance().miningJsonData = {*record};
    Inventory& inventory = *game.Hub().inventory;
    for (const Item* item : game.tables().miningUpgrade.engineItem) {
        ASSERT_TRUE(inventory.AddItem(item, 10));
    }
    game.Hub().goldAmount = 1'000'000;
    card->SetData(game.tables().FindMiningItem("mining_ship_a"), record);
    game.Step();

    const Shot before = Take(game, "closed.png");
    ASSERT_TRUE(before.loaded());
    const int edgeX = ScreenX(-618.0f);
    EXPECT_LT(before.Count(edgeX - 6, 200, edgeX + 6, 520, IsCyanEdge), 20) << "nothing drawn before the tap";

    card->cardButton->Click();
    game.RunFor(0.6);
    const Shot open = Take(game, "open.png");
    ASSERT_TRUE(open.loaded());
    EXPECT_GT(open.Count(edgeX - 6, 200, edgeX + 6, 520, IsCyanEdge), 300) << "the window's left edge";
    // The bar's left fifth is filled in the colour of levels 10 to 19, the rest is not.
    const int barLeft = ScreenX(230.0f - 292.0f), barY = ScreenY(340.0f);
    EXPECT_GT(open.Count(barLeft + 4, barY - 4, barLeft + 70, barY + 4, IsBarGreen), 300);
    EXPECT_LT(open.Count(barLeft + 120, barY - 4, barLeft + 380, barY + 4, IsBarGreen), 20);
    // The upgraded engine shows; the detector at level 0 has no picture yet.
    const int pictureX = ScreenX(-470.0f);
    EXPECT_GT(open.Count(pictureX - 60, ScreenY(250.0f) - 60, pictureX + 60, ScreenY(250.0f) + 60, IsHullGrey), 800);
    EXPECT_LT(open.Count(pictureX - 60, ScreenY(-65.0f) - 60, pictureX + 60, ScreenY(-65.0f) + 60, IsHullGrey), 50);
    // The engine's price is drawn bright, the detector's pale.
    const int priceX = ScreenX(515.0f);
    const int engineOrange
        = open.Count(priceX - 50, ScreenY(140.0f) - 18, priceX + 50, ScreenY(140.0f) + 18, IsPriceOrange);
    const int detectorOrange
        = open.Count(priceX - 50, ScreenY(-155.0f) - 18, priceX + 50, ScreenY(-155.0f) + 18, IsPriceOrange);
    EXPECT_GT(engineOrange, 80);
    EXPECT_LT(detectorOrange, engineOrange / 4);
    MotherShipManager::upgradeViewObject.RemoveByKey(&game);
}
