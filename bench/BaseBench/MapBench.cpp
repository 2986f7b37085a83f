// The base map: a steady frame of the scene with a full land, 300 built cells and 40 items (its share of the
// 20 ms frame and its heap allocations, the goal none), the rebuild of that map at a scene start, and one rule-tile
// edit on the full build layer.

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "engine/tilemap/TileLibrary.h"
#include "engine/tilemap/Tilemap.h"
#include "game/base/MapManager.h"
#include "game/core/data/GameTables.h"
#include "game/core/model/JsonData.h"
#include "game/core/model/MapJsonData.h"
#include "game/core/model/RecordJson.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/StarBaseScene.h"
#include "support/AllocationCounter.h"
#include "support/SaveFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Starts a complete headless game over a generated save and times three kinds of work on it.
// FullBase makes the map, BaseRun writes it to its save folder, loads the star base scene and
// steps it until it has settled, and the benchmarks then work on the MapManager found there.
// Tables loads the game data first, and its result has to outlive the run. The data path and the
// current HTTP client are shared by the whole process, so only one BaseRun should exist at a time.
// This frame length is both the fixed step and the divisor of frame_ratio.
constexpr float kFrameSeconds = 0.02f;
constexpr int kItems = 40;
constexpr int kCells = 300;

using bench::SaveFolder;

template <RecordJson::Record R> void Write(const std::filesystem::path& file, R record)
{
    RecordJson::Report report;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the function returns.
    std::ofstream(file) << RecordJson::Write(record, report);
}

/// 40 rooms with their roofs along the land's top rows, a machine in each (every fifth a generator), and floors below
/// to make 300 built cells in all.
MapJsonData FullBase()
{
    MapJsonData map;
    for (int i = 0; i < kItems; ++i) {
        // The rooms take one column each, from x = -11 to x = 28.
        const int x = i - 11;
        map.tileBaseData.push_back({{x, 5, 0}, "Building Top (Tile)"});
        map.tileBaseData.push_back({{x, 4, 0}, "Room Rule Tile (Tile)"});
        const bool isGenerator = i % 5 == 0;
        // The eight generators (i = 0, 5, up to 35) carry 0 and no product; the other 32 machines
        // are smelters with 600 and steel_plate.
        map.mpaItemData.push_back(
            {{x, 4, 0}, isGenerator ? "map_generator" : "map_smelter", isGenerator ? "Generator" : "Smelter",
                isGenerator ? 0 : 600, isGenerator ? "" : "steel_plate", false, true, -1});
    }
    // Roofs and rooms already fill 80 entries, so 220 floors follow, 40 to a row from y = -6 down:
    // i = 0 lands at (-11, -6) and the last, i = 219, at (8, -11).
    for (int i = 0; static_cast<int>(map.tileBaseData.size()) < kCells; ++i) {
        map.tileBaseData.push_back({{i % 40 - 11, -6 - i / 40, 0}, "Floor Metal (Tile)"});
    }
    return map;
}

/// The game started in the star base over a saved full base, run until the map is rebuilt and steady.
struct BaseRun {
    explicit BaseRun(const GameTables& tables)
        : app(Options())
    {
        // The path is set and both files are written before the scene loads, because the map is
        // rebuilt from them.
        engine::PersistentData::SetPath(folder.path());
        JsonData player;
        player.gold = 50000;
        player.userLanguage = "English (en)";
        player.starHP = 100.0f;
        player.stageIndex = 1;
        player.indexEnemy = 1;
        Write(folder.path() / "database.json", player);
        Write(folder.path() / "mpadata.json", FullBase());
        // Remembers the client in use so that the destructor can put it back; the fake one takes
        // its place before the scene starts.
        appHttp = &engine::HttpClient::Current();
        engine::HttpClient::SetCurrent(&http);
        GameScenes::Register(app.scenes, tables);
        app.scenes.LoadSceneImmediate("StarBase");
        // 250 frames of 0.02 s are 5 s of game time. Waiting for reads before each frame keeps
        // slow disk access from using up those frames before the save has arrived.
        for (int i = 0; i < 250; ++i) {
            engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
            app.Frame(kFrameSeconds);
        }
    }
    ~BaseRun()
    {
        // Objects are torn down while the fake client is still current. The old client must then
        // be restored here, since http dies with this object and the global pointer would be left
        // dangling.
        app.scenes.DestroyEverything();
        engine::HttpClient::SetCurrent(appHttp);
    }
    // A copy would restore the client a second time and share the global state, so copying is
    // ruled out.
    BaseRun(const BaseRun&) = delete;
    BaseRun& operator=(const BaseRun&) = delete;

    // Static, because it is called to initialise app, before the object is fully built.
    static engine::ApplicationOptions Options()
    {
        engine::ApplicationOptions options;
        options.headless = true;
        options.fixedDeltaSeconds = kFrameSeconds;
        return options;
    }
    MapManager* map() { return engine::FindObjectOfType<MapManager>(); }

    // Members are destroyed in reverse order, so the folder outlives the application that uses it.
    SaveFolder folder;
    engine::Application app;
    engine::FakeHttpClient http;
    engine::HttpClient* appHttp = nullptr;
};

std::unique_ptr<GameTables> Tables(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    GameTablesLoad load = LoadGameTables(engine::DataDir() / "tables");
    if (!load.IsLoaded()) {
        // The null result tells the caller to return at once, as the benchmark is already marked
        // as skipped.
        state.SkipWithError("the shipped tables do not load");
        return nullptr;
    }
    return std::move(load.tables);
}

void BM_BaseSteadyFrame(benchmark::State& state)
{
    const auto tables = Tables(state);
    if (!tables) {
        return;
    }
    BaseRun run(*tables);
    MapManager* map = run.map();
    // Guards against timing an empty scene: unless the map is created with all 40 items, the
    // figures would look good and mean nothing.
    if (map == nullptr || !map->isMapCreated() || map->itemList.size() != kItems) {
        state.SkipWithError("the base was not rebuilt with its items");
        return;
    }
    std::int64_t frames = 0;
    // The baseline is taken after the set-up, so only allocations from the measured loop are
    // counted.
    const std::int64_t allocationsBefore = bench::Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        run.app.Frame(kFrameSeconds);
        ++frames;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // For example, 100 frames in 0.2 s give 0.002 s a frame, a ratio of 0.1 of the 0.02 s budget.
    state.counters["frame_ratio"] = spent.count() / static_cast<double>(frames) / kFrameSeconds;
    state.counters["allocs_per_frame"]
        = static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(frames);
}

void BM_BaseRebuild(benchmark::State& state)
{
    const auto tables = Tables(state);
    if (!tables) {
        return;
    }
    BaseRun run(*tables);
    MapManager* map = run.map();
    if (map == nullptr) {
        state.SkipWithError("no base scene");
        return;
    }
    // One iteration covers clearing both tile maps, destroying the items, a frame, the rebuild and
    // another frame, so the reported time includes two whole frames.
    for (auto _ : state) {
        map->landTileMap->ClearAllTiles();
        map->buildTileMap->ClearAllTiles();
        for (const auto& item : map->itemList) {
            // Entries can be empty, so they are tested before being dereferenced.
            if (item) {
                engine::Destroy(*item);
            }
        }
        run.app.Frame(kFrameSeconds);
        map->SaveMapCreate().Forget();
        run.app.Frame(kFrameSeconds);
    }
    state.counters["items"] = static_cast<double>(map->itemList.size());
}

void BM_RuleTileEdit(benchmark::State& state)
{
    const auto tables = Tables(state);
    if (!tables) {
        return;
    }
    BaseRun run(*tables);
    MapManager* map = run.map();
    if (map == nullptr) {
        state.SkipWithError("no base scene");
        return;
    }
    // Looked up once before the loop, so the search is not part of the timing.
    const auto room = StarBaseScene::BaseTiles()->Find("Room Rule Tile");
    engine::Tilemap& build = *map->buildTileMap;
    // FullBase puts tiles at y = 5, 4 and from -6 down, so the saved map has nothing in this cell.
    const engine::Vector3Int cell{5, 2, 0};
    for (auto _ : state) {
        build.SetTile(cell, room);
        // Emptying the cell again gives each iteration the same starting state; one iteration is
        // therefore two edits.
        build.SetTile(cell, nullptr);
    }
}

} // namespace

BENCHMARK(BM_BaseSteadyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuleTileEdit)->Unit(benchmark::kMicrosecond);
