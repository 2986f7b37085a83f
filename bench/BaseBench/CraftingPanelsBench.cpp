// Crafting panels counting down in a steady frame, headless: the frame's time as a share of the 20 ms frame and
// its heap allocations, with no panel and with the panels counting, in the base and in another scene. The panels'
// own share is the difference between the two runs of a scene.

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "game/base/ItemCreateTime.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"
#include "game/scenes/GameScenes.h"
#include "support/AllocationCounter.h"
#include "support/SaveFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr float kFrameSeconds = 0.02f;
/// Long enough that no panel ends during a run.
constexpr int kCraftSeconds = 80000;

using bench::SaveFolder;

void CountingPanels(benchmark::State& state, const char* scene)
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
    engine::FakeHttpClient http;
    engine::HttpClient* const appHttp = &engine::HttpClient::Current();
    engine::HttpClient::SetCurrent(&http);
    GameScenes::Register(app.scenes, *tables.tables);
    app.scenes.LoadSceneImmediate(scene);
    for (int i = 0; i < 500; ++i) {
        engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
        app.Frame(kFrameSeconds);
    }

    // The panels, each with its record, counting a long craft with power.
    GameManager& hub = GameManager::Instance();
    DataManager& data = DataManager::Instance();
    const Item* product = tables.tables->FindItem("steel_plate");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const Cell cell{100 + i, 100, 0};
        engine::InstantiateOptions at;
        at.parent = hub.itemPlanePos;
        auto* panel = engine::Instantiate(data.timePlane, at).GetComponent<ItemCreateTime>();
        hub.itemPlaneList.push_back({cell, panel, panel});
        data.mapItemData.push_back({cell, "map_smelter", "Smelter", kCraftSeconds, "steel_plate", true, true, -1});
        panel->ItemCreateRestart(product, kCraftSeconds, static_cast<int>(data.mapItemData.size()) - 1, true);
    }
    // Past the first steps, so every panel's countdown has allocated what it keeps.
    for (int i = 0; i < 200; ++i) {
        app.Frame(kFrameSeconds);
    }

    std::int64_t frames = 0;
    const std::int64_t allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        app.Frame(kFrameSeconds);
        ++frames;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const auto perFrame = [frames](double total) { return total / static_cast<double>(frames); };
    state.counters["frame_ratio"] = perFrame(spent.count()) / kFrameSeconds;
    state.counters["allocs_per_frame"] = perFrame(static_cast<double>(bench::Allocations() - allocationsBefore));

    app.scenes.DestroyEverything();
    engine::HttpClient::SetCurrent(appHttp);
}

void BM_PanelsCountingInMainScene(benchmark::State& state) { CountingPanels(state, "MainScene"); }
void BM_PanelsCountingInStarBase(benchmark::State& state) { CountingPanels(state, "StarBase"); }

} // namespace

BENCHMARK(BM_PanelsCountingInMainScene)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelsCountingInStarBase)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);
