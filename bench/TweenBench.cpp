// Cost of one TweenManager::Update with many running tweens, and the heap allocations it makes.

#include "engine/tween/Tweens.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Endless yoyo tweens of floats and vectors, some in sequences: the steady state of a busy screen.
void BM_TweenUpdateSteadyState(benchmark::State& state)
{
    engine::TweenManager manager;
    engine::TweenManager::SetCurrent(&manager);
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<engine::Vector3> vectors(count);
    int updates = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float* value = &values[i];
        engine::Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5f, value)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .OnUpdate([&updates] { ++updates; });
        engine::Vector3* vector = &vectors[i];
        engine::Tween moving = engine::Tweens::To<engine::Vector3>([vector] { return *vector; },
            [vector](engine::Vector3 v) { *vector = v; }, {1.0f, 2.0f, 3.0f}, 0.3f, vector);
        if (i % 4 == 0) {
            engine::Tweens::Sequence().Append(moving).AppendInterval(0.1f).AppendCallback([] {}).SetLoops(-1);
        } else {
            moving.SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::OutBounce);
        }
    }
    manager.Update(0.02f, 0.02f); // the first step captures start values
    const std::int64_t before = bench::Allocations();
    std::int64_t steps = 0;
    for (auto _ : state) {
        manager.Update(0.02f, 0.02f);
        ++steps;
    }
    const std::int64_t allocations = bench::Allocations() - before;
    state.counters["allocs_per_update"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.SetItemsProcessed(steps * static_cast<std::int64_t>(count) * 2);
    engine::TweenManager::SetCurrent(nullptr);
    if (allocations != 0) {
        state.SkipWithError("TweenManager::Update allocated in steady state");
    }
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenUpdateSteadyState)->Arg(100)->Arg(2000);

// Tweens that end and are replaced every frame, as count-ups and press pulses do: slots are reused.
void BM_TweenChurn(benchmark::State& state)
{
    engine::TweenManager manager;
    engine::TweenManager::SetCurrent(&manager);
    float value = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < 32; ++i) {
            engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.0f);
        }
        manager.Update(0.02f, 0.02f);
    }
    state.counters["slots"] = manager.ActiveCount();
    engine::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_TweenChurn);

} // namespace

BENCHMARK_MAIN();
