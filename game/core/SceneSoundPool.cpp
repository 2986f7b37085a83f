/*
 * Plays a scene's clips by index: effects go straight to their Sound, while music runs through a
 * fade coroutine. Start creates the audio sources, and RunFade keeps one routine handle per music
 * track, so a new play or stop request replaces the fade under way on that track.
 */
#include "game/core/SceneSoundPool.h"

#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"

#include <algorithm>
#include <utility>

void SceneSoundPool::Start()
{
    SoundManager::CreateSources(bgSounds, "bg", "BgSound", transform());
    SoundManager::CreateSources(fxSounds, "fx", "FxSound", transform());
    fades_.assign(bgSounds.size(), {});
}

void SceneSoundPool::PlaySound(const std::string& soundName, int num)
{
    if (soundName == "fx") {
        SoundManager::Entry(fxSounds, num, "effect").SoundPlay();
        return;
    }
    Sound& track = SoundManager::Entry(bgSounds, num, "music");
    RunFade(num, FadeIn(track.source, GameManager::Instance().bgSound));
}

void SceneSoundPool::StopSound(const std::string& soundName, int num)
{
    if (soundName == "fx") {
        SoundManager::Entry(fxSounds, num, "effect").SoundStop();
        return;
    }
    Sound& track = SoundManager::Entry(bgSounds, num, "music");
    RunFade(num, FadeOut(track.source, GameManager::Instance().bgSound));
}

void SceneSoundPool::RunFade(int num, engine::Routine fade)
{
    // The handle list can be shorter than the music list if a call comes before Start or tracks
    // were added since. `num` itself was already range-checked by Entry in both callers.
    if (fades_.size() < bgSounds.size()) {
        fades_.resize(bgSounds.size());
    }
    // Two fades on one track would fight over its volume, and a fade-out must not stop a track started after it.
    engine::RoutineHandle& running = fades_[static_cast<size_t>(num)];
    StopCoroutine(running);
    running = StartCoroutine(std::move(fade));
}

engine::Routine SceneSoundPool::FadeIn(engine::Ref<engine::AudioSource> source, float target)
{
    float progress = 0.0f;
    source->SetVolume(0.0f);
    source->Play();
    while (progress < 1.0f) {
        progress += engine::Time::deltaTime() / fadeInSeconds;
        // With a 0.6 s fade, a 0.3 s frame brings progress to 0.5 and the volume to half of
        // `target`; the clamp stops a long last frame from overshooting.
        source->SetVolume(target * std::clamp(progress, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine SceneSoundPool::FadeOut(engine::Ref<engine::AudioSource> source, float target)
{
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += engine::Time::deltaTime() / fadeOutSeconds;
        source->SetVolume(target * (1.0f - std::clamp(progress, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    source->Stop();
    // The volume is restored only after Stop, so the track is not heard jumping back up.
    source->SetVolume(target);
}
