// One frame of a busy scene: 10,000 objects, each with a component that updates, a running routine
// and a looping tween. Reports the time per frame and the heap allocations per frame.

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

namespace {

// A drifting object: moves a little every Update and blinks on a routine.
class Drifter : public engine::Component {
public:
    int blinks = 0;

protected:
    void Start() override
    {
        StartCoroutine(Blink());
        engine::Tweens::Scale(transform(), 1.5f, 0.75f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    void Update() override { transform().localPosition.x += 0.01f; }

private:
    engine::Routine Blink()
    {
        while (true) {
            co_await engine::Wait(0.1f);
            ++blinks;
        }
    }
};

void BM_FrameWithTenThousandObjects(benchmark::State& state)
{
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = 0.02f;
    engine::Application app(options);
    app.scenes.Register("Bench", [&](engine::Scene&) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::GameObject::Create("Drifter").AddComponent<Drifter>();
        }
    });
    app.scenes.LoadSceneImmediate("Bench");
    // Warm up: every routine has started and waited, every vector has reached its size.
    for (int i = 0; i < 20; ++i) {
        app.Frame(0.02f);
    }

    bench::MeasureSteadyFrames(state, [&app] { app.Frame(0.02f); });
    state.counters["objects"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_FrameWithTenThousandObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
