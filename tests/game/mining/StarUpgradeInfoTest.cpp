/*
 * Checks the lab's information window: its weapon rows, star power, saved materials and ship
 * details. The fixture loads the game, then builds a small scene with a camera, an object pool,
 * the lab's canvas and the display that opens the window. A test puts data into DataManager and
 * opens the window through the display, which makes the window read that data; a change made while
 * it is open shows after the next accepted opening. Timed behaviour is checked by running the
 * harness clock, at double game speed where real time must be told from game time.
 */
#include "game/mining/StarUpgradeInfo.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/ObjectPool.h"
#include "game/mining/MaterialItem.h"
#include "game/mining/MiningShipDetails.h"
#include "game/mining/MiningShipItem.h"
#include "game/mining/StarLabMining.h"
#include "game/mining/StarLabShieldInfo.h"
#include "game/mining/StarLabWeaponItem.h"
#include "game/mining/UpgradeDefenceWeapon.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/StarLabInfo.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the scene set-up, which places the display here, and by the tap test, which turns this
// point into a screen position.
constexpr engine::Vector3 kDisplayAt{3.0f, -1.0f, 0.0f};
// The weapon area's size in the layout.
constexpr float kListW = 900.0f;
constexpr float kListH = 640.0f;

// Takes whichever component a row holds for its label and reads the Text on the same object, so
// the tests see the final words and not a key.
std::string TextOf(const engine::Component& label) { return label.gameObject().GetComponent<engine::Text>()->text(); }

MiningJsonData Ship(int shipNo, const char* name, float itemSpeed, float miningSpeed)
{
    MiningJsonData ship;
    // Wrapping the literal in std::string compares the characters. Comparing two const char
    // pointers would compare addresses. A name other than "miningA" gets the second ship's ID.
    ship.itemID = name == std::string("miningA") ? "mining_ship_a" : "mining_ship_b";
    ship.shipNo = shipNo;
    ship.itemName = name;
    ship.itemSpeed = itemSpeed;
    ship.miningSpeed = miningSpeed;
    // Upgrades change what the ship does, never what the details show.
    ship.speedUpgrade = 3.0f;
    ship.miningSpeedUpgrade = 4.0f;
    return ship;
}

// A lab of its own: a camera, the lab's canvas, the information display and its window.
class StarUpgradeInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        // The callback fills the new scene. The display and its window come from the same Build
        // call the game offers, so the tests work on the real layout.
        game.LoadScene("LabInfoScene", [](engine::Scene&) {
            engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
            cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
            // World presses show the tap marker from the scene's pool.
            engine::GameObject& pools = engine::GameObject::Create("ObjectPool");
            auto& pool = pools.AddComponent<ObjectPool>();
            pool.gameObjectPool = {{"tap marker", std::string(GameScenes::tapMarkerTemplate), 2}};
            pool.gamePoolParent = &pools.transform();
            pool.effectPoolParent = &pools.transform();
            engine::Canvas& canvas = SceneUi::SceneCanvas("LabCanvas");
            StarLabInfo::Build(canvas.transform(), kDisplayAt);
        });
        game.Step(2);
        // The hub must pick up this scene's camera, since the world tap test converts positions
        // through hub().mainCamera's counterpart here, game.Hub().mainCamera.
        game.Hub().CameraSearch();
        engine::GameObject* canvas = engine::GameObject::Find("LabCanvas");
        ASSERT_NE(canvas, nullptr);
        engine::Transform* window = canvas->transform().Find("StarUpgradeInfo");
        ASSERT_NE(window, nullptr);
        info = window->gameObject().GetComponent<StarUpgradeInfo>();
        engine::GameObject* displayObject = engine::GameObject::Find("InfoDisplay");
        ASSERT_NE(displayObject, nullptr);
        display = displayObject->GetComponent<UpgradeDefenceWeapon>();
        ASSERT_NE(info, nullptr);
        ASSERT_NE(display, nullptr);
        recorder = engine::Audio::Current().recorder();
        DataManager& data = DataManager::Instance();
        // Starts with no weapons, ships or materials, whatever the loaded game has set. Tests that
        // open the window without further preparation rely on these empty lists.
        data.createWeapon.clear();
        data.miningJsonData.clear();
        data.inMaterials.clear();
    }

    // Replaces the whole list and numbers the weapons by position: {"defense_vulcan",
    // "defense_cannon"} becomes 0 and 1, and the window shows them in rows 0 and 1.
    void Place(std::vector<std::string> ids)
    {
        auto& placed = DataManager::Instance().createWeapon;
        placed.clear();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            placed.push_back({static_cast<int32_t>(i), ids[i]});
        }
    }

    void Open()
    {
        display->OpenUI();
        game.RunFor(0.6); // the unfold and the tap guard are over
    }

    // Presses the real close button and waits for the window to fold, so a later Open starts from
    // a hidden window.
    void Close()
    {
        engine::Transform* close = info->transform().Find("LabInfoCloseButton");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->gameObject().GetComponent<engine::Button>()->Click());
        game.RunFor(0.5);
    }

    engine::Vector2 AreaSize() const { return info->mainListView->sizeDelta; }
    StarLabWeaponItem& Row(int i) const { return *info->weaponList[static_cast<std::size_t>(i)]; }
    MaterialItem& Material(int i) const { return *info->shieldInfo->items[static_cast<std::size_t>(i)]; }
    MiningShipItem& ShipIcon(int i) const { return *info->starLabMining->shipItem[static_cast<std::size_t>(i)]; }
    // The icons share one details popup, so asking the first icon is enough even after a tap on
    // another.
    MiningShipDetails& Details() const { return *ShipIcon(0).shipDetails; }
    int Sounds(const char* clip) const { return recorder->PlayCount(clip); }

    support::GameHarness game;
    StarUpgradeInfo* info = nullptr;
    UpgradeDefenceWeapon* display = nullptr;
    engine::NullAudio* recorder = nullptr;
};

} // namespace

TEST_F(StarUpgradeInfoTest, WeaponAreaFollowsThePlacedCountAndKeepsItsSizeOnReopening)
{
    struct Case {
        std::vector<std::string> weapons;
        float width;
        float height;
        int rowsShown;
    };
    // One weapon takes a quarter of the area, 450 by 320. Two take the full width, 900 by 320, and
    // three the full 900 by 640. With none placed, the size and the single row are the same as for
    // one.
    const Case cases[] = {
        {{}, kListW / 2, kListH / 2, 1},
        {{"defense_cannon"}, kListW / 2, kListH / 2, 1},
        {{"defense_cannon", "defense_laser"}, kListW, kListH / 2, 2},
        {{"defense_cannon", "defense_laser", "defense_vulcan"}, kListW, kListH, 3},
    };
    GameManager& hub = game.Hub();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.weapons.size() << " placed");
        Place(c.weapons);
        // Opens twice with the same weapons. If the size were halved from the current one and not
        // from the layout's, the second opening of a single weapon would give 225 and not 450.
        for (int opening = 0; opening < 2; ++opening) {
            Open();
            EXPECT_TRUE(info->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(info->transform().localScale.x, 1.0f);
            EXPECT_FALSE(hub.topButtons->activeSelf()) << "the top buttons hide while the window shows";
            EXPECT_FLOAT_EQ(AreaSize().x, c.width);
            EXPECT_FLOAT_EQ(AreaSize().y, c.height);
            int shown = 0;
            for (const auto& row : info->weaponList) {
                shown += row->gameObject().activeSelf() ? 1 : 0;
            }
            EXPECT_EQ(shown, c.rowsShown);
            // The recorder's count runs on through the test, so the difference before and after
            // shows that this one close played the sound once.
            const int closes = Sounds("SpaceMenuClose");
            Close();
            EXPECT_EQ(Sounds("SpaceMenuClose") - closes, 1);
            EXPECT_FALSE(info->gameObject().activeSelf());
            EXPECT_TRUE(hub.topButtons->activeSelf());
        }
    }
}

TEST_F(StarUpgradeInfoTest, NoWeaponShowsOneEmptyRow)
{
    Open();
    StarLabWeaponItem& row = Row(0);
    EXPECT_EQ(row.weaponImage->sprite, "NoData");
    // The message sits in the second label of the row, and the values stay empty.
    EXPECT_EQ(TextOf(*row.upgradeNames[1]), "No weapon has been built yet.");
    EXPECT_EQ(TextOf(*row.values[0]), "");
}

TEST_F(StarUpgradeInfoTest, CannonRowsShowTheTowerValuesPlusTheUpgrades)
{
    // A reference into the game's data, so the values set below are the ones the window reads. The
    // checks on name and size make sure that index 1 is the cannon and has its four upgrades.
    auto& cannon = DataManager::Instance().upgradeTM[1];
    ASSERT_EQ(cannon.towerName, "Cannon");
    ASSERT_EQ(cannon.upgradeModelData.size(), 4u);
    // Three damage levels of 0.5 each, as the upgrade menu adds them.
    cannon.upgradeModelData[0].upgradeValue = 0.0f;
    for (int level = 0; level < 3; ++level) {
        cannon.upgradeModelData[0].upgradeValue += 0.5f;
    }
    // Three steps of 0.1 in float, which can't hold 0.3 exactly. The label must still read "9.3",
    // without stray digits.
    cannon.upgradeModelData[1].upgradeValue = 0.1f + 0.1f + 0.1f;
    cannon.upgradeModelData[2].upgradeValue = 0.0f;
    cannon.upgradeModelData[3].upgradeValue = 0.5f;
    Place({"defense_vulcan", "defense_cannon"});
    Open();

    // The cannon was placed second, so it must be in row 1.
    StarLabWeaponItem& row = Row(1);
    EXPECT_EQ(row.weaponImage->sprite, "Cannon");
    const char* names[] = {"Attack Power", "Detection Range", "Shell Speed", "Bullet Speed"};
    // Tower value plus upgrade: 4 + 1.5, 9 + 0.3, 8 + 0 and 10 + 0.5. Whole results are shown
    // without a decimal point, as "8" is.
    const char* values[] = {"5.5", "9.3", "8", "10.5"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(TextOf(*row.upgradeNames[k]), names[k]) << "row " << k;
        EXPECT_EQ(TextOf(*row.values[k]), values[k]) << "row " << k;
    }
    EXPECT_EQ(Row(0).weaponImage->sprite, "Vulcan");
}

TEST_F(StarUpgradeInfoTest, UnknownWeaponShowsAnEmptyRowBesideTheKnownOnes)
{
    Place({"defense_cannon", "defense_retired"});
    Open();
    EXPECT_EQ(Row(0).weaponImage->sprite, "Cannon");
    // The cannon's own damage with no upgrade added, which shows that the unknown neighbour did
    // not disturb this row.
    EXPECT_EQ(TextOf(*Row(0).values[0]), "4");
    EXPECT_TRUE(Row(1).gameObject().activeSelf());
    EXPECT_EQ(Row(1).weaponImage->sprite, "NoData");
    EXPECT_EQ(TextOf(*Row(1).upgradeNames[1]), "No weapon has been built yet.");
    EXPECT_EQ(game.log().Count("defense_retired"), 1);

    // A tower whose upgrade list is gone from the save reads the same way.
    DataManager::Instance().upgradeTM[1].towerName = "Mortar";
    // The rows are filled on opening, so the window is closed and opened again to make it look for
    // the renamed tower.
    Close();
    Open();
    EXPECT_EQ(Row(0).weaponImage->sprite, "NoData");
    EXPECT_EQ(TextOf(*Row(0).values[0]), "");
}

TEST_F(StarUpgradeInfoTest, PowerAndMaterialsFollowTheSaveAndBadMaterialsStayHidden)
{
    DataManager& data = DataManager::Instance();
    data.defenceCount = 11;
    struct Case {
        std::vector<std::string> saved;
        std::vector<bool> shown;
        int warnings;
    };
    // An unknown ID hides just its own place, while a list of the wrong length hides all four.
    // Both log one warning; an empty list is normal and logs none.
    const Case cases[] = {
        {{}, {false, false, false, false}, 0}, // a player who never opened the lab's upgrade menu
        {{"iron", "ruby", "copper", "plasma_cell"}, {true, true, true, true}, 0},
        {{"iron", "retired_ore", "copper", "plasma_cell"}, {true, false, true, true}, 1},
        {{"iron", "ruby", "copper"}, {false, false, false, false}, 1},
        {{"iron", "ruby", "copper", "plasma_cell", "diamond"}, {false, false, false, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.saved.size() << " saved");
        data.inMaterials = c.saved;
        const int warnings = game.log().Count("StarLabShieldInfo");
        Open();
        // The power is 1,000 for each level, so level 11 gives 11,000.
        EXPECT_EQ(info->shieldInfo->powerValue->text(), "Power : <color=#ffe064>11,000</color>");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Material(i).itemImage->enabled(), c.shown[static_cast<std::size_t>(i)]) << "material " << i;
            EXPECT_EQ(Material(i).itemData != nullptr, c.shown[static_cast<std::size_t>(i)]) << "material " << i;
        }
        EXPECT_EQ(game.log().Count("StarLabShieldInfo") - warnings, c.warnings);
        if (c.shown[0]) {
            EXPECT_EQ(Material(0).itemImage->sprite, "item_iron");
        }
        // A tap on a hidden material does nothing.
        const int clicks = Sounds("IconClick");
        // Material 1 is the one with the unknown ID in the third case, so this tap falls on a
        // hidden material there although its neighbours are shown.
        Material(1).MaterialInfoViewButton();
        EXPECT_EQ(Sounds("IconClick") - clicks, c.shown[1] ? 1 : 0);
        Close();
        // A tap shows a name for three seconds. Waiting 3.2 lets that run out before the next
        // case.
        game.RunFor(3.2);
    }
}

TEST_F(StarUpgradeInfoTest, MaterialNameResetsAfterThreeRealSecondsAndANewTapRestartsThem)
{
    DataManager::Instance().inMaterials = {"iron", "ruby", "copper", "plasma_cell"};
    Open();
    // RunFor counts real seconds, so game time now passes twice as fast. A reset that waited in
    // game time would come after 1.5 seconds and fail the first check below.
    game.clock().timeScale = 2.0f;
    MaterialItem& iron = Material(0);
    EXPECT_EQ(TextOf(*iron.localizeText), " ");
    iron.MaterialInfoViewButton();
    EXPECT_EQ(TextOf(*iron.localizeText), "Iron Ore");
    game.RunFor(2.0); // 4 s of game time
    EXPECT_EQ(TextOf(*iron.localizeText), "Iron Ore") << "the reset waits in real time";
    iron.MaterialInfoViewButton();
    game.RunFor(2.0);
    EXPECT_EQ(TextOf(*iron.localizeText), "Iron Ore") << "the second tap restarted the 3 s";
    // 5.1 seconds after the first tap and 3.1 after the second, so the restarted wait has just
    // ended.
    game.RunFor(1.1);
    EXPECT_EQ(TextOf(*iron.localizeText), " ");
    game.clock().timeScale = 1.0f;
}

TEST_F(StarUpgradeInfoTest, ShipDetailsShowTheSavedRecord)
{
    DataManager& data = DataManager::Instance();
    // Two records fill the first two icons and leave the third without a ship.
    data.miningJsonData = {Ship(0, "miningA", 1.5f, 20.0f), Ship(1, "miningB", 1.2f, 25.0f)};
    Open();
    EXPECT_EQ(ShipIcon(0).itemImage->sprite, "ship_count");
    EXPECT_TRUE(ShipIcon(1).miningData.has_value());
    EXPECT_FALSE(ShipIcon(2).miningData.has_value());

    ShipIcon(1).MiningShipInfoViewButton();
    EXPECT_EQ(TextOf(*Details().shipName), "Mining Ship B");
    EXPECT_EQ(Details().shipNo->text(), "Ship NO : <color=#89FF00>1</color>");
    // The shown speed is the saved 1.2 plus 10. The mining speed is shown as saved, 25. The
    // upgrades of 3 and 4 set by Ship appear in neither.
    EXPECT_EQ(Details().shipSpeed->text(), "Ship Speed : <color=#89FF00>11.2</color>");
    EXPECT_EQ(Details().miningSpeed->text(), "Mining Speed : <color=#89FF00>25</color>");

    // An icon without a ship ignores the tap.
    game.RunFor(3.5);
    // The popup from the earlier tap has closed by now, so a height of 0 at the end shows that the
    // tap on the empty icon did not open it.
    const int clicks = Sounds("IconClick");
    ShipIcon(2).MiningShipInfoViewButton();
    game.RunFor(0.4);
    EXPECT_EQ(Sounds("IconClick"), clicks);
    EXPECT_FLOAT_EQ(Details().transform().localScale.y, 0.0f);
}

TEST_F(StarUpgradeInfoTest, DetailsCloseAfterThreeRealSecondsAndASecondShipRestartsThem)
{
    DataManager::Instance().miningJsonData = {Ship(0, "miningA", 1.5f, 20.0f), Ship(1, "miningB", 1.2f, 25.0f)};
    Open();
    // At double speed a close that waited in game time would come 1.5 seconds after the tap,
    // before the check at 2.2 seconds.
    game.clock().timeScale = 2.0f;
    engine::Transform& popup = Details().transform();
    ShipIcon(0).MiningShipInfoViewButton();
    game.RunFor(0.4);
    EXPECT_FLOAT_EQ(popup.localScale.y, 1.0f);
    game.RunFor(1.8); // 4.4 s of game time, 2.2 s of real time
    EXPECT_FLOAT_EQ(popup.localScale.y, 1.0f) << "the close waits in real time";

    ShipIcon(1).MiningShipInfoViewButton();
    EXPECT_EQ(TextOf(*Details().shipName), "Mining Ship B");
    game.RunFor(2.6); // 4.8 s after the first tap
    EXPECT_FLOAT_EQ(popup.localScale.y, 1.0f) << "the second tap cancelled the first close";
    // 3.4 seconds after the second tap: the three seconds of waiting and the time to fold.
    game.RunFor(0.8);
    EXPECT_FLOAT_EQ(popup.localScale.y, 0.0f);
    game.clock().timeScale = 1.0f;
}

TEST_F(StarUpgradeInfoTest, DisplayTakesOneTapPerHalfSecond)
{
    // Opened with nothing placed, so the area takes the size for a single row, half the full
    // width.
    display->OpenUI();
    game.RunFor(0.2);
    // Had the second tap been taken, the weapon area would have grown to the two weapons.
    Place({"defense_cannon", "defense_laser"});
    display->OpenUI();
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(AreaSize().x, kListW / 2);
    // 0.7 seconds after the first tap, so this one is taken. The window was not closed in between,
    // which shows that a tap on the display also refreshes an open window.
    display->OpenUI();
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(AreaSize().x, kListW);
}

TEST_F(StarUpgradeInfoTest, TappingTheDisplayInTheWorldOpensTheWindow)
{
    GameManager& hub = game.Hub();
    const engine::Vector2 screen = hub.mainCamera->WorldToScreenPoint(kDisplayAt).xy();
    engine::Input::Current().InjectPress(screen);
    // The press and the release need a frame between them so that the game sees a tap begin before
    // it ends.
    game.Step();
    engine::Input::Current().InjectRelease(screen);
    game.RunFor(1.0);
    EXPECT_TRUE(info->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(info->transform().localScale.x, 1.0f);
    EXPECT_EQ(Row(0).weaponImage->sprite, "NoData");
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

TEST_F(StarUpgradeInfoTest, LeavingTheSceneWithTheWindowOpenGivesTheHudItsButtonsBack)
{
    GameManager& hub = game.Hub();
    engine::GameObject* settings = engine::GameObject::Find("SettingsButton");
    ASSERT_NE(settings, nullptr);
    display->OpenUI();
    // Short enough to leave the scene in the middle of the animation, when the window has hidden
    // the buttons but has not finished opening.
    game.RunFor(0.2); // still unfolding
    EXPECT_FALSE(hub.topButtons->activeSelf());
    EXPECT_FALSE(settings->activeSelf());
    // The next scene is empty, so nothing in it could show the buttons again; that has to come
    // from the window as it goes away. The buttons themselves outlast the scene and can still be
    // read.
    game.LoadScene("NextScene", [](engine::Scene&) {});
    game.Step(2);
    EXPECT_TRUE(hub.topButtons->activeSelf());
    EXPECT_TRUE(settings->activeSelf());
    // An animation that went on working on the removed window would show up here as a logged
    // fault.
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}
