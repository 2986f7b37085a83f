#pragma once
// The game's sound service: plays the 22 effects and the home star's music by number through the hub's
// `soundPlay` and `soundStop` slots, and keeps the mixer's volumes in line with the player's settings.

#include "engine/core/Component.h"
#include "game/core/model/Sound.h"

#include <string>
#include <vector>

class SoundManager : public engine::Component {
public:
    /// The effects in Util.SoundName order, 0 to 21.
    std::vector<Sound> fxSounds;
    /// Music: 0 the battle music of a defence wave, 1 the home music of the main scene.
    std::vector<Sound> bgSounds;

    /// "fx" plays effect `num` at once; any other kind raises music `num` to the music volume in 0.7 s, then starts it.
    void PLaySound(const std::string& soundName, int num);
    /// "fx" stops effect `num`; any other kind fades music `num` out in 0.3 s, then stops it.
    void StopSound(const std::string& soundName, int num);
    /// Writes "FxSoundVolume" and "BgSoundVolume" from the hub's volumes: 30 x log10(volume) decibels.
    void GameSoundSetting();
    void FxSoundVolume(float val);
    void BgSoundVolume(float val);

    /// The decibels of a volume from 0 to 1 (1 gives 0 dB, 0.0001 or less gives -120 dB).
    static float VolumeToDecibels(float volume);

    // Shared with the scenes' own sound pools, which set up and index their clips the same way.

    /// Entry `num` of `sounds`; an index outside the list is a fault of the caller (`list` names it in the message).
    static Sound& Entry(std::vector<Sound>& sounds, int num, const char* list);
    /// Gives every entry a source on a new child of `parent` named "[i kind] name", routed to the first mixer
    /// group matching `group`; a mixer without such a group is a fault.
    static void CreateSources(
        std::vector<Sound>& sounds, const char* kind, const char* group, engine::Transform& parent);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool isSubscribed_ = false;
};
