/*
 * Checks in which frame the scheduler resumes each kind of wait, in what order, and what becomes
 * of suspended coroutines when a predicate throws or the scheduler is destroyed. The helper tasks
 * await and then write the current frame number through a reference; a test starts them with
 * Forget, calls Tick for the starting frame and steps on by frames of 0.02 s. Results are mostly
 * read as distances from the frame in which the wait began. The last test builds its own clock and
 * scheduler, since it has to end the scheduler while a set and a task still exist.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitUntil.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using SchedulerTest = TaskFrames;

// Marks a wait that has not resumed yet.
constexpr std::int64_t kNever = -1;

const WaitForSeconds kHalfSecond{0.5f};

Task<void> RecordAfterWait(float seconds, std::int64_t& resumedFrame)
{
    co_await Wait(seconds);
    resumedFrame = Time::frameCount();
}

Task<void> RecordAfterRealtimeWait(float seconds, std::int64_t& resumedFrame)
{
    co_await WaitRealtime(seconds);
    resumedFrame = Time::frameCount();
}

TEST_F(SchedulerTest, ScaledWaitResumesOnTheFirstFrameAtOrAfterItsEnd)
{
    struct Case {
        float seconds;
        std::int64_t framesLater;
    };
    // Frames last 0.02 s: a wait begun in frame F resumes in the first frame whose start is at least its end.
    const Case cases[] = {{0.0f, 1}, {-1.0f, 1}, {0.005f, 1}, {0.02f, 1}, {0.021f, 2}, {0.04f, 2}, {0.05f, 3},
        {0.06f, 3}, {0.1f, 5}, {0.3f, 15}, {0.5f, 25}, {1.0f, 50}, {3.0f, 150}, {180.0f, 9000}};
    // 0.021 s is just past the frame start at 0.02 s, so it takes the second one, at 0.04 s. Zero
    // and negative waits still take one frame.
    for (const Case& c : cases) {
        BeginFrame();
        const std::int64_t began = Frame();
        std::int64_t resumed = kNever;
        RecordAfterWait(c.seconds, resumed).Forget();
        Tick();
        // The five extra frames as a limit turn a wait that does not end into a failed comparison
        // instead of an endless loop.
        while (resumed == kNever && Frame() < began + c.framesLater + 5) {
            Step();
        }
        EXPECT_EQ(resumed - began, c.framesLater) << "Wait(" << c.seconds << ")";
    }
}

TEST_F(SchedulerTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot)
{
    struct Case {
        float timeScale;
        std::int64_t scaledFrames; // kNever: still waiting after 200 frames
        std::int64_t realFrames;
    };
    // At scale 2 a frame moves scaled time by 0.04 s, so 1 s takes 25 frames; at 0.5 it takes 100,
    // while real time stays at 50. Zero has to stay last: its scaled wait is still pending after
    // its pass, and a later case with moving time would resume it into a variable of that finished
    // pass.
    const Case cases[] = {{1.0f, 50, 50}, {2.0f, 25, 50}, {0.5f, 100, 50}, {0.0f, kNever, 50}};
    for (const Case& c : cases) {
        clock.timeScale = c.timeScale;
        BeginFrame();
        const std::int64_t began = Frame();
        std::int64_t scaled = kNever;
        std::int64_t real = kNever;
        RecordAfterWait(1.0f, scaled).Forget();
        RecordAfterRealtimeWait(1.0f, real).Forget();
        Tick();
        Step(200);
        EXPECT_EQ(scaled == kNever ? kNever : scaled - began, c.scaledFrames) << "time scale " << c.timeScale;
        EXPECT_EQ(real - began, c.realFrames) << "time scale " << c.timeScale;
    }
    clock.timeScale = 1.0f;
}

Task<void> WaitZeroTwice(std::int64_t& first, std::int64_t& second)
{
    co_await Wait(0.0f);
    first = Time::frameCount();
    co_await Wait(0.0f);
    second = Time::frameCount();
}

Task<void> WaitRealtimeZeroTwice(std::int64_t& first, std::int64_t& second)
{
    co_await WaitRealtime(0.0f);
    first = Time::frameCount();
    co_await WaitRealtime(0.0f);
    second = Time::frameCount();
}

Task<void> NextFrameTwice(std::int64_t& first, std::int64_t& second)
{
    co_await NextFrame();
    first = Time::frameCount();
    co_await NextFrame();
    second = Time::frameCount();
}

Task<void> WaitUntilTrueTwice(std::int64_t& first, std::int64_t& second)
{
    co_await WaitUntil([] { return true; });
    first = Time::frameCount();
    co_await WaitUntil([] { return true; });
    second = Time::frameCount();
}

TEST_F(SchedulerTest, NoWaitResumesInTheFrameItBeganEvenWhenItIsAlreadyOver)
{
    struct Case {
        const char* name;
        Task<void> (*start)(std::int64_t& first, std::int64_t& second);
    };
    // Each awaits the same wait twice; the second one begins during a Tick and must wait for the next frame.
    const Case cases[] = {{"Wait(0)", &WaitZeroTwice}, {"WaitRealtime(0)", &WaitRealtimeZeroTwice},
        {"NextFrame", &NextFrameTwice}, {"WaitUntil(true)", &WaitUntilTrueTwice}};
    for (const Case& c : cases) {
        BeginFrame();
        const std::int64_t began = Frame();
        std::int64_t first = kNever;
        std::int64_t second = kNever;
        c.start(first, second).Forget();
        Tick();
        Tick(); // a second Tick in the same frame changes nothing
        EXPECT_EQ(first, kNever) << c.name;
        Step();
        EXPECT_EQ(first, began + 1) << c.name;
        // The second wait began inside this Tick. If the same Tick could also end it, a routine
        // looping over zero waits would keep the Tick from returning.
        EXPECT_EQ(second, kNever) << c.name;
        Step();
        EXPECT_EQ(second, began + 2) << c.name;
    }
}

TEST_F(SchedulerTest, WaitUntilAsksOncePerTickFromTheNextFrameOn)
{
    int polls = 0;
    bool isReady = false;
    std::int64_t resumed = kNever;
    const auto waitForReady = [](int& pollCount, bool& ready, std::int64_t& resumedFrame) -> Task<void> {
        co_await WaitUntil([&] {
            ++pollCount;
            return ready;
        });
        resumedFrame = Time::frameCount();
    };
    waitForReady(polls, isReady, resumed).Forget();
    Tick();
    // The Tick of the starting frame does not ask. Three steps then make 3 polls, the fourth finds
    // the flag set and resumes in that same frame, and after that the predicate is not asked
    // again.
    EXPECT_EQ(polls, 0);
    Step(3);
    EXPECT_EQ(polls, 3);
    isReady = true;
    Step();
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(resumed, Frame());
    Step(3);
    EXPECT_EQ(polls, 4);
}

TEST_F(SchedulerTest, OneSharedWaitForSecondsServesSeveralRoutinesAtOnce)
{
    const auto loop = [](std::vector<std::int64_t>& resumedFrames) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            // The shared object acts as a length and not as a deadline, so each await counts from
            // the frame it begins in: the loop started 10 frames later first resumes at began +
            // 35, not at began + 25 with the other.
            co_await kHalfSecond;
            resumedFrames.push_back(Time::frameCount());
        }
    };
    std::vector<std::int64_t> first;
    std::vector<std::int64_t> second;
    const std::int64_t began = Frame();
    loop(first).Forget();
    Tick();
    Step(10);
    loop(second).Forget(); // begins 0.2 s after the first
    Step(100);
    EXPECT_EQ(first, (std::vector<std::int64_t>{began + 25, began + 50, began + 75}));
    EXPECT_EQ(second, (std::vector<std::int64_t>{began + 35, began + 60, began + 85}));
}

TEST_F(SchedulerTest, WaitsResumeInTheOrderTheyBegan)
{
    std::vector<int> order;
    const auto waitThenPush = [](std::vector<int>& out, int id, float seconds) -> Task<void> {
        co_await Wait(seconds);
        out.push_back(id);
    };
    waitThenPush(order, 1, 0.1f).Forget();
    waitThenPush(order, 2, 0.02f).Forget();
    waitThenPush(order, 3, 0.1f).Forget();
    waitThenPush(order, 4, 0.02f).Forget();
    Tick();
    Step(5);
    // The end frame decides first, then the order of the starts: 2 and 4 are over after 1 frame, 1
    // and 3 after 5, and in each pair the earlier one leads.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(SchedulerTest, APredicateThatThrowsEndsOnlyItsOwnRoutine)
{
    LogCapture log;
    RoutineSet set;
    int after = 0;
    int ticks = 0;
    const auto faulty = [](int& reached) -> Routine {
        // The exception ends the routine at its await, so the increment is skipped and the fault
        // is logged. It must not break off the Tick, which also serves the counting routine.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("sensor lost"); });
        ++reached;
    };
    const auto counting = [](int& count) -> Routine {
        while (true) {
            co_await NextFrame();
            ++count;
        }
    };
    set.Start(faulty(after), {});
    set.Start(counting(ticks), {});
    Tick();
    Step(3);
    EXPECT_EQ(log.Count("Fault in routine: sensor lost"), 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(set.RunningCount(), 1u);
}

TEST(SchedulerLifetime, DestroyingTheSchedulerDestroysEveryFrameItHolds)
{
    Clock clock;
    Clock::SetCurrent(&clock);
    clock.BeginFrame(0.02f);
    // Declared before the set and the held task, so it outlives the frames that count into it.
    int destroyed = 0;
    RoutineSet set; // outlives the scheduler, as a component may
    std::optional<Task<int>> held;
    {
        Scheduler scheduler;
        Scheduler::SetCurrent(&scheduler);
        const auto waiting = [](int& count) -> Routine {
            DestroyCounter local{count};
            co_await Wait(10.0f);
        };
        // The inner routine is a parameter by value, so the outer frame owns it and takes it along
        // when it is destroyed.
        const auto nesting = [](int& count, Routine inner) -> Routine {
            DestroyCounter local{count};
            co_await inner;
        };
        const auto forgotten = [](int& count, Completion never) -> Task<void> {
            DestroyCounter local{count};
            co_await never;
        };
        // It captures nothing, because the frame of the held task lives past this block, where the
        // closure is already gone.
        const auto inner = [](int& count) -> Task<int> {
            DestroyCounter local{count};
            co_await WaitUntil([] { return false; });
            co_return 1;
        };
        const auto outer = [](int& count, Task<int> awaited) -> Task<void> {
            DestroyCounter local{count};
            co_await awaited;
        };
        // The calls from here on make seven counted frames: one for waiting, two for nesting, one
        // for forgotten, two for outer with its inner, and the held one. The end of the scheduler
        // takes the first six.
        set.Start(waiting(destroyed), {});
        set.Start(nesting(destroyed, waiting(destroyed)), {});
        forgotten(destroyed, Completion::Make()).Forget();
        outer(destroyed, inner(destroyed)).Forget();
        held.emplace(inner(destroyed));
        EXPECT_EQ(scheduler.PendingCount(), 5u);
        EXPECT_EQ(&Scheduler::Current(), &scheduler);
    }
    Scheduler::SetCurrent(nullptr);
    // The held task ended as cancelled; its frame goes with the last handle.
    EXPECT_EQ(destroyed, 6);
    EXPECT_EQ(set.RunningCount(), 0u);
    EXPECT_TRUE(held->IsCancelled());
    held.reset();
    EXPECT_EQ(destroyed, 7);
    Clock::SetCurrent(nullptr);
}

} // namespace
} // namespace engine
