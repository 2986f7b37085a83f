/*
 * Keeps group volumes in decibels and turns them into linear gain on demand. Writes arrive by
 * parameter name: SetFloat looks the parameter up, follows its index to the group, stores the
 * value and tells the listener if the gain moved. A group must therefore be added before a
 * parameter can expose it. Reads by group name go through FindGroup and treat an unknown group as
 * unscaled.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Fault.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer(std::string name)
    : name_(std::move(name))
{
}

AudioMixer AudioMixer::MakeGameMixer()
{
    AudioMixer mixer("GameMixer");
    mixer.AddGroup("FxSound");
    mixer.AddGroup("BgSound");
    mixer.ExposeVolume("FxSoundVolume", "FxSound");
    mixer.ExposeVolume("BgSoundVolume", "BgSound");
    return mixer;
}

float AudioMixer::DbToGain(float decibels)
{
    if (std::isnan(decibels) || decibels <= kSilentDb) {
        return 0.0f;
    }
    // Examples: 0 dB gives 1, -20 dB gives 0.1. Positive decibels give more than 1 (20 dB gives
    // 10); no upper limit is applied here.
    return std::pow(10.0f, decibels / 20.0f);
}

void AudioMixer::AddGroup(std::string group)
{
    if (group.empty() || HasGroup(group)) {
        RaiseFault(fmt::format("mixer \"{}\": group \"{}\" is empty or already exists", name_, group));
    }
    groups_.push_back({std::move(group), 0.0f});
}

void AudioMixer::ExposeVolume(std::string parameter, std::string group)
{
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].name == group) {
            // Stores the index, not a pointer, because adding a group later may move the elements
            // of `groups_`. Groups are only appended, so the index keeps its meaning.
            parameters_.push_back({std::move(parameter), i});
            return;
        }
    }
    RaiseFault(fmt::format("mixer \"{}\": no group \"{}\" to expose as \"{}\"", name_, group, parameter));
}

bool AudioMixer::HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

std::vector<std::string> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<std::string> found;
    for (const Group& g : groups_) {
        // An empty `subPath` is found in any name and so returns all the groups.
        if (g.name.find(subPath) != std::string::npos) {
            found.push_back(g.name);
        }
    }
    return found;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    if (std::isnan(decibels)) {
        Log::Warn("Mixer \"{}\": parameter \"{}\" cannot be set to NaN", name_, parameter);
        return false;
    }
    for (const Parameter& p : parameters_) {
        if (p.name == parameter) {
            Group& g = groups_[p.group];
            const float before = DbToGain(g.volumeDb);
            g.volumeDb = decibels;
            // Compares gains, not decibels: going from -80 to -90 stores the new value but stays
            // at gain 0, so the listener is not called. The value is stored before the call, so a
            // listener that asks for GroupGain gets the new one.
            if (listener_ && DbToGain(decibels) != before) {
                listener_(g.name);
            }
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const
{
    for (const Parameter& p : parameters_) {
        if (p.name == parameter) {
            decibels = groups_[p.group].volumeDb;
            return true;
        }
    }
    return false;
}

float AudioMixer::GroupVolumeDb(std::string_view group) const
{
    const Group* g = FindGroup(group);
    // 0 dB becomes gain 1 in GroupGain, which is how a source without a known group plays
    // unscaled.
    return g != nullptr ? g->volumeDb : 0.0f;
}

float AudioMixer::GroupGain(std::string_view group) const { return DbToGain(GroupVolumeDb(group)); }

const AudioMixer::Group* AudioMixer::FindGroup(std::string_view group) const
{
    for (const Group& g : groups_) {
        if (g.name == group) {
            return &g;
        }
    }
    return nullptr;
}

} // namespace engine
