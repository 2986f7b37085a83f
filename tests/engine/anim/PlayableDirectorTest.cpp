/*
 * Drives timelines through a PlayableDirector and checks what reaches mixers, signal receivers and
 * bound objects. The shared fixture starts an engine, then puts a director on one object and a
 * call recorder on another. A director test builds a TimelineAsset, hands it over, binds tracks by
 * name where they need a target, and then steps frames of 0.02 s or jumps with SetTime. Results
 * come back through the mix log, the recorder's call strings, or the state of the director and the
 * objects. The last test runs without an engine and validates a broken asset directly.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineHarness.h"

#include "AnimFixture.h"
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace engine;
using animtest::CallRecorder;

namespace {

// Keeps every frame's weights and tells when the director stopped.
struct MixLog {
    // One entry for each ProcessFrame call, holding one weight per input, so an index here matches
    // the order in which the test added its clips.
    std::vector<std::vector<float>> frames;
    // Grows in step with frames: entry i names the object that frame i was processed for.
    std::vector<std::string> bindings;
    int stops = 0;
};

// Writes into a log owned by the fixture, because the director owns the mixer and the test has no
// pointer to it. Stops are counted in the same log, so an event handler can read how many mixers
// had been told by then.
class RecordingMixer : public TrackMixer {
public:
    explicit RecordingMixer(MixLog& mixLog)
        : log_(mixLog)
    {
    }
    void ProcessFrame(GameObject* binding, std::span<const MixerInput> inputs) override
    {
        std::vector<float> weights;
        for (const MixerInput& input : inputs) {
            weights.push_back(input.weight);
        }
        // The span doesn't own its inputs, so the weights are copied out to stay readable after
        // the call.
        log_.frames.push_back(weights);
        log_.bindings.push_back(binding != nullptr ? binding->name : "(none)");
    }
    void OnTimelineStop(GameObject*) override { ++log_.stops; }

private:
    MixLog& log_;
};

// A mixer that sets the director's speed from its clips' speeds and weights, as a speed track does.
class SpeedMixer : public TrackMixer {
public:
    explicit SpeedMixer(PlayableDirector& director)
        : director_(director)
    {
    }
    void ProcessFrame(GameObject*, std::span<const MixerInput> inputs) override
    {
        float sum = 0.0f;
        float weights = 0.0f;
        for (const MixerInput& input : inputs) {
            // any_cast matches the exact type and throws on a mismatch, even for a clip whose
            // weight is 0. That is why the clips' speeds are given as float literals.
            sum += input.weight * std::any_cast<float>(input.clip->asset);
            weights += input.weight;
        }
        // Weight not covered by clips counts as normal speed: a clip of speed 0.5 at weight 0.5
        // gives 0.25 + 0.5 = 0.75. With no weight at all the speed is plainly 1.
        director_.SetSpeed(weights > 0.0f ? sum + (1.0f - weights) : 1.0f);
    }
    // Without this reset the speed of the last processed frame would remain on the director after
    // the stop.
    void OnTimelineStop(GameObject*) override { director_.SetSpeed(1.0f); }

private:
    PlayableDirector& director_;
};

class PlayableDirectorTest : public ::testing::Test {
protected:
    PlayableDirectorTest()
        : stage(GameObject::Create("Stage"))
        , target(GameObject::Create("Target"))
    {
        director = &stage.AddComponent<PlayableDirector>();
        recorder = &target.AddComponent<CallRecorder>();
    }

    // Relies on SetTime processing the mixers before it returns, so the last logged frame belongs
    // to t. A RecordingMixer track must be in use, since back() on an empty log is undefined.
    std::vector<float> WeightsAt(double t)
    {
        director->SetTime(t);
        return mix.frames.back();
    }

    // Members are initialized in declaration order, so the engine is up before the two objects are
    // created, although the constructor's list doesn't mention it.
    support::EngineHarness h;
    GameObject& stage;
    GameObject& target;
    PlayableDirector* director = nullptr;
    CallRecorder* recorder = nullptr;
    MixLog mix;
};

} // namespace

TEST_F(PlayableDirectorTest, ACustomMixerGetsEachClipsWeightAtTheBlendEdgesAndWhileHeld)
{
    auto timeline = std::make_shared<TimelineAsset>("Story");
    // The clips end at 6 s; the longer fixed duration leaves 4 s in which the second clip can be
    // seen held after its end.
    timeline->fixedDuration = 10.0;
    TimelineTrack& track
        = timeline->CustomTrack("Mix", [this](const TimelineTrack&) { return std::make_unique<RecordingMixer>(mix); });
    track.Clip(1.0, 2.0).BlendIn(0.5).BlendOut(0.5);
    track.Clip(5.0, 1.0).Extrapolate(ClipExtrapolation::Hold, ClipExtrapolation::Hold);
    director->SetTimeline(timeline);
    director->SetBinding("Mix", &target);
    director->Play();
    // No frame has been stepped yet, so this also shows that Play processes a frame itself.
    ASSERT_EQ(mix.bindings.back(), "Target");

    struct Row {
        double t;
        float first;
        float second;
    };
    // The first clip spans 1 to 3 s with blends of 0.5 s, so 1.25 gives 0.25 / 0.5 = 0.5 on the
    // way in and 2.75 gives the same on the way out. At 1.0 the blend has just begun and the
    // weight is still 0.
    const Row rows[] = {
        {0.0, 0.0f, 0.0f}, {0.9, 0.0f, 0.0f}, {1.0, 0.0f, 0.0f}, {1.25, 0.5f, 0.0f}, {1.5, 1.0f, 0.0f},
        {2.0, 1.0f, 0.0f}, {2.5, 1.0f, 0.0f}, {2.75, 0.5f, 0.0f},
        {3.0, 0.0f, 1.0f}, // the second clip is held before its start, back to the first clip's end
        {3.5, 0.0f, 1.0f}, {5.5, 0.0f, 1.0f}, {9.0, 0.0f, 1.0f}, // held after its end, to the timeline's end
    };
    for (const Row& row : rows) {
        const std::vector<float> weights = WeightsAt(row.t);
        ASSERT_EQ(weights.size(), 2u);
        EXPECT_NEAR(weights[0], row.first, 1e-6f) << "t " << row.t;
        EXPECT_NEAR(weights[1], row.second, 1e-6f) << "t " << row.t;
    }
}

TEST_F(PlayableDirectorTest, SpeedHalvesTheTimeEveryTrackSees)
{
    auto timeline = std::make_shared<TimelineAsset>("Story");
    timeline->CustomTrack("Mix", [this](const TimelineTrack&) { return std::make_unique<RecordingMixer>(mix); })
        .Clip(0.0, 2.0)
        .BlendIn(1.0);
    timeline->SignalTrack("Cue").Signal(0.395, "Shoot");
    director->SetTimeline(timeline);
    director->SetBinding("Mix", &target);
    director->SetBinding("Cue", &target);
    director->Play();
    director->SetSpeed(0.5f);
    // The recorder's "@" numbers count from this frame, so it is set before stepping.
    recorder->firstFrame = Time::frameCount();

    // 25 frames of 0.02 s at half speed move the timeline by 0.25 s, a quarter of the way through
    // the 1 s blend, hence the weight 0.25.
    h.Step(25); // 0.5 s of game time
    EXPECT_NEAR(director->time(), 0.25, 1e-5);
    EXPECT_NEAR(mix.frames.back()[0], 0.25f, 1e-5f);
    h.Step(25);
    EXPECT_NEAR(director->time(), 0.5, 1e-5);
    EXPECT_NEAR(mix.frames.back()[0], 0.5f, 1e-5f);
    // Each frame adds 0.01 s of timeline time: frame 39 reaches 0.39, short of the marker, and
    // frame 40 reaches 0.40 and passes it.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Shoot@40"})) << "0.395 s of timeline at half speed";
}

TEST_F(PlayableDirectorTest, ASpeedTrackSetsTheWholeTimelinesSpeedFromItsClipsWeights)
{
    auto timeline = std::make_shared<TimelineAsset>("Story");
    timeline->fixedDuration = 6.0;
    TimelineTrack& speed = timeline->CustomTrack(
        "Speed", [this](const TimelineTrack&) { return std::make_unique<SpeedMixer>(*director); });
    speed.Clip(1.0, 1.0).Asset(0.5f);
    speed.Clip(3.0, 2.0).BlendOut(1.0).Asset(0.5f);
    // Overlaps the previous clip from 4 to 5 s with matching blends, so the two weights add up to
    // 1 there and no share of normal speed is mixed in.
    speed.Clip(4.0, 2.0).BlendIn(1.0).Asset(2.0f);
    director->SetTimeline(timeline);
    director->Play();

    // Before the first clip nothing has weight, which takes the mixer's fallback to 1.
    director->SetTime(0.5);
    EXPECT_EQ(director->speed(), 1.0f);
    director->SetTime(1.5);
    EXPECT_EQ(director->speed(), 0.5f);
    director->SetTime(4.5); // weights 0.5 and 0.5 of speeds 0.5 and 2
    EXPECT_NEAR(director->speed(), 1.25f, 1e-6f);
    // The speed is 1.25 at this point, so the check below proves the mixer's stop call put it
    // back.
    director->Stop();
    EXPECT_EQ(director->speed(), 1.0f);
}

TEST_F(PlayableDirectorTest, SignalsFireOncePerPassAlsoWhenAFrameJumpsOverThemAndAtTheLoopsWrap)
{
    auto timeline = std::make_shared<TimelineAsset>("Loop");
    timeline->SignalTrack("Cue")
        .Signal(0.0, "Step", OperationArg::Int(0))
        .Signal(0.31, "Shoot")
        .Signal(0.49, "Flag", OperationArg::Bool(true));
    director->SetTimeline(timeline);
    director->SetBinding("Cue", &target);
    director->extrapolationMode = PlayableDirector::WrapMode::Loop;
    recorder->firstFrame = Time::frameCount();
    director->Play();
    // The marker at 0.0 fires within Play, before a frame is stepped.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Step:0@0"}));

    // Frame 16 is at 0.32 s, past 0.31. Frame 25 is at 0.50 s, which passes 0.49 and wraps to
    // 0.01, so the end marker and the next start marker share that frame, in timeline order. Frame
    // 30 leaves the time at 0.60 - 0.49 = 0.11.
    h.Step(30); // 0.6 s: the marker at the end (0.49) and the next pass's start marker at the wrap frame
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Step:0@0", "Shoot@16", "Flag:true@25", "Step:0@25"}));

    recorder->calls.clear();
    // 0.11 + 1.1 = 1.21, less two passes of 0.49, leaves 0.23. Each wrap fires the rest of its
    // pass and then the start marker, and 0.23 is short of the third "Shoot". The calls all carry
    // frame 30 because Advance doesn't step the engine's frame counter.
    director->Advance(1.1f); // timeline time 0.11 .. 0.23 of the pass after next: two wraps in one frame
    EXPECT_EQ(recorder->calls,
        (std::vector<std::string>{"Shoot@30", "Flag:true@30", "Step:0@30", "Shoot@30", "Flag:true@30", "Step:0@30"}));
    EXPECT_NEAR(director->time(), 0.23, 1e-5);
}

TEST_F(PlayableDirectorTest, WithoutLoopAPassEndsAndAHeldTimelineKeepsPlayingAtItsEnd)
{
    auto timeline = std::make_shared<TimelineAsset>("Once");
    timeline->SignalTrack("Cue").Signal(0.0, "Step", OperationArg::Int(1)).Signal(0.49, "Shoot");
    director->SetTimeline(timeline);
    director->SetBinding("Cue", &target);

    director->extrapolationMode = PlayableDirector::WrapMode::Hold;
    director->Play();
    // One second is about twice the timeline's length, so many frames pass at the held end; a
    // marker fired again on each of them would show in the call count.
    h.Step(50);
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Playing);
    // Compared exactly: the held time is clamped to the end rather than left at the sum of the
    // frame steps.
    EXPECT_EQ(director->time(), 0.49);
    EXPECT_EQ(recorder->calls.size(), 2u) << "a held end takes its markers once";

    // A held timeline is still Playing, so it has to be stopped before Play can begin a new pass.
    director->Stop();
    recorder->calls.clear();
    director->extrapolationMode = PlayableDirector::WrapMode::None;
    recorder->firstFrame = Time::frameCount();
    director->Play(); // a new pass: the markers again
    h.Step(50);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Step:1@0", "Shoot@25"}));
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Stopped);
}

TEST_F(PlayableDirectorTest, RaisesPlayedAndStoppedAndTellsTheMixersWhenItStops)
{
    auto timeline = std::make_shared<TimelineAsset>("Story");
    timeline->CustomTrack("Mix", [this](const TimelineTrack&) { return std::make_unique<RecordingMixer>(mix); })
        .Clip(0.0, 0.3);
    director->SetTimeline(timeline);
    std::vector<std::string> events;
    director->played.Add([&events](PlayableDirector& d) { events.push_back("played@" + std::to_string(d.time())); });
    // Records the mixers' stop count at the moment of the event, which pins the order: mixers are
    // told first, then listeners. The other order would give "mixer told 0" for the first stop.
    director->stopped.Add(
        [&events, this](PlayableDirector&) { events.push_back("stopped, mixer told " + std::to_string(mix.stops)); });

    director->Play();
    h.Step(10);
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Playing);
    // 16 frames make 0.32 s, the first step beyond the clip's end at 0.3.
    h.Step(6); // past 0.3 s: wrap mode None stops it
    EXPECT_EQ(director->state(), PlayableDirector::PlayState::Stopped);
    EXPECT_EQ(director->time(), 0.0);
    director->Stop(); // already stopped: no second notice
    director->Play();
    // Pausing raises no stopped event and keeps the mixers set up, unlike Stop.
    director->Pause();
    EXPECT_TRUE(director->isSetUp());
    // Resuming raises played again, which accounts for the two "played" entries in a row; both
    // read time 0 because no frame ran in between.
    director->Resume();
    stage.SetActive(false); // hiding the director's object stops it
    EXPECT_EQ(events,
        (std::vector<std::string>{"played@0.000000", "stopped, mixer told 1", "played@0.000000", "played@0.000000",
            "stopped, mixer told 2"}));
    EXPECT_FALSE(director->isSetUp());
}

TEST_F(PlayableDirectorTest, PlaysOnAwakeWhenItsObjectIsShownAndRunsInRealTimeWhenAsked)
{
    auto timeline = std::make_shared<TimelineAsset>("Story");
    timeline->fixedDuration = 5.0;
    GameObject& hidden = GameObject::Create("Intro");
    // Hidden before the component is added, so the director can be configured before its object is
    // first shown.
    hidden.SetActive(false);
    auto& intro = hidden.AddComponent<PlayableDirector>();
    intro.playOnAwake = true;
    intro.timeUpdateMode = PlayableDirector::UpdateMode::UnscaledGameTime;
    intro.SetTimeline(timeline);
    h.Step(5);
    EXPECT_EQ(intro.state(), PlayableDirector::PlayState::Stopped);
    hidden.SetActive(true);
    EXPECT_EQ(intro.state(), PlayableDirector::PlayState::Playing);
    // Game time stands still from here, so the 0.2 s measured after 10 frames can come only from
    // unscaled time.
    h.clock().timeScale = 0.0f;
    h.Step(10);
    EXPECT_NEAR(intro.time(), 0.2, 1e-5);
}

TEST_F(PlayableDirectorTest, ActivationAnimationAndAudioTracksActOnTheirBoundObjects)
{
    GameObject& robot = GameObject::Create("Robot");
    auto lift = std::make_shared<AnimationClip>("lift", 1.0f);
    lift->LocalPosition({}, {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}});
    auto spin = std::make_shared<AnimationClip>("spin", 1.0f);
    spin->RotationZ({}, {{0.0f, 0.0f}, {1.0f, 90.0f}});
    auto controller = std::make_shared<AnimatorController>("Robot");
    // Both states use the same clip, so the state's name is what tells them apart in the checks
    // below.
    controller->State("Idle", spin).State("Fly", spin);
    Animator& animator = robot.AddComponent<Animator>();
    ASSERT_TRUE(animator.SetController(controller).empty());
    AudioSource& source = robot.AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>("beep", 1, std::vector<float>(AudioClip::kSampleRate, 0.1f));

    auto timeline = std::make_shared<TimelineAsset>("Show");
    timeline->ActivationTrack("Show").PostPlayback(ActivationPostPlayback::Revert).Clip(0.2, 0.4);
    timeline->AnimationTrack("Move").Clip(0.0, 1.0).Animation(lift);
    timeline->AnimationTrack("States").Clip(0.5, 0.5).AnimatorState("Fly");
    timeline->AudioTrack("Sound").Clip(0.3, 0.2);
    director->SetTimeline(timeline);
    // Play must find the object inactive, since that is the state Revert has to bring back at the
    // end.
    target.SetActive(false);
    director->SetBinding("Show", &target);
    director->SetBinding("Move", &robot);
    director->SetBinding("States", &robot);
    director->SetBinding("Sound", &robot);
    ASSERT_TRUE(director->Bind().empty());

    director->Play();
    EXPECT_FALSE(target.activeSelf());
    // At 0.32 s the activation clip (0.2 to 0.6) and the sound (0.3 to 0.5) are running, the lift
    // is at 0.32 * 2 = 0.64, and the "Fly" clip hasn't reached its start at 0.5.
    h.Step(16); // 0.32 s
    EXPECT_TRUE(target.activeSelf());
    EXPECT_NEAR(robot.transform().localPosition.y, 0.64f, 1e-4f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(animator.currentStateName(), "Idle");
    // At 0.62 s the activation and sound clips are over and "Fly" has begun.
    h.Step(15); // 0.62 s
    EXPECT_FALSE(target.activeSelf());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(animator.currentStateName(), "Fly");
    // Jumps back into the activation clip, so the object is active when Stop is called and the
    // revert makes a visible difference.
    director->SetTime(0.4);
    EXPECT_TRUE(target.activeSelf());
    director->Stop();
    EXPECT_FALSE(target.activeSelf()) << "reverted to its state when the director started";
}

TEST_F(PlayableDirectorTest, ABindingProblemIsANamedErrorAndOnlyItsTrackStaysIdle)
{
    auto timeline = std::make_shared<TimelineAsset>("Story");
    timeline->SignalTrack("End").Signal(0.1, "MovieOff");
    // Comes after the faulty track, so its signal firing shows that binding went on past the
    // error.
    timeline->SignalTrack("Cue").Signal(0.0, "Shoot");
    director->SetTimeline(timeline);
    director->SetBinding("End", &target);
    director->SetBinding("Cue", &target);
    const std::vector<std::string> errors = director->Bind();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(
        errors[0], "Signal 'MovieOff' at 0.1 s on track 'End' of timeline 'Story': no component of 'Target' has it");
    EXPECT_TRUE(h.log().Contains(errors[0]));
    recorder->firstFrame = Time::frameCount();
    director->Play();
    h.Step(10);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Shoot@0"}));
}

TEST(TimelineAsset, BadDataIsNamed)
{
    auto timeline = std::make_shared<TimelineAsset>("Story");
    // Comparisons with NaN are false, so a check that merely looks for a length of zero or less
    // would let this clip through.
    timeline->CustomTrack("Speed", nullptr).Clip(1.0, std::nan(""));
    // Reuses the name of the track above, and its blends need 1.6 s of a 1 s clip.
    timeline->AnimationTrack("Speed").Clip(0.0, 1.0).BlendIn(0.8).BlendOut(0.8);
    const std::vector<std::string> errors = timeline->Validate();
    // Order matters in this comparison: problems are listed track by track, and validation doesn't
    // end at the first one.
    const std::vector<std::string> expected{
        "Timeline 'Story': track 'Speed': a custom track with no mixer",
        "Timeline 'Story': track 'Speed': clip 0 starts at 1 and lasts nan s: not a place on the timeline",
        "Timeline 'Story': track 'Speed': its name is empty or used twice",
        "Timeline 'Story': track 'Speed': clip 0: blends of 0.8 s and 0.8 s do not fit its 1 s",
        "Timeline 'Story': track 'Speed': clip 0: an animation clip with neither keyframes nor an animator state",
    };
    EXPECT_EQ(errors, expected);
}
