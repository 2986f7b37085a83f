#include "engine/tasks/FramePool.h"

#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

using FramePoolTest = TaskFrames;

Routine Flash(int& flashes)
{
    co_await NextFrame();
    ++flashes;
}

Task<int> Charge(int amount)
{
    co_await NextFrame();
    co_return amount;
}

Task<void> Fire(int& shots) { shots += co_await Charge(1); }

TEST_F(FramePoolTest, StartingRoutinesAndTasksOverAndOverReusesTheirFrames)
{
    RoutineSet set;
    int flashes = 0;
    int shots = 0;
    const auto wave = [&] {
        for (int i = 0; i < 20; ++i) {
            set.Start(Flash(flashes), {});
            Fire(shots).Forget();
        }
        Step();
    };
    wave(); // warms the pool up
    const std::size_t warm = FramePool::SystemAllocations();
    for (int i = 0; i < 200; ++i) {
        wave();
    }
    EXPECT_EQ(FramePool::SystemAllocations(), warm);
    EXPECT_EQ(flashes, 201 * 20);
    EXPECT_EQ(shots, 201 * 20);
}

TEST(FramePool, AFreedBlockServesTheNextFrameOfItsSizeClass)
{
    void* first = FramePool::Allocate(100);
    FramePool::Free(first, 100);
    void* again = FramePool::Allocate(120); // same 64-byte class
    EXPECT_EQ(again, first);
    void* larger = FramePool::Allocate(200);
    EXPECT_NE(larger, first);
    constexpr std::size_t kHugeBytes = 65536; // beyond every size class
    void* huge = FramePool::Allocate(kHugeBytes);
    FramePool::Free(huge, kHugeBytes);
    FramePool::Free(larger, 200);
    FramePool::Free(again, 120);
}

} // namespace
} // namespace engine
