#pragma once
// The real output: SDL_mixer at 44.1 kHz stereo, one mixer channel per playing voice.

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// Each clip is converted once to the device's format and kept (with the clip) until the device closes.
class SdlMixerAudio final : public AudioDevice {
public:
    /// Opens the audio output, or the SDL audio driver named `driver` ("dummy" plays into nothing). Returns
    /// nullptr, with a log line giving the reason, when no device opens.
    static std::unique_ptr<SdlMixerAudio> Open(const std::string& driver = {});
    ~SdlMixerAudio() override;

    std::string_view Name() const override { return "SDL_mixer"; }
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void StopAll() override;

    /// Mixer channels allocated so far (they grow when every one is busy).
    int channelCount() const { return static_cast<int>(channels_.size()); }
    /// The SDL_mixer volume (0..128) of the channel playing `voice`, or -1 when it does not play.
    int ChannelVolume(VoiceId voice) const;

    /// The SDL_mixer volume for a linear gain.
    static int MixVolume(float gain);

private:
    struct Channel {
        VoiceId voice;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        std::uint64_t startTicks = 0;
    };
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixerAudio(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    int deviceFrequency_;
    std::uint16_t deviceFormat_;
    int deviceChannels_;
    std::vector<Channel> channels_;
    std::unordered_map<const AudioClip*, Converted> converted_;
};

} // namespace engine
