/*
 * Checks a sound pool that belongs to one scene, called directly and not through the hub's events.
 * Effects start and stop at once, while a music track starts playing at volume 0, rises to the
 * hub's music volume, and on a stop falls to silence before it ends. The tests read the source's
 * volume for the course of a fade and the audio recorder for whether the clip is playing. Each
 * track has one fade at a time, so a new start or stop replaces the one under way.
 */
#include "game/core/SceneSoundPool.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// A scene pool with one music track ("battle") and one effect ("CoinUpDown"), the music volume at 0.5.
class SceneSoundPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        engine::Audio& audio = engine::Audio::Current();
        recorder = audio.recorder();
        ASSERT_NE(recorder, nullptr);
        engine::GameObject& object = engine::GameObject::Create("SceneSoundPool");
        pool = &object.AddComponent<SceneSoundPool>();
        // Rows go in before the step below, with their source left empty; by the end of that step
        // the pool must have given each row a source.
        pool->bgSounds.push_back({"battle", audio.Clip("battle"), {}, true});
        pool->fxSounds.push_back({"coin", audio.Clip("CoinUpDown"), {}, false});
        game.Hub().SoundValue(1.0f, 0.5f);
        game.Step();
        ASSERT_TRUE(pool->bgSounds[0].source);
    }
    float Volume() const { return pool->bgSounds[0].source->volume(); }
    // The recorder is asked by clip name, not by source.
    bool MusicPlaying() const { return recorder->IsClipPlaying("battle"); }

    support::GameHarness game;
    engine::NullAudio* recorder = nullptr;
    SceneSoundPool* pool = nullptr;
};

} // namespace

TEST_F(SceneSoundPoolTest, SourcesAreNamedAndRoutedLikeTheGlobalService)
{
    const auto& music = *pool->bgSounds[0].source;
    const auto& effect = *pool->fxSounds[0].source;
    EXPECT_EQ(music.gameObject().name, "[0 bg] battle");
    EXPECT_EQ(effect.gameObject().name, "[0 fx] coin");
    EXPECT_EQ(music.transform().parent(), &pool->transform());
    // Searching backwards from position 0 can match only at the start, so this accepts a group
    // name with the prefix and anything after it.
    EXPECT_EQ(music.outputAudioMixerGroup.rfind("BgSound", 0), 0u);
    EXPECT_EQ(effect.outputAudioMixerGroup.rfind("FxSound", 0), 0u);
    EXPECT_TRUE(music.loop);
    // One subscriber is allowed for, the global service; a second one would answer the same
    // request again.
    EXPECT_FALSE(game.Hub().soundPlay.Count() > 1) << "a scene pool subscribes to nothing";
}

TEST_F(SceneSoundPoolTest, EffectsPlayAndStopAtOnceAndBadIndicesAreFaults)
{
    pool->PlaySound("fx", 0);
    EXPECT_TRUE(recorder->IsClipPlaying("CoinUpDown"));
    pool->PlaySound("fx", 0);
    EXPECT_EQ(recorder->PlayCount("CoinUpDown"), 2) << "a second play restarts the clip";
    pool->StopSound("fx", 0);
    EXPECT_FALSE(recorder->IsClipPlaying("CoinUpDown"));
    // Each list holds one row, so 0 is the only valid index. The fault reaches the caller here
    // because the pool is called directly.
    EXPECT_THROW(pool->PlaySound("fx", 1), engine::Fault);
    EXPECT_THROW(pool->StopSound("bg", -1), engine::Fault);
    EXPECT_THROW(pool->PlaySound("bg", 1), engine::Fault);
}

TEST_F(SceneSoundPoolTest, MusicRisesFromSilenceInSixTenthsAndFallsInOneSecond)
{
    pool->PlaySound("bg", 0);
    EXPECT_TRUE(MusicPlaying()) << "the track starts at once";
    EXPECT_LE(Volume(), 0.02f);
    game.RunFor(0.3);
    // Halfway through the 0.6 s rise the volume is 0.5 * 0.3 / 0.6 = 0.25.
    EXPECT_NEAR(Volume(), 0.25f, 0.02f);
    game.RunFor(0.32);
    EXPECT_FLOAT_EQ(Volume(), 0.5f);

    pool->StopSound("bg", 0);
    game.RunFor(0.5);
    EXPECT_NEAR(Volume(), 0.25f, 0.02f);
    EXPECT_TRUE(MusicPlaying());
    // This brings the fall to 0.96 s, just short of its end; the next 0.08 s carries it to 1.04 s.
    game.RunFor(0.46);
    EXPECT_TRUE(MusicPlaying());
    game.RunFor(0.08);
    EXPECT_FALSE(MusicPlaying()) << "stopped after 1 s";
    EXPECT_FLOAT_EQ(Volume(), 0.5f) << "the volume is put back for the next start";

    engine::Time::SetTimeScale(2.0f);
    pool->PlaySound("bg", 0);
    // At double speed 0.32 s of running time is 0.64 s of game time, just past the 0.6 s rise.
    game.RunFor(0.32);
    EXPECT_FLOAT_EQ(Volume(), 0.5f) << "game time: double speed halves the rise";
}

TEST_F(SceneSoundPoolTest, WithNoMusicVolumeBothFadesEndSilent)
{
    game.Hub().SoundValue(1.0f, 0.0f);
    // With a target of 0 the rise has no distance to cover, yet the track must play, and the later
    // fall must still end in a stop.
    pool->PlaySound("bg", 0);
    game.RunFor(0.7);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
    pool->StopSound("bg", 0);
    game.RunFor(1.1);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FLOAT_EQ(Volume(), 0.0f);
}

TEST_F(SceneSoundPoolTest, ANewFadeOnATrackEndsTheOneUnderWay)
{
    // A start during a fade-out: the track starts again from silence and rises; the old fade never stops it.
    pool->PlaySound("bg", 0);
    game.RunFor(0.7);
    pool->StopSound("bg", 0);
    game.RunFor(0.5);
    pool->PlaySound("bg", 0);
    // Long enough for the old fall, which had 0.5 s left, to have stopped the track if it were
    // still running.
    game.RunFor(1.5);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FLOAT_EQ(Volume(), 0.5f);

    // A stop during a fade-in: the rise no longer writes, the fall ends in a stop.
    pool->StopSound("bg", 0);
    game.RunFor(1.1);
    pool->PlaySound("bg", 0);
    game.RunFor(0.2);
    pool->StopSound("bg", 0);
    game.RunFor(0.5);
    // The stop came 0.2 s into the rise, at a volume of about 0.17. The fall starts from the full
    // 0.5 and not from there, which gives 0.25 after half a second; a rise still writing would
    // have reached 0.5 by now.
    EXPECT_NEAR(Volume(), 0.25f, 0.02f) << "halfway down from the music volume, with no rise in between";
    game.RunFor(0.6);
    EXPECT_FALSE(MusicPlaying());
}
