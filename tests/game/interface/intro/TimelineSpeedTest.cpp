/*
 * Checks that clips on a speed track change how fast a timeline runs while they play, and that
 * speed 1 returns around them. One test hands clips and weights straight to the mixer and compares
 * the blended number; the others build a scene, play it and step frames. There the mixed speed
 * goes into the controller's speed field, and the controller passes it on to the director one
 * frame later. Build has to run before a test touches director or controller, because the scene's
 * builder fills those pointers.
 */
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/interface/intro/TimelineSpeedController.h"
#include "game/interface/intro/TimelineSpeedMixerBehaviour.h"
#include "game/interface/intro/TimelineSpeedTrack.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// NaN compares false against every number, so a check written as speed <= 0 would let it through,
// while infinity passes speed > 0. That is why both get cases of their own beside 0 and the
// negative speeds.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A director playing one timeline whose speed track is bound to a controller on the director's own object.
class TimelineSpeedTest : public ::testing::Test {
protected:
    /// Builds the scene around `timeline`; `withController` false leaves the speed track's binding without one.
    void Build(std::shared_ptr<engine::TimelineAsset> timeline, bool withController = true)
    {
        // Each build is a scene of its own: the harness keeps the first builder registered under a name.
        h.LoadScene("Speed" + std::to_string(++builds), [this, timeline, withController](engine::Scene&) {
            // The builder stores raw pointers to objects of the scene it fills, so a second Build
            // in the same test points director at the new scene. With withController false the
            // controller field is not assigned and stays null on a first build.
            engine::GameObject& object = engine::GameObject::Create("Director");
            director = &object.AddComponent<engine::PlayableDirector>();
            if (withController) {
                controller = &object.AddComponent<TimelineSpeedController>();
                controller->director = director;
            }
            director->SetTimeline(timeline);
            // The key has to equal the name given to TimelineSpeedTrack::Create, which is why the
            // tests call their track "Speed". What is bound is the object, not the controller on
            // it.
            director->SetBinding("Speed", &object);
        });
        h.Step();
    }

    /// Real seconds from Play until the director stops by itself.
    double PlayToTheEnd()
    {
        const double start = engine::Time::time();
        director->Play();
        // The 30.0 bounds the wait, so a timeline that hangs becomes a failed check. The check is
        // not fatal, and the elapsed time is returned even then.
        EXPECT_TRUE(h.RunUntil([&] { return !director->isSetUp(); }, 30.0));
        return engine::Time::time() - start;
    }

    support::EngineHarness h;
    int builds = 0;
    engine::PlayableDirector* director = nullptr;
    TimelineSpeedController* controller = nullptr;
};

// A clip holding `speed`, for handing straight to the mixer.
engine::TimelineClip SpeedClip(float speed)
{
    engine::TimelineClip clip;
    TimelineSpeedClip asset;
    asset.template_.timeSpeed = speed;
    clip.asset = asset;
    return clip;
}

} // namespace

TEST(TimelineSpeedMixer, MixesTheWeightedSpeedsWithTheDefaultForTheWeightLeft)
{
    // A mixer input holds the address of its clip, so the clips are named locals that outlive the
    // table; the address of a temporary would dangle.
    const engine::TimelineClip half = SpeedClip(0.5f);
    const engine::TimelineClip twice = SpeedClip(2.0f);
    const engine::TimelineClip quarter = SpeedClip(0.25f);
    const engine::TimelineClip notANumber = SpeedClip(kNaN);
    const engine::TimelineClip zero = SpeedClip(0.0f);
    const engine::TimelineClip negative = SpeedClip(-1.0f);
    const engine::TimelineClip infinite = SpeedClip(kInf);
    engine::TimelineClip plain; // no speed asset: plays at the behaviour's default
    struct Case {
        const char* name;
        std::vector<engine::MixerInput> inputs;
        float expected;
    };
    // The expected value is the sum of speed times weight, plus 1 for the weight left over.
    // Crossing clips give 0.5 * 0.5 + 2 * 0.5 = 1.25, and the quarter clip at half weight gives
    // 0.25 * 0.5 + 1 * 0.5 = 0.625. A bad speed turns into 1 before it is weighted: infinity
    // beside the half clip gives 1 * 0.5 + 0.5 * 0.5 = 0.75.
    const Case cases[] = {
        {"one clip at full weight", {{&half, 1.0f, 0.0}}, 0.5f},
        {"two clips crossing", {{&half, 0.5f, 0.0}, {&twice, 0.5f, 0.0}}, 1.25f},
        {"half way into a blend", {{&quarter, 0.5f, 0.0}}, 0.625f},
        {"no inputs", {}, 1.0f},
        {"only clips of weight 0", {{&half, 0.0f, 0.0}, {&twice, 0.0f, 0.0}}, 1.0f},
        {"a clip without a speed asset", {{&plain, 1.0f, 0.0}}, 1.0f},
        {"NaN plays as 1", {{&notANumber, 1.0f, 0.0}}, 1.0f},
        {"0 plays as 1", {{&zero, 1.0f, 0.0}}, 1.0f},
        {"a negative speed plays as 1", {{&negative, 1.0f, 0.0}}, 1.0f},
        {"infinity plays as 1", {{&infinite, 0.5f, 0.0}, {&half, 0.5f, 0.0}}, 0.75f},
    };
    TimelineSpeedMixerBehaviour mixer;
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(mixer.Mix(c.inputs), c.expected) << c.name;
    }
}

TEST_F(TimelineSpeedTest, AHalfSpeedClipPlaysTheTimelineAtHalfSpeedAndBackToOneBeforeAndAfter)
{
    auto timeline = std::make_shared<engine::TimelineAsset>("Slow");
    timeline->fixedDuration = 4.0;
    // The numbers are start, length and speed, so the clip covers 1 s to 3 s of the timeline. The
    // times 0.5, 1.5 and 3.5 used below lie before, inside and after it.
    TimelineSpeedTrack::AddClip(TimelineSpeedTrack::Create(*timeline, "Speed"), 1.0, 2.0, 0.5f);
    Build(timeline);

    director->Play();
    h.RunUntil([&] { return director->time() >= 0.5; });
    EXPECT_FLOAT_EQ(director->speed(), 1.0f) << "before the clip";
    h.RunUntil([&] { return director->time() >= 1.5; });
    h.Step(); // the controller applies what the mixer wrote in the frame before
    EXPECT_FLOAT_EQ(controller->speed, 0.5f);
    EXPECT_FLOAT_EQ(director->speed(), 0.5f) << "inside the clip";
    h.RunUntil([&] { return director->time() >= 3.5; });
    h.Step();
    EXPECT_FLOAT_EQ(director->speed(), 1.0f) << "after the clip";
    h.RunUntil([&] { return !director->isSetUp(); });
    EXPECT_FLOAT_EQ(controller->speed, 1.0f) << "a stopped timeline leaves the default speed";
}

TEST_F(TimelineSpeedTest, AHalfSpeedClipLastsTwiceAsLongInRealTime)
{
    auto plain = std::make_shared<engine::TimelineAsset>("Plain");
    plain->fixedDuration = 4.0;
    // The track holds no clip, so its mixer gets no inputs and gives 1. This run is the baseline
    // for the slowed one.
    TimelineSpeedTrack::Create(*plain, "Speed");
    Build(plain);
    const double unchanged = PlayToTheEnd();
    EXPECT_NEAR(unchanged, 4.0, 0.05);

    auto slow = std::make_shared<engine::TimelineAsset>("Slow");
    slow->fixedDuration = 4.0;
    TimelineSpeedTrack::AddClip(TimelineSpeedTrack::Create(*slow, "Speed"), 1.0, 2.0, 0.5f);
    Build(slow);
    // 1 s at speed 1, the clip's 2 s at half speed, 1 s at speed 1; a frame of lag at each edge of the clip.
    EXPECT_NEAR(PlayToTheEnd(), 6.0, 0.05);
}

TEST_F(TimelineSpeedTest, AStopInsideTheClipPutsTheDefaultSpeedBackAndANewPlayStartsAtOneThenTakesTheClip)
{
    auto timeline = std::make_shared<engine::TimelineAsset>("Slow");
    timeline->fixedDuration = 4.0;
    // The clip covers the whole timeline, so a speed of 1 seen below comes from stopping or
    // starting and not from a stretch without a clip.
    TimelineSpeedTrack::AddClip(TimelineSpeedTrack::Create(*timeline, "Speed"), 0.0, 4.0, 0.5f);
    Build(timeline);
    director->Play();
    h.Step(5);
    // Fatal on purpose of the checks below: had the clip not taken hold, the speed would be 1
    // already and they would prove nothing.
    ASSERT_FLOAT_EQ(director->speed(), 0.5f);
    director->Stop();
    // No frame runs between Stop and this check, so the default has to be written during Stop
    // itself. The same holds for Play and the check after it.
    EXPECT_FLOAT_EQ(controller->speed, 1.0f);
    director->Play();
    EXPECT_FLOAT_EQ(director->speed(), 1.0f) << "the start-of-playback handler applies the default speed";
    h.Step(2);
    EXPECT_FLOAT_EQ(director->speed(), 0.5f) << "the clip's speed from the first frames of the new play";
}

TEST_F(TimelineSpeedTest, SetSpeedLeavesADirectorThatIsNotPlayingAndAMissingOneAlone)
{
    auto timeline = std::make_shared<engine::TimelineAsset>("Slow");
    timeline->fixedDuration = 2.0;
    TimelineSpeedTrack::Create(*timeline, "Speed");
    Build(timeline);
    controller->speed = 0.25f;
    controller->SetSpeed(director);
    EXPECT_FLOAT_EQ(director->speed(), 1.0f) << "stopped: not set up for playing";
    // A null director has to be accepted without a crash; there is no value to compare.
    controller->SetSpeed(nullptr);
    director->Play();
    director->Pause();
    // Assigned again so that the check does not depend on what Play left in the field.
    controller->speed = 0.25f;
    controller->SetSpeed(director);
    EXPECT_FLOAT_EQ(director->speed(), 0.25f) << "paused is still set up for playing";
}

TEST_F(TimelineSpeedTest, ASpeedThatIsNotAPositiveNumberIsLoggedAtLoadAndPlaysAsOne)
{
    for (const float bad : {kNaN, 0.0f, -2.0f, kInf}) {
        auto timeline = std::make_shared<engine::TimelineAsset>("Bad");
        timeline->fixedDuration = 2.0;
        // The log keeps gathering over the loop, so the count is compared with the one taken just
        // before the clip is added. The warning is due from AddClip itself, before a scene is
        // built.
        const int warningsBefore = h.log().Count("not a number above 0");
        TimelineSpeedTrack::AddClip(TimelineSpeedTrack::Create(*timeline, "Speed"), 0.5, 1.0, bad);
        EXPECT_EQ(h.log().Count("not a number above 0"), warningsBefore + 1) << bad;
        Build(timeline);
        // Taken as it stands, a speed of 0 would hold the timeline still and run the wait into its
        // bound. With 1 in its place the 2 s timeline lasts 2 s.
        EXPECT_NEAR(PlayToTheEnd(), 2.0, 0.05) << "the story still reaches its end with speed " << bad;
    }
}

TEST_F(TimelineSpeedTest, ABindingWithoutAControllerIsLeftAloneAndTheTimelinePlaysOn)
{
    auto timeline = std::make_shared<engine::TimelineAsset>("Unbound");
    timeline->fixedDuration = 2.0;
    TimelineSpeedTrack::AddClip(TimelineSpeedTrack::Create(*timeline, "Speed"), 0.0, 2.0, 0.5f);
    Build(timeline, false);
    // Half speed over the whole timeline would have taken 4 s, so 2 s shows that the clip did not
    // reach the director.
    EXPECT_NEAR(PlayToTheEnd(), 2.0, 0.05);
    EXPECT_EQ(h.log().Count("Fault"), 0);
}

TEST_F(TimelineSpeedTest, BindingTheDirectorAgainWhilePlayingKeepsTheSpeedTrackMixing)
{
    auto timeline = std::make_shared<engine::TimelineAsset>("Slow");
    timeline->fixedDuration = 4.0;
    TimelineSpeedTrack::AddClip(TimelineSpeedTrack::Create(*timeline, "Speed"), 1.0, 2.0, 0.5f);
    Build(timeline);
    director->Play();
    h.Step(5);
    // Bound again after five frames of playing; the half speed read at 1.5 s then has to come
    // through the renewed binding.
    EXPECT_TRUE(director->Bind().empty());
    h.RunUntil([&] { return director->time() >= 1.5; });
    h.Step();
    EXPECT_FLOAT_EQ(director->speed(), 0.5f);
}
