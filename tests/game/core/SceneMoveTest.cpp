/*
 * Drives scene changes through the hub's SceneMove in a running game and checks what the player
 * would see and hear meanwhile. A move raises the loading screen and its flags inside the call,
 * the load follows over the next frames, and the new scene later asks for the screen to fade out.
 * The tests step the game by frames or seconds between checks, so their order and the time passed
 * so far matter. The last test leaves scenes aside and follows the hub's registration of an open
 * window from opening to closing.
 */
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The game booted with a stand-in sound service that records what the hub asks of it.
class SceneMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One frame runs before the handlers are added, so sounds asked for in that frame do not
        // reach the list.
        game.Step();
        GameManager& hub = game.Hub();
        hub.soundPlay.Add([this](const std::string& kind, int index) {
            calls.push_back("play " + kind + " " + std::to_string(index));
        });
        hub.soundStop.Add([this](const std::string& kind, int index) {
            calls.push_back("stop " + kind + " " + std::to_string(index));
        });
    }

    support::GameHarness game;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(SceneMoveTest, SetsUpEachSceneAndHoldsNoCameraForTheFirstSecond)
{
    GameManager& hub = game.Hub();
    hub.isOpenMenu = true;
    hub.SceneMove(Util::MoveScenes::MainScene);
    // No step lies between the call and these checks, so SceneMove must set this state itself and
    // not leave it to the load.
    EXPECT_TRUE(hub.loadingImage->activeSelf()) << "the loading screen shows at once";
    EXPECT_TRUE(hub.isSceneChangeCheck);
    EXPECT_FALSE(hub.isOpenMenu);
    EXPECT_EQ(hub.nowSceneName, "MainScene");

    game.Step(3);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "MainScene");
    EXPECT_FALSE(hub.isSceneChangeCheck);
    EXPECT_EQ(calls, (std::vector<std::string>{"play bg 1"}));
    EXPECT_TRUE(hub.stateUI->activeSelf());
    EXPECT_FALSE(hub.mainCamera) << "no camera during the first second";
    game.RunFor(1.0);
    EXPECT_TRUE(hub.mainCamera);

    calls.clear();
    hub.SceneMove(Util::MoveScenes::StarBase);
    game.Step(3);
    // Comparing the whole list also shows that StarBase has asked for no music of its own in these
    // frames.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop bg 1"})) << "leaving the main scene stops the home music";
    EXPECT_FALSE(hub.stateUI->activeSelf());
    EXPECT_TRUE(hub.loadingImage->activeSelf()) << "the new scene lifts the loading screen only once it is ready";
}

TEST_F(SceneMoveTest, ASecondMoveDuringALoadIsIgnored)
{
    GameManager& hub = game.Hub();
    hub.SceneMove(Util::MoveScenes::StarLab);
    hub.SceneMove(Util::MoveScenes::Seize);
    game.Step(3);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarLab");
    // More frames pass so that a move that was queued instead of dropped would show up as Seize.
    game.Step(3);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarLab");
}

TEST_F(SceneMoveTest, EverySceneLiftsTheLoadingScreenSoonAfterItLoads)
{
    GameManager& hub = game.Hub();
    const engine::Color backdrop{0.02f, 0.03f, 0.08f, 1.0f};
    // Image 0 is the backdrop and image 1 the emblem; the checks below index both, so the test
    // ends here if the count differs.
    ASSERT_EQ(hub.fadeInOutImage.size(), 2u);
    // The scenes load one after another in the same game, so each pass starts from the state the
    // last fade left behind.
    for (const auto& [scene, name] : Util::Members<Util::MoveScenes>()) {
        SCOPED_TRACE(std::string(name));
        hub.SceneMove(scene);
        game.Step(2); // loaded, and its objects have started
        ASSERT_EQ(game.scenes().GetActiveScene().name, name);
        EXPECT_TRUE(hub.loadingImage->activeSelf());
        if (scene == Util::MoveScenes::Seize) {
            // The conquest scene's manager asks for the lift after its start's 0.5 s wait.
            game.RunFor(0.5);
            EXPECT_FLOAT_EQ(hub.fadeInOutImage[1]->color.a, 1.0f);
        }
        // The times add up from the load: the fade runs from about 0.2 s to 0.7 s. The checks fall
        // just before it, near its middle at about 0.46 s, and after its end at about 0.86 s.
        game.RunFor(0.16);
        EXPECT_FLOAT_EQ(hub.fadeInOutImage[1]->color.a, 1.0f) << "nothing fades during the first 0.2 s";
        game.RunFor(0.3);
        EXPECT_GT(hub.fadeInOutImage[1]->color.a, 0.2f) << "halfway through the 0.5 s fade";
        EXPECT_LT(hub.fadeInOutImage[1]->color.a, 0.8f);
        EXPECT_LT(hub.fadeInOutImage[0]->color.a, 0.8f) << "the backdrop fades with the emblem";
        EXPECT_TRUE(hub.loadingImage->activeSelf());
        game.RunFor(0.4);
        EXPECT_FALSE(hub.loadingImage->activeSelf()) << "gone within a second of the load";
        EXPECT_EQ(hub.fadeInOutImage[0]->color, backdrop) << "ready for the next scene change";
        EXPECT_EQ(hub.fadeInOutImage[1]->color, engine::Color::white());
    }
}

TEST_F(SceneMoveTest, AMoveDuringTheFadeCoversTheScreenAgainUntilTheNextSceneLiftsIt)
{
    GameManager& hub = game.Hub();
    hub.SceneMove(Util::MoveScenes::StarBase);
    game.Step(2);
    game.RunFor(0.5);
    ASSERT_LT(hub.fadeInOutImage[1]->color.a, 0.8f) << "the fade is under way";

    hub.SceneMove(Util::MoveScenes::StarLab);
    EXPECT_TRUE(hub.loadingImage->activeSelf());
    EXPECT_FLOAT_EQ(hub.fadeInOutImage[0]->color.a, 1.0f) << "the screen covers everything again at once";
    EXPECT_FLOAT_EQ(hub.fadeInOutImage[1]->color.a, 1.0f);
    // The first fade was 0.5 s in and due to end at about 0.7 s, so at 0.9 s a fade still running
    // would have hidden the screen. The new scene's own fade is not over yet at 0.4 s.
    game.RunFor(0.4); // the first fade would have ended here
    EXPECT_TRUE(hub.loadingImage->activeSelf()) << "only the new scene lifts the screen";
    game.RunFor(0.6);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarLab");
    EXPECT_FALSE(hub.loadingImage->activeSelf());
    EXPECT_FLOAT_EQ(hub.fadeInOutImage[1]->color.a, 1.0f);
}

TEST_F(SceneMoveTest, ClosingTheRegisteredWindowTweensItShutAndClearsTheRegistration)
{
    GameManager& hub = game.Hub();
    engine::GameObject& window = *hub.inventoryObj;
    window.SetActive(true);
    hub.isInventoryOpenCheck = true;
    // With false as the last argument the call registers the window and its kind in activeObject
    // and menuList; with true it closes what was registered.
    hub.OpenMenuCheck(Util::OpenMenuList::Inventory, &window, false);
    EXPECT_EQ(hub.menuList, Util::OpenMenuList::Inventory);

    hub.OpenMenuCheck(hub.menuList, hub.activeObject.Get(), true);
    // The registration and the open flag are cleared at once, while the window itself stays active
    // until its tween ends, between 0.3 s and 0.42 s later.
    EXPECT_EQ(hub.menuList, Util::OpenMenuList::None);
    EXPECT_FALSE(hub.isInventoryOpenCheck);
    game.RunFor(0.3);
    EXPECT_TRUE(window.activeSelf()) << "still closing";
    game.RunFor(0.12);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_FLOAT_EQ(window.transform().localScale.x, 0.0f);

    hub.OpenMenuCheck(hub.menuList, hub.activeObject.Get(), true); // nothing registered: nothing happens
    EXPECT_FALSE(hub.isInventoryOpenCheck);
}
