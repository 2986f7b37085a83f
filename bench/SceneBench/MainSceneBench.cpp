// A steady frame of the home star's scene started directly, headless, with the hub's HUD and windows built:
// its time as a share of the 20 ms frame, and its heap allocations (the goal is none).

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "game/core/data/GameTables.h"
#include "game/scenes/GameScenes.h"
#include "support/SaveFolder.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr float kFrameSeconds = 0.02f;

using bench::SaveFolder;

void BM_MainSceneSteadyFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
    GameTablesLoad tables = LoadGameTables(engine::DataDir() / "tables");
    if (!tables.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    SaveFolder folder;
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = kFrameSeconds;
    engine::Application app(options);
    engine::PersistentData::SetPath(folder.path());
    engine::FakeHttpClient http; // a save's web time probe gets no answer, never the network
    engine::HttpClient* const appHttp = &engine::HttpClient::Current();
    engine::HttpClient::SetCurrent(&http);
    GameScenes::Register(app.scenes, *tables.tables);
    app.scenes.LoadSceneImmediate("MainScene");
    // Ten seconds of play first: the start-up load, the loading screen's fade and the camera search are over.
    for (int i = 0; i < 500; ++i) {
        engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
        app.Frame(kFrameSeconds);
    }

    const std::int64_t passesBefore = app.eventSystem.layoutPassCount();
    const std::int64_t frames = bench::MeasureSteadyFrames(
        state, [&app] { app.Frame(kFrameSeconds); }, kFrameSeconds);
    state.counters["layout_passes_per_frame"]
        = static_cast<double>(app.eventSystem.layoutPassCount() - passesBefore) / static_cast<double>(frames);

    // The scenes go while the fake still answers, then the application's own client is current again.
    app.scenes.DestroyEverything();
    engine::HttpClient::SetCurrent(appHttp);
}

} // namespace

BENCHMARK(BM_MainSceneSteadyFrame)->Unit(benchmark::kMillisecond);
