#include "engine/tasks/Completion.h"

#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using CompletionTest = TaskFrames;

constexpr std::int64_t kNever = -1;

Task<void> RecordWhenDone(Completion done, std::int64_t& resumedFrame)
{
    co_await done;
    resumedFrame = Time::frameCount();
}

Routine RoutineRecordsWhenDone(Completion done, std::vector<int>& order, int id)
{
    co_await done;
    order.push_back(id);
}

TEST_F(CompletionTest, AwaitingASetCompletionContinuesAtOnce)
{
    Completion done = Completion::Make();
    done.Set();
    std::int64_t resumed = kNever;
    RecordWhenDone(done, resumed).Forget();
    EXPECT_EQ(resumed, Frame());
}

TEST_F(CompletionTest, AnAwaiterResumesAtTheFirstTickThatBeginsAfterSet)
{
    const auto setDuringTick = [](Completion done) -> Task<void> {
        co_await NextFrame();
        done.Set();
    };
    struct Case {
        const char* when;
        std::int64_t framesLater;
    };
    const Case cases[] = {{"before the Tick", 0}, {"during the Tick", 1}, {"after the Tick", 1}};
    for (const Case& c : cases) {
        Completion done = Completion::Make();
        std::int64_t resumed = kNever;
        const std::string when = c.when;
        if (when == "during the Tick") {
            setDuringTick(done).Forget(); // registered before the awaiter, so it runs first in the Tick
        }
        RecordWhenDone(done, resumed).Forget();
        Tick();
        BeginFrame();
        const std::int64_t setFrame = Frame();
        if (when == "before the Tick") {
            done.Set();
        }
        Tick();
        if (when == "after the Tick") {
            done.Set();
        }
        EXPECT_TRUE(done.IsSet()) << c.when;
        Step(2);
        EXPECT_EQ(resumed - setFrame, c.framesLater) << c.when;
    }
}

TEST_F(CompletionTest, EveryAwaiterResumesOnceInTheOrderItBeganWaiting)
{
    RoutineSet set;
    Completion done = Completion::Make();
    std::vector<int> order;
    for (int id = 1; id <= 4; ++id) {
        set.Start(RoutineRecordsWhenDone(done, order, id), {});
    }
    Tick();
    Step(3);
    EXPECT_TRUE(order.empty());
    done.Set();
    done.Set(); // a second Set changes nothing
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    done.Set();
    Step(3);
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(set.RunningCount(), 0u);
}

TEST_F(CompletionTest, AnEmptyCompletionReadsAsSetAndNeverHangs)
{
    Completion empty;
    EXPECT_TRUE(empty.IsSet());
    empty.Set();
    std::int64_t resumed = kNever;
    RecordWhenDone(empty, resumed).Forget();
    EXPECT_EQ(resumed, Frame());
}

TEST_F(CompletionTest, AStoppedAwaiterLeavesNothingBehind)
{
    RoutineSet set;
    Completion done = Completion::Make();
    std::vector<int> order;
    const RoutineHandle handle = set.Start(RoutineRecordsWhenDone(done, order, 1), {});
    EXPECT_EQ(scheduler.PendingCount(), 1u);
    set.Stop(handle);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    done.Set();
    Step(2);
    EXPECT_TRUE(order.empty());
}

} // namespace
} // namespace engine
