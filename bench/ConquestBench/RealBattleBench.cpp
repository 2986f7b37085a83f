// The shipped battle scene against the strongest star, simulated as fast as it runs.

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"
#include "game/scenes/GameScenes.h"
#include "support/SaveFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

constexpr float kFrameSeconds = 0.02f;

// A minute of the real BattlePlay scene from the battle button's hand-off: the strongest star of the table against a
// ship whose armour keeps it alive for the minute, so the whole minute is fought (or the star falls first). Reports
// the wall seconds for the minute of game time and how long the fight lasted.
void BM_ShippedBattleMinuteAgainstTheStrongestStar(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
        GameTablesLoad tables = LoadGameTables(engine::DataDir() / "tables");
        if (!tables.IsLoaded() || tables.tables->seizeStars.empty()) {
            state.SkipWithError("the shipped tables do not load");
            return;
        }
        bench::SaveFolder folder;
        engine::ApplicationOptions options;
        options.headless = true;
        options.fixedDeltaSeconds = kFrameSeconds;
        auto app = std::make_unique<engine::Application>(options);
        engine::PersistentData::SetPath(folder.path());
        engine::HttpClient* appHttp = &engine::HttpClient::Current();
        engine::FakeHttpClient http;
        engine::HttpClient::SetCurrent(&http);
        GameScenes::Register(app->scenes, *tables.tables);
        app->scenes.LoadSceneImmediate("MainScene");
        for (int i = 0; i < 100; ++i) {
            engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
            app->Frame(kFrameSeconds);
        }
        const auto& stars = tables.tables->seizeStars;
        const SeizeStarData& strongest = *std::max_element(stars.begin(), stars.end(),
            [](const SeizeStarData& a, const SeizeStarData& b) { return a.starPoint < b.starPoint; });
        DataManager& data = DataManager::Instance();
        data.starData = &strongest;
        data.starPos = {100.0f, 5.0f, -10.0f};
        data.isBattleMode = true;
        data.seizeUpgradeData.armored = 1.0e6f;
        GameManager::Instance().SceneMove(Util::MoveScenes::BattlePlay);
        for (int i = 0; i < 5 && app->scenes.GetActiveScene().name != "BattlePlay"; ++i) {
            app->Frame(kFrameSeconds);
        }
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        int fightFrames = 0;
        for (; frames < static_cast<int>(60.0f / kFrameSeconds); ++frames) {
            app->Frame(kFrameSeconds);
            if (app->scenes.GetActiveScene().name == "BattlePlay") {
                ++fightFrames;
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        state.counters["wall_s_for_60_s"] = wall;
        state.counters["star_point"] = strongest.starPoint;
        state.counters["seconds_in_battle_scene"] = fightFrames * kFrameSeconds;
        app->scenes.DestroyEverything();
        engine::HttpClient::SetCurrent(appHttp);
        app.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ShippedBattleMinuteAgainstTheStrongestStar)->Iterations(1)->Unit(benchmark::kMillisecond);
