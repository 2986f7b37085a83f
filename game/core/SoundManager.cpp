/*
 * Plays effects and music by index in answer to the hub's slots, and turns the hub's volumes into
 * mixer decibels. Start creates the sources before it subscribes, so a slot call finds them in
 * place, and OnDestroy unsubscribes. Music changes go through volume tweens keyed by their audio
 * source, while the two slider methods only pass new values to the hub.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>

// The floor of 0.0001 keeps log10 away from zero, where it would be minus infinity. A volume of
// 0.5 gives about -9 dB.
float SoundManager::VolumeToDecibels(float volume) { return 30.0f * std::log10(std::max(volume, 0.0001f)); }

Sound& SoundManager::Entry(std::vector<Sound>& sounds, int num, const char* list)
{
    if (num < 0 || num >= static_cast<int>(sounds.size())) {
        engine::RaiseFault(fmt::format("SoundManager has no {} sound {} (it has {})", list, num, sounds.size()));
    }
    return sounds[static_cast<size_t>(num)];
}

void SoundManager::CreateSources(
    std::vector<Sound>& sounds, const char* kind, const char* group, engine::Transform& parent)
{
    // The group is looked up before the loop, so a missing one raises the fault before any child
    // object is created.
    const std::vector<std::string> groups = engine::Audio::Current().mixer.FindMatchingGroups(group);
    if (groups.empty()) {
        engine::RaiseFault(std::string("the mixer has no group matching ") + group);
    }
    for (size_t i = 0; i < sounds.size(); ++i) {
        engine::GameObject& object
            = engine::GameObject::Create(fmt::format("[{} {}] {}", i, kind, sounds[i].name), &parent);
        auto& source = object.AddComponent<engine::AudioSource>();
        sounds[i].SetSource(source);
        source.outputAudioMixerGroup = groups.front();
    }
}

void SoundManager::Start()
{
    CreateSources(bgSounds, "bg", "BgSound", transform());
    CreateSources(fxSounds, "fx", "FxSound", transform());
    GameManager& hub = GameManager::Instance();
    // `this` is the key under which OnDestroy removes both handlers.
    hub.soundPlay.Add([this](const std::string& kind, int num) { PLaySound(kind, num); }, this, Life());
    hub.soundStop.Add([this](const std::string& kind, int num) { StopSound(kind, num); }, this, Life());
    isSubscribed_ = true;
}

void SoundManager::OnDestroy()
{
    // The hub may be destroyed first, and Instance() would then raise a fault, hence the
    // HasInstance test. The flag skips the removal when Start never subscribed.
    if (isSubscribed_ && GameManager::HasInstance()) {
        GameManager::Instance().soundPlay.RemoveByKey(this);
        GameManager::Instance().soundStop.RemoveByKey(this);
    }
    isSubscribed_ = false;
}

void SoundManager::PLaySound(const std::string& soundName, int num)
{
    if (soundName == "fx") {
        Entry(fxSounds, num, "effect").SoundPlay();
        return;
    }
    Sound& track = Entry(bgSounds, num, "music");
    engine::AudioSource& source = *track.source;
    // A new fade replaces the one under way, so a stop cannot cut off the start that follows it, nor the reverse.
    engine::TweenManager::Current().Kill(&source);
    // The callback runs after this method has returned, so it holds a Ref it can test instead of a
    // plain reference to a source that may be gone by then.
    engine::Ref<engine::AudioSource> started(&source);
    engine::Tweens::AudioVolume(source, GameManager::Instance().bgSound, 0.7f).OnComplete([started] {
        if (started) {
            started->Play();
        }
    });
}

void SoundManager::StopSound(const std::string& soundName, int num)
{
    if (soundName == "fx") {
        Entry(fxSounds, num, "effect").SoundStop();
        return;
    }
    Sound& track = Entry(bgSounds, num, "music");
    engine::AudioSource& source = *track.source;
    engine::TweenManager::Current().Kill(&source);
    engine::Ref<engine::AudioSource> stopping(&source);
    // The track is left at volume 0, and the next PLaySound raises it from there.
    engine::Tweens::AudioVolume(source, 0.0f, 0.3f).OnComplete([stopping] {
        if (stopping) {
            stopping->Stop();
        }
    });
}

void SoundManager::GameSoundSetting()
{
    // Both volumes are written on every call, whichever one changed.
    const GameManager& hub = GameManager::Instance();
    engine::AudioMixer& mixer = engine::Audio::Current().mixer;
    mixer.SetFloat("FxSoundVolume", VolumeToDecibels(hub.fxSound));
    mixer.SetFloat("BgSoundVolume", VolumeToDecibels(hub.bgSound));
}

void SoundManager::FxSoundVolume(float val)
{
    // SoundValue takes both volumes at once, so the music volume is passed back unchanged;
    // BgSoundVolume does the same with the effects volume.
    GameManager::Instance().SoundValue(val, GameManager::Instance().bgSound);
}

void SoundManager::BgSoundVolume(float val)
{
    GameManager::Instance().SoundValue(GameManager::Instance().fxSound, val);
}
