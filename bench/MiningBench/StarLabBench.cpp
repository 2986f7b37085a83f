// The star lab at the top level, headless: a steady frame with all 81 tower blocks and the workers walking (its time
// as a share of the 20 ms frame and its heap allocations), from one worker to eight; and the scene's build at level
// 81, from the load to the end of its first frame, as a share of the frame.

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/mining/StarLabManager.h"
#include "game/mining/Worker.h"
#include "game/scenes/LabWorkers.h"
#include "support/HeadlessGame.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr int kTopLevel = 81;

/// The headless game past its start-up load in the main scene, with the defence level at the top.
class LabGame {
public:
    LabGame()
    {
        if (!game_.IsLoaded()) {
            return;
        }
        game_.Run(200);
        DataManager::Instance().defenceCount = kTopLevel;
    }

    bool IsLoaded() const { return game_.IsLoaded(); }

    /// Moves to the lab and runs until its bank is read and the workers are out.
    StarLabManager* EnterLab()
    {
        GameManager::Instance().SceneMove(Util::MoveScenes::StarLab);
        StarLabManager* lab = nullptr;
        for (int i = 0; i < 500 && (lab == nullptr || !lab->isBankLoaded()); ++i) {
            Run(1);
            lab = engine::FindObjectOfType<StarLabManager>();
        }
        Run(100);
        return lab;
    }
    void Run(int frames) { game_.Run(frames); }
    engine::Application& app() { return game_.app(); }

private:
    bench::HeadlessGame game_;
};

void BM_StarLabWalkingWorkers(benchmark::State& state)
{
    LabGame game;
    if (!game.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    StarLabManager* lab = game.EnterLab();
    if (lab == nullptr) {
        state.SkipWithError("the star lab did not open");
        return;
    }
    // The scene's own workers first, stopped beyond the count asked for; then more from the template.
    const auto wanted = static_cast<int>(state.range(0));
    int walking = 0;
    for (const engine::Ref<Worker>& worker : lab->worker) {
        if (walking < wanted) {
            ++walking;
        } else {
            worker->WorkerStop();
        }
    }
    for (; walking < wanted; ++walking) {
        engine::GameObject& root = engine::Instantiate(
            LabWorkers::workerTemplate, {.position = engine::Vector3{-2.0f + 0.5f * walking, -1.0f, 0.0f}});
        Worker* worker = root.GetComponent<Worker>();
        game.Run(1);
        worker->StartPosition({-2.0f + 0.5f * walking, -1.0f});
    }
    // Long enough for every worker to have walked, worked and talked, so what they keep is allocated.
    game.Run(1500);
    state.counters["blocks"] = static_cast<double>(DataManager::Instance().defenceCount);
    bench::MeasureSteadyFrames(state, [&game] { game.app().Frame(kFrameSeconds); });
}

void BM_StarLabBuildAtTopLevel(benchmark::State& state)
{
    LabGame game;
    if (!game.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    std::int64_t builds = 0;
    double spent = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.app().scenes.LoadSceneImmediate("StarLab");
        // The blocks are made when the lab's manager starts, in its first frame.
        game.app().Frame(kFrameSeconds);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++builds;
        state.PauseTiming();
        game.Run(5);
        state.ResumeTiming();
    }
    if (builds > 0) {
        state.counters["build_frame_ratio"] = spent / static_cast<double>(builds) / kFrameSeconds;
    }
}

} // namespace

BENCHMARK(BM_StarLabWalkingWorkers)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarLabBuildAtTopLevel)->Unit(benchmark::kMillisecond)->Iterations(20);
