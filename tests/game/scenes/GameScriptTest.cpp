/*
 * Drives the game by script commands and checks that they obey the same rules as a player's moves,
 * then checks the pacing of the periodic save. Commands are either run directly through
 * GameScript::RunCommand or parsed and played frame by frame through the application's script
 * hook. The save test calls Advance itself, once before each frame, against a fake HTTP client
 * that answers the time probe after a set number of frames.
 */
#include "game/scenes/GameScript.h"

#include "engine/app/InputScript.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/scenes/PeriodicSave.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The scripted answers and the request count are both looked up by this text, so the URL given to
// DataManager must be the same string.
constexpr const char* kTimeHost = "https://time-one.test/";

/// Plays `text` with the game's script actions from the next frame on, for at most `frames` frames; returns the
/// failed steps.
int Play(support::GameHarness& game, const std::string& text, int frames = 200)
{
    engine::ScriptParse parse = engine::ParseInputScript(text, GameScript::Commands());
    // The streamed front() is evaluated only when the expectation fails, so an empty error list is
    // never read.
    EXPECT_TRUE(parse.errors.empty()) << parse.errors.front();
    engine::InputScriptPlayer player(std::move(parse.steps), GameScript::Actions(game.app()));
    bool running = true;
    // The hook captures the local player and flag by reference, so it has to be cleared before
    // this function returns; a later frame would otherwise call into dead objects.
    game.app().scriptStep = [&](float seconds) { running = player.Advance(seconds); };
    for (int i = 0; i < frames && running; ++i) {
        game.Step();
    }
    game.app().scriptStep = nullptr;
    return player.failures();
}

TEST(GameScript, TheSceneStepMovesAsADoorWouldAndFailsWhenItCannot)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    engine::LogCapture& log = game.log();

    EXPECT_TRUE(GameScript::RunCommand("scene", "StarBase"));
    // No frame is stepped between the two commands, so the first move is still under way when the
    // second arrives.
    EXPECT_FALSE(GameScript::RunCommand("scene", "MainScene")) << "the hub would ignore it while StarBase loads";
    EXPECT_TRUE(log.Contains("'scene MainScene' came while a scene is still loading"));
    game.RunFor(2.0);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarBase");

    EXPECT_FALSE(GameScript::RunCommand("scene", "Boot")) << "the boot scene is no door's target";
    EXPECT_FALSE(GameScript::RunCommand("scene", "Nowhere"));
    EXPECT_TRUE(log.Contains("'scene Nowhere' names no scene to move to"));
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarBase");

    // A scene button is refused while a window holds the menu lock, and so is the step.
    GameManager::Instance().isOpenMenu = true;
    EXPECT_FALSE(GameScript::RunCommand("scene", "MainScene"));
    EXPECT_TRUE(log.Contains("'scene MainScene' came while a window holds the menu lock"));
    GameManager::Instance().isOpenMenu = false;
    // The lock is already released here, so a refused move that had merely been queued would go
    // through in this second.
    game.RunFor(1.0);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarBase");
}

TEST(GameScript, LeavingTheMineralSpaceByTheStepStartsBackgroundMining)
{
    support::GameHarness game("MineralSpace");
    ASSERT_TRUE(game.RunUntilLoaded());
    MiningJsonData ship;
    ship.itemID = "mining_ship_a";
    ship.itemName = "miningA";
    ship.miningSpeed = 20.0f;
    ship.itemSpeed = 1.5f;
    DataManager::Instance().miningJsonData = {ship};
    // Emptied so that the count of 1 at the end can come only from the single ship set above.
    GameManager::Instance().generalMethod->miningItem.clear();
    ASSERT_TRUE(GameScript::RunCommand("scene", "MainScene"));
    game.RunFor(200.0);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "MainScene");
    EXPECT_EQ(GameManager::Instance().generalMethod->miningItem.size(), 1u)
        << "a type-A ship's first mineral comes after its background trip";
}

TEST(GameScript, AScriptTapsTheWorldAndFindsThePooledTapMarkerByItsTemplatesName)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(1.5); // the hub looks for the scene's camera a second after the scene starts
    engine::LogCapture& log = game.log();
    // The last word of a waitfor line is its time limit and the words before it form the name, so
    // 'Nothing Here' is one name. A failed step does not stop the script: the tap still follows
    // the first failure, giving two failures in all.
    const int failures = Play(game,
        "waitfor TapMarker 0.2\ntapworld -6 3\nwaitfor TapMarker 1\nlogpos TapMarker\n"
        "scene StarBase\nwaitfor Nothing Here 0.1\n");
    EXPECT_EQ(failures, 2) << "no marker before the tap, and nothing ever named 'Nothing Here'";
    EXPECT_TRUE(log.Contains("no active object named 'TapMarker' after 0.2 s"));
    EXPECT_TRUE(log.Contains("Script position TapMarker: -6.000 3.000 0.000"));
    EXPECT_EQ(log.Count("Script position TapMarker:"), 1);
    EXPECT_TRUE(log.Contains("no active object named 'Nothing Here' after 0.1 s"));
    game.RunFor(2.0);
    EXPECT_EQ(game.scenes().GetActiveScene().name, "StarBase");
}

TEST(PeriodicSave, SavesAtItsPaceOnceLoadedAndNeverWhileASaveRuns)
{
    support::GameHarness game;
    // The pace falls between two frame counts on purpose: 25 frames of 0.02 s make 0.50 and are
    // too short, 26 make 0.52 and are enough.
    PeriodicSave saver(0.51f);
    EXPECT_FALSE(saver.Advance(1.0f)) << "the start-up load has not finished";
    ASSERT_TRUE(game.RunUntilLoaded());
    DataManager& data = DataManager::Instance();
    data.url = kTimeHost;
    data.urlReload = "";
    // The first save's probe is answered after 40 frames, every later one after 1.
    game.http().ScriptOnce(kTimeHost, engine::FakeHttpClient::Ok({{"Date", "Sat, 31 Jan 2026 08:26:00 GMT"}}), 40);
    game.http().Script(kTimeHost, engine::FakeHttpClient::Ok({{"Date", "Sat, 31 Jan 2026 08:26:00 GMT"}}), 1);

    std::vector<int> startedAt;
    // 120 frames hold exactly five saves. If the second starts at frame 41, the others follow at
    // 67, 93 and 119, and a sixth would come at 145. The second may start at frame 42 at the
    // latest, which puts the fifth at 120.
    for (int frame = 1; frame <= 120; ++frame) {
        if (saver.Advance(0.02f)) {
            startedAt.push_back(frame);
        }
        game.Step();
    }
    // Frame 1 (the load had ended long since), then once that save has ended, 40 frames on at the earliest, then
    // every 26 frames (0.52 s).
    ASSERT_EQ(startedAt.size(), 5u) << ::testing::PrintToString(startedAt);
    EXPECT_EQ(startedAt[0], 1);
    EXPECT_GE(startedAt[1], 41);
    EXPECT_EQ(startedAt[2] - startedAt[1], 26);
    EXPECT_EQ(startedAt[3] - startedAt[2], 26);
    EXPECT_EQ(startedAt[4] - startedAt[3], 26);
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "database.json"));
    // One probe for each save started, so no save was retried or ran unnoticed.
    EXPECT_EQ(game.http().RequestCount(kTimeHost), 5);
}

} // namespace
