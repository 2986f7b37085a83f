/*
 * Drives a routine that can be stopped and started again, on a clock that moves 0.02 s per frame.
 * A test makes a routine, binds it to the owner's life with Start, steps the frames and compares
 * those recorded in shots with the frame of the start. Stop keeps the suspended body for a later
 * Start, so destroyed tells a frame that is still held from one that has ended.
 */
#include "engine/tasks/ResumableRoutine.h"

#include "engine/tasks/WaitForSeconds.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class ResumableRoutineTest : public TaskFrames {
protected:
    FakeOwner owner;
    /// Frames at which the firing loop below shot.
    std::vector<std::int64_t> shots;
    int destroyed = 0;

    // The body uses this, so the routine must not outlive the fixture; as a local of a test body
    // it is destroyed first. The DestroyCounter lives in the coroutine frame and makes the end of
    // that frame visible.
    ResumableRoutine FireEvery(float seconds)
    {
        DestroyCounter local{destroyed};
        for (;;) {
            co_await Wait(seconds);
            shots.push_back(Frame());
        }
    }
};

TEST_F(ResumableRoutineTest, MadeOnceItRunsNothingUntilStartedAndThenWaitsBeforeTheFirstShot)
{
    ResumableRoutine fire = FireEvery(0.3f);
    Step(30);
    EXPECT_TRUE(shots.empty()) << "a routine that was made is not yet running";
    const std::int64_t startFrame = Frame();
    fire.Start(owner.Life());
    EXPECT_TRUE(fire.IsRunning());
    Step(31);
    // 0.3 s are 15 frames: shots on the 15th and the 30th frame after the start.
    EXPECT_EQ(shots, (std::vector<std::int64_t>{startFrame + 15, startFrame + 30}));
}

TEST_F(ResumableRoutineTest, AStartAfterAStopDuringAWaitGoesOnAtOnceAndKeepsItsLocals)
{
    ResumableRoutine fire = FireEvery(0.3f);
    fire.Start(owner.Life());
    Step(5);
    fire.Stop();
    EXPECT_FALSE(fire.IsRunning());
    Step(50);
    EXPECT_TRUE(shots.empty()) << "a stopped routine does not go on by itself";
    EXPECT_EQ(destroyed, 0) << "a stop holds the frame, with its locals";
    fire.Start(owner.Life());
    ASSERT_EQ(shots.size(), 1U) << "the wait the stop interrupted ends with the start";
    EXPECT_EQ(shots[0], Frame());
    Step(15);
    EXPECT_EQ(shots.size(), 2U) << "then it waits its full time again";
}

TEST_F(ResumableRoutineTest, AStartWhileRunningEndsThePendingWait)
{
    ResumableRoutine fire = FireEvery(0.3f);
    fire.Start(owner.Life());
    Step(10);
    // 10 of the wait's 15 frames have passed; left pending, it would add a shot at restarted + 5.
    fire.Start(owner.Life());
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_EQ(shots[0], Frame());
    const std::int64_t restarted = Frame();
    Step(20);
    // One wait runs at a time: the next shot is 15 frames after the restart, not at the first wait's end too.
    EXPECT_EQ(shots, (std::vector<std::int64_t>{restarted, restarted + 15}));
}

TEST_F(ResumableRoutineTest, ARoutineThatStopsItselfGoesNoFurtherThanItsNextWait)
{
    ResumableRoutine self;
    int passes = 0;
    // The references are parameters and not captures, because the closure is gone after this
    // statement while the frame lives on. The body first reads me after Start, when the assignment
    // to self is complete.
    self = [](ResumableRoutine& me, int& count) -> ResumableRoutine {
        for (;;) {
            ++count;
            me.Stop();
            co_await Wait(0.1f);
        }
    }(self, passes);
    self.Start(owner.Life());
    EXPECT_EQ(passes, 1);
    Step(20);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(scheduler.PendingCount(), 0U) << "its wait was taken back";
    // The frame is held at its wait, so this start goes on into the second pass, which stops
    // itself again.
    self.Start(owner.Life());
    EXPECT_EQ(passes, 2);
}

TEST_F(ResumableRoutineTest, NeverResumesForADeadOwnerAndEndsItsFrameWithTheObject)
{
    {
        ResumableRoutine fire = FireEvery(0.3f);
        fire.Start(owner.Life());
        Step(5);
        owner.Die();
        Step(30);
        EXPECT_TRUE(shots.empty());
        EXPECT_FALSE(fire.IsRunning());
        fire.Start(owner.Life());
        EXPECT_TRUE(shots.empty()) << "a start for a dead owner runs nothing";
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1) << "the frame goes with the object that holds it";
    EXPECT_EQ(scheduler.PendingCount(), 0U);
}

TEST_F(ResumableRoutineTest, AFaultEndsTheRoutineForGood)
{
    int runs = 0;
    ResumableRoutine faulty = [](int& count) -> ResumableRoutine {
        ++count;
        co_await Wait(0.02f);
        throw std::runtime_error("broken");
    }(runs);
    faulty.Start(owner.Life());
    // One frame ends the 0.02 s wait, so the throw falls within these three steps. The later Start
    // finds nothing to resume, and runs stays 1.
    Step(3);
    EXPECT_TRUE(faulty.IsDone());
    EXPECT_FALSE(faulty.IsRunning());
    faulty.Start(owner.Life());
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace engine
