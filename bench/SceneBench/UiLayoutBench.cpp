// The interface's layout pass over 200 elements, and a pointer query over the same screen, which reads the
// frame's kept layout and so costs no pass of its own.

#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kElements = 200;

/// A screen canvas holding a grid of `count` image cells.
void BuildGrid(int count)
{
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& panel = engine::GameObject::Create("Panel", &canvasObject.transform());
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.Stretch();
    auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {80, 40};
    grid.spacing = {4, 4};
    for (int i = 0; i < count; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Cell " + std::to_string(i), &panel.transform());
        cell.AddComponent<engine::RectTransform>();
        cell.AddComponent<engine::Image>();
    }
}

/// Reports allocations and layout passes per iteration.
class Counts {
public:
    explicit Counts(const engine::EventSystem& events)
        : events_(events)
        , allocations_(bench::Allocations())
        , passes_(events.layoutPassCount())
    {
    }
    void Report(benchmark::State& state) const
    {
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["allocs_per_iteration"] = static_cast<double>(bench::Allocations() - allocations_) / iterations;
        state.counters["layout_passes_per_iteration"]
            = static_cast<double>(events_.layoutPassCount() - passes_) / iterations;
    }

private:
    const engine::EventSystem& events_;
    std::int64_t allocations_;
    std::int64_t passes_;
};

void BM_LayoutPassOver200Elements(benchmark::State& state)
{
    engine::Application app(engine::ApplicationOptions{});
    BuildGrid(kElements);
    app.eventSystem.UpdateLayout(); // the kept list reaches its size
    const Counts counts(app.eventSystem);
    for (auto _ : state) {
        app.eventSystem.UpdateLayout();
    }
    counts.Report(state);
    state.counters["elements"] = static_cast<double>(app.eventSystem.Layout().size());
}
BENCHMARK(BM_LayoutPassOver200Elements);

void BM_PointerQueryOver200Elements(benchmark::State& state)
{
    engine::Application app(engine::ApplicationOptions{});
    BuildGrid(kElements);
    app.Frame(0.02f); // the frame's layout step
    const Counts counts(app.eventSystem);
    for (auto _ : state) {
        benchmark::DoNotOptimize(app.eventSystem.IsPointerOverGameObject({5, 5}));
        benchmark::DoNotOptimize(app.eventSystem.RaycastTop({1900, 1060}));
    }
    counts.Report(state);
}
BENCHMARK(BM_PointerQueryOver200Elements);

} // namespace
