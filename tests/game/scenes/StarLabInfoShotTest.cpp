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

// At 1280 x 720 the 1920 x 1080 layout is scaled by 2/3. The window (1600 x 920) spans x 107..1173, y 53..667.
// The weapon area starts at (133, 160): its first two rows fill y 163..390 over x 137..797, the places of rows
// 2 and 3 lie below, y 397..623. The ship icons stand at y 444..524, x 857..937, 950..1030 and 1043..1123.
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
    for (const int x0 : {137, 470}) {
        SCOPED_TRACE(x0);
        EXPECT_GT(shot.Count(x0, 163, x0 + 327, 390, IsFrameCyan), 300) << "a weapon row's frame";
        EXPECT_GT(shot.Count(x0 + 110, 163, x0 + 327, 390, IsValueYellow), 100) << "its values";
    }
    EXPECT_LT(shot.Count(137, 400, 797, 620, IsFrameCyan), 100) << "no third or fourth row";
    EXPECT_GT(shot.Count(857, 444, 937, 524, IsShip), 600) << "the first ship";
    EXPECT_GT(shot.Count(950, 444, 1030, 524, IsShip), 600) << "the second ship";
    EXPECT_LT(shot.Count(1043, 444, 1123, 524, IsShip), 300) << "an empty slot stays faint";
}
