/*
 * Checks when WhenAll ends and what it passes on: the frame of its last task, the first fault or a
 * cancellation. The small coroutines wait, then return, record a frame or throw, and RecordWhenAll
 * awaits the combined task and writes down its end. Waits start in frame 1 with 0.02 s per frame,
 * so 0.1 s ends in frame 6, 0.2 s in 11 and 0.3 s in 16.
 */
#include "engine/tasks/WhenAll.h"

#include "engine/core/Log.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/WaitForSeconds.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using WhenAllTest = TaskFrames;

// Frame counts in this fixture start at 1, so -1 cannot be mistaken for a recorded frame.
constexpr std::int64_t kNever = -1;

Task<int> ValueAfter(int value, float seconds)
{
    co_await Wait(seconds);
    co_return value;
}

Task<void> After(float seconds, std::vector<std::int64_t>& endedFrames)
{
    co_await Wait(seconds);
    endedFrames.push_back(Time::frameCount());
}

Task<void> FaultAfter(float seconds, const char* what, CancellationToken /*token*/ = {})
{
    co_await Wait(seconds);
    throw std::runtime_error(what);
}

Task<void> RecordWhenAll(Task<void> all, std::int64_t& endedFrame, std::string& fault)
{
    try {
        co_await std::move(all);
    } catch (const std::exception& e) {
        fault = e.what();
    }
    // Reached after a normal end and after a fault, but not after a cancellation, which ends this
    // coroutine at the await without entering the handler.
    endedFrame = Time::frameCount();
}

TEST_F(WhenAllTest, EndsInTheFrameTheLastTaskEnds)
{
    std::vector<std::int64_t> ended;
    std::int64_t allEnded = kNever;
    std::string fault;
    RecordWhenAll(WhenAll(ValueAfter(1, 0.1f), After(0.3f, ended), ValueAfter(3, 0.2f)), allEnded, fault).Forget();
    Tick();
    // Stops at frame 15, one short of the longest wait, to show that the WhenAll does not end
    // early.
    Step(14);
    EXPECT_EQ(allEnded, kNever);
    Step();
    EXPECT_EQ(allEnded, 16);
    EXPECT_EQ(ended, std::vector<std::int64_t>{16});
    EXPECT_TRUE(fault.empty());
}

TEST_F(WhenAllTest, AListEndsWithItsLastTaskAndAnEmptyListAtOnce)
{
    std::vector<std::int64_t> ended;
    std::int64_t allEnded = kNever;
    std::string fault;
    std::vector<Task<void>> tasks;
    for (float seconds : {0.2f, 0.06f, 0.1f}) {
        tasks.push_back(After(seconds, ended));
    }
    RecordWhenAll(WhenAll(std::move(tasks)), allEnded, fault).Forget();
    std::int64_t emptyEnded = kNever;
    RecordWhenAll(WhenAll(std::vector<Task<void>>{}), emptyEnded, fault).Forget();
    // Checked before the first Tick: an empty list must not need the scheduler to finish.
    EXPECT_EQ(emptyEnded, Frame());
    Tick();
    Step(10);
    EXPECT_EQ(ended, (std::vector<std::int64_t>{4, 6, 11}));
    EXPECT_EQ(allEnded, 11);
}

TEST_F(WhenAllTest, RethrowsTheFirstFaultInArgumentOrderOnceAllHaveEnded)
{
    LogCapture log;
    std::vector<std::int64_t> ended;
    std::int64_t allEnded = kNever;
    std::string fault;
    // The second argument faults first, in frame 6, and the first in frame 11. The rethrown fault
    // is chosen by position and not by time, and only in frame 16, when the third task has ended
    // too.
    RecordWhenAll(WhenAll(FaultAfter(0.2f, "first argument"), FaultAfter(0.1f, "second argument"), After(0.3f, ended)),
        allEnded, fault)
        .Forget();
    Tick();
    Step(20);
    EXPECT_EQ(allEnded, 16);
    EXPECT_EQ(fault, "first argument");
    // Both faults were seen by the WhenAll, so neither is logged as unobserved.
    EXPECT_EQ(log.Count("Fault in"), 0);
}

TEST_F(WhenAllTest, ACancelledTaskEndsTheWhenAllAndItsAwaiterAsCancelled)
{
    CancellationSource source;
    std::vector<std::int64_t> ended;
    std::int64_t allEnded = kNever;
    std::string fault;
    RecordWhenAll(WhenAll(FaultAfter(0.1f, "never raised", source.Token()), After(0.3f, ended)), allEnded, fault)
        .Forget();
    Tick();
    Step(2);
    // Frame 3, before the fault due in frame 6, so the task is cancelled while waiting and never
    // throws.
    source.Cancel();
    Step(20);
    EXPECT_EQ(allEnded, kNever);
    EXPECT_TRUE(fault.empty());
    EXPECT_EQ(ended, std::vector<std::int64_t>{16}); // the other task ran on
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

} // namespace
} // namespace engine
