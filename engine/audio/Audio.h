#pragma once
// The sound service of a running game: the mixer, the synthesised clips, and the back end sources play through.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NullAudio;

/// Owned by the Application, which makes it the current one. Clips are synthesised once from the sound folder
/// (DataDir() / "audio") and found by name. Every voice's gain is its source's volume times its group's gain, and
/// is passed on to the back end whenever either changes. Main thread only.
class Audio {
public:
    /// Starts with the recording back end and the game mixer ("FxSound", "BgSound").
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The running service; raises a Fault when none runs.
    static Audio& Current();
    /// The running service, or nullptr.
    static Audio* Find();
    static void SetCurrent(Audio* audio);

    AudioMixer mixer;

    /// Headless: the recorder, and clips are rendered when first read. Otherwise the SDL_mixer output (falling
    /// back to the recorder, with a log line, when no output opens), and LoadClips renders every clip at once.
    void OpenDevice(bool headless);
    /// Replaces the back end; what played on the old one stops.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    /// Stops everything and closes the output, leaving the recorder in its place.
    void CloseDevice();
    AudioDevice& device() const { return *device_; }
    /// The recording back end, or nullptr while a real output is in use.
    NullAudio* recorder() const;

    /// Where the clips are synthesised from. Forgets the clips known so far (those added by hand too); the new
    /// folder is read at the next LoadClips or clip look-up.
    void SetClipFolder(std::filesystem::path folder);
    const std::filesystem::path& clipFolder() const { return clipFolder_; }
    /// Reads the clips of the clip folder, once; later calls do nothing. Bad files are logged and listed in
    /// `clipProblems`, the rest still loads. A folder already read in this process is not read again.
    void LoadClips();
    bool isLoaded() const { return isLoaded_; }
    const std::vector<std::string>& clipProblems() const { return problems_; }

    /// The clip called `name` (loading the clips first if needed); raises a Fault for an unknown name.
    std::shared_ptr<const AudioClip> Clip(std::string_view name);
    /// The clip called `name`, or nullptr.
    std::shared_ptr<const AudioClip> FindClip(std::string_view name);
    /// Adds a clip made elsewhere (scene data, tests); it replaces a clip of the same name.
    void AddClip(std::shared_ptr<const AudioClip> clip);
    std::vector<std::string> ClipNames();

    // Voices: what AudioSource plays through.

    /// Starts `clip` at `volume` (0..1) through mixer group `group` (empty: no group). An unknown group plays at
    /// full gain, with a log line the first time.
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, const std::string& group);
    void Stop(VoiceId voice);
    /// Changes the source volume of a playing voice.
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    float Position(VoiceId voice) const;
    void StopAll();

private:
    struct Voice {
        VoiceId id;
        std::string group;
        float volume = 1.0f;
    };

    void OnGroupGainChanged(const std::string& group);
    Voice* FindVoice(VoiceId voice);
    void PruneVoices();

    std::unique_ptr<AudioDevice> device_;
    std::filesystem::path clipFolder_;
    bool isLoaded_ = false;
    bool isRenderedAtLoad_ = false;
    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::vector<std::string> problems_;
    std::vector<Voice> voices_;
    std::set<std::string, std::less<>> unknownGroupsLogged_;
};

} // namespace engine
