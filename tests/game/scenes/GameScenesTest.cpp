/*
 * Checks that the registered scenes match the Util::MoveScenes enumeration and that one hub lives
 * through every scene load with its state. The tour loads scenes straight through the scene
 * manager, so the hub's own move rules play no part in it.
 */
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(GameScenes, BootSceneComesFirstAndEverySceneNameIsRegistered)
{
    support::GameHarness game;
    auto& scenes = game.scenes();
    EXPECT_EQ(scenes.SceneNameAt(0), "Boot");
    for (const auto& [scene, name] : Util::Members<Util::MoveScenes>()) {
        EXPECT_TRUE(scenes.HasScene(name)) << name;
        // Boot takes index 0 and has no enumerator, so each enumerator sits one place after its
        // value: value 0 is at index 1. Both orders have to change together.
        EXPECT_EQ(scenes.SceneNameAt(static_cast<int>(scene) + 1), name);
    }
}

TEST(GameScenes, HubSurvivesEverySceneLoadWithItsState)
{
    support::GameHarness game;
    // The new player's gold arrives with the end of the start-up load; the tour comes after it.
    ASSERT_TRUE(game.RunUntilLoaded());
    GameManager& hub = game.Hub();
    ASSERT_NE(hub.generalMethod.Get(), nullptr);
    EXPECT_EQ(hub.weaponItem.size(), 4u);
    EXPECT_EQ(hub.generalMethod->items.size(), game.tables().items.size());
    const int64_t gold = hub.goldAmount;
    // Moves the gold off its starting amount, so that a hub reset to its defaults would show at
    // the end.
    hub.GoldAdd(250, false);

    for (const auto& [scene, name] : Util::Members<Util::MoveScenes>()) {
        game.scenes().LoadScene(name);
        game.Step(2);
        EXPECT_EQ(game.scenes().GetActiveScene().name, name);
        // Compares addresses, since a new hub with equal values would pass a comparison by state.
        EXPECT_EQ(&GameManager::Instance(), &hub) << "the first hub stays registered in " << name;
        EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u) << "the scene's own copy removed itself";
    }
    EXPECT_EQ(hub.goldAmount, gold + 250);
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), 0);
}

TEST(GameScenes, AGameSceneStartedDirectlyRunsItsHubInTestMode)
{
    support::GameHarness game("MainScene");
    game.Step();
    EXPECT_TRUE(game.Hub().isGameTestCheck);
    EXPECT_EQ(game.Hub().nowSceneName, "MainScene");
}
