/*
 * Runs the SDL_mixer device without a sound card and reads back what its channels do. The tests go
 * from the conversion of a gain to a mixer volume, through voices that share and outgrow the
 * channels, to the whole path from an AudioSource and its mixer group down to one channel. A voice
 * id stands for one started sound, not for a channel, so it must go dead when that sound ends.
 * Tests that need a device skip themselves when the dummy driver cannot be opened.
 */
#include "engine/audio/SdlMixerAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Makes a quiet sine as interleaved samples. The phase moves on with each sample rather than each
// frame, so the two channels of a stereo tone hold neighbouring points of the same wave.
std::shared_ptr<const AudioClip> Tone(const char* name, int channels, float seconds)
{
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    }
    return std::make_shared<const AudioClip>(name, channels, std::move(samples));
}

// SDL's "dummy" driver opens a real SDL_mixer device that plays into nothing, so the back end runs as in the game.
std::unique_ptr<SdlMixerAudio> OpenDummy() { return SdlMixerAudio::Open("dummy"); }

} // namespace

TEST(SdlMixerAudio, GainsBecomeMixerVolumes)
{
    EXPECT_EQ(SdlMixerAudio::MixVolume(0.0f), 0);
    EXPECT_EQ(SdlMixerAudio::MixVolume(0.5f), 64);
    EXPECT_EQ(SdlMixerAudio::MixVolume(1.0f), 128);
    // Gains outside 0 to 1 are held at the ends of the mixer's range, 0 to 128.
    EXPECT_EQ(SdlMixerAudio::MixVolume(3.0f), 128);
    EXPECT_EQ(SdlMixerAudio::MixVolume(-1.0f), 0);
    // NaN fails every ordered comparison and has no defined conversion to an integer, so it needs
    // a result of its own: silence.
    EXPECT_EQ(SdlMixerAudio::MixVolume(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(SdlMixerAudio, PlaysStopsAndSetsTheVolumeOfEachVoiceOnItsOwnChannel)
{
    auto device = OpenDummy();
    if (!device) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    // The stereo voice is not looped, so the clip must be long enough to be still playing at the
    // later checks.
    const auto mono = Tone("mono", 1, 2.0f);
    const auto stereo = Tone("stereo", 2, 2.0f);
    const VoiceId a = device->Play(mono, true, 0.5f);
    const VoiceId b = device->Play(stereo, false, 1.0f);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    EXPECT_EQ(device->ChannelVolume(a), 64);
    EXPECT_EQ(device->ChannelVolume(b), 128);

    device->SetGain(a, 0.25f);
    // 0.25 of 128 is 32, and the other voice keeps its full volume.
    EXPECT_EQ(device->ChannelVolume(a), 32);
    EXPECT_EQ(device->ChannelVolume(b), 128);

    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    EXPECT_TRUE(device->IsPlaying(b));
    device->Stop(a); // a second stop is harmless
    device->SetGain(a, 1.0f); // and so is a change to a voice that ended

    // The freed channel is reused, and the old id does not reach the new sound.
    const VoiceId c = device->Play(mono, true, 1.0f);
    EXPECT_TRUE(device->IsPlaying(c));
    EXPECT_FALSE(device->IsPlaying(a));
    device->StopAll();
    EXPECT_FALSE(device->IsPlaying(b));
    EXPECT_FALSE(device->IsPlaying(c));
}

TEST(SdlMixerAudio, MoreSoundsThanChannelsGetMoreChannels)
{
    auto device = OpenDummy();
    if (!device) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    const auto clip = Tone("busy", 1, 1.0f);
    std::vector<VoiceId> voices;
    // Looping keeps the earlier voices on their channels, so all forty need a channel at the same
    // time.
    for (int i = 0; i < 40; ++i) {
        voices.push_back(device->Play(clip, true, 0.1f));
    }
    EXPECT_GE(device->channelCount(), 40);
    // Adding channels must not cut off the voices that were already playing.
    for (const VoiceId& v : voices) {
        EXPECT_TRUE(device->IsPlaying(v));
    }
}

TEST(SdlMixerAudio, SourcesAndMixerGroupsDriveTheChannelVolume)
{
    auto device = OpenDummy();
    if (!device) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    support::EngineHarness h;
    // The service owns the device after SetDevice; this pointer stays usable for reading channels
    // while the service keeps that device.
    SdlMixerAudio* output = device.get();
    Audio& audio = h.app().audio;
    audio.SetDevice(std::move(device));
    // There is a recorder only when the device is a NullAudio.
    EXPECT_EQ(audio.recorder(), nullptr);

    auto& source = GameObject::Create("Music").AddComponent<AudioSource>();
    source.clip = Tone("music", 2, 1.0f);
    source.loop = true;
    source.outputAudioMixerGroup = "BgSound";
    source.SetVolume(0.5f);
    // Group volumes are in decibels: 10^(-6.0206 / 20) is about 0.5. It is set before Play, so the
    // voice has to start with the group's gain already applied.
    audio.mixer.SetFloat("BgSoundVolume", -6.0206f); // a gain of one half
    source.Play();
    ASSERT_TRUE(source.isPlaying());

    // The voice's channel follows both the source and the group.
    const auto channelVolume = [&] { return output->ChannelVolume(source.voice()); };
    // Source 0.5 times group 0.5 times 128 gives 32.
    EXPECT_EQ(channelVolume(), 32);
    // The voice is already playing, so the change must reach its channel without another Play.
    source.SetVolume(1.0f);
    EXPECT_EQ(channelVolume(), 64);
    audio.mixer.SetFloat("BgSoundVolume", 0.0f);
    EXPECT_EQ(channelVolume(), 128);
    // Silencing a group that this source does not use leaves its channel alone.
    audio.mixer.SetFloat("FxSoundVolume", -80.0f);
    EXPECT_EQ(channelVolume(), 128);

    // The id is copied now because the source will be gone when the device is asked about it.
    const VoiceId voice = source.voice();
    Destroy(source.gameObject());
    h.Step();
    EXPECT_FALSE(output->IsPlaying(voice));
    // -1 means that the voice has no channel, which differs from 0, a channel that is silent.
    EXPECT_EQ(output->ChannelVolume(voice), -1);
}
