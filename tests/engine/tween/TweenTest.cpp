#include "engine/core/Time.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace engine;
using tweentest::FloatTarget;
using tweentest::TweenFixture;

namespace {

// Routines awaiting tweens, with the frame order of the game: routines resume (step 5), then tweens advance (step 6).
class TweenAwaitTest : public TweenFixture {
public:
    TweenAwaitTest()
    {
        Clock::SetCurrent(&clock);
        Scheduler::SetCurrent(&scheduler);
    }
    ~TweenAwaitTest() override
    {
        routines.StopAll();
        Scheduler::SetCurrent(nullptr);
        Clock::SetCurrent(nullptr);
    }

protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++frame;
            clock.BeginFrame(tweentest::kFrame);
            scheduler.Tick();
            tweens.Update(clock.deltaTime, clock.unscaledDeltaTime);
        }
    }

    /// Starts a routine that awaits `tween` and notes the frame it resumed in.
    void AwaitIn(Tween tween) { routines.Start(Awaiting(std::move(tween)), {}); }

    Routine Awaiting(Tween tween)
    {
        co_await tween.AwaitCompletion();
        resumedAt = frame;
    }

    Clock clock;
    Scheduler scheduler;
    RoutineSet routines;
    int frame = 0;
    int resumedAt = -1;
};

} // namespace

TEST_F(TweenAwaitTest, AnAwaiterResumesOnTheFrameAfterTheTweenCompletes)
{
    FloatTarget target{0.0f};
    AwaitIn(target.To(1.0f, 0.1f));
    Frames(5);
    EXPECT_EQ(target.value, 1.0f);
    EXPECT_EQ(resumedAt, -1);
    Frames(1);
    EXPECT_EQ(resumedAt, 6);
}

TEST_F(TweenAwaitTest, AnAwaiterResumesAfterAKillSoNothingWaitsForEver)
{
    FloatTarget target{0.0f};
    Tween endless = target.To(1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo);
    AwaitIn(endless);
    Frames(30);
    EXPECT_EQ(resumedAt, -1);
    endless.Kill();
    Frames(1);
    EXPECT_EQ(resumedAt, 31);
}

TEST_F(TweenAwaitTest, AnAwaiterResumesWhenTheTargetDiesAndAtOnceForAnEndedTween)
{
    auto owner = std::make_shared<LifeState>();
    FloatTarget target{0.0f};
    Tween linked = target.To(1.0f, 1.0f, &target, owner);
    AwaitIn(linked);
    Frames(3);
    owner->alive = false;
    Frames(2); // killed in the first Update, resumed at the next Tick
    EXPECT_EQ(resumedAt, 5);

    resumedAt = -1;
    AwaitIn(linked); // a stale handle: nothing to wait for
    EXPECT_EQ(resumedAt, 5);
}

TEST_F(TweenAwaitTest, WaitingUntilNoTweenRemainsOnAViewOutlastsTheAwaitedTween)
{
    // The window pattern: await the scale tween, then wait until nothing at all tweens the view.
    FloatTarget view{1.0f};
    view.To(0.5f, 0.3f, &view); // something else still moving the view
    int settledAt = -1;
    auto close = [&]() -> Routine {
        co_await view.To(0.0f, 0.1f, &view).SetEase(Ease::OutBounce).AwaitCompletion();
        resumedAt = frame;
        co_await WaitUntil([&] { return !tweens.IsTweening(&view); });
        settledAt = frame;
    };
    routines.Start(close(), {});
    Frames(20);
    EXPECT_EQ(resumedAt, 6);
    EXPECT_EQ(settledAt, 16);
}
