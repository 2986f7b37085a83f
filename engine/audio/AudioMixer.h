#pragma once
// Mixer groups that sources play through, each with a volume in decibels, and the exposed parameters that set them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A flat set of named groups. A source names its group; what it plays is scaled by that group's gain.
/// Group volumes are set through exposed parameters ("FxSoundVolume" -> group "FxSound").
class AudioMixer {
public:
    /// At or below this many decibels a group is silent.
    static constexpr float kSilentDb = -80.0f;

    /// A mixer without groups.
    explicit AudioMixer(std::string name = "Mixer");
    AudioMixer(AudioMixer&&) = default;
    AudioMixer& operator=(AudioMixer&&) = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The game's mixer: groups "FxSound" and "BgSound", exposed as "FxSoundVolume" and "BgSoundVolume", at 0 dB.
    static AudioMixer MakeGameMixer();

    /// Linear gain of a volume in decibels: 10^(dB/20), 0 at or below kSilentDb (and for NaN).
    static float DbToGain(float decibels);

    const std::string& name() const { return name_; }

    /// Adds a group at 0 dB; adding an existing name is a fault of the caller.
    void AddGroup(std::string group);
    /// Exposes the volume of `group` as the float parameter `parameter`.
    void ExposeVolume(std::string parameter, std::string group);

    bool HasGroup(std::string_view group) const;
    /// Names of the groups whose name contains `subPath`, in the order they were added.
    std::vector<std::string> FindMatchingGroups(std::string_view subPath) const;

    /// Sets an exposed parameter in decibels. Returns false (and changes nothing) for an unknown parameter or a
    /// value that is not a number. The value is kept as given; only its gain is limited (silent at kSilentDb).
    bool SetFloat(std::string_view parameter, float decibels);
    /// Reads an exposed parameter into `decibels`; false for an unknown parameter.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    /// Volume of a group in decibels; 0 for the empty name (no group) and for unknown groups.
    float GroupVolumeDb(std::string_view group) const;
    /// Linear gain a source routed to `group` is scaled by; 1 for the empty name and for unknown groups.
    float GroupGain(std::string_view group) const;

    /// Called with the group's name after its gain changed. One listener (the audio service).
    void SetGainListener(std::function<void(const std::string& group)> listener) { listener_ = std::move(listener); }

private:
    struct Group {
        std::string name;
        float volumeDb = 0.0f;
    };
    struct Parameter {
        std::string name;
        std::size_t group;
    };

    const Group* FindGroup(std::string_view group) const;

    std::string name_;
    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
    std::function<void(const std::string&)> listener_;
};

} // namespace engine
