// The shipped battle scene against the strongest star, simulated as fast as it runs.

#include "engine/core/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// A minute of the real BattlePlay scene from the battle button's hand-off: the strongest star of the table against a
// ship whose armour keeps it alive for the minute, so the whole minute is fought (or the star falls first). Reports
// the wall seconds for the minute of game time and how long the fight lasted.
void BM_ShippedBattleMinuteAgainstTheStrongestStar(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<bench::HeadlessGame>();
        if (!game->IsLoaded() || game->tables().seizeStars.empty()) {
            state.SkipWithError("the shipped tables do not load");
            return;
        }
        engine::Application& app = game->app();
        const auto& stars = game->tables().seizeStars;
        const SeizeStarData& strongest = *std::max_element(stars.begin(), stars.end(),
            [](const SeizeStarData& a, const SeizeStarData& b) { return a.starPoint < b.starPoint; });
        DataManager& data = DataManager::Instance();
        data.starData = &strongest;
        data.starPos = {100.0f, 5.0f, -10.0f};
        data.isBattleMode = true;
        data.seizeUpgradeData.armored = 1.0e6f;
        GameManager::Instance().SceneMove(Util::MoveScenes::BattlePlay);
        for (int i = 0; i < 5 && app.scenes.GetActiveScene().name != "BattlePlay"; ++i) {
            game->Frame();
        }
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        int fightFrames = 0;
        for (; frames < static_cast<int>(60.0f / bench::HeadlessGame::kFrameSeconds); ++frames) {
            game->Frame();
            if (app.scenes.GetActiveScene().name == "BattlePlay") {
                ++fightFrames;
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        state.counters["wall_s_for_60_s"] = wall;
        state.counters["star_point"] = strongest.starPoint;
        state.counters["seconds_in_battle_scene"] = fightFrames * bench::HeadlessGame::kFrameSeconds;
        game.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ShippedBattleMinuteAgainstTheStrongestStar)->Iterations(1)->Unit(benchmark::kMillisecond);
