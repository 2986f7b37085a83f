/*
 * Exercises the tween manager through the handles it gives out, stepping it in 0.02 s frames and
 * comparing values, callback counts and the number of active tweens. The tests cover exact end
 * values, delays, loops, time scale, killing and completing, lookup by key, dead links, stale
 * handles, driver lifetime and faults. Targets and counters are mostly locals captured by
 * reference, so a tween must have ended, or be stepped no further, before they go out of scope.
 * Most tweens go to the fixture's current manager; two tests also create a manager of their own to
 * destroy it while tweens are running.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using tweentest::FloatTarget;
using tweentest::TweenFixture;

namespace {

class TweenManagerTest : public TweenFixture { };

// Durations on and off the 0.02 s grid, down to less than one frame and zero.
const float kDurations[] = {0.5f, 0.3f, 0.37f, 0.01f, 1.05f, 0.0f};

} // namespace

TEST_F(TweenManagerTest, FloatLandsExactlyOnItsEndOnTheFrameItIsDue)
{
    // Start and end pairs for which start + (end - start) * 1 misses the end in float arithmetic.
    const std::pair<float, float> kPairs[] = {{-0.35f, 0.95f}, {1.1f, 0.2f}, {0.7f, 0.1f}};
    for (float duration : kDurations) {
        for (auto [start, end] : kPairs) {
            SCOPED_TRACE(testing::Message() << "duration " << duration << ", " << start << " to " << end);
            FloatTarget target{start};
            Tween tween = target.To(end, duration).SetEase(Ease::Linear);
            // A zero duration gives 0 frames, but the tween still needs one update to write its
            // end. 0.37 s is 18.5 frames and so ends on the 19th.
            const int frames = std::max(FramesFor(duration), 1);
            Step(frames - 1);
            // With a duration of one frame or less nothing has been stepped yet, so there is no
            // state before the end to check.
            if (frames > 1) {
                EXPECT_TRUE(tween.IsActive());
                EXPECT_NE(target.value, end);
            }
            Step(1);
            EXPECT_FALSE(tween.IsActive());
            EXPECT_EQ(target.value, end);
        }
    }
}

TEST_F(TweenManagerTest, Int64AndVector3LandExactlyOnTheirEnds)
{
    for (float duration : kDurations) {
        SCOPED_TRACE(testing::Message() << "duration " << duration);
        // Beyond 2^53 a double cannot hold every integer: only writing the end value itself is exact.
        std::int64_t big = 0;
        // 2^53 + 1 would round to 2^53 as a double, so an end computed by interpolation would be
        // off by one.
        const std::int64_t bigEnd = (std::int64_t{1} << 53) + 1;
        std::int64_t down = 1000;
        Vector3 v{-0.35f, 1.1f, 0.7f};
        const Vector3 vEnd{0.95f, 0.2f, 0.1f};
        Tweens::To<std::int64_t>([&] { return big; }, [&](std::int64_t x) { big = x; }, bigEnd, duration);
        Tweens::To<std::int64_t>([&] { return down; }, [&](std::int64_t x) { down = x; }, std::int64_t{250}, duration);
        // This ease leaves the range between start and end on its way, yet the last write must
        // still be exact.
        Tweens::To<Vector3>([&] { return v; }, [&](Vector3 x) { v = x; }, vEnd, duration).SetEase(Ease::InOutBack);
        Step(std::max(FramesFor(duration), 1));
        EXPECT_EQ(big, bigEnd);
        EXPECT_EQ(down, 250);
        EXPECT_EQ(v, vEnd);
        EXPECT_EQ(tweens.ActiveCount(), 0);
    }
}

TEST_F(TweenManagerTest, Int64CountUpShowsWholeStepsOnEveryUpdateAndTheTotalAtTheEnd)
{
    std::int64_t shown = 100;
    std::vector<std::int64_t> steps;
    int completions = 0;
    Tweens::To<std::int64_t>([&] { return shown; }, [&](std::int64_t x) { shown = x; }, std::int64_t{1100}, 0.5f)
        .OnUpdate([&] { steps.push_back(shown); })
        .OnComplete([&] { ++completions; });
    // The tween takes 25 frames; the five extra ones must add neither an update nor a second
    // completion.
    Step(30);
    ASSERT_EQ(steps.size(), 25u);
    // Default ease OutQuad: after one frame of 0.5 s, 1000 * (1 - 0.96^2) = 78.4 -> 78.
    EXPECT_EQ(steps.front(), 178);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_GE(steps[i], steps[i - 1]);
    }
    // The last update sees the total, so OnUpdate runs after the value is written, on the final
    // frame too.
    EXPECT_EQ(steps.back(), 1100);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, DefaultEaseIsOutQuadAndTheStartIsReadWhenTheDelayEnds)
{
    FloatTarget target{0.0f};
    int updates = 0;
    // The delay ends on frame 5 and the 0.2 s of movement on frame 15. Elapsed leaves the delay
    // out, hence 0 after four frames.
    Tween tween = target.To(1.0f, 0.2f).SetDelay(0.1f).OnUpdate([&] { ++updates; });
    Step(4);
    EXPECT_EQ(target.writes, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
    // Something else moves the value during the delay: the tween starts from there.
    target.value = 0.5f;
    // Frame 5 reads the start, 0.5, and frame 6 is 0.02 s into the movement, a tenth of it.
    Step(2);
    // OutQuad at 0.1 of the way is 0.19 (linear would be 0.1): 0.5 + 0.5 * 0.19.
    EXPECT_NEAR(target.value, 0.595f, 1e-5f);
    EXPECT_EQ(updates, 2); // from the frame the delay ended on
    Step(8);
    EXPECT_TRUE(tween.IsActive());
    Step(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(target.value, 1.0f);
    // Frames 5 to 15 inclusive, one update each.
    EXPECT_EQ(updates, 11);
}

TEST_F(TweenManagerTest, LoopsRestartYoyoAndIncrementalReachTheirValuesAtEachLoopEnd)
{
    struct LoopCase {
        LoopType type;
        // Values expected after 10, 15, 20 and 30 frames.
        float afterOne, midTwo, afterTwo, afterThree;
    };
    // 0 -> 1 linear over 0.2 s (10 frames), three loops.
    const LoopCase kCases[] = {
        {LoopType::Restart, 0.0f, 0.5f, 0.0f, 1.0f}, // each loop boundary shows the next loop's start
        {LoopType::Yoyo, 1.0f, 0.5f, 0.0f, 1.0f},
        {LoopType::Incremental, 1.0f, 1.5f, 2.0f, 3.0f},
    };
    for (const LoopCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "loop type " << static_cast<int>(c.type));
        FloatTarget target{0.0f};
        int completions = 0;
        Tween tween
            = target.To(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] { ++completions; });
        Step(5);
        EXPECT_NEAR(target.value, 0.5f, 1e-5f);
        Step(5);
        EXPECT_NEAR(target.value, c.afterOne, 1e-5f);
        Step(5);
        EXPECT_NEAR(target.value, c.midTwo, 1e-5f);
        Step(5);
        EXPECT_NEAR(target.value, c.afterTwo, 1e-5f);
        EXPECT_TRUE(tween.IsActive());
        // The third loop runs in one go. Its end is the end of the tween, so Restart now stays on
        // 1 instead of going back to 0.
        Step(10);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(target.value, c.afterThree);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, YoyoWithAnEvenLoopCountEndsExactlyOnTheStart)
{
    FloatTarget target{-0.35f};
    // No handle is kept: the manager holds the tween, and dropping the handle does not end it.
    target.To(0.95f, 0.3f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutBounce);
    Step(15);
    EXPECT_EQ(target.value, 0.95f); // the turn is the end value itself
    // The second loop plays backwards, so the tween's last value is the start it read, which must
    // come back without rounding.
    Step(15);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(target.value, -0.35f);
}

TEST_F(TweenManagerTest, EndlessLoopRunsUntilKilledAndKillKeepsTheCurrentValue)
{
    FloatTarget target{0.0f};
    int completions = 0;
    int kills = 0;
    Tween tween = target.To(1.0f, 0.2f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completions; })
                      .OnKill([&] { ++kills; });
    // A loop count of -1 means no end, so the total duration is infinite.
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // 51 full loops leave the yoyo on a backward one, and 3 of its 10 frames take it from 1 to
    // 0.7.
    Step(513); // 51 loops and 3 frames: on the way back from 1
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(target.value, 0.7f, 1e-4f);
    const float held = target.value;
    const int writes = target.writes;
    tween.Kill();
    Step(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(target.value, held);
    EXPECT_EQ(target.writes, writes);
    // Ending by Kill fires OnKill but not OnComplete.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenManagerTest, ScaledTweensFollowTheTimeScaleAndRealTimeTweensIgnoreIt)
{
    FloatTarget scaled{0.0f};
    FloatTarget real{0.0f};
    Tween scaledTween = scaled.To(1.0f, 0.4f).SetEase(Ease::Linear);
    Tween realTween = real.To(1.0f, 0.4f).SetEase(Ease::Linear).SetUpdate(true);

    Step(5, 0.0f); // paused game: only the real-time tween moves
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(scaled.writes, 1); // the start, once; no rewriting of a still value every frame
    // Five real frames are 0.1 s of 0.4 s, whatever the time scale.
    EXPECT_NEAR(real.value, 0.25f, 1e-5f);

    Step(5, 2.0f); // double speed: the scaled tween covers 0.2 s in 5 frames
    EXPECT_NEAR(scaled.value, 0.5f, 1e-5f);
    EXPECT_NEAR(real.value, 0.5f, 1e-5f);

    // The scaled tween has now had 0.4 s and ends; the real-time one stands at 0.3 s and needs the
    // five frames that follow.
    Step(5, 2.0f);
    EXPECT_FALSE(scaledTween.IsActive());
    EXPECT_EQ(scaled.value, 1.0f);
    EXPECT_TRUE(realTween.IsActive());
    Step(5, 2.0f);
    EXPECT_FALSE(realTween.IsActive());
    EXPECT_EQ(real.value, 1.0f);
}

TEST_F(TweenManagerTest, KillWithoutCompletingKeepsTheValueAndSkipsOnComplete)
{
    FloatTarget target{0.0f};
    int completions = 0;
    int kills = 0;
    Tween tween = target.To(1.0f, 0.5f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    // Ten of 25 frames, so the value is well between the two ends and a jump to either would be
    // noticed.
    Step(10);
    const float held = target.value;
    ASSERT_GT(held, 0.0f);
    ASSERT_LT(held, 1.0f);
    tween.Kill();
    tween.Kill(); // a second kill finds nothing
    Step(30);
    EXPECT_EQ(target.value, held);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    // Asking a tween that has already ended gives a completion that is set, so a late awaiter does
    // not hang.
    EXPECT_TRUE(tween.AwaitCompletion().IsSet());
}

TEST_F(TweenManagerTest, KillCompletingAndCompleteJumpToTheEndAndFireOnCompleteOnce)
{
    // Three routes to the same result: Kill(true) on the handle, Complete on the handle, and
    // Complete on the manager by key.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(testing::Message() << "way " << way);
        FloatTarget target{-0.35f};
        int completions = 0;
        int kills = 0;
        Tween tween = target.To(0.95f, 0.5f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; }).OnKill([&] {
            ++kills;
        });
        Step(7);
        if (way == 0) {
            tween.Kill(true);
        } else if (way == 1) {
            tween.Complete();
        } else {
            // The tween was created without a key. Writing to the target does not make it
            // findable; SetTarget does.
            EXPECT_EQ(tweens.Complete(&target), 0); // not its key
            tween.SetTarget(&target);
            EXPECT_EQ(tweens.Complete(&target), 1);
        }
        // The tween is already over, so this call must not raise either counter.
        tween.Complete();
        Step(50);
        EXPECT_EQ(target.value, 0.95f); // three yoyo loops end on the end value
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenManagerTest, CompletingATweenStillInItsDelayReadsItsStartAndLandsOnTheEnd)
{
    FloatTarget target{0.3f};
    // The end is relative, so it depends on a start that is normally read after the 2 s delay.
    // Complete has to read it first: 0.3 + 0.5 = 0.8.
    Tween tween = target.To(0.5f, 1.0f).SetDelay(2.0f).SetRelative();
    Step(3);
    tween.Complete();
    EXPECT_FLOAT_EQ(target.value, 0.8f);
}

TEST_F(TweenManagerTest, QueriesByKeyFindRunningAndPausedTweensOfThatKeyOnly)
{
    FloatTarget a{0.0f};
    FloatTarget b{0.0f};
    FloatTarget c{0.0f};
    int aKills = 0;
    a.To(1.0f, 0.5f, &a).OnKill([&] { ++aKills; });
    Tween paused = a.To(2.0f, 0.5f, &a);
    // A paused tween is still active, so it counts below in IsTweening, ActiveCount and the result
    // of Kill.
    paused.Pause();
    b.To(1.0f, 0.5f, &b);
    c.To(1.0f, 0.5f); // no key
    Step(5);
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_TRUE(tweens.IsTweening(&b));
    EXPECT_FALSE(tweens.IsTweening(&c));
    EXPECT_FALSE(tweens.IsTweening(nullptr));
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_TRUE(paused.IsActive());
    EXPECT_EQ(tweens.Kill(nullptr), 0); // a null key never matches the tweens that have none
    EXPECT_EQ(tweens.ActiveCount(), 4);

    EXPECT_EQ(tweens.Kill(&a), 2);
    // Two tweens were killed, but only the first had an OnKill callback.
    EXPECT_EQ(aKills, 1);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.Kill(&a), 0);
    EXPECT_TRUE(tweens.IsTweening(&b));

    EXPECT_EQ(tweens.Complete(&b), 1);
    EXPECT_EQ(b.value, 1.0f);
    // Only the tween without a key is left.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Step(25);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillAllEndsEveryTweenAndCanCompleteThemFirst)
{
    for (bool complete : {false, true}) {
        SCOPED_TRACE(testing::Message() << "complete " << complete);
        FloatTarget x{0.0f};
        FloatTarget y{0.0f};
        FloatTarget z{0.0f};
        int completions = 0;
        int delayedCalls = 0;
        x.To(1.0f, 0.5f, &x).OnComplete([&] { ++completions; });
        y.To(2.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
        // Completing a delayed call means making the call at once; killing it drops the call.
        Tweens::DelayedCall(3.0f, [&] { ++delayedCalls; });
        Tween chained; // started by a completion during KillAll: not part of it
        // This tween is created while KillAll is at work. It must survive, and without an update
        // it has written nothing, so y still reads 2 below.
        z.To(5.0f, 0.5f).OnComplete([&] { chained = y.To(-1.0f, 0.5f); });
        Step(5);
        tweens.KillAll(complete);
        if (complete) {
            EXPECT_EQ(x.value, 1.0f);
            EXPECT_EQ(y.value, 2.0f); // an endless tween completes at the end of its current loop
            EXPECT_EQ(z.value, 5.0f);
            // From x and y; z's callback starts a tween instead of counting.
            EXPECT_EQ(completions, 2);
            EXPECT_EQ(delayedCalls, 1);
            EXPECT_TRUE(chained.IsActive());
            EXPECT_EQ(tweens.ActiveCount(), 1);
            // Ended by hand, so that both passes reach the count of 0 below and the captured
            // locals are no longer in use.
            chained.Kill();
        } else {
            EXPECT_LT(x.value, 1.0f);
            EXPECT_LT(z.value, 5.0f);
            EXPECT_EQ(completions, 0);
            EXPECT_EQ(delayedCalls, 0);
        }
        EXPECT_EQ(tweens.ActiveCount(), 0);
        // 200 frames are 4 s, past the 3 s of the delayed call, so a call left behind would have
        // fired by now.
        Step(200);
        EXPECT_EQ(delayedCalls, complete ? 1 : 0);
    }
}

TEST_F(TweenManagerTest, TwoTweensOnOneTargetBothRun)
{
    Vector3 scale{1.0f, 1.0f, 1.0f};
    // Both tweens share the key &scale. A key groups tweens for lookup; a second one does not
    // replace the first.
    Tweens::To<float>([&] { return scale.x; }, [&](float v) { scale.x = v; }, 0.0f, 0.3f, &scale);
    Tweens::To<float>([&] { return scale.y; }, [&](float v) { scale.y = v; }, 2.0f, 0.5f, &scale);
    Step(15);
    EXPECT_EQ(scale.x, 0.0f);
    EXPECT_TRUE(tweens.IsTweening(&scale));
    Step(10);
    EXPECT_EQ(scale.y, 2.0f);
    EXPECT_FALSE(tweens.IsTweening(&scale));
}

TEST_F(TweenManagerTest, ATweenCreatedDuringUpdateStartsOnTheNextUpdate)
{
    FloatTarget first{0.0f};
    FloatTarget second{0.0f};
    first.To(1.0f, 0.1f).OnComplete([&] { second.To(1.0f, 0.1f).SetEase(Ease::Linear); });
    // The first tween completes on frame 5 and creates the second inside that same update, which
    // must not step it yet.
    Step(5);
    EXPECT_EQ(first.value, 1.0f);
    EXPECT_EQ(second.writes, 0);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // The first step covers 0.02 s of 0.1 s, a fifth of the way. Had the creating update counted,
    // this would be 0.4.
    Step(1);
    EXPECT_NEAR(second.value, 0.2f, 1e-5f);
}

TEST_F(TweenManagerTest, ADeadLinkEndsTheTweenSilentlyAndReleasesItsAwaiters)
{
    auto owner = std::make_shared<LifeState>();
    FloatTarget target{0.0f};
    int callbacks = 0;
    Tween tween = target.To(1.0f, 0.5f, &target, owner)
                      .OnUpdate([&] { ++callbacks; })
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
    Completion done = tween.AwaitCompletion();
    Step(10);
    const int writes = target.writes;
    // OnUpdate has been counting until now; from here on the expected number of callbacks is 0,
    // OnKill included.
    callbacks = 0;
    owner->alive = false;
    // The tween stops being visible as soon as its owner is dead, before the manager's next
    // update. The awaiters are checked after that update.
    EXPECT_FALSE(tweens.IsTweening(&target));
    EXPECT_FALSE(tween.IsActive());
    Step(1);
    EXPECT_TRUE(done.IsSet());
    tween.Complete(); // too late: nothing to complete
    Step(30);
    EXPECT_EQ(target.writes, writes);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, APausedTweenHoldsItsPlaceAndPlayGoesOn)
{
    FloatTarget target{0.0f};
    Tween tween = target.To(1.0f, 0.4f).SetEase(Ease::Linear);
    Step(5);
    tween.Pause();
    Step(50);
    EXPECT_NEAR(target.value, 0.25f, 1e-5f);
    // The 50 paused frames add nothing to the elapsed time, so the remaining 15 of 20 frames
    // finish the tween.
    EXPECT_NEAR(tween.Elapsed(), 0.1f, 1e-5f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    Step(15);
    EXPECT_EQ(target.value, 1.0f);
}

TEST_F(TweenManagerTest, RelativeAndFromTweensEndOnTheValuesTheyName)
{
    FloatTarget relative{2.0f};
    // With SetRelative the 3 is a distance: 2 + 3 = 5.
    relative.To(3.0f, 0.2f).SetRelative();
    FloatTarget from{5.0f};
    // From swaps the ends: the tween runs from the given 1 back to the 5 the target held.
    from.To(1.0f, 0.2f).From();
    EXPECT_EQ(from.value, 1.0f); // jumps to the "from" value at once
    Step(5);
    EXPECT_GT(from.value, 1.0f);
    EXPECT_LT(from.value, 5.0f);
    Step(5);
    EXPECT_EQ(relative.value, 5.0f);
    EXPECT_EQ(from.value, 5.0f);
}

TEST_F(TweenManagerTest, DelayedCallFiresOnceInItsOwnTimeAndNotAfterKill)
{
    int scaledCalls = 0;
    int realCalls = 0;
    int killedCalls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        0.5f, [&] { ++realCalls; }, true);
    Tween cancelled = Tweens::DelayedCall(0.1f, [&] { ++killedCalls; });
    cancelled.Kill();
    // 25 frames are 0.5 s of real time and none of game time, so just the real-time call is due.
    Step(25, 0.0f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);
    // One frame short of 0.5 s of game time; the paused frames before must not have counted.
    Step(24);
    EXPECT_EQ(scaledCalls, 0);
    Step(1);
    EXPECT_EQ(scaledCalls, 1);
    Step(50);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(killedCalls, 0);
}

TEST_F(TweenManagerTest, AStaleHandleDoesNothingEvenOnceItsSlotIsReused)
{
    FloatTarget old{0.0f};
    Tween stale = old.To(1.0f, 0.1f, &old);
    Step(5);
    ASSERT_FALSE(stale.IsActive());

    FloatTarget fresh{0.0f};
    // The new tween may take the slot the old one left, so a handle has to be told apart by more
    // than its slot.
    Tween current = fresh.To(1.0f, 0.4f, &fresh);
    stale.Kill();
    stale.Pause();
    // Setters on a stale handle can still be chained. If one reached the new tween, it would gain
    // the old key, loop without end or fail on completion; the checks below rule this out.
    stale.SetTarget(&old).SetLoops(-1).OnComplete([] { FAIL() << "a stale handle reached a live tween"; });
    EXPECT_FALSE(stale.IsPlaying());
    EXPECT_EQ(stale.Elapsed(), 0.0f);
    EXPECT_TRUE(stale.AwaitCompletion().IsSet());
    EXPECT_FALSE(tweens.IsTweening(&old));
    EXPECT_TRUE(current.IsPlaying());
    Step(20);
    EXPECT_EQ(fresh.value, 1.0f);

    // A handle that was never given a tween behaves like a stale one.
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_TRUE(empty.AwaitCompletion().IsSet());
}

TEST_F(TweenManagerTest, AHandleThatOutlivesItsManagerIsInert)
{
    // A separate manager, used directly, so it can be destroyed while the fixture's stays current.
    auto own = std::make_unique<TweenManager>();
    FloatTarget target{0.0f};
    Tween tween = own->Create(
        std::make_unique<ValueDriver<float>>([&] { return target.value; }, [&](float v) { target.value = v; }, 1.0f),
        0.5f, &target);
    Completion done = tween.AwaitCompletion();
    own->Update(0.02f, 0.02f);
    // One frame of 0.5 s has run, so the tween is still active here. Destroying the manager must
    // release its awaiter, and the handle must not reach into the manager afterwards.
    own.reset();
    EXPECT_TRUE(done.IsSet());
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    tween.SetEase(Ease::Linear);
    EXPECT_TRUE(tween.AwaitCompletion().IsSet());
}

namespace {

/// A driver too large for a tween's slot, which counts how many of its kind are alive.
class BulkyDriver final : public TweenDriver {
public:
    // Takes the counter by reference: the caller's int must outlive the driver, whose destructor
    // writes to it.
    explicit BulkyDriver(int& alive)
        : alive_(alive)
    {
        ++alive_;
    }
    ~BulkyDriver() override { --alive_; }
    void Capture(bool /*isRelative*/) override { }
    void Apply(float eased, std::int64_t /*loopShift*/) override { padding_[0] = eased; }
    void ApplyEdge(bool /*atEnd*/, std::int64_t /*loopShift*/) override { }
    void From(bool /*isRelative*/) override { }

private:
    int& alive_;
    // 64 floats push the object past the slot size, which the test checks at compile time.
    float padding_[64] = {};
};

} // namespace

// Drivers live in the tweens' reused slots, or on the heap when too large; either way the captures of an ended
// tween are released and a reused slot runs its new driver, not the old one.
TEST_F(TweenManagerTest, AnEndedTweensDriverIsReleasedWhereverItLived)
{
    static_assert(sizeof(BulkyDriver) > DriverSlot::kBytes);
    auto held = std::make_shared<int>(0);
    int bulkyAlive = 0;
    FloatTarget first{0.0f};
    // The getter and the setter each hold a copy of `held`. With the local one that makes three
    // owners, and falling back to one proves that both lambdas were destroyed.
    Tweens::To<float>([held] { return 0.0f; }, [&first, held](float v) { first.value = v; }, 1.0f, 0.1f);
    // The arguments are duration, key and link, then those for the driver's constructor.
    tweens.Emplace<BulkyDriver>(0.1f, nullptr, {}, bulkyAlive);
    EXPECT_EQ(held.use_count(), 3);
    EXPECT_EQ(bulkyAlive, 1);
    Step(FramesFor(0.1) + 1);
    EXPECT_EQ(first.value, 1.0f);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(bulkyAlive, 0);

    // The freed slots are taken again, by a tween of another type and another target.
    FloatTarget second{5.0f};
    second.To(7.0f, 0.1f);
    Vector3 third{};
    Tweens::To<Vector3>(
        [&third] { return third; }, [&third](Vector3 v) { third = v; }, Vector3{2.0f, 3.0f, 4.0f}, 0.1f);
    Step(FramesFor(0.1));
    EXPECT_EQ(second.value, 7.0f);
    EXPECT_EQ(third, (Vector3{2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(first.value, 1.0f);

    // Tweens still running when their manager goes release their drivers with it.
    auto own = std::make_unique<TweenManager>();
    // This manager is not updated, so both drivers are still alive when it is destroyed.
    own->Emplace<BulkyDriver>(5.0f, nullptr, {}, bulkyAlive);
    own->Emplace<ValueDriver<float>>(
        5.0f, nullptr, {}, [held] { return 0.0f; }, [held](float) {}, 1.0f);
    EXPECT_EQ(bulkyAlive, 1);
    EXPECT_EQ(held.use_count(), 3);
    own.reset();
    EXPECT_EQ(bulkyAlive, 0);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenManagerTest, CallbacksMayEndTweensIncludingTheirOwn)
{
    FloatTarget self{0.0f};
    FloatTarget other{0.0f};
    FloatTarget late{0.0f};
    Tween otherTween = other.To(1.0f, 0.5f);
    // Declared ahead of its assignment so the callback can capture it by reference. The callback
    // first runs in Step, by which time the handle is set.
    Tween selfTween;
    int frames = 0;
    selfTween = self.To(1.0f, 0.5f).OnUpdate([&] {
        // On its third run the callback completes another tween, kills the one it belongs to and
        // creates a new one, all while the manager is in the middle of its update.
        if (++frames == 3) {
            otherTween.Kill(true);
            selfTween.Kill();
            late.To(1.0f, 0.1f);
        }
    });
    Step(3);
    EXPECT_FALSE(selfTween.IsActive());
    EXPECT_EQ(other.value, 1.0f);
    const float held = self.value;
    Step(10);
    EXPECT_EQ(self.value, held);
    // OnUpdate does not run again after the tween has killed itself.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(late.value, 1.0f);
}

TEST_F(TweenManagerTest, AThrowingCallbackEndsOnlyThatCallback)
{
    LogCapture log;
    FloatTarget target{0.0f};
    int updates = 0;
    int kills = 0;
    target.To(1.0f, 0.2f)
        .OnUpdate([&] {
            if (++updates == 2) {
                // A standard exception and, further down, a Fault: both are caught and logged with
                // the same prefix.
                throw std::runtime_error("label gone");
            }
        })
        .OnComplete([] { throw Fault("no window"); })
        .OnKill([&] { ++kills; });
    // Created after the faulting tween, to show that the rest of the update still runs.
    FloatTarget neighbour{0.0f};
    neighbour.To(1.0f, 0.2f);
    Step(10);
    EXPECT_EQ(log.Count("Fault in tween callback: label gone"), 1);
    EXPECT_EQ(log.Count("Fault in tween callback: no window"), 1);
    EXPECT_EQ(updates, 10); // the tween went on after its faulting step
    EXPECT_EQ(target.value, 1.0f);
    EXPECT_EQ(kills, 1); // OnKill still runs after OnComplete faulted
    EXPECT_EQ(neighbour.value, 1.0f);
}

TEST_F(TweenManagerTest, AFaultingTargetEndsItsTweenOnceAndReleasesItsAwaiters)
{
    LogCapture log;
    int writes = 0;
    Tween tween = Tweens::To<float>([] { return 0.0f; },
        [&](float) {
            ++writes;
            // The fault comes from writing the target, not from a callback. Here the tween itself
            // ends, so ten frames give one write and one log line instead of ten.
            throw Fault("target destroyed");
        },
        1.0f, 0.5f);
    Completion done = tween.AwaitCompletion();
    Step(10);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(log.Count("Fault in tween target: target destroyed"), 1);
    EXPECT_TRUE(done.IsSet());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}
