// The main scene away from the home star: a steady frame at the station of the mineral space and the star lab (two
// doors idling), and frames while the camera glides between the stations with the groups on its way switched.
// Each as a share of the 20 ms frame, with its heap allocations (the goal for the steady frame is none).

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "game/core/data/GameTables.h"
#include "game/interface/menu/SubMenu.h"
#include "game/scenes/GameScenes.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr float kFrameSeconds = 0.02f;

// The main scene started directly, headless, in a fresh save folder, after ten seconds of play.
class StationsRun {
public:
    StationsRun()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orveil-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
        tables_ = LoadGameTables(engine::DataDir() / "tables");
        options_.headless = true;
        options_.fixedDeltaSeconds = kFrameSeconds;
        app_ = std::make_unique<engine::Application>(options_);
        engine::PersistentData::SetPath(folder_);
        appHttp_ = &engine::HttpClient::Current();
        engine::HttpClient::SetCurrent(&http_);
        if (!tables_.IsLoaded()) {
            return;
        }
        GameScenes::Register(app_->scenes, *tables_.tables);
        app_->scenes.LoadSceneImmediate("MainScene");
        Frames(500);
        menu_ = engine::FindObjectOfType<SubMenu>();
    }
    ~StationsRun()
    {
        app_->scenes.DestroyEverything();
        engine::HttpClient::SetCurrent(appHttp_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StationsRun(const StationsRun&) = delete;
    StationsRun& operator=(const StationsRun&) = delete;

    SubMenu* menu() const { return menu_; }

    /// One frame as the game runs it, with nothing waited for around it.
    void Frame() { app_->Frame(kFrameSeconds); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
            app_->Frame(kFrameSeconds);
        }
    }

private:
    std::filesystem::path folder_;
    engine::ApplicationOptions options_;
    std::unique_ptr<engine::Application> app_;
    engine::FakeHttpClient http_; // a save's web time probe gets no answer, never the network
    engine::HttpClient* appHttp_ = nullptr;
    GameTablesLoad tables_;
    SubMenu* menu_ = nullptr;
};

// Runs `frame` once per iteration and reports the time and the allocations per frame.
void Measure(benchmark::State& state, const std::function<int()>& frame)
{
    std::int64_t frames = 0;
    const std::int64_t allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frames += frame();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const auto perFrame = [frames](double total) { return total / static_cast<double>(frames); };
    state.counters["frame_ratio"] = perFrame(spent.count()) / kFrameSeconds;
    state.counters["allocs_per_frame"] = perFrame(static_cast<double>(bench::Allocations() - allocationsBefore));
}

void BM_MainSceneSteadyAtAStation(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
    StationsRun run;
    if (run.menu() == nullptr) {
        state.SkipWithError("no camera menu in the main scene");
        return;
    }
    run.menu()->StarMoveButton(2);
    run.Frames(100);
    if (run.menu()->beforMoveIndex != 2) {
        state.SkipWithError("the camera did not reach station 2");
        return;
    }
    Measure(state, [&run] {
        run.Frame();
        return 1;
    });
}

void BM_MainSceneCameraGlide(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
    StationsRun run;
    if (run.menu() == nullptr) {
        state.SkipWithError("no camera menu in the main scene");
        return;
    }
    // One iteration: a press and the 1 s glide with its arrival, through every station in turn.
    int next = 1;
    Measure(state, [&run, &next] {
        run.menu()->StarMoveButton(next);
        for (int i = 0; i < 55; ++i) {
            run.Frame();
        }
        next = (next + 1) % 4;
        return 55;
    });
}

} // namespace

BENCHMARK(BM_MainSceneSteadyAtAStation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSceneCameraGlide)->Unit(benchmark::kMillisecond);
