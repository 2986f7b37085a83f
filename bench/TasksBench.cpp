// Cost of the frame's routine step (step 5) with a large wave of waiting routines, and of starting routines.

#include "engine/core/Time.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/WaitForSeconds.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Each benchmark drives its own Clock and Scheduler by hand in steps of this length, with no
// application around them. One keeps endless routines waiting and counts resumes per step; the
// other starts short routines and steps once to let them end. Both take their allocation baseline
// only after a warm-up.
constexpr float kFrameSeconds = 0.02f;

engine::Routine Pulse(int& pulses)
{
    // Never returns, so the number of waiting routines holds until StopAll. A 0.1 s wait spans
    // about five 0.02 s frames, so 10000 routines give roughly 2000 resumes a tick.
    while (true) {
        co_await engine::Wait(0.1f);
        ++pulses;
    }
}

engine::Routine Flash(int& flashes)
{
    co_await engine::NextFrame();
    ++flashes;
}

/// Makes a clock and scheduler current for one benchmark.
struct Frames {
    Frames()
    {
        engine::Clock::SetCurrent(&clock);
        engine::Scheduler::SetCurrent(&scheduler);
        clock.BeginFrame(kFrameSeconds);
    }
    ~Frames()
    {
        // Cleared before the members are destroyed, so neither current pointer outlives its
        // object.
        engine::Scheduler::SetCurrent(nullptr);
        engine::Clock::SetCurrent(nullptr);
    }
    void Step()
    {
        // The clock moves first, so Tick runs with this frame's time.
        clock.BeginFrame(kFrameSeconds);
        scheduler.Tick();
    }

    engine::Clock clock;
    engine::Scheduler scheduler;
};

void BM_TickWithWaitingRoutines(benchmark::State& state)
{
    Frames frames;
    engine::RoutineSet routines;
    int pulses = 0;
    for (int i = 0; i < state.range(0); ++i) {
        routines.Start(Pulse(pulses), {});
    }
    for (int i = 0; i < 10; ++i) { // a whole cycle of waits, so every buffer has reached its size
        frames.Step();
    }
    const int pulsesBefore = pulses;
    const std::int64_t allocationsBefore = bench::Allocations();
    for (auto _ : state) {
        frames.Step();
    }
    const auto ticks = static_cast<double>(state.iterations());
    state.counters["allocations/tick"] = static_cast<double>(bench::Allocations() - allocationsBefore) / ticks;
    state.counters["resumes/tick"] = static_cast<double>(pulses - pulsesBefore) / ticks;
    // The routines refer to pulses, which is declared after the set and so dies before it; stop
    // them while it still exists.
    routines.StopAll();
}
BENCHMARK(BM_TickWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StartAndFinishRoutines(benchmark::State& state)
{
    Frames frames;
    engine::RoutineSet routines;
    int flashes = 0;
    const auto wave = [&] {
        for (int i = 0; i < state.range(0); ++i) {
            routines.Start(Flash(flashes), {});
        }
        frames.Step();
    };
    wave();
    const std::int64_t allocationsBefore = bench::Allocations();
    for (auto _ : state) {
        wave();
    }
    // Counted per wave, not per routine: with 1000 routines, a result of 1000 means one allocation
    // each.
    state.counters["allocations/wave"]
        = static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartAndFinishRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
