#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/DataManager.h"
#include "game/mining/StarUpgradeInfo.h"
#include "game/mining/UpgradeDefenceWeapon.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/StarLabInfo.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

// The ship icon's green hull, the rows' cyan frame edges and the values' warm yellow.
// The mineral space's ship counter: a cyan ship on a dark disc.
bool IsShip(Pixel p) { return p.r > 90 && p.r < 180 && p.g > 200 && p.b > 220; }
bool IsFrameCyan(Pixel p) { return p.r < 150 && p.g > 180 && p.b > 220; }
bool IsValueYellow(Pixel p) { return p.r > 200 && p.g > 170 && p.b < 130; }

MiningJsonData Ship(int shipNo)
{
    MiningJsonData ship;
    ship.itemID = "mining_ship_a";
    ship.shipNo = shipNo;
    ship.itemName = "miningA";
    ship.itemSpeed = 1.5f;
    ship.miningSpeed = 20.0f;
    return ship;
}

} // namespace

// At 1280 x 720 the 1920 x 1080 layout is scaled by 2/3. The window (1440 x 840, 100 below the middle) spans x
// 160..1120, y 147..707. The weapon area starts at (181, 233): its first two rows fill y 237..443 over x 185..775,
// the places of rows 2 and 3 lie below, y 447..660. The ship icons stand at y 493..568, x 821..896, 912..987 and
// 1003..1077.
TEST(StarLabInfoShot, OpenWindowShowsTwoWeaponRowsAndTwoShips)
{
    support::GameHarness game;
    ASSERT_TRUE(game.RunUntilLoaded());
    game.LoadScene("LabInfoShot", [](engine::Scene&) {
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
        StarLabInfo::Build(SceneUi::SceneCanvas("LabCanvas").transform(), {6.0f, -3.0f, 0.0f});
    });
    game.Step(2);
    DataManager& data = DataManager::Instance();
    data.createWeapon = {{0, "defense_cannon"}, {1, "defense_laser"}};
    data.miningJsonData = {Ship(0), Ship(1)};
    data.inMaterials = {"iron", "ruby", "copper", "plasma_cell"};
    data.defenceCount = 12;
    engine::GameObject* display = engine::GameObject::Find("InfoDisplay");
    ASSERT_NE(display, nullptr);
    display->GetComponent<UpgradeDefenceWeapon>()->OpenUI();
    game.RunFor(0.8);

    const auto png = game.dataDir() / "lab_info.png";
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    const Shot shot(png);
    ASSERT_TRUE(shot.loaded());
    for (const int x0 : {185, 482}) {
        SCOPED_TRACE(x0);
        EXPECT_GT(shot.Count(x0, 237, x0 + 292, 443, IsFrameCyan), 300) << "a weapon row's frame";
        EXPECT_GT(shot.Count(x0 + 100, 237, x0 + 292, 443, IsValueYellow), 100) << "its values";
    }
    EXPECT_LT(shot.Count(185, 452, 775, 655, IsFrameCyan), 100) << "no third or fourth row";
    EXPECT_GT(shot.Count(821, 493, 896, 568, IsShip), 500) << "the first ship";
    EXPECT_GT(shot.Count(912, 493, 987, 568, IsShip), 500) << "the second ship";
    EXPECT_LT(shot.Count(1003, 493, 1077, 568, IsShip), 250) << "an empty slot stays faint";
}
