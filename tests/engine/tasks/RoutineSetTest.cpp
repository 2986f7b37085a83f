/*
 * Runs coroutines through a RoutineSet and checks when they go on, when their frames are destroyed
 * and what is left pending in the scheduler. Start runs a body up to its first wait and returns a
 * handle; Step then moves on by one or more frames of 0.02 s and resumes the waits that are over.
 * The coroutines report through references to steps and counters of the test, so those have to
 * outlive them. The cases differ in what ends a routine: its own code, a nested routine, a task,
 * the end of the set, a fault or a dead owner.
 */
#include "engine/tasks/RoutineSet.h"

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Steps = std::vector<std::string>;

class RoutineSetTest : public TaskFrames {
protected:
    FakeOwner owner;
    int destroyed = 0;
    int resumed = 0;
};

Routine BeforeAndAfterWait(Steps& steps, float seconds)
{
    steps.push_back("before");
    co_await Wait(seconds);
    steps.push_back("after");
}

// The wait of 1 s takes 50 frames. destroyed counts a frame that goes away whether it finished or
// was stopped, while resumed counts just those that got past the wait.
Routine HoldWaiting(int& destroyed, int& resumed)
{
    DestroyCounter local{destroyed};
    co_await Wait(1.0f);
    ++resumed;
}

TEST_F(RoutineSetTest, StartRunsTheRoutineAtOnceUpToItsFirstWait)
{
    RoutineSet set;
    Steps steps;
    const RoutineHandle handle = set.Start(BeforeAndAfterWait(steps, 0.1f), owner.Life());
    EXPECT_EQ(steps, Steps{"before"});
    EXPECT_TRUE(set.IsRunning(handle));
    Tick();
    // 0.1 s are 5 frames, and the Tick in the starting frame is none of them: four steps leave the
    // routine waiting and the fifth resumes it.
    Step(4);
    EXPECT_EQ(steps, Steps{"before"});
    Step();
    EXPECT_EQ(steps, (Steps{"before", "after"}));
    EXPECT_FALSE(set.IsRunning(handle));
    EXPECT_EQ(set.RunningCount(), 0u);
}

TEST_F(RoutineSetTest, ARoutineThatIsNotStartedDoesNothing)
{
    Steps steps;
    {
        Routine idle = BeforeAndAfterWait(steps, 0.1f);
        Step(10);
    }
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(RoutineSetTest, StopDestroysTheRoutineAndItsLocalsAtOnce)
{
    RoutineSet set;
    RoutineSet other;
    const RoutineHandle stopped = set.Start(HoldWaiting(destroyed, resumed), owner.Life());
    const RoutineHandle kept = set.Start(HoldWaiting(destroyed, resumed), owner.Life());
    other.Stop(stopped); // a handle of another set stops nothing there
    EXPECT_EQ(set.RunningCount(), 2u);
    set.Stop(stopped);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(set.RunningCount(), 1u);
    EXPECT_EQ(scheduler.PendingCount(), 1u);
    set.Stop(stopped); // expired
    set.Stop(RoutineHandle{});
    EXPECT_TRUE(set.IsRunning(kept));
    Step(60);
    EXPECT_EQ(resumed, 1); // only the kept one got past its wait
}

TEST_F(RoutineSetTest, StopAllEndsEveryRoutineAndTheSetCanStartAgain)
{
    RoutineSet set;
    for (int i = 0; i < 3; ++i) {
        set.Start(HoldWaiting(destroyed, resumed), owner.Life());
    }
    set.StopAll();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(set.RunningCount(), 0u);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    Steps steps;
    set.Start(BeforeAndAfterWait(steps, 0.02f), owner.Life());
    Step();
    EXPECT_EQ(steps, (Steps{"before", "after"}));
    EXPECT_EQ(resumed, 0);
}

Task<void> AlreadyOver() { co_return; }

// self is a reference because the handle gets its value after Start has returned, when the body
// has already run up to its first wait. The NextFrame before the Stop lets that assignment happen;
// a read before it would see an empty handle.
Routine StopsItself(RoutineSet& set, const RoutineHandle& self, Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await NextFrame();
    set.Stop(self);
    steps.push_back("rest of the step");
    co_await AlreadyOver(); // would continue at once, but a stopped routine goes no further
    steps.push_back("after the next await");
}

TEST_F(RoutineSetTest, ARoutineThatStopsItselfGoesNoFurtherThanItsNextWait)
{
    RoutineSet set;
    Steps steps;
    RoutineHandle self;
    self = set.Start(StopsItself(set, self, steps, destroyed), owner.Life());
    Tick();
    Step();
    EXPECT_EQ(steps, Steps{"rest of the step"});
    // The set stops counting the routine at the Stop, though the frame was still executing then
    // and could not be destroyed before it suspended.
    EXPECT_EQ(set.RunningCount(), 0u);
    Step(); // its frame is destroyed by the next Tick
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    Step(10);
    EXPECT_EQ(steps, Steps{"rest of the step"});
}

Routine Inner(Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    steps.push_back("inner starts");
    co_await Wait(0.1f);
    steps.push_back("inner ends");
}

Routine Outer(Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    steps.push_back("outer starts");
    co_await Inner(steps, destroyed);
    steps.push_back("outer goes on in frame " + std::to_string(Time::frameCount()));
    co_await Wait(0.1f);
    steps.push_back("outer ends");
}

TEST_F(RoutineSetTest, ANestedRoutineRunsInsideTheOneAwaitingIt)
{
    RoutineSet set;
    Steps steps;
    set.Start(Outer(steps, destroyed), owner.Life());
    EXPECT_EQ(steps, (Steps{"outer starts", "inner starts"}));
    // The nested routine has no entry of its own in the set, so two live frames count as one.
    EXPECT_EQ(set.RunningCount(), 1u);
    Tick();
    // Inner waits from frame 1 to frame 6. Outer goes on in that same frame, with none lost in
    // between, and its own wait of 5 frames ends in frame 11.
    Step(5);
    EXPECT_EQ(steps, (Steps{"outer starts", "inner starts", "inner ends", "outer goes on in frame 6"}));
    EXPECT_EQ(destroyed, 1);
    Step(5);
    EXPECT_EQ(steps.back(), "outer ends");
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(set.RunningCount(), 0u);
}

TEST_F(RoutineSetTest, StoppingAnOuterRoutineStopsTheNestedOne)
{
    RoutineSet set;
    Steps steps;
    const RoutineHandle handle = set.Start(Outer(steps, destroyed), owner.Life());
    Tick();
    Step(2);
    set.Stop(handle);
    // The Stop reaches through the suspended outer routine: its frame and the inner one both go,
    // and the inner wait leaves the scheduler with them.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    Step(20);
    EXPECT_EQ(steps, (Steps{"outer starts", "inner starts"}));
}

// The routine executing here is nested in the one it stops, so the outer frame has to last until
// this step is over. The next wait then ends both, which keeps resumed at 0.
Routine StopsTheOuter(RoutineSet& set, const RoutineHandle& outer, int& destroyed, int& resumed)
{
    DestroyCounter local{destroyed};
    co_await NextFrame();
    set.Stop(outer);
    co_await Wait(0.1f);
    ++resumed;
}

Routine AwaitsAStopper(RoutineSet& set, const RoutineHandle& self, int& destroyed, int& resumed)
{
    DestroyCounter local{destroyed};
    co_await StopsTheOuter(set, self, destroyed, resumed);
    ++resumed;
}

TEST_F(RoutineSetTest, ANestedRoutineCanStopTheRoutineAwaitingIt)
{
    RoutineSet set;
    RoutineHandle outer;
    outer = set.Start(AwaitsAStopper(set, outer, destroyed, resumed), owner.Life());
    Tick();
    Step();
    EXPECT_EQ(set.RunningCount(), 0u);
    Step();
    EXPECT_EQ(destroyed, 2);
    Step(10);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

Routine StopsTheOuterAndEnds(RoutineSet& set, const RoutineHandle& outer, int& destroyed)
{
    DestroyCounter local{destroyed};
    set.Stop(outer);
    co_return;
}

Routine AwaitsAnEndingStopper(RoutineSet& set, const RoutineHandle& self, int& destroyed, int& resumed)
{
    DestroyCounter local{destroyed};
    // The nested routine stops the outer one without a wait of its own first, so this wait has to
    // come before it; during Start the handle behind self is still empty.
    co_await NextFrame();
    co_await StopsTheOuterAndEnds(set, self, destroyed);
    ++resumed;
}

TEST_F(RoutineSetTest, ANestedRoutineThatStopsTheOuterAndEndsAtOnceLeavesItStopped)
{
    RoutineSet set;
    RoutineHandle outer;
    outer = set.Start(AwaitsAnEndingStopper(set, outer, destroyed, resumed), owner.Life());
    Tick();
    Step();
    EXPECT_EQ(destroyed, 1); // the nested one has ended
    EXPECT_EQ(set.RunningCount(), 0u);
    // The end of a nested routine normally hands control back to its awaiter. Here the awaiter was
    // stopped in the meantime, so its frame is destroyed in this step and resumed stays 0.
    Step();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(resumed, 0);
}

Routine EndsAtOnce(int& count)
{
    ++count;
    co_return;
}

Routine AwaitsManyThatEndAtOnce(int& count, int times)
{
    for (int i = 0; i < times; ++i) {
        co_await EndsAtOnce(count);
    }
}

TEST_F(RoutineSetTest, NestedRoutinesThatEndWithoutWaitingCostNoStack)
{
    // Each of these used to nest a call in a build without optimisation, and the loop overflowed the stack.
    RoutineSet set;
    int count = 0;
    // The whole loop runs inside Start, since none of the nested routines waits; the count is
    // complete without a Tick.
    set.Start(AwaitsManyThatEndAtOnce(count, 100000), owner.Life());
    EXPECT_EQ(count, 100000);
    EXPECT_EQ(set.RunningCount(), 0u);
}

// The task does not end with the routine that awaits it: the Stop destroys that routine and the
// temporary task object in its frame, but this body runs on to its end. It must not resume the
// awaiter then, as that frame is gone.
Task<void> StopsItsAwaiter(RoutineSet& set, const RoutineHandle& awaiter, Steps& steps)
{
    co_await NextFrame();
    set.Stop(awaiter);
    steps.push_back("task after the stop");
    co_await NextFrame();
    steps.push_back("task ends");
}

Routine AwaitsATask(RoutineSet& set, const RoutineHandle& self, Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await StopsItsAwaiter(set, self, steps);
    steps.push_back("routine after the task");
}

TEST_F(RoutineSetTest, ATaskCanStopTheRoutineAwaitingItAndRunsOn)
{
    RoutineSet set;
    Steps steps;
    RoutineHandle routine;
    routine = set.Start(AwaitsATask(set, routine, steps, destroyed), owner.Life());
    Tick();
    Step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(steps, Steps{"task after the stop"});
    Step(3);
    EXPECT_EQ(steps, (Steps{"task after the stop", "task ends"}));
}

TEST_F(RoutineSetTest, DestroyingTheSetWhileRoutinesWaitDestroysThem)
{
    auto set = std::make_unique<RoutineSet>();
    Steps steps;
    set->Start(HoldWaiting(destroyed, resumed), owner.Life());
    set->Start(Outer(steps, destroyed), owner.Life());
    Tick();
    Step(2);
    set.reset();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    Step(60);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(steps.size(), 2u);
}

// The set comes as a reference to the pointer that owns it, so the reset destroys the set this
// very routine runs in. The body can finish its step because its own frame is kept until the next
// wait.
Routine DestroysItsOwnSet(std::unique_ptr<RoutineSet>& set, Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await NextFrame();
    set.reset();
    steps.push_back("rest of the step");
    co_await NextFrame();
    steps.push_back("after the next wait");
}

TEST_F(RoutineSetTest, ARoutineMayDestroyItsOwnSet)
{
    auto set = std::make_unique<RoutineSet>();
    Steps steps;
    set->Start(DestroysItsOwnSet(set, steps, destroyed), owner.Life());
    set->Start(HoldWaiting(destroyed, resumed), owner.Life());
    Tick();
    Step();
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(destroyed, 1); // the waiting one at once
    Step();
    EXPECT_EQ(destroyed, 2); // the running one at its next wait
    EXPECT_EQ(steps, Steps{"rest of the step"});
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

Routine Faulty(const char* what)
{
    co_await NextFrame();
    throw std::runtime_error(what);
}

// The fault of the nested routine is not passed on to this one: the await just ends, and the line
// after it runs.
Routine AwaitsFaulty(Steps& steps)
{
    co_await Faulty("nested boom");
    steps.push_back("outer goes on");
}

TEST_F(RoutineSetTest, AFaultIsLoggedAndEndsOnlyThatRoutine)
{
    LogCapture log;
    RoutineSet set;
    Steps steps;
    set.Start(Faulty("boom"), owner.Life());
    set.Start(AwaitsFaulty(steps), owner.Life());
    set.Start(BeforeAndAfterWait(steps, 0.1f), owner.Life());
    Tick();
    Step();
    EXPECT_EQ(log.Count("Fault in routine: boom"), 1);
    EXPECT_EQ(log.Count("Fault in routine: nested boom"), 1);
    EXPECT_EQ(steps, (Steps{"before", "outer goes on"}));
    // Two of the three are over, Faulty by its fault and AwaitsFaulty by reaching its end. The
    // third has 4 of its 5 frames still to wait.
    EXPECT_EQ(set.RunningCount(), 1u);
    Step(4);
    EXPECT_EQ(steps.back(), "after");
}

TEST_F(RoutineSetTest, ARoutineOfADeadOwnerNeverResumes)
{
    RoutineSet set;
    auto doomed = std::make_unique<FakeOwner>();
    Steps steps;
    set.Start(HoldWaiting(destroyed, resumed), owner.Life());
    set.Start(Outer(steps, destroyed), doomed->Life());
    Tick();
    Step(2);
    doomed.reset(); // destroyed outright; resuming into it would be a use after free
    // This is the third of the inner wait's 5 frames: the routine of the dead owner goes before
    // its wait is over, together with the nested frame, which makes destroyed 2.
    Step();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(set.RunningCount(), 1u);
    Step(60);
    EXPECT_EQ(steps, (Steps{"outer starts", "inner starts"}));
    EXPECT_EQ(resumed, 1); // the routine of the live owner
}

TEST_F(RoutineSetTest, StartingForADeadOwnerRunsNothing)
{
    RoutineSet set;
    Steps steps;
    owner.Die();
    const RoutineHandle handle = set.Start(BeforeAndAfterWait(steps, 0.1f), owner.Life());
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(set.RunningCount(), 0u);
}

Task<int> Doubled(int value)
{
    co_await Wait(0.1f);
    co_return value * 2;
}

// The second task is made after the first has delivered its value, so the waits add up: 42 after 5
// frames, then 42 + 2 = 44 after 10.
Routine AwaitsAValue(int& result)
{
    result = co_await Doubled(21);
    result += co_await Doubled(1);
}

TEST_F(RoutineSetTest, ARoutineAwaitsATaskForItsValue)
{
    RoutineSet set;
    int result = 0;
    set.Start(AwaitsAValue(result), owner.Life());
    Tick();
    Step(5);
    EXPECT_EQ(result, 42);
    Step(5);
    EXPECT_EQ(result, 44);
    EXPECT_EQ(set.RunningCount(), 0u);
}

} // namespace
} // namespace engine
