// The star lab at the top level, headless: a steady frame with all 81 tower blocks and the workers walking (its time
// as a share of the 20 ms frame and its heap allocations), from one worker to eight; and the scene's build at level
// 81, from the load to the end of its first frame, as a share of the frame.

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"
#include "game/mining/StarLabManager.h"
#include "game/mining/Worker.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LabWorkers.h"
#include "support/SaveFolder.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr int kTopLevel = 81;

/// A headless game past its start-up load in the main scene, with the defence level at the top.
class LabGame {
public:
    explicit LabGame(const GameTables& tables)
        : app_(Options())
    {
        engine::PersistentData::SetPath(folder_.path());
        appHttp_ = &engine::HttpClient::Current();
        engine::HttpClient::SetCurrent(&http_);
        GameScenes::Register(app_.scenes, tables);
        app_.scenes.LoadSceneImmediate("MainScene");
        Run(300);
        DataManager::Instance().defenceCount = kTopLevel;
    }
    ~LabGame()
    {
        app_.scenes.DestroyEverything();
        engine::HttpClient::SetCurrent(appHttp_);
    }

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
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
            app_.Frame(kFrameSeconds);
        }
    }
    engine::Application& app() { return app_; }

private:
    static engine::ApplicationOptions Options()
    {
        engine::ApplicationOptions options;
        options.headless = true;
        options.fixedDeltaSeconds = kFrameSeconds;
        return options;
    }

    bench::SaveFolder folder_;
    engine::Application app_;
    engine::FakeHttpClient http_;
    engine::HttpClient* appHttp_ = nullptr;
};

std::unique_ptr<GameTablesLoad> Tables()
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
    auto tables = std::make_unique<GameTablesLoad>(LoadGameTables(engine::DataDir() / "tables"));
    return tables->IsLoaded() ? std::move(tables) : nullptr;
}

void BM_StarLabWalkingWorkers(benchmark::State& state)
{
    const std::unique_ptr<GameTablesLoad> tables = Tables();
    if (!tables) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    LabGame game(*tables->tables);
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
    const std::unique_ptr<GameTablesLoad> tables = Tables();
    if (!tables) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    LabGame game(*tables->tables);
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
