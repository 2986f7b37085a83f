/*
 * Checks how an AudioSource starts, stops, times and scales its sound. Sources hand their plays to
 * the headless game's audio, whose NullAudio recorder keeps a list of events instead of making
 * sound, and the tests read that list next to the state of the source. The volume that reaches the
 * recorder is the source's own volume times the gain of its mixer group. The harness steps 0.02 s
 * a frame, so clip lengths translate into frame counts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTweens.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A headless game whose sources play through the recording back end, with two clips of known length.
class AudioSourceTest : public ::testing::Test {
protected:
    static std::shared_ptr<const AudioClip> Tone(const std::string& name, float seconds)
    {
        // The clip has one channel, so its number of samples is its length times the sample rate.
        // The samples are all the same, as only the length and the name matter here.
        const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
        return std::make_shared<const AudioClip>(name, 1, std::vector<float>(frames, 0.25f));
    }

    // With no group given the source is routed nowhere and plays at its own volume.
    AudioSource& Source(const std::string& objectName, std::shared_ptr<const AudioClip> clip, std::string group = {})
    {
        auto& source = GameObject::Create(objectName).AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.outputAudioMixerGroup = std::move(group);
        return source;
    }

    // The recorder is a pointer that the first test checks against null for a headless game; this
    // accessor relies on it being there.
    NullAudio& Recorder() { return *h.app().audio.recorder(); }
    AudioMixer& Mixer() { return h.app().audio.mixer; }

    support::EngineHarness h;
    std::shared_ptr<const AudioClip> coin = Tone("coin", 0.5f);
    std::shared_ptr<const AudioClip> music = Tone("music", 1.0f);
};

} // namespace

TEST_F(AudioSourceTest, AHeadlessGamePlaysThroughTheRecorder)
{
    EXPECT_EQ(&Audio::Current(), &h.app().audio);
    ASSERT_NE(h.app().audio.recorder(), nullptr);
    EXPECT_EQ(h.app().audio.device().Name(), "null");
}

TEST_F(AudioSourceTest, PlayStartsFromTheBeginningAndAClipPlayedOnceEndsAfterItsLength)
{
    AudioSource& source = Source("Coin", coin, "FxSound");
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(Recorder().PlayCount("coin"), 1);
    EXPECT_EQ(Recorder().LastVolume("coin"), 1.0f);

    h.Step(10);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
    // 24 frames make 0.48 s, just short of the clip; the 25th reaches 0.5 s and ends it.
    h.Step(14);
    EXPECT_TRUE(source.isPlaying()); // 0.48 s of 0.5
    h.Step(1);
    EXPECT_FALSE(source.isPlaying());
    // A finished source reports time 0 and not the length of its clip.
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(Recorder().StopCount("coin"), 0); // it ended; nobody stopped it
}

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheBeginning)
{
    AudioSource& source = Source("Coin", coin, "FxSound");
    source.Play();
    h.Step(10);
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(Recorder().PlayCount("coin"), 2);
    // Starting again stops the first play, which leaves one sound and not two on top of each
    // other.
    EXPECT_EQ(Recorder().StopCount("coin"), 1);
    EXPECT_EQ(Recorder().PlayingCount(), 1);
    // It is 30 frames or 0.6 s since the first play began, but only 0.4 s since the second, so the
    // clip of 0.5 s must still be running.
    h.Step(20); // past the end of the first play, not of the second
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheSoundOnce)
{
    AudioSource& source = Source("Music", music, "BgSound");
    source.loop = true;
    source.Play();
    h.Step(3);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Stopping a source that is already silent must not record another event.
    source.Stop();
    EXPECT_EQ(Recorder().StopCount("music"), 1);
    EXPECT_FALSE(Recorder().IsClipPlaying("music"));
    const NullAudio::Event* last = Recorder().LastEvent("music");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind, NullAudio::EventKind::Stop);
    // The stop is recorded in the frame of the call and does not wait for the next step.
    EXPECT_EQ(last->frame, h.clock().frameCount);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnAndItsTimeWrapsRound)
{
    AudioSource& source = Source("Music", music, "BgSound");
    source.loop = true;
    source.Play();
    h.Step(65); // 1.3 s of a 1 s clip
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-3f);
    EXPECT_TRUE(Recorder().events().front().loop);
}

TEST_F(AudioSourceTest, AClipPlaysInRealTimeWhateverTheTimeScale)
{
    AudioSource& source = Source("Coin", coin, "FxSound");
    h.Step();
    Time::SetTimeScale(2.0f);
    h.Step();
    source.Play();
    h.Step(20); // 0.4 s of real time, 0.8 s of game time
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-4f);
    // Two frames of 0.02 s ran before the play, which makes 0.04 s of real time. In game time they
    // are 0.02 + 0.04 = 0.06 s, since the second frame ran at scale 2.
    EXPECT_NEAR(Recorder().events().front().realTime, 0.04, 1e-6);
    EXPECT_NEAR(Recorder().events().front().time, 0.06, 1e-6); // the first frame ran at scale 1
    EXPECT_EQ(Recorder().events().front().frame, 2);
}

TEST_F(AudioSourceTest, GroupGainAppliesToSourcesOfThatGroupOnlyAndFollowsTheMixerAtOnce)
{
    AudioSource& effect = Source("Coin", coin, "FxSound");
    AudioSource& track = Source("Music", music, "BgSound");
    effect.loop = track.loop = true;
    track.SetVolume(0.5f);
    effect.Play();
    track.Play();
    // No frame runs in this test, so each volume below has to reach the playing sound within the
    // call that changes it.
    EXPECT_EQ(Recorder().LastVolume("music"), 0.5f);

    Mixer().SetFloat("FxSoundVolume", -6.0f);
    EXPECT_NEAR(*Recorder().LastVolume("coin"), 0.501f, 1e-3f);
    EXPECT_EQ(Recorder().LastVolume("music"), 0.5f);
    // A change to one group must not send even an unchanged volume to sounds of the other.
    EXPECT_EQ(Recorder().VolumeChangeCount("music"), 0);

    Mixer().SetFloat("BgSoundVolume", -20.0f);
    // The source volume of 0.5 times the group gain of 0.1 gives 0.05.
    EXPECT_NEAR(*Recorder().LastVolume("music"), 0.05f, 1e-5f);
    track.SetVolume(1.0f); // the source volume and the group gain multiply
    EXPECT_NEAR(*Recorder().LastVolume("music"), 0.1f, 1e-5f);

    Mixer().SetFloat("FxSoundVolume", -80.0f);
    EXPECT_EQ(Recorder().LastVolume("coin"), 0.0f);
    effect.Play(); // a new play starts at the group's gain too
    EXPECT_EQ(Recorder().LastVolume("coin"), 0.0f);
    // A sound at gain zero still counts as playing; silence does not stop it.
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAppliedToThePlayingSound)
{
    AudioSource& source = Source("Coin", coin);
    // Volumes are limited to the range from 0 to 1. One set before the play is kept and used when
    // the sound starts.
    source.SetVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetVolume(-0.5f);
    EXPECT_EQ(source.volume(), 0.0f);
    source.Play();
    EXPECT_EQ(Recorder().LastVolume("coin"), 0.0f);
    source.SetVolume(0.75f);
    EXPECT_EQ(Recorder().LastVolume("coin"), 0.75f);
}

TEST_F(AudioSourceTest, AnUnknownGroupPlaysAtFullGainAndIsLoggedOnce)
{
    AudioSource& source = Source("Voice", coin, "Voices");
    // The second play must not log again, or a sound that is played often would flood the log.
    source.Play();
    source.Play();
    EXPECT_EQ(Recorder().LastVolume("coin"), 1.0f);
    EXPECT_EQ(h.log().Count("has no group \"Voices\""), 1);
}

TEST_F(AudioSourceTest, AVolumeTweenReachesItsValueInGameTimeAndIsKeyedByTheSource)
{
    AudioSource& source = Source("Music", music, "BgSound");
    source.loop = true;
    source.SetVolume(0.0f);
    source.Play();
    // Linear easing makes the halfway value easy to predict: after about 0.36 s of 0.7 it is near
    // 0.26, inside the tolerance around 0.25.
    Tweens::AudioVolume(source, 0.5f, 0.7f).SetEase(Ease::Linear);
    EXPECT_TRUE(TweenManager::Current().IsTweening(&source));
    h.RunFor(0.36);
    EXPECT_NEAR(source.volume(), 0.25f, 0.02f);
    EXPECT_NEAR(*Recorder().LastVolume("music"), source.volume(), 1e-6f);
    // Together the two runs last 0.72 s, past the end of the tween, so the volume is exactly the
    // target and the tween is gone.
    h.RunFor(0.36);
    EXPECT_EQ(source.volume(), 0.5f);
    EXPECT_EQ(Recorder().LastVolume("music"), 0.5f);
    EXPECT_FALSE(TweenManager::Current().IsTweening(&source));

    Tweens::AudioVolume(source, 0.0f, 0.3f);
    // Kill takes the source as the key and returns how many tweens it ended.
    EXPECT_EQ(TweenManager::Current().Kill(&source), 1);
}

TEST_F(AudioSourceTest, TheSoundStopsWhenItsSourceOrObjectGoesAway)
{
    // Each entry takes the sound's source away in another way, and each must stop the sound
    // exactly once.
    const struct {
        const char* what;
        std::function<void(AudioSource&)> end;
    } kCases[] = {
        {"object destroyed", [](AudioSource& s) { Destroy(s.gameObject()); }},
        {"source destroyed", [](AudioSource& s) { Destroy(s); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"parent deactivated",
            [](AudioSource& s) { s.gameObject().transform().parent()->gameObject().SetActive(false); }},
        {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by all the cases, so its list is emptied for the counts to start
        // from zero.
        Recorder().ClearEvents();
        GameObject& holder = GameObject::Create("Holder");
        // The source sits on a child, because one case switches off the parent.
        auto& source = GameObject::Create("Music", &holder.transform()).AddComponent<AudioSource>();
        source.clip = music;
        source.loop = true;
        source.Play();
        Tweens::AudioVolume(source, 0.0f, 1.0f); // must end quietly with its source
        h.Step(2);
        c.end(source);
        h.Step(3);
        // By now the source may be destroyed, so the checks ask the recorder and leave the
        // reference alone. They come before the holder is destroyed, so that clean-up cannot
        // supply the stop they look for.
        EXPECT_EQ(Recorder().StopCount("music"), 1);
        EXPECT_FALSE(Recorder().IsClipPlaying("music"));
        Destroy(holder);
        h.Step();
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeIsOffByDefaultAndPlaysWheneverTheSourceIsEnabled)
{
    AudioSource& quiet = Source("Quiet", coin);
    EXPECT_FALSE(quiet.playOnAwake);
    h.Step();
    EXPECT_FALSE(Recorder().Played("coin"));

    GameObject& object = GameObject::Create("Ambience");
    // The object is off while clip and flag are set, so that the enabling which follows already
    // sees both.
    object.SetActive(false);
    auto& ambience = object.AddComponent<AudioSource>();
    ambience.clip = music;
    ambience.playOnAwake = true;
    object.SetActive(true);
    EXPECT_TRUE(ambience.isPlaying());
    // Switching the object off and on enables the source again, and that starts a second play
    // without a call to Play.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Recorder().PlayCount("music"), 2);
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlayAndSaysSo)
{
    AudioSource& source = Source("Hidden", coin);
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(Recorder().Played("coin"));
    // The refused play leaves a log line with the object's name, so the missing sound can be
    // traced to its source.
    EXPECT_EQ(h.log().Count("\"Hidden\" is disabled or inactive"), 1);

    AudioSource& empty = Source("Empty", nullptr);
    empty.Play(); // no clip: nothing to play, nothing to say
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_TRUE(Recorder().events().empty());
}
