#pragma once
// A back end that plays nothing and writes down every play, stop and volume change, for headless runs and tests.

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps time with the current Clock: a clip played once ends after its length in real (unscaled) seconds.
class NullAudio final : public AudioDevice {
public:
    enum class EventKind { Play, Stop, Volume };

    /// One thing the game asked of the back end.
    struct Event {
        EventKind kind = EventKind::Play;
        /// The clip's name; the event holds the clip, so the name lives as long as the event.
        std::string_view clip;
        std::shared_ptr<const AudioClip> source;
        VoiceId voice;
        float gain = 0.0f; ///< the voice's linear gain after the event (source volume times group gain)
        bool loop = false;
        std::int64_t frame = 0; ///< Clock frame count when it happened
        double time = 0.0; ///< scaled game seconds
        double realTime = 0.0; ///< unscaled seconds
    };

    std::string_view Name() const override { return "null"; }
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void Stop(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void StopAll() override;

    /// Events kept at most; past that the older half is forgotten.
    static constexpr size_t kMaxEvents = 1 << 16;

    const std::vector<Event>& events() const { return events_; }
    /// Forgets the recorded events (what plays keeps playing).
    void ClearEvents() { events_.clear(); }

    /// True when `clip` was played at least once since the last ClearEvents.
    bool Played(std::string_view clip) const { return PlayCount(clip) > 0; }
    int PlayCount(std::string_view clip) const { return Count(EventKind::Play, clip); }
    /// Stops of voices of `clip` that were still playing.
    int StopCount(std::string_view clip) const { return Count(EventKind::Stop, clip); }
    int VolumeChangeCount(std::string_view clip) const { return Count(EventKind::Volume, clip); }
    /// Whether some voice of `clip` is playing now.
    bool IsClipPlaying(std::string_view clip) const;
    /// Voices playing now.
    int PlayingCount() const;
    /// The gain last given to a voice of `clip` (at its play or a later change); nothing if it never played.
    std::optional<float> LastVolume(std::string_view clip) const;
    /// The last event about `clip`, if any.
    const Event* LastEvent(std::string_view clip) const;

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float gain = 0.0f;
        double startRealTime = 0.0;
    };

    int Count(EventKind kind, std::string_view clip) const;
    const Voice* FindPlaying(VoiceId voice) const;
    void Record(EventKind kind, const Voice& voice);
    void Prune();

    std::vector<Voice> voices_;
    std::vector<Event> events_;
};

} // namespace engine
