// Cost of the interface's layout pass and pointer hit test on an inventory-sized screen, and of laying out text.

#include "engine/app/Application.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

/// A HUD canvas with a scrolling grid of `slots` slots, each an icon and a count label.
void BuildInventory(int slots)
{
    engine::GameObject& canvasObject = engine::GameObject::Create("HUD");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& view = engine::GameObject::Create("Scroll View", &canvasObject.transform());
    view.AddComponent<engine::RectTransform>().sizeDelta = {700, 500};
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = engine::GameObject::Create("Content", &view.transform());
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    // Both anchors lie on the parent's top edge and span its width, so a sizeDelta of 0 across
    // keeps the view's 700, while the height is a fixed 2000. With the pivot on the top edge too,
    // the content hangs down from there.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 2000};
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    // Six columns take 6 * 100 + 5 * 10 = 650 of the 700 width, and a seventh would need 760. At
    // six a row, 200 slots make 34 rows, far more than the 500 high view shows.
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    scroll.content = &contentRect;
    for (int i = 0; i < slots; ++i) {
        engine::GameObject& slot = engine::GameObject::Create("Slot " + std::to_string(i), &content.transform());
        slot.AddComponent<engine::RectTransform>();
        slot.AddComponent<engine::Image>();
        engine::GameObject& count = engine::GameObject::Create("Count", &slot.transform());
        count.AddComponent<engine::RectTransform>().Stretch();
        // Multiples of 7 give labels of one to four digits, up to 1393 for slot 199.
        count.AddComponent<engine::Text>().SetText(std::to_string(i * 7));
    }
}

void BM_CanvasLayoutPass(benchmark::State& state)
{
    // BuildInventory is handed no application, so this one has to exist before it creates objects.
    engine::Application app(engine::ApplicationOptions{});
    BuildInventory(static_cast<int>(state.range(0)));
    // Kept outside the loop, so later passes can reuse the storage the first one grew.
    std::vector<engine::CanvasItem> items;
    for (auto _ : state) {
        engine::CanvasLayout::Build({1920, 1080}, items);
        benchmark::DoNotOptimize(items.data());
    }
    // The rate counts slots, not canvas items: each slot brings two elements, itself and its
    // label.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CanvasLayoutPass)->Arg(40)->Arg(200);

void BM_PointerOverInterface(benchmark::State& state)
{
    engine::Application app(engine::ApplicationOptions{});
    BuildInventory(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The centre of a 1920 x 1080 screen.
        benchmark::DoNotOptimize(app.eventSystem.IsPointerOverGameObject({960, 540}));
    }
}
BENCHMARK(BM_PointerOverInterface)->Arg(40)->Arg(200);

// A label laid out again every frame with the same text: the cached path.
void BM_TextLayoutCached(benchmark::State& state)
{
    engine::TextStyle style;
    style.sizePixels = 32.0f;
    const std::string text = "Power : <color=#ffe064>12,000</color> 日本語 한국어 text that wraps";
    for (auto _ : state) {
        // Text, style and the 300 wrap width stay the same on each call; changing one inside the
        // loop would measure fresh layouts instead.
        benchmark::DoNotOptimize(engine::TextRenderer::Layout(text, style, 300.0f));
    }
}
BENCHMARK(BM_TextLayoutCached);

} // namespace

BENCHMARK_MAIN();
