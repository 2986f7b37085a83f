/*
 * Runs Task coroutines on a clock stepped by hand and checks how they start, wait, hand back
 * values, fault, get cancelled and end with their owner. The coroutines report by appending to a
 * list of steps, by counting destroyed locals or through the captured log, and each test compares
 * these after moving the clock. A test body starts its coroutines in frame 1, closes that frame
 * with Tick and then calls Step for later ones. A wait of 0.1 s begun in the body therefore ends
 * in frame 1 + 0.1 / 0.02 = 6, which is why Step(5) follows Tick so often.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Log.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitUntil.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Steps = std::vector<std::string>;

class TaskTest : public TaskFrames {
protected:
    LogCapture log;
    Steps steps;
    int destroyed = 0;
};

Task<void> BeforeAndAfterWait(Steps& steps, float seconds)
{
    steps.push_back("before");
    co_await Wait(seconds);
    steps.push_back("after");
}

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWait)
{
    Task<void> task = BeforeAndAfterWait(steps, 0.1f);
    EXPECT_EQ(steps, Steps{"before"});
    EXPECT_FALSE(task.IsDone());
    Tick();
    Step(5);
    // The parentheses around the braced list keep the preprocessor from taking its comma as the
    // start of another macro argument.
    EXPECT_EQ(steps, (Steps{"before", "after"}));
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(task.IsCancelled());
}

Task<int> Immediate(int value) { co_return value; }

Task<int> Later(int value, float seconds)
{
    co_await Wait(seconds);
    co_return value;
}

// Immediate has ended by the time it is awaited, so Later still starts in frame 1. Its five frames
// of waiting lead to frame 6, and Sum must go on in that same frame to record "3 in frame 6".
Task<void> Sum(Steps& steps)
{
    const int now = co_await Immediate(1);
    const int later = co_await Later(2, 0.1f);
    steps.push_back(std::to_string(now + later) + " in frame " + std::to_string(Time::frameCount()));
}

TEST_F(TaskTest, ValuesComeBackThroughAwaitAndTheAwaiterGoesOnInTheSameFrame)
{
    Task<int> ready = Immediate(7);
    EXPECT_TRUE(ready.IsDone()); // no wait: it has ended when the call returns
    Sum(steps).Forget();
    Tick();
    Step(5);
    EXPECT_EQ(steps, Steps{"3 in frame 6"});
}

Task<std::unique_ptr<std::string>> MakeName()
{
    co_await NextFrame();
    co_return std::make_unique<std::string>("Orveil");
}

Task<void> AwaitTwice(Task<int>& task, std::vector<int>& seen)
{
    seen.push_back(co_await task);
    seen.push_back(co_await task); // an ended task can be awaited again
}

Task<void> TakeName(std::string& out)
{
    // A unique_ptr cannot be copied, so this await works only because awaiting a temporary task
    // moves the result out of it.
    std::unique_ptr<std::string> name = co_await MakeName();
    out = *name;
}

TEST_F(TaskTest, AwaitingByReferenceKeepsTheValueAndAwaitingATemporaryMovesItOut)
{
    // Ends in frame 3 (0.04 / 0.02 = 2 frames after frame 1), the last frame this test steps to.
    Task<int> shared = Later(5, 0.04f);
    std::vector<int> seen;
    AwaitTwice(shared, seen).Forget();
    std::string name;
    TakeName(name).Forget();
    Tick();
    Step(2);
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
    EXPECT_EQ(name, "Orveil");
}

Task<void> Faulty(const char* what)
{
    co_await NextFrame();
    throw std::runtime_error(what);
}

TEST_F(TaskTest, AFaultInAForgottenTaskIsLoggedAndOthersGoOn)
{
    Faulty("boom").Forget();
    BeforeAndAfterWait(steps, 0.1f).Forget();
    Tick();
    // Frame 2: the fault is thrown here, while the other task is still waiting for frame 6. The
    // second count at the end shows that the fault was logged once and nothing was added later.
    Step();
    EXPECT_EQ(log.Count("Fault in task: boom"), 1);
    Step(4);
    EXPECT_EQ(steps, (Steps{"before", "after"}));
    EXPECT_EQ(log.Count("Fault in"), 1);
}

Task<void> CatchesFault(Steps& steps)
{
    try {
        co_await Faulty("caught");
    } catch (const std::runtime_error& fault) {
        steps.push_back(std::string("caught ") + fault.what());
    }
}

// Has no handler, so the fault leaves the routine at the await: the step after it is never
// recorded, and the log names a routine and not a task.
Routine RoutineAwaitsFaulty(Steps& steps)
{
    co_await Faulty("in awaited task");
    steps.push_back("routine goes on");
}

TEST_F(TaskTest, AFaultReachesTheAwaiterAndIsLoggedOnlyIfNobodyHandlesIt)
{
    RoutineSet set;
    CatchesFault(steps).Forget();
    set.Start(RoutineAwaitsFaulty(steps), {});
    Tick();
    Step();
    EXPECT_EQ(steps, Steps{"caught caught"});
    EXPECT_EQ(log.Count("Fault in routine: in awaited task"), 1);
    EXPECT_EQ(log.Count("Fault in task"), 0);
}

TEST_F(TaskTest, AFaultNobodyAwaitedIsLoggedWhenTheTaskIsDropped)
{
    Task<void> held = Faulty("unobserved");
    Tick();
    Step();
    EXPECT_TRUE(held.IsFaulted());
    EXPECT_EQ(log.Count("Fault in task: unobserved"), 0);
    // As long as a handle is held, somebody could still await the task and see its fault, so the
    // log stays silent until the handle is given up.
    held.Forget();
    EXPECT_EQ(log.Count("Fault in task: unobserved"), 1);
}

class Ship : public FakeOwner {
public:
    // No token is passed: being a member coroutine of a LifeOwner is enough to tie the task to the
    // ship. Patrol shows the other way, a free coroutine with a LifeToken parameter. The body
    // reads speed after the wait, so it must not resume once the ship is gone.
    Task<int> Fly(Steps& steps, int& destroyed)
    {
        DestroyCounter local{destroyed};
        steps.push_back("takes off");
        co_await Wait(0.1f);
        steps.push_back("lands at speed " + std::to_string(speed));
        co_return speed;
    }

    int speed = 3;
};

// Takes the flight by value, so the flight's frame is destroyed together with the escort's.
Task<void> Escort(Task<int> flight, Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await flight;
    steps.push_back("escort goes on");
}

Task<void> Patrol(LifeToken /*owner*/, Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await Wait(0.1f);
    steps.push_back("patrol goes on");
}

TEST_F(TaskTest, ATaskOfADeadOwnerNeverResumesAndItsAwaitersEnd)
{
    auto ship = std::make_unique<Ship>();
    FakeOwner base;
    Escort(ship->Fly(steps, destroyed), steps, destroyed).Forget();
    Patrol(base.Life(), steps, destroyed).Forget();
    Tick();
    // Frame 3: the waits of Fly and Patrol are due in frame 6, so both are still pending when
    // their owners die.
    Step(2);
    ship.reset(); // resuming into it would be a use after free
    base.Die();
    Step();
    // One local each in Fly, Escort and Patrol. Escort has no owner of its own; it ends because
    // the task it awaits can no longer finish.
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    Step(10);
    EXPECT_EQ(steps, Steps{"takes off"});
    EXPECT_EQ(log.Count("Fault in"), 0);
}

TEST_F(TaskTest, AMemberTaskOfALiveOwnerRunsToTheEnd)
{
    Ship ship;
    Task<int> flight = ship.Fly(steps, destroyed);
    Tick();
    Step(5);
    EXPECT_EQ(steps, (Steps{"takes off", "lands at speed 3"}));
    EXPECT_TRUE(flight.IsDone());
    EXPECT_FALSE(flight.IsCancelled());
}

// The owner is checked before the body starts: even the step ahead of the first wait is missing,
// and nothing was queued in the scheduler.
TEST_F(TaskTest, ATaskStartedForADeadOwnerDoesNotRun)
{
    Ship ship;
    ship.Die();
    Task<int> flight = ship.Fly(steps, destroyed);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(flight.IsCancelled());
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

// The token is not used in the body; having it as a parameter is what makes the task cancellable.
// The Completion is unused too and is there so that all four coroutines fit the one function
// pointer type in CancelCase.
Task<int> HoldsWait(CancellationToken /*token*/, Completion /*never*/, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await Wait(100.0f);
    co_return 1;
}

Task<int> HoldsWaitRealtime(CancellationToken /*token*/, Completion /*never*/, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await WaitRealtime(100.0f);
    co_return 1;
}

Task<int> HoldsWaitUntil(CancellationToken /*token*/, Completion /*never*/, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await WaitUntil([] { return false; });
    co_return 1;
}

Task<int> HoldsCompletion(CancellationToken /*token*/, Completion never, int& destroyed)
{
    DestroyCounter local{destroyed};
    co_await never;
    co_return 1;
}

struct CancelCase {
    const char* wait;
    Task<int> (*start)(CancellationToken token, Completion never, int& destroyed);
};

// Each waits on something that would not be over for a long time.
const CancelCase kCancelCases[] = {{"Wait", &HoldsWait}, {"WaitRealtime", &HoldsWaitRealtime},
    {"WaitUntil", &HoldsWaitUntil}, {"Completion", &HoldsCompletion}};

Task<void> AwaitsValue(Task<int> awaited, Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    // The move lets the result be taken out, but the task stays in the parameter, so its frame
    // lives until this awaiter's frame is destroyed.
    const int value = co_await std::move(awaited);
    steps.push_back("task awaiter got " + std::to_string(value));
}

Routine RoutineAwaitsValue(Task<int> awaited, Steps& steps, int& destroyed)
{
    DestroyCounter local{destroyed};
    const int value = co_await std::move(awaited);
    steps.push_back("routine awaiter got " + std::to_string(value));
}

// Each case starts the same coroutine three times under one source: held by the test, awaited by a
// task and awaited by a routine. After the cancel, the two awaiters and the tasks inside them make
// 4 destroyed locals. The held task has ended as cancelled as well, but its frame stays with the
// handle until that is cleared, which makes 5.
TEST_F(TaskTest, CancellingEndsATaskByTheNextTickAndReleasesItsAwaiters)
{
    for (const CancelCase& c : kCancelCases) {
        // The count is shared by the whole fixture, so it has to start from zero for each kind of
        // wait.
        destroyed = 0;
        CancellationSource source;
        RoutineSet set;
        const Completion never = Completion::Make();
        Task<int> held = c.start(source.Token(), never, destroyed);
        AwaitsValue(c.start(source.Token(), never, destroyed), steps, destroyed).Forget();
        set.Start(RoutineAwaitsValue(c.start(source.Token(), never, destroyed), steps, destroyed), {});
        Tick();
        Step(3);
        source.Cancel();
        EXPECT_EQ(destroyed, 0) << c.wait << ": nothing happens before the next Tick";
        Step();
        EXPECT_TRUE(held.IsCancelled()) << c.wait;
        EXPECT_EQ(destroyed, 4) << c.wait << ": both awaiters and the two tasks they held";
        EXPECT_EQ(set.RunningCount(), 0u) << c.wait;
        EXPECT_EQ(scheduler.PendingCount(), 0u) << c.wait;
        held = {};
        EXPECT_EQ(destroyed, 5) << c.wait << ": the held task goes with its handle";
    }
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(log.Count("Fault in"), 0);
}

TEST_F(TaskTest, AwaitingATaskThatWasCancelledEndsTheAwaiterToo)
{
    CancellationSource source;
    source.Cancel();
    // The token is already cancelled when the coroutine is called, so the task comes back
    // cancelled without having run its body.
    Task<int> cancelled = kCancelCases[0].start(source.Token(), {}, destroyed);
    EXPECT_TRUE(cancelled.IsCancelled());
    AwaitsValue(std::move(cancelled), steps, destroyed).Forget();
    Tick();
    Step();
    EXPECT_EQ(destroyed, 1); // the awaiter; the cancelled task never ran, so its local never existed
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

// A renewed source starts uncancelled, and the tokens it gave out before keep what they had: a cancel on either
// side of the renewal reaches only its own tokens.
TEST_F(TaskTest, ARenewedSourceStartsAfreshAndLeavesEarlierTokensAsTheyWere)
{
    CancellationSource source;
    source.Cancel();
    source.Renew(); // no token holds the state: it is reused
    EXPECT_FALSE(source.IsCancellationRequested());

    // This token still refers to the cancelled state, so the renewal below has to give the source
    // another one; reusing the state would clear the request that this token must keep reporting.
    const CancellationToken before = source.Token();
    source.Cancel();
    source.Renew();
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_FALSE(source.IsCancellationRequested());
    EXPECT_FALSE(source.Token().IsCancellationRequested());

    const CancellationToken live = source.Token();
    source.Renew();
    source.Cancel();
    EXPECT_FALSE(live.IsCancellationRequested()) << "a cancel after the renewal is the new source's";
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

// Destroying the handle does not cancel the task: the block ends in frame 1, and the second step
// still arrives in frame 6.
TEST_F(TaskTest, ADroppedTaskRunsOnToItsEnd)
{
    {
        Task<void> dropped = BeforeAndAfterWait(steps, 0.1f);
    }
    Tick();
    Step(5);
    EXPECT_EQ(steps, (Steps{"before", "after"}));
}

// Awaits through a reference, so destroying the routine's frame leaves the task itself alone.
Routine AwaitsHeldTask(Task<void>& task, Steps& steps)
{
    co_await task;
    steps.push_back("routine goes on");
}

TEST_F(TaskTest, StoppingTheRoutineAwaitingATaskLetsTheTaskRunOn)
{
    RoutineSet set;
    Task<void> held = BeforeAndAfterWait(steps, 0.2f); // held elsewhere, as a component member would be
    const RoutineHandle handle = set.Start(AwaitsHeldTask(held, steps), {});
    Tick();
    // Frame 3, well before the task's own wait ends in frame 11; the ten frames after the stop
    // reach frame 13.
    Step(2);
    set.Stop(handle);
    Step(10);
    EXPECT_EQ(steps, (Steps{"before", "after"}));
    EXPECT_TRUE(held.IsDone());
    EXPECT_FALSE(held.IsCancelled());
}

} // namespace
} // namespace engine
