/*
 * Checks the volume arithmetic of the mixer and its table of groups. Volumes are set in decibels
 * under an exposed name that belongs to a group, and sources read the group's linear gain. A
 * listener is told of a group when its gain changes, and unknown names or values that are not
 * numbers leave the mixer as it was.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

TEST(AudioMixer, DecibelsBecomeLinearGainAndMinus80IsSilence)
{
    // The gain is 10 to the power of dB / 20, so -20 dB gives 0.1. At -80 dB the formula would
    // give 0.0001, but from there down the gain is cut to exact zero; the tolerance of 0.00001 is
    // fine enough to tell the two apart.
    const struct {
        float decibels;
        float gain;
    } kTable[] = {
        {0.0f, 1.0f},
        {-6.0f, 0.50119f},
        {-9.0309f, 0.35355f}, // the music slider at one half
        {-20.0f, 0.1f},
        {-30.0f, 0.031623f},
        {-79.0f, 0.000112f},
        {-80.0f, 0.0f},
        {-120.0f, 0.0f}, // the slider at zero
        {6.0f, 1.99526f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& row : kTable) {
        EXPECT_NEAR(AudioMixer::DbToGain(row.decibels), row.gain, 1e-5f) << row.decibels << " dB";
    }
}

TEST(AudioMixer, TheGameMixerExposesOneVolumePerGroup)
{
    AudioMixer mixer = AudioMixer::MakeGameMixer();
    EXPECT_EQ(mixer.FindMatchingGroups("BgSound"), std::vector<std::string>{"BgSound"});
    EXPECT_EQ(mixer.FindMatchingGroups("FxSound"), std::vector<std::string>{"FxSound"});
    // The search matches part of a name, so "Sound" finds both groups.
    EXPECT_EQ(mixer.FindMatchingGroups("Sound"), (std::vector<std::string>{"FxSound", "BgSound"}));
    EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());

    // Starting at 1 proves that GetFloat wrote the 0 which is read back.
    float db = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("FxSoundVolume", db));
    EXPECT_EQ(db, 0.0f);
    ASSERT_TRUE(mixer.SetFloat("BgSoundVolume", -120.0f));
    ASSERT_TRUE(mixer.GetFloat("BgSoundVolume", db));
    EXPECT_EQ(db, -120.0f); // kept as given, silent as gain
    EXPECT_EQ(mixer.GroupGain("BgSound"), 0.0f);
    EXPECT_EQ(mixer.GroupGain("FxSound"), 1.0f);

    ASSERT_TRUE(mixer.SetFloat("FxSoundVolume", -20.0f));
    EXPECT_NEAR(mixer.GroupGain("FxSound"), 0.1f, 1e-6f);
    EXPECT_EQ(mixer.GroupGain("BgSound"), 0.0f);
    EXPECT_EQ(mixer.GroupGain(""), 1.0f); // a source routed nowhere plays at its own volume

    // Unknown names and non-numbers change nothing.
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -6.0f));
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", db));
    // SetFloat refuses the value outright, whereas DbToGain, given the same, answers with silence.
    EXPECT_FALSE(mixer.SetFloat("FxSoundVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_NEAR(mixer.GroupGain("FxSound"), 0.1f, 1e-6f);
}

TEST(AudioMixer, TheListenerHearsOfGainChangesOfOneGroupOnly)
{
    AudioMixer mixer = AudioMixer::MakeGameMixer();
    std::vector<std::string> changed;
    mixer.SetGainListener([&](const std::string& group) { changed.push_back(group); });

    mixer.SetFloat("FxSoundVolume", -6.0f);
    mixer.SetFloat("FxSoundVolume", -6.0f); // same gain: nothing to tell
    // The gain falls from 1 to 0 here, so this call is reported. The next one changes the decibels
    // but not the gain, because the listener follows gains.
    mixer.SetFloat("BgSoundVolume", -90.0f);
    mixer.SetFloat("BgSoundVolume", -120.0f); // silent before and after
    EXPECT_EQ(changed, (std::vector<std::string>{"FxSound", "BgSound"}));
}

TEST(AudioMixer, GroupsAreUniqueAndOnlyExistingGroupsCanBeExposed)
{
    AudioMixer mixer("Test");
    mixer.AddGroup("Voices");
    EXPECT_THROW(mixer.AddGroup("Voices"), std::runtime_error);
    // Exposing a volume for a group that does not exist throws at setup instead of leaving a name
    // that controls nothing.
    EXPECT_THROW(mixer.ExposeVolume("AmbientVolume", "Ambient"), std::runtime_error);
    mixer.ExposeVolume("VoicesVolume", "Voices");
    EXPECT_TRUE(mixer.SetFloat("VoicesVolume", -6.0f));
    EXPECT_NEAR(mixer.GroupVolumeDb("Voices"), -6.0f, 1e-6f);
}
