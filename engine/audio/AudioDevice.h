#pragma once
// What the audio service plays clips through: a real output device or a recorder for tests.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

/// One playing instance of a clip. Ids are unique in the process, so a stale id never reaches another sound.
struct VoiceId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;

    /// A fresh id.
    static VoiceId Next();
};

/// A back end plays clips on voices. The service computes each voice's gain (source volume times group gain) and
/// tells the back end whenever it changes. Main thread only.
class AudioDevice {
public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    virtual std::string_view Name() const = 0;
    /// Starts `clip` from its beginning at linear `gain` (0..1), once or looping. The back end keeps the clip alive
    /// while it plays. Returns an empty id when it cannot play.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) = 0;
    /// Stops a voice; a voice that has ended already is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    /// False once the voice was stopped or a clip played once has reached its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Seconds into the clip of a playing voice (0 for one that is not playing).
    virtual float Position(VoiceId voice) const = 0;
    /// Stops every voice.
    virtual void StopAll() = 0;
};

} // namespace engine
