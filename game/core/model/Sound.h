#pragma once
// One named clip of a sound service, with the source it plays through.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

struct Sound {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> source;
    bool loop = false;

    /// Keeps `_source` and gives it the clip and the loop flag.
    void SetSource(engine::AudioSource& _source)
    {
        source = &_source;
        _source.clip = clip;
        _source.loop = loop;
    }
    /// Plays from the start; a clip that is playing restarts.
    void SoundPlay() { source->Play(); }
    void SoundStop() { source->Stop(); }
    void SetLoop(bool _loop)
    {
        loop = _loop;
        source->loop = _loop;
    }
};
