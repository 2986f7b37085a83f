// Cost of a base-sized tile map: 40 x 20 rule-tile cells painted with their collider, redrawn in a camera's
// view, and edited one cell at a time. Reports time and heap allocations.

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CompositeBoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "support/AllocationCounter.h"
#include "support/SoftwareTarget.h"

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

/// An art folder of the room sprites, removed when the benchmark ends.
class BenchArt {
public:
    BenchArt()
        : root_(std::filesystem::temp_directory_path() / ("orveil-tilemap-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(root_ / "tiles");
        const char* colours[] = {"#8090a0", "#90a0b0", "#a0b0c0", "#b0c0d0", "#c0d0e0"};
        const char* names[] = {"room_alone", "room_middle", "room_end_left", "room_end_right", "room_inner"};
        for (int i = 0; i < 5; ++i) {
            std::ofstream(root_ / "tiles" / (std::string(names[i]) + ".svg"))
                << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><rect width=\"100\" "
                   "height=\"100\" fill=\""
                << colours[i] << "\"/></svg>";
        }
    }
    ~BenchArt()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    BenchArt(const BenchArt&) = delete;
    BenchArt& operator=(const BenchArt&) = delete;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

std::shared_ptr<engine::RuleTile> RoomTile()
{
    auto tile = std::make_shared<engine::RuleTile>("Room Rule Tile");
    tile->defaultSprite = "room_alone";
    tile->rules.push_back(*engine::RuleTile::Rule::Parse({"XXX", "X X", "XXX"}, "room_inner"));
    tile->rules.push_back(*engine::RuleTile::Rule::Parse({"???", "X X", "???"}, "room_middle"));
    tile->rules.push_back(*engine::RuleTile::Rule::Parse({"???", "- X", "???"}, "room_end_left"));
    tile->rules.push_back(*engine::RuleTile::Rule::Parse({"???", "X -", "???"}, "room_end_right"));
    return tile;
}

/// A headless application with the base's camera (9, 5, size 5) over a grid whose build layer draws and collides.
struct BaseMap {
    BaseMap()
        : app(engine::ApplicationOptions{})
    {
        app.renderer.SetArtRoot(art.root());
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().localPosition = {9.0f, 5.0f, -10.0f};
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        auto& gridObject = engine::GameObject::Create("Grid");
        gridObject.AddComponent<engine::Grid>();
        auto& layer = engine::GameObject::Create("Build", &gridObject.transform());
        map = &layer.AddComponent<engine::Tilemap>();
        drawer = &layer.AddComponent<engine::TilemapRenderer>();
        layer.AddComponent<engine::CompositeBoxCollider2D>();
        layer.AddComponent<engine::TilemapCollider2D>();
    }

    /// Paints every cell of a `width` x `height` land laid out as the base lays it: x from -(width / 2), y down from 5.
    void Paint(int width, int height)
    {
        for (int i = 0; i < width; ++i) {
            for (int j = 0; j < height; ++j) {
                map->SetTile({i - width / 2, 5 - j, 0}, room);
            }
        }
    }

    BenchArt art;
    engine::Application app;
    engine::Camera* camera = nullptr;
    engine::Tilemap* map = nullptr;
    engine::TilemapRenderer* drawer = nullptr;
    std::shared_ptr<engine::RuleTile> room = RoomTile();
};

using bench::SoftwareTarget;

// Clearing the land and painting all of it again, with the collider following and one probe after it, as a
// rebuild at scene start does.
void BM_TilemapPaint40x20(benchmark::State& state)
{
    BaseMap base;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        base.map->ClearAllTiles();
        const std::int64_t before = bench::Allocations();
        base.Paint(40, 20);
        benchmark::DoNotOptimize(engine::Physics2D::ProbePoint({9.5f, 4.5f}));
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs_per_paint"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["cells"] = static_cast<double>(base.map->tileCount());
}
BENCHMARK(BM_TilemapPaint40x20)->Unit(benchmark::kMicrosecond);

// One frame of the painted land drawn through the renderer into a 1280 x 720 target. The map's own draw runs
// in a pass of its own (its renderer is switched off for the world pass), so its allocations are counted apart
// from the frame's.
void BM_TilemapRedraw40x20(benchmark::State& state)
{
    BaseMap base;
    base.Paint(40, 20);
    SoftwareTarget target;
    if (target.renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    base.drawer->SetEnabled(false);
    std::int64_t mapAllocations = 0;
    const int pass = base.app.renderer.AddPass(1, [&](engine::RenderContext& context) {
        const std::int64_t before = bench::Allocations();
        base.drawer->Draw(context, *base.camera);
        mapAllocations += bench::Allocations() - before;
    });
    // Warm up: the textures are made and every vector has its size.
    for (int i = 0; i < 3; ++i) {
        base.app.renderer.Draw(target.context, *target.cache);
    }
    mapAllocations = 0;
    const std::int64_t before = bench::Allocations();
    for (auto _ : state) {
        base.app.renderer.Draw(target.context, *target.cache);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["map_allocs_per_draw"] = static_cast<double>(mapAllocations) / frames;
    state.counters["frame_allocs"] = static_cast<double>(bench::Allocations() - before) / frames;
    state.counters["cells_drawn"] = base.drawer->lastDrawnCellCount();
    base.app.renderer.RemovePass(pass);
}
BENCHMARK(BM_TilemapRedraw40x20)->Unit(benchmark::kMicrosecond);

// One rule-tile edit in a painted land (a cell cleared, then painted again, each refreshing its neighbours), on the
// base's land and on one a hundred times larger: the map's own cost does not grow with it. With `probe` set, a tap
// probe follows each edit, so the collider's update is counted too.
void BM_TilemapRuleTileEdit(benchmark::State& state)
{
    BaseMap base;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool probe = state.range(2) != 0;
    base.Paint(width, height);
    if (!probe) {
        base.map->gameObject().GetComponent<engine::TilemapCollider2D>()->SetEnabled(false);
    }
    const engine::Vector3Int cell{0, 0, 0};
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::Allocations();
        base.map->SetTile(cell, nullptr);
        base.map->SetTile(cell, base.room);
        if (probe) {
            benchmark::DoNotOptimize(engine::Physics2D::ProbePoint({0.5f, 0.5f}));
        }
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs_per_edit"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["cells"] = static_cast<double>(base.map->tileCount());
}
BENCHMARK(BM_TilemapRuleTileEdit)
    ->ArgNames({"width", "height", "probe"})
    ->Args({40, 20, 0})
    ->Args({400, 200, 0})
    ->Args({40, 20, 1})
    ->Args({400, 200, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
