/*
 * Steps tween sequences by hand in 0.02 s frames and checks the order in which their items run,
 * what they write and when they end. Most tests share one 0.5 s timeline whose callbacks record a
 * name and a frame number, so a whole run can be compared as a list of strings. The others build
 * small sequences of their own for loops, nesting and dead links. The fixture's manager drives
 * everything, so values change when frames are stepped or a sequence is completed.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using tweentest::FloatTarget;
using tweentest::TweenFixture;

namespace {

// A timeline of 0.5 s with every kind of item:
//   a 0.0-0.2, b 0.0-0.1 (joined), d 0.05-0.15 (inserted), interval 0.2-0.3, callback at 0.3, c 0.3-0.5.
class SequenceTest : public TweenFixture {
protected:
    Sequence Build()
    {
        // The name is copied into the callback because `what` is gone once note returns. The frame
        // is read through `this` when the callback runs, so the stamp tells when the event
        // happened, not when the timeline was built.
        auto note = [this](const std::string& what) {
            return [this, what] { events.push_back(what + "@" + std::to_string(frame)); };
        };
        // The appended items set the length: 0.2 + 0.1 + 0.2 = 0.5 s. The joined b starts together
        // with a, and the inserted d ends at 0.15 s, so neither makes it longer. Insert comes last
        // here yet plays early, since its place is the time it is given.
        sequence = Tweens::Sequence()
                       .Append(a.To(1.0f, 0.2f).SetEase(Ease::Linear).OnComplete(note("a")))
                       .Join(b.To(1.0f, 0.1f).OnComplete(note("b")))
                       .AppendInterval(0.1f)
                       .AppendCallback(note("callback"))
                       .Append(c.To(1.0f, 0.2f).SetEase(Ease::Linear).OnComplete(note("c")))
                       .Insert(0.05f, d.To(1.0f, 0.1f).OnComplete(note("d")))
                       .OnComplete(note("sequence"))
                       .OnKill([this] { ++kills; });
        return sequence;
    }

    void Frames(int count)
    {
        // The counter goes up before the step, so callbacks fired by the first step are stamped 1.
        for (int i = 0; i < count; ++i) {
            ++frame;
            Step();
        }
    }

    FloatTarget a, b, c, d;
    Sequence sequence;
    std::vector<std::string> events;
    int frame = 0;
    int kills = 0;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(SequenceTest, PlaysAppendJoinInsertIntervalAndCallbackInTimelineOrder)
{
    Build();
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    // Two frames reach 0.04 s, short of d's start; the third reaches 0.06 s and writes it.
    Frames(2);
    EXPECT_EQ(d.writes, 0); // inserted at 0.05 s
    Frames(1);
    EXPECT_GT(d.writes, 0);
    Frames(11);
    // The tween after the interval is driven by the sequence only: untouched until 0.3 s.
    EXPECT_EQ(c.writes, 0);
    EXPECT_EQ(a.value, 1.0f);
    // Frame 20 is 0.40 s, halfway through c's 0.3-0.5 s.
    Frames(6);
    EXPECT_NEAR(c.value, 0.5f, 1e-5f);
    Frames(5);
    // d is due at 0.15 s, which is 7.5 frames, so it ends on frame 8. On frame 25 c completes
    // before the sequence that holds it.
    EXPECT_EQ(events, (Events{"b@5", "d@8", "a@10", "callback@15", "c@25", "sequence@25"}));
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(d.value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(kills, 1);
}

TEST_F(SequenceTest, OneLongStepStillFiresTheCallbackAfterTheTweensBeforeIt)
{
    Build();
    // Update is called directly below, past Frames, so the stamp has to be set by hand.
    frame = 1;
    tweens.Update(2.0f, 2.0f);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[3], "callback@1");
    EXPECT_EQ(events[4], "c@1");
    EXPECT_EQ(events[5], "sequence@1");
}

TEST_F(SequenceTest, AKilledSequenceStopsWhereItIsAndNeverReachesTheRest)
{
    Build();
    FloatTarget bystander{0.0f};
    Tween outside = bystander.To(2.0f, 1.0f); // not in the sequence: keeps its own life
    // Frame 12 is 0.24 s, inside the interval: a, b and d are done, the callback and c still to
    // come.
    Frames(12);
    sequence.Kill();
    Frames(30);
    EXPECT_EQ(events, (Events{"b@5", "d@8", "a@10"}));
    EXPECT_EQ(c.writes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(sequence.AwaitCompletion().IsSet());
    // The one left is `outside`: 42 frames are 0.84 s of its 1 s.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    EXPECT_TRUE(outside.IsActive());
}

TEST_F(SequenceTest, CompletingASequenceMidwayPlaysTheRestAtOnce)
{
    Build();
    Frames(12);
    sequence.Complete();
    // The remaining items run inside Complete, without another step, so they carry the stamp of
    // frame 12.
    EXPECT_EQ(events, (Events{"b@5", "d@8", "a@10", "callback@12", "c@12", "sequence@12"}));
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, KeysFindTheSequenceNotTheTweensInsideIt)
{
    Build();
    sequence.SetTarget(&sequence);
    Frames(3);
    EXPECT_TRUE(tweens.IsTweening(&sequence));
    EXPECT_EQ(tweens.Kill(&a), 0);
    EXPECT_EQ(tweens.Kill(&sequence), 1);
    EXPECT_FALSE(tweens.IsTweening(&sequence));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsRewindTheTweensAndYoyoPlaysThemBack)
{
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        SCOPED_TRACE(testing::Message() << "loop type " << static_cast<int>(type));
        FloatTarget x{0.0f};
        int calls = 0;
        Sequence looped = Tweens::Sequence()
                              .Append(x.To(1.0f, 0.2f).SetEase(Ease::Linear))
                              .AppendCallback([&] { ++calls; })
                              .SetLoops(2, type);
        Step(5);
        EXPECT_NEAR(x.value, 0.5f, 1e-5f);
        Step(5);
        // Frame 10 is the loop boundary. Restart already shows the next loop's start, while the
        // yoyo stands at its turning point.
        EXPECT_EQ(x.value, type == LoopType::Restart ? 0.0f : 1.0f);
        EXPECT_EQ(calls, 1);
        Step(5);
        EXPECT_NEAR(x.value, 0.5f, 1e-5f);
        Step(5);
        EXPECT_FALSE(looped.IsActive());
        EXPECT_EQ(x.value, type == LoopType::Restart ? 1.0f : 0.0f);
        // Restart passes the callback at the end of each loop; the yoyo turns on it and never passes it again.
        EXPECT_EQ(calls, type == LoopType::Restart ? 2 : 1);
    }
}

TEST_F(SequenceTest, TweensInsideASequenceRefuseTheirOwnControlAndLateAdditionsAreRefused)
{
    LogCapture log;
    Build();
    Tween inside = a.To(5.0f, 0.1f);
    Sequence small = Tweens::Sequence().Append(inside);
    Frames(1);
    // Both calls are refused with a log line, because the tween now belongs to `small`.
    inside.Kill();
    inside.Pause();
    EXPECT_TRUE(inside.IsActive());
    EXPECT_EQ(log.Count("ends with its sequence"), 1);
    EXPECT_EQ(log.Count("pauses with its sequence"), 1);

    FloatTarget late{0.0f};
    Tween lateTween = late.To(1.0f, 0.1f);
    small.Append(lateTween);
    EXPECT_EQ(log.Count("once it has started"), 1);
    Sequence other = Tweens::Sequence();
    // Two refusals: `inside` is already held by `small`, and a sequence cannot be appended to
    // itself.
    other.Append(inside).Append(other);
    EXPECT_EQ(log.Count("one sequence only"), 1);
    EXPECT_EQ(log.Count("cannot hold itself"), 1);
    other.Kill();
    Frames(10);
    EXPECT_EQ(late.value, 1.0f); // refused, so it ran on its own
    EXPECT_FALSE(small.IsActive());
}

TEST_F(SequenceTest, ATweenWhoseLinkDiesLeavesTheRestOfTheSequencePlaying)
{
    auto owner = std::make_shared<LifeState>();
    FloatTarget x{0.0f};
    FloatTarget y{0.0f};
    Tween doomed = x.To(1.0f, 0.4f, &x, owner);
    Completion doomedDone = doomed.AwaitCompletion();
    int completions = 0;
    Sequence both = Tweens::Sequence().Append(doomed).Join(y.To(1.0f, 0.4f)).OnComplete([&] { ++completions; });
    Step(5);
    owner->alive = false;
    // Counted after the owner died, so a single later write would show up in the comparison below.
    const int writes = x.writes;
    Step(1);
    EXPECT_TRUE(doomedDone.IsSet());
    Step(20);
    EXPECT_EQ(x.writes, writes);
    EXPECT_EQ(y.value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(both.IsActive());
}

TEST_F(SequenceTest, ANestedSequenceInRealTimePlaysInItsPlaceWhileTheGameIsPaused)
{
    FloatTarget x{0.0f};
    FloatTarget y{0.0f};
    int innerCalls = 0;
    Sequence inner = Tweens::Sequence().Append(x.To(1.0f, 0.1f)).AppendCallback([&] { ++innerCalls; });
    Sequence outer = Tweens::Sequence().AppendInterval(0.1f).Append(inner).Append(y.To(1.0f, 0.1f)).SetUpdate(true);
    // Three parts of 0.1 s; the callback at the end of the inner sequence adds no length.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
    EXPECT_TRUE(inner.IsPlaying()); // it plays with the outer sequence
    // A time scale of 0 stops scaled time. SetUpdate(true) on the outer sequence is enough to move
    // the inner one in real time too.
    Step(5, 0.0f);
    EXPECT_EQ(x.value, 0.0f);
    Step(5, 0.0f);
    EXPECT_EQ(x.value, 1.0f);
    EXPECT_EQ(innerCalls, 1);
    EXPECT_EQ(y.value, 0.0f);
    Step(5, 0.0f);
    EXPECT_EQ(y.value, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}
