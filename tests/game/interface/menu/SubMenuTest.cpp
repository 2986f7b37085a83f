/*
 * Drives the menu that glides the camera between four stations and switches groups of objects
 * around each move. The fixture loads the main scene, adds its own nodes and button to the menu,
 * and Visible condenses what is active into a string to compare. A move shows in two stages, at
 * the press and on arrival, so tests read the string before running the clock and again after it.
 * While isMove is set further presses are refused, and beforMoveIndex names the station reached
 * once the glide is over.
 */
#include "game/interface/menu/SubMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// What is shown, in the order: groups 0 to 4, the build nodes, the HUD's state panel, the attack button.
using Shown = std::string;

// The main scene as built, with two build nodes and an attack button standing in for the defence field's.
class SubMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        menu = engine::FindObjectOfType<SubMenu>();
        ASSERT_NE(menu, nullptr);
        // Visible writes one character per group, so the strings in these tests fit a menu with
        // exactly five.
        ASSERT_EQ(menu->starField.size(), 5u);
        for (int i = 0; i < 2; ++i) {
            nodes[i] = &engine::GameObject::Create("TestNode" + std::to_string(i));
            menu->nodeStageObject.push_back(nodes[i]);
        }
        play = &engine::GameObject::Create("TestAttackButton");
        menu->playButtonUI = play;
        // The hub has no camera in the first second after a load and a press would be refused; 1.2
        // s gets past that and lets the bar open.
        game.RunFor(1.2);
    }

    Shown Visible() const
    {
        // At station 1 the result is "11000000": groups 0 and 1 on, and the other groups, the
        // nodes, the state panel and the button off.
        Shown shown;
        for (const auto& group : menu->starField) {
            shown += group->activeSelf() ? '1' : '0';
        }
        shown += nodes[0]->activeSelf() ? '1' : '0';
        if (nodes[1]->activeSelf() != nodes[0]->activeSelf()) {
            // The extra character makes the string nine long, so it can match none of the expected
            // ones.
            shown += '?'; // the group is changed as one
        }
        shown += GameManager::Instance().stateUI->activeSelf() ? '1' : '0';
        shown += play->activeSelf() ? '1' : '0';
        return shown;
    }

    // Glides to `station` and waits past the arrival and the door groups' tweens.
    void MoveTo(int station)
    {
        menu->StarMoveButton(station);
        // The glide takes one second, which leaves 0.6 s for what follows the arrival.
        game.RunFor(1.6);
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // from the wrong station.
        ASSERT_EQ(menu->beforMoveIndex, station);
    }

    support::GameHarness game{"MainScene"};
    SubMenu* menu = nullptr;
    std::array<engine::GameObject*, 2> nodes{};
    engine::GameObject* play = nullptr;
};

// Standing at each station, whatever the way there.
const std::array<Shown, 4> standing = {"00000111", "11000000", "00110000", "00001000"};

TEST_F(SubMenuTest, EveryMoveShowsItsGroupsBeforeTheGlideAndLeavesTheTargetsOnArrival)
{
    // beforeGlide is read right after the press, before time passes. For 0 to 1, group 0 is on at
    // once, the state panel and the button are off, and the nodes are still shown; group 1 comes
    // on and the nodes go off by the end of the move. The last two characters are 0 in every row,
    // even on the way to station 0, where both return afterwards.
    struct Pair {
        int from;
        int to;
        Shown beforeGlide;
    };
    // The door group of the station left (1 or 3) is still folding away when the camera starts.
    const Pair pairs[] = {
        {0, 1, "10000100"},
        {0, 2, "10101100"},
        {0, 3, "00001100"},
        {1, 0, "11000100"},
        {1, 2, "11100000"},
        {1, 3, "11101100"},
        {2, 0, "10111100"},
        {2, 1, "10110000"},
        {2, 3, "00111000"},
        {3, 0, "00001100"},
        {3, 1, "10101100"},
        {3, 2, "00101000"},
    };
    EXPECT_EQ(Visible(), standing[0]);
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::to_string(pair.from) + " -> " + std::to_string(pair.to));
        // Rows start wherever the one before ended. The first ends at station 1 and the second
        // starts from 0, so an extra move comes between them.
        if (menu->beforMoveIndex != pair.from) {
            MoveTo(pair.from);
        }
        ASSERT_EQ(Visible(), standing[static_cast<size_t>(pair.from)]);
        menu->StarMoveButton(pair.to);
        EXPECT_TRUE(menu->isMove);
        EXPECT_EQ(Visible(), pair.beforeGlide);
        game.RunFor(1.6);
        EXPECT_FALSE(menu->isMove);
        EXPECT_EQ(menu->beforMoveIndex, pair.to);
        EXPECT_EQ(Visible(), standing[static_cast<size_t>(pair.to)]);
    }
}

TEST_F(SubMenuTest, TheCameraGlidesLinearlyInOneSecondToTheStation)
{
    engine::Transform& camera = game.Hub().mainCamera->transform();
    EXPECT_EQ(camera.Position(), (engine::Vector3{9.0f, 5.0f, -10.0f}));
    menu->StarMoveButton(1);
    game.RunFor(0.5);
    // Halfway from 9 to 36 is 22.5. The camera covers 27 units in the second, so the tolerance of
    // 0.6 is about 0.02 s of travel.
    EXPECT_NEAR(camera.Position().x, 22.5f, 0.6f) << "halfway at half time";
    game.RunFor(0.52);
    // Compared exactly, so the glide has to finish on the station's own coordinates and not on a
    // sum of steps close to them.
    EXPECT_EQ(camera.Position(), (engine::Vector3{36.0f, 5.0f, -10.0f}));
    MoveTo(3);
    EXPECT_EQ(camera.Position(), (engine::Vector3{88.0f, 5.0f, -10.0f}));
    MoveTo(0);
    EXPECT_EQ(camera.Position(), (engine::Vector3{9.0f, 5.0f, -10.0f}));
}

TEST_F(SubMenuTest, RefusedPressesChangeNothing)
{
    GameManager& hub = game.Hub();
    menu->StarMoveButton(0);
    EXPECT_FALSE(menu->isMove) << "the station where the camera stands";

    hub.isOpenMenu = true;
    menu->StarMoveButton(2);
    EXPECT_FALSE(menu->isMove) << "under the menu lock";
    EXPECT_EQ(Visible(), standing[0]);
    hub.isOpenMenu = false;

    // The first second after a load the hub holds no camera: nothing to glide.
    engine::Ref<engine::Camera> camera = hub.mainCamera;
    hub.mainCamera = nullptr;
    menu->StarMoveButton(2);
    EXPECT_FALSE(menu->isMove) << "without a camera";
    EXPECT_EQ(Visible(), standing[0]);
    // Put back before the next press, which would otherwise be refused for lack of a camera and
    // never start the glide that the following checks need.
    hub.mainCamera = camera;

    menu->StarMoveButton(2);
    game.RunFor(0.3);
    // Taken in mid-glide as the reference: the two presses that follow must neither switch a group
    // nor replace station 2 as the target.
    const Shown travelling = Visible();
    menu->StarMoveButton(3);
    menu->StarMoveButton(0);
    EXPECT_EQ(Visible(), travelling) << "while the camera travels";
    game.RunFor(1.3);
    EXPECT_EQ(menu->beforMoveIndex, 2);

    menu->StarMoveButton(7);
    menu->StarMoveButton(-1);
    EXPECT_FALSE(menu->isMove) << "no such station";
    EXPECT_EQ(Visible(), standing[2]);
}

TEST_F(SubMenuTest, TheBarOpensAndClosesThroughTheHubsSlotWhileTheMenuIsEnabled)
{
    GameManager& hub = game.Hub();
    engine::Transform& bar = menu->starMoveObject->transform();
    EXPECT_FLOAT_EQ(bar.localScale.x, 1.0f) << "opened after the scene started";
    EXPECT_EQ(hub.starMoveUi.Count(), 1);

    hub.starMoveUi.Invoke(false);
    game.RunFor(0.6);
    EXPECT_FLOAT_EQ(bar.localScale.x, 0.0f);
    EXPECT_FALSE(hub.stateUI->activeSelf()) << "the state panel goes with the bar";

    hub.starMoveUi.Invoke(true);
    // The two waits lie on either side of the half second: the panel is still off after 0.4 s and
    // on after 1.1 s.
    game.RunFor(0.4);
    EXPECT_FALSE(hub.stateUI->activeSelf()) << "half a second passes first";
    game.RunFor(0.7);
    EXPECT_TRUE(hub.stateUI->activeSelf());
    EXPECT_FLOAT_EQ(bar.localScale.x, 1.0f);

    menu->SetEnabled(false);
    // Disabling has to take the handler out of the slot. Otherwise enabling again would leave two
    // there, and one Invoke would reach the menu twice.
    EXPECT_EQ(hub.starMoveUi.Count(), 0);
    menu->SetEnabled(true);
    EXPECT_EQ(hub.starMoveUi.Count(), 1);
}

TEST(SubMenuScene, ATourWithoutTheDefenceFieldsGroupsRunsWithoutAFault)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(1.2);
    auto* menu = engine::FindObjectOfType<SubMenu>();
    ASSERT_NE(menu, nullptr);
    menu->nodeStageObject.clear();
    menu->playButtonUI = nullptr;
    // The tour starts from station 0 and no station follows itself, so no press is refused for
    // naming the station where the camera stands.
    for (int station : {3, 1, 2, 0, 2, 3, 0}) {
        menu->StarMoveButton(station);
        game.RunFor(1.6);
        EXPECT_EQ(menu->beforMoveIndex, station);
    }
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

} // namespace

namespace {

TEST(SubMenuScene, FewerThanFiveGroupsAreReportedWhenTheMenuWakesAndMovesStillRun)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(1.2);
    // The scene's own menu is removed and a frame run first, so that the short menu made below is
    // the one under test.
    engine::Destroy(engine::FindObjectOfType<SubMenu>()->gameObject());
    game.Step();

    engine::GameObject& object = engine::GameObject::Create("ShortMenu");
    // While the object is inactive the menu does not wake, so the groups can be filled in first.
    // The count in the warning, 3, is taken when SetActive(true) wakes it.
    object.SetActive(false);
    auto& menu = object.AddComponent<SubMenu>();
    std::vector<engine::GameObject*> groups;
    for (int i = 0; i < 3; ++i) {
        groups.push_back(&engine::GameObject::Create("Group" + std::to_string(i)));
        groups.back()->SetActive(false);
        menu.starField.push_back(groups.back());
    }
    object.SetActive(true);
    EXPECT_EQ(game.log().Count("SubMenu: starField holds 3 groups, 5 are needed"), 1);
    game.Step();
    // The tour visits all four stations although groups 3 and 4 do not exist, so the menu has to
    // pass over indices beyond the end of the list.
    for (int station : {3, 1, 2, 0}) {
        menu.StarMoveButton(station);
        game.RunFor(1.6);
        EXPECT_EQ(menu.beforMoveIndex, station);
    }
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

} // namespace
