#pragma once
// A component that plays one clip through a mixer group of the current audio service.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace engine {

/// Plays `clip` from its start at `volume` times the gain of `outputAudioMixerGroup`. Its sound stops when the
/// component is disabled, its object goes inactive, or either is destroyed.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    /// Read when Play starts the clip.
    bool loop = false;
    /// Plays the clip whenever the source becomes enabled in an active object.
    bool playOnAwake = false;
    /// Name of the mixer group (e.g. "FxSound"); empty plays without a group. Read when Play starts the clip.
    std::string outputAudioMixerGroup;

    /// Source volume in [0, 1].
    float volume() const { return volume_; }
    /// Sets the volume (clamped to [0, 1]); a playing sound follows at once.
    void SetVolume(float value);

    /// Plays the clip from its start, restarting it if it plays. Refused, with a log line, while the source is
    /// disabled or its object inactive; without a clip it does nothing.
    void Play();
    void Stop();
    /// False once stopped, or once a clip played without `loop` has reached its end.
    bool isPlaying() const;
    /// Seconds into the clip of the sound playing (0 when none plays).
    float time() const;
    /// The voice of the sound last started, for questions to the back end (empty before the first play).
    VoiceId voice() const { return voice_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1.0f;
    VoiceId voice_;
};

} // namespace engine
