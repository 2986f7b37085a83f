#pragma once
// A scene's own clips, played by number by that scene's manager: effects at once, music with a short fade.

#include "engine/core/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "game/core/model/Sound.h"

#include <string>
#include <vector>

class SceneSoundPool : public engine::Component {
public:
    std::vector<Sound> fxSounds;
    std::vector<Sound> bgSounds;

    /// "fx" plays effect `num` at once; any other kind starts music `num` silent and raises it to the hub's music
    /// volume over 0.6 s of game time. Indices outside the lists are a fault of the caller.
    void PlaySound(const std::string& soundName, int num);
    /// "fx" stops effect `num` at once; any other kind lowers music `num` to silence over 1 s of game time, stops
    /// it and puts its volume back to the music volume for the next start.
    void StopSound(const std::string& soundName, int num);

    /// Seconds of the music fades.
    static constexpr float fadeInSeconds = 0.6f;
    static constexpr float fadeOutSeconds = 1.0f;

protected:
    void Start() override;

private:
    engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float target);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float target);
    /// Starts `fade` for music `num`, stopping the fade still running on that track.
    void RunFade(int num, engine::Routine fade);

    /// The running fade of each music track, by index.
    std::vector<engine::RoutineHandle> fades_;
};
