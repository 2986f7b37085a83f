/*
 * Checks the global sound service, which is reached through the hub's sound events and not called
 * directly. Effects start at once, but a music track starts only when its rise is over, and a stop
 * lets it fall before it ends. The recorder tells which clips have started, and the mixer shows
 * the volume in decibels.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The start-up load sets the volumes; the tests set their own afterwards.
        ASSERT_TRUE(game.RunUntilLoaded());
        // The service is one the booted game made itself, so it is looked up only after loading;
        // the fixture keeps a plain pointer and does not own it.
        sound = engine::FindObjectOfType<SoundManager>();
        ASSERT_NE(sound, nullptr);
        recorder = engine::Audio::Current().recorder();
        ASSERT_NE(recorder, nullptr);
    }
    engine::AudioSource& Music(int index) { return *sound->bgSounds[static_cast<size_t>(index)].source; }

    support::GameHarness game;
    SoundManager* sound = nullptr;
    engine::NullAudio* recorder = nullptr;
};

} // namespace

TEST_F(SoundManagerTest, EffectsPlayAtOnceAndRestart)
{
    game.Hub().soundPlay.Invoke("fx", 6);
    EXPECT_EQ(recorder->PlayCount("CoinUpDown"), 1);
    game.Hub().PlaySound(6);
    EXPECT_EQ(recorder->PlayCount("CoinUpDown"), 2) << "a second play restarts the clip";
    // The index check faults inside the slot's boundary: logged, and the caller goes on.
    game.log().Clear();
    // There are 22 effects, so 21 is the last valid index and 22 the first one refused.
    game.Hub().soundPlay.Invoke("fx", 22);
    EXPECT_TRUE(game.log().Contains("SoundManager has no effect sound 22 (it has 22)"));
    EXPECT_EQ(recorder->PlayCount("CoinUpDown"), 2);
}

TEST_F(SoundManagerTest, MusicStartsAfterItsFadeInAndStopsAfterItsFadeOut)
{
    GameManager& hub = game.Hub();
    hub.SoundValue(1.0f, 0.5f);
    hub.soundPlay.Invoke("bg", 1);
    // The check at 0.68 s falls just before the end of the rise and the one at 0.72 s just after
    // it.
    game.RunFor(0.68);
    EXPECT_FALSE(recorder->Played("home")) << "silent during the 0.7 s rise";
    game.RunFor(0.04);
    EXPECT_TRUE(recorder->IsClipPlaying("home"));
    EXPECT_FLOAT_EQ(Music(1).volume(), 0.5f);
    float decibels = 0.0f;
    ASSERT_TRUE(engine::Audio::Current().mixer.GetFloat("BgSoundVolume", decibels));
    // 30 * log10(0.5) is about -9.03.
    EXPECT_NEAR(decibels, -9.03f, 0.01f);

    hub.soundStop.Invoke("bg", 1);
    // The fall takes about 0.3 s: the track still plays at 0.28 s and has stopped by 0.32 s, with
    // its volume left at 0.
    game.RunFor(0.28);
    EXPECT_TRUE(recorder->IsClipPlaying("home"));
    game.RunFor(0.04);
    EXPECT_FALSE(recorder->IsClipPlaying("home"));
    EXPECT_FLOAT_EQ(Music(1).volume(), 0.0f);

    engine::Time::SetTimeScale(2.0f);
    hub.soundPlay.Invoke("bg", 0);
    // 0.36 s at double speed is 0.72 s of game time, just past the 0.7 s rise.
    game.RunFor(0.36);
    EXPECT_TRUE(recorder->IsClipPlaying("battle")) << "double speed halves the rise";
}

TEST_F(SoundManagerTest, AStopCancelsAPendingStart)
{
    game.Hub().soundPlay.Invoke("bg", 0);
    game.RunFor(0.2);
    // The stop arrives 0.2 s into the rise, before the clip has started. The long wait after it
    // would let a start that was not cancelled go through.
    game.Hub().soundStop.Invoke("bg", 0);
    game.RunFor(1.5);
    EXPECT_FALSE(recorder->Played("battle"));
}

TEST(SoundManagerVolume, DecibelsFollowThirtyTimesTheLogOfTheVolume)
{
    struct Case {
        float volume, decibels;
    };
    // A volume of 0.0001 gives 30 * -4 = -120, which is also the floor: 0 and negative volumes
    // have no logarithm and get the same value.
    for (const Case& c : std::initializer_list<Case>{
             {1.0f, 0.0f}, {0.5f, -9.0309f}, {0.1f, -30.0f}, {0.0001f, -120.0f}, {0.0f, -120.0f}, {-1.0f, -120.0f}}) {
        EXPECT_NEAR(SoundManager::VolumeToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
    }
}
