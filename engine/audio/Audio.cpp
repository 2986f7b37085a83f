/*
 * Plays named clips through a replaceable output device, with each voice's loudness scaled by its
 * mixer group. Clips are read from a folder on the first lookup and shared across services through
 * a process-wide cache. The list of live voices links mixer and device: playing adds to it, and a
 * group gain change walks it to update what is sounding. Finished voices leave it when the next
 * sound plays or a group gain changes.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/Synth.h"
#include "engine/core/DataDir.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Not owned: whoever sets it keeps the service alive, and the destructor clears it.
Audio* currentAudio = nullptr;

/// What identifies the contents of a sound folder: its path and each file's name, size and time of change.
std::string FolderStamp(const std::filesystem::path& folder)
{
    std::vector<std::string> parts;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // so the stamp is then just the path.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::error_code ignored;
        const auto size = entry.file_size(ignored);
        const auto changed = entry.last_write_time(ignored).time_since_epoch().count();
        parts.push_back(fmt::format("{}:{}:{}", entry.path().filename().string(), size, changed));
    }
    // Directory order is unspecified; sorting gives the same files the same stamp. In /g/audio,
    // a.json of 120 bytes changed at 55 gives "/g/audio|a.json:120:55".
    std::sort(parts.begin(), parts.end());
    std::string stamp = std::filesystem::absolute(folder, error).lexically_normal().string();
    for (const std::string& part : parts) {
        stamp += '|';
        stamp += part;
    }
    return stamp;
}

/// Reading the patches is done once per folder content in a process that starts the game many times (the tests),
/// and each clip's samples are made at most once. Clips are immutable, so sharing them is safe.
std::shared_ptr<const Synth::Library> SynthesisedFolder(const std::filesystem::path& folder)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Synth::Library>> done;
    const std::string stamp = FolderStamp(folder);
    // Held through the load as well, so two threads asking for the same folder do not both read
    // it.
    const std::lock_guard lock(mutex);
    if (const auto it = done.find(stamp); it != done.end()) {
        // A cache hit reads no patches, so the stored problems are logged again for this caller.
        for (const std::string& problem : it->second->problems) {
            Log::Error("Sound data: {}", problem);
        }
        return it->second;
    }
    auto library = std::make_shared<const Synth::Library>(Synth::LoadDirectory(folder, SynthMode::OnFirstUse));
    // Entries are never removed: an edited folder gets a new stamp and a second entry beside the
    // old one.
    done.emplace(stamp, library);
    return library;
}

} // namespace

Audio::Audio()
    : mixer(AudioMixer::MakeGameMixer())
    , device_(std::make_unique<NullAudio>())
{
    // The listener captures this object's address, so the service must not be moved while the
    // mixer can call it.
    mixer.SetGainListener([this](const std::string& group) { OnGroupGainChanged(group); });
}

Audio::~Audio()
{
    // Another service may have become current since; destroying this one must leave that one in
    // place.
    if (currentAudio == this) {
        currentAudio = nullptr;
    }
    device_->StopAll();
}

Audio& Audio::Current()
{
    if (currentAudio == nullptr) {
        RaiseFault("no audio service is running");
    }
    return *currentAudio;
}

Audio* Audio::Find() { return currentAudio; }

void Audio::SetCurrent(Audio* audio) { currentAudio = audio; }

void Audio::OpenDevice(bool headless)
{
    // Nothing is heard headless, so samples are made only when something reads them.
    isRenderedAtLoad_ = !headless;
    if (headless) {
        SetDevice(std::make_unique<NullAudio>());
        return;
    }
    if (auto output = SdlMixerAudio::Open()) {
        SetDevice(std::move(output));
        return;
    }
    Log::Warn("Running without sound");
    SetDevice(std::make_unique<NullAudio>());
}

// Voice ids belong to the device that issued them, so the old device is silenced and the list
// emptied before the swap. Since null is refused, device_ can be used elsewhere without a check.
void Audio::SetDevice(std::unique_ptr<AudioDevice> device)
{
    if (!device) {
        RaiseFault("the audio service needs a back end");
    }
    device_->StopAll();
    voices_.clear();
    device_ = std::move(device);
}

void Audio::CloseDevice() { SetDevice(std::make_unique<NullAudio>()); }

// Null when the current device is not a NullAudio.
NullAudio* Audio::recorder() const { return dynamic_cast<NullAudio*>(device_.get()); }

// Also drops clips put in through AddClip; the next lookup loads from the new folder.
void Audio::SetClipFolder(std::filesystem::path folder)
{
    clipFolder_ = std::move(folder);
    isLoaded_ = false;
    clips_.clear();
    problems_.clear();
}

void Audio::LoadClips()
{
    if (isLoaded_) {
        return;
    }
    isLoaded_ = true;
    if (clipFolder_.empty()) {
        clipFolder_ = DataDir() / "audio";
    }
    const auto library = SynthesisedFolder(clipFolder_);
    for (const auto& clip : library->clips) {
        // The first clip of a name wins, so one given to AddClip before loading takes precedence
        // over the folder's.
        const bool added = std::any_of(clips_.begin(), clips_.end(),
            [&](const std::shared_ptr<const AudioClip>& c) { return c->name() == clip->name(); });
        if (!added) {
            clips_.push_back(clip);
        }
    }
    problems_ = library->problems;
    // Otherwise samples wait for their first use. The flag is read just once per load, so
    // OpenDevice has to come before the first lookup to affect it.
    if (isRenderedAtLoad_) {
        Synth::RenderAll(clips_);
    }
}

std::shared_ptr<const AudioClip> Audio::Clip(std::string_view name)
{
    auto clip = FindClip(name);
    if (!clip) {
        RaiseFault(fmt::format("no sound clip \"{}\" in {}", name, clipFolder_.string()));
    }
    return clip;
}

std::shared_ptr<const AudioClip> Audio::FindClip(std::string_view name)
{
    LoadClips();
    for (const auto& clip : clips_) {
        if (clip->name() == name) {
            return clip;
        }
    }
    return nullptr;
}

// Replaces a clip of the same name in place, and does not itself trigger loading.
void Audio::AddClip(std::shared_ptr<const AudioClip> clip)
{
    if (!clip) {
        RaiseFault("an empty clip cannot be added");
    }
    for (auto& existing : clips_) {
        if (existing->name() == clip->name()) {
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

std::vector<std::string> Audio::ClipNames()
{
    LoadClips();
    std::vector<std::string> names;
    for (const auto& clip : clips_) {
        names.push_back(clip->name());
    }
    return names;
}

VoiceId Audio::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, const std::string& group)
{
    // insert reports true just the first time, which limits the warning to one per group name.
    if (!group.empty() && !mixer.HasGroup(group) && unknownGroupsLogged_.insert(group).second) {
        Log::Warn("Mixer \"{}\" has no group \"{}\"; its sounds play at full gain", mixer.name(), group);
    }
    PruneVoices();
    // The device gets the product, while the voice keeps its own volume. With volume 0.5 and group
    // gain 0.5 it plays at 0.25; if the group later goes to 0.8, the result is 0.5 * 0.8 = 0.4.
    const VoiceId id = device_->Play(clip, loop, volume * mixer.GroupGain(group));
    if (id) {
        voices_.push_back({id, group, volume});
    }
    return id;
}

void Audio::Stop(VoiceId voice)
{
    device_->Stop(voice);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

// Does nothing for a voice that has ended or already has this volume.
void Audio::SetVolume(VoiceId voice, float volume)
{
    Voice* v = FindVoice(voice);
    if (v == nullptr || v->volume == volume) {
        return;
    }
    v->volume = volume;
    device_->SetGain(voice, volume * mixer.GroupGain(v->group));
}

bool Audio::IsPlaying(VoiceId voice) const { return voice && device_->IsPlaying(voice); }

float Audio::Position(VoiceId voice) const { return device_->Position(voice); }

void Audio::StopAll()
{
    device_->StopAll();
    voices_.clear();
}

void Audio::OnGroupGainChanged(const std::string& group)
{
    PruneVoices();
    const float gain = mixer.GroupGain(group);
    for (const Voice& v : voices_) {
        if (v.group == group) {
            device_->SetGain(v.id, v.volume * gain);
        }
    }
}

// Null for an unknown or finished voice. The pointer leads into voices_, so do not keep it across
// calls that add or remove voices.
Audio::Voice* Audio::FindVoice(VoiceId voice)
{
    for (Voice& v : voices_) {
        if (v.id == voice) {
            return device_->IsPlaying(voice) ? &v : nullptr;
        }
    }
    return nullptr;
}

// Forgets finished voices without touching the device; without this the list would grow with every
// sound played.
void Audio::PruneVoices()
{
    std::erase_if(voices_, [&](const Voice& v) { return !device_->IsPlaying(v.id); });
}

} // namespace engine
