/*
 * Drives the main scene's doors, camera bar and scene buttons as a player would, then checks the
 * active scene, the recorded sounds and the log. The fixture starts in the main scene and hands
 * its tests the menu and the sound recorder; a test first travels to a station and then taps the
 * door there. The button tests build their own harness and move between scenes through the hub.
 * Simulated time passes only when the harness runs frames, so the waits are part of what is
 * tested.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/interface/menu/ObjectClick.h"
#include "game/interface/menu/SceneMove.h"
#include "game/interface/menu/SubMenu.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StationDoors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.RunFor(1.2);
        menu = engine::FindObjectOfType<SubMenu>();
        ASSERT_NE(menu, nullptr);
        recorder = engine::Audio::Current().recorder();
        ASSERT_NE(recorder, nullptr);
    }

    // Moves to a station and gives the move 1.6 s, or 80 frames, before checking that the menu
    // arrived. A failed assertion here ends only this helper; the calling test runs on.
    void GoTo(int station)
    {
        menu->StarMoveButton(station);
        game.RunFor(1.6);
        ASSERT_EQ(menu->beforMoveIndex, station);
    }

    // A real press and release on the door, through the hub's camera and the event system.
    void Tap(const char* door)
    {
        engine::GameObject* object = engine::GameObject::Find(door);
        ASSERT_NE(object, nullptr) << door;
        // Worked out anew for each tap, since the door's screen point depends on where the camera
        // stands now.
        const engine::Vector2 screen = game.Hub().mainCamera->WorldToScreenPoint(object->transform().Position()).xy();
        engine::Input::Current().InjectPress(screen);
        // The press gets a frame of its own, so that press and release do not reach the input in
        // the same frame.
        game.Step();
        engine::Input::Current().InjectRelease(screen);
        game.Step();
    }

    std::string ActiveScene() { return game.scenes().GetActiveScene().name; }

    support::GameHarness game{"MainScene"};
    SubMenu* menu = nullptr;
    engine::NullAudio* recorder = nullptr;
};

TEST_F(StationDoors, EachDoorLeadsToItsSceneFromItsStation)
{
    struct Case {
        int station;
        const char* door;
        const char* scene;
    };
    const Case cases[] = {
        {1, "DoorStarBase", "StarBase"},
        {2, "DoorMineralSpace", "MineralSpace"},
        {2, "DoorStarLab", "StarLab"},
        {3, "DoorSeize", "Seize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        // The first case already starts in the main scene. Each later one begins in the scene the
        // previous door led to, and must wait for the hub to finish that change before asking to
        // go home.
        if (ActiveScene() != "MainScene") {
            ASSERT_TRUE(game.RunUntil([&] { return !game.Hub().isSceneChangeCheck; }));
            game.Hub().SceneMove(Util::MoveScenes::MainScene);
            ASSERT_TRUE(game.RunUntil([&] { return ActiveScene() == "MainScene"; }));
            game.RunFor(1.5);
            // The main scene has been loaded anew, so the menu found in SetUp belongs to the
            // earlier load and must be replaced before GoTo uses it.
            menu = engine::FindObjectOfType<SubMenu>();
        }
        GoTo(c.station);
        // The recorder adds up plays over all cases, so each tap is measured against the count
        // just before it.
        const int clicks = recorder->PlayCount("ObjectClickSound");
        Tap(c.door);
        EXPECT_EQ(recorder->PlayCount("ObjectClickSound"), clicks + 1);
        ASSERT_TRUE(game.RunUntil([&] { return ActiveScene() == c.scene; }, 3.0));
    }
    EXPECT_EQ(game.log().Count("Fault in"), 0);
}

// The refused tap has to come first: the door must still respond once the lock is lifted, which
// would fail if the refused tap had set isPreventDoubleClick. The sound counts can be absolute
// because the fixture is new for this test.
TEST_F(StationDoors, ADoorTakesOneTapAndALockedTapDoesNotUseItUp)
{
    GoTo(3);
    auto* door = engine::GameObject::Find("DoorSeize")->GetComponent<ObjectClick>();
    game.Hub().isOpenMenu = true;
    Tap("DoorSeize");
    EXPECT_FALSE(door->isPreventDoubleClick);
    EXPECT_EQ(recorder->PlayCount("ObjectClickSound"), 0);
    // A full second passes, so that a scene change wrongly begun by the tap would have time to
    // show.
    game.RunFor(1.0);
    EXPECT_EQ(ActiveScene(), "MainScene");

    game.Hub().isOpenMenu = false;
    Tap("DoorSeize");
    Tap("DoorSeize");
    EXPECT_EQ(recorder->PlayCount("ObjectClickSound"), 1) << "the second tap is ignored";
    ASSERT_TRUE(game.RunUntil([&] { return ActiveScene() == "Seize"; }, 3.0));
    // One load line in the log proves that the double tap did not start the scene twice.
    EXPECT_EQ(game.log().Count("Scene 'Seize' loaded"), 1);
}

TEST_F(StationDoors, TheIdleLightPlaysFiveSecondsAfterTheDoorStartsThenEveryThirty)
{
    GoTo(3); // the door's group is first shown on the way here; its start was about 1.6 s ago
    engine::Transform* glowObject = engine::GameObject::Find("DoorSeize")->transform().Find("Glow");
    ASSERT_NE(glowObject, nullptr);
    auto* glow = glowObject->gameObject().GetComponent<engine::SpriteRenderer>();
    // Each call moves the clock on, so the checks below form one timeline and cannot be reordered.
    // From about 1.6 s they reach 4.6, 5.5, 7.5, 34.5 and 35.5 s after the door's start, on either
    // side of the flashes due at 5 and 35 s.
    const auto alphaAfter = [&](double seconds) {
        game.RunFor(seconds);
        return glow->color.a;
    };
    EXPECT_EQ(alphaAfter(3.0), 0.0f) << "4.6 s after start";
    EXPECT_GT(alphaAfter(0.9), 0.5f) << "5.5 s after start";
    EXPECT_EQ(alphaAfter(2.0), 0.0f) << "back to still";
    EXPECT_EQ(alphaAfter(27.0), 0.0f) << "34.5 s";
    EXPECT_GT(alphaAfter(1.0), 0.5f) << "35.5 s";
}

// The defence field's camera-move button closes the open camera bar and opens it again.
TEST_F(StationDoors, TheCameraMoveButtonClosesAndOpensTheCameraBar)
{
    ASSERT_TRUE(menu->starMoveObject);
    // The bar's horizontal scale tells its state: 1 is open and 0 is closed. The waits after each
    // click let the change run to its end, as the checks expect the final values.
    engine::Transform& bar = menu->starMoveObject->transform();
    ASSERT_FLOAT_EQ(bar.localScale.x, 1.0f) << "the bar opens as the scene starts";
    engine::GameObject* starMap = engine::GameObject::Find("StarMapButton");
    ASSERT_NE(starMap, nullptr);
    ASSERT_TRUE(starMap->GetComponent<engine::Button>()->Click());
    game.RunFor(0.7);
    EXPECT_FLOAT_EQ(bar.localScale.x, 0.0f);
    ASSERT_TRUE(starMap->GetComponent<engine::Button>()->Click());
    game.RunFor(1.2);
    EXPECT_FLOAT_EQ(bar.localScale.x, 1.0f);
}

// Walks through the scenes in one game and checks which of them hold a home and a battle button,
// and where those buttons lead. A scene marked false must not have the button at all.
TEST(SceneButtons, EveryReachableSceneButTheTitleAndHomeHasAWayHome)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(1.2);
    // The star base's home button is its cursor's own (`MapCursor.HomeButton`), the star lab's its manager's
    // (`StarLabManager.BottomButton(0)`); both also leave for home.
    struct Case {
        Util::MoveScenes scene;
        bool home;
        bool battle;
        // False where the home button leaves by another component, so only its presence is
        // checked.
        bool homeIsSceneMove = true;
    };
    // Each move starts from the scene of the row before. The main scene comes last because the
    // game already begins there: as the first row, the wait would succeed at once without any
    // load.
    const Case cases[] = {
        {Util::MoveScenes::IntroScene, false, false},
        {Util::MoveScenes::StarBase, true, false, false},
        {Util::MoveScenes::MineralSpace, true, false},
        {Util::MoveScenes::StarLab, true, false, false},
        {Util::MoveScenes::Seize, false, false},
        {Util::MoveScenes::BattlePlay, false, false},
        {Util::MoveScenes::MainScene, false, false},
    };
    for (const Case& c : cases) {
        const std::string name(Util::Name(c.scene));
        SCOPED_TRACE(name);
        game.Hub().SceneMove(c.scene);
        ASSERT_TRUE(game.RunUntil([&] { return game.scenes().GetActiveScene().name == name; }));
        game.Step();
        engine::GameObject* home = engine::GameObject::Find("HomeButton");
        EXPECT_EQ(home != nullptr, c.home);
        if (home != nullptr && c.homeIsSceneMove) {
            const SceneMove* move = home->GetComponent<SceneMove>();
            ASSERT_NE(move, nullptr);
            EXPECT_EQ(move->moveScenes, Util::MoveScenes::MainScene);
        }
        engine::GameObject* battle = engine::GameObject::Find("BattleButton");
        EXPECT_EQ(battle != nullptr, c.battle);
        if (battle != nullptr) {
            EXPECT_EQ(battle->GetComponent<SceneMove>()->moveScenes, Util::MoveScenes::BattlePlay);
        }
        game.RunFor(1.0);
    }
}

// Clicks the same home button twice, first with the lock on and then with it off, so the second
// click also shows that a refused one leaves the button usable.
TEST(SceneButtons, AButtonIsRefusedUnderTheLockAndRestartsMiningWhenLeavingTheMineralSpace)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    const auto sceneIs = [&](const char* name) { return game.scenes().GetActiveScene().name == name; };
    // The star lab's home button is its manager's, with its own test.
    for (Util::MoveScenes from : {Util::MoveScenes::MineralSpace}) {
        const std::string name(Util::Name(from));
        SCOPED_TRACE(name);
        ASSERT_TRUE(game.RunUntil([&] { return !game.Hub().isSceneChangeCheck; }));
        game.Hub().SceneMove(from);
        ASSERT_TRUE(game.RunUntil([&] { return sceneIs(name.c_str()); }));
        game.RunFor(1.2);
        auto* home = engine::GameObject::Find("HomeButton")->GetComponent<engine::Button>();

        game.Hub().isOpenMenu = true;
        // Mining may have been requested earlier in the run, so both checks compare with this
        // count and not with zero.
        const int startsBefore = game.log().Count("Background mining start requested");
        home->Click();
        game.RunFor(1.0);
        EXPECT_TRUE(sceneIs(name.c_str())) << "refused under the lock";
        EXPECT_EQ(game.log().Count("Background mining start requested"), startsBefore);
        EXPECT_EQ(home->GetComponent<SceneMove>()->sceneName, name) << "the press still noted the scene";

        game.Hub().isOpenMenu = false;
        // No frame runs between this click and the next check, so the request must be logged
        // within the click itself.
        home->Click();
        // Mining restarts at the press, before the load has begun.
        EXPECT_EQ(game.log().Count("Background mining start requested"),
            startsBefore + (from == Util::MoveScenes::MineralSpace ? 1 : 0));
        ASSERT_TRUE(game.RunUntil([&] { return sceneIs("MainScene"); }));
    }
}

} // namespace
