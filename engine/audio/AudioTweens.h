#pragma once
// Tweens of audio sources, on top of Tweens::To.

#include "engine/tween/Tweens.h"

namespace engine {

class AudioSource;

namespace Tweens {

/// Tweens the source's volume from its current value to `to` (0..1) over `seconds` of game time. Keyed by the
/// source (TweenManager::Kill(&source) ends it); ends silently when the source is destroyed.
Tween AudioVolume(AudioSource& source, float to, float seconds);

} // namespace Tweens
} // namespace engine
