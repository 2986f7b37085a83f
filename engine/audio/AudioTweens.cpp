#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"

namespace engine::Tweens {

Tween AudioVolume(AudioSource& source, float to, float seconds)
{
    AudioSource* target = &source;
    // Linked to the component itself: it can be destroyed while its object lives on.
    return To<float>([target] { return target->volume(); }, [target](float value) { target->SetVolume(value); }, to,
        seconds, target, source.Life());
}

} // namespace engine::Tweens
