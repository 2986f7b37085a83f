#pragma once
// Tween targets of the rendering module: a sprite's colour and alpha, a camera's orthographic size.

#include "engine/tween/Tweens.h"

namespace engine {

class Camera;
class SpriteRenderer;

namespace Tweens {

/// The sprite's whole colour; keyed by the SpriteRenderer, ending with it.
Tween SpriteColor(SpriteRenderer& sprite, engine::Color color, float durationSeconds);
/// The sprite's alpha alone, so a colour tween of the other channels can run beside it.
Tween SpriteFade(SpriteRenderer& sprite, float alpha, float durationSeconds);
/// The camera's orthographic size (half the view height, world units); keyed by the Camera, ending with it.
Tween OrthoSize(Camera& camera, float orthographicSize, float durationSeconds);

} // namespace Tweens
} // namespace engine
