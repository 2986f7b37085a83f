/*
 * Checks the silent device that records play, gain and stop requests instead of making sound. The
 * fixture makes its own clock the current one, and Frames moves it on in steps of 0.02 s. Event
 * frames, event times, play positions and the end of a clip all follow from that clock, so the
 * expected values are exact and no test waits in real time.
 */
#include "engine/audio/NullAudio.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// The recorder on a clock stepped by hand.
class NullAudioTest : public ::testing::Test {
protected:
    NullAudioTest() { Clock::SetCurrent(&clock); }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // clock still exists.
    ~NullAudioTest() override { Clock::SetCurrent(nullptr); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.BeginFrame(0.02f);
        }
    }

    Clock clock;
    NullAudio audio;
    // A tenth of a second of sound, which is five of the fixture's frames.
    std::shared_ptr<const AudioClip> shot
        = std::make_shared<const AudioClip>("shot", 1, std::vector<float>(AudioClip::kSampleRate / 10, 0.5f));
};

} // namespace

TEST_F(NullAudioTest, RecordsEveryRequestWithItsFrameAndTimes)
{
    Frames(3);
    const VoiceId voice = audio.Play(shot, false, 0.8f);
    Frames(2);
    audio.SetGain(voice, 0.4f);
    audio.Stop(voice);
    audio.Stop(voice); // already stopped: not a second stop
    audio.SetGain(voice, 0.1f); // nothing plays: nothing to change

    const auto& events = audio.events();
    // Play, the change to 0.4 and the first Stop make three events; the two calls on the stopped
    // voice add none.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, NullAudio::EventKind::Play);
    EXPECT_EQ(events[0].clip, "shot");
    EXPECT_EQ(events[0].frame, 3);
    // Three frames of 0.02 s give 0.06 s.
    EXPECT_NEAR(events[0].realTime, 0.06, 1e-6);
    EXPECT_EQ(events[0].gain, 0.8f);
    EXPECT_EQ(events[1].kind, NullAudio::EventKind::Volume);
    EXPECT_EQ(events[1].frame, 5);
    EXPECT_EQ(events[2].kind, NullAudio::EventKind::Stop);
    // The last volume can still be read after the stop, and the ignored 0.1 has not replaced it. A
    // clip that was not played has no volume at all, rather than zero.
    EXPECT_EQ(audio.LastVolume("shot"), 0.4f);
    EXPECT_EQ(audio.LastVolume("boom"), std::nullopt);
    EXPECT_TRUE(audio.Played("shot"));
    EXPECT_FALSE(audio.Played("boom"));
}

TEST_F(NullAudioTest, AClipPlayedOnceEndsAfterItsLengthAndALoopDoesNot)
{
    const VoiceId once = audio.Play(shot, false, 1.0f);
    const VoiceId looping = audio.Play(shot, true, 1.0f);
    EXPECT_EQ(audio.PlayingCount(), 2);
    Frames(4); // 0.08 s of a 0.1 s clip
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_NEAR(audio.Position(once), 0.08f, 1e-5f);
    // The fifth frame brings the time to 0.1 s, the full length of the clip.
    Frames(1);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_EQ(audio.Position(once), 0.0f);
    EXPECT_TRUE(audio.IsPlaying(looping));
    EXPECT_EQ(audio.PlayingCount(), 1);
    Frames(1);
    // Six frames make 0.12 s; less one full pass of 0.1 s, the loop stands at 0.02 s.
    EXPECT_NEAR(audio.Position(looping), 0.02f, 1e-5f);

    audio.StopAll();
    EXPECT_EQ(audio.StopCount("shot"), 1); // only the loop was still playing
    EXPECT_FALSE(audio.IsClipPlaying("shot"));
}

TEST_F(NullAudioTest, ALongRunKeepsOnlyTheRecentPast)
{
    // Ten plays more than the limit, so old events have to be dropped during the run.
    const int plays = static_cast<int>(NullAudio::kMaxEvents) + 10;
    for (int i = 0; i < plays; ++i) {
        audio.Play(shot, false, 0.5f);
        Frames(1);
    }
    const auto& events = audio.events();
    EXPECT_LE(events.size(), NullAudio::kMaxEvents);
    // Old events may go in blocks, but at least half of the limit must remain.
    EXPECT_GE(events.size(), NullAudio::kMaxEvents / 2);
    ASSERT_FALSE(events.empty());
    // The first play falls in frame 0 and one frame follows each play, so the last play has frame
    // plays - 1.
    EXPECT_EQ(events.back().frame, plays - 1) << "the latest request is kept";
    EXPECT_EQ(events.back().clip, "shot");
}
