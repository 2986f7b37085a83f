#pragma once
// The measure every frame benchmark takes of a steady state: time against the frame budget and heap allocations.

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench {

/// Runs `frame` once per benchmark iteration and reports, per frame, its wall time as a share of the
/// `budgetSeconds` frame (`frame_ratio`) and the heap allocations it made (`allocs_per_frame`). Returns the number
/// of frames run.
template <class Frame>
std::int64_t MeasureSteadyFrames(benchmark::State& state, Frame&& frame, double budgetSeconds = 0.02)
{
    std::int64_t frames = 0;
    const std::int64_t allocationsBefore = Allocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const std::int64_t allocations = Allocations() - allocationsBefore;
    if (frames > 0) {
        state.counters["frame_ratio"] = spent.count() / static_cast<double>(frames) / budgetSeconds;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    }
    return frames;
}

} // namespace bench
