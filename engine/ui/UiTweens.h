#pragma once
// Tween targets of the interface: graphic colour and alpha, image fill, anchored position, width, slider value.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;
class Slider;

/// Each tween is keyed by the component it moves (so Tweens' queries by target find it) and ends with
/// that component's GameObject.
namespace Tweens {

/// The alpha of an image's or a text's colour.
Tween Fade(Graphic& graphic, float alpha, float durationSeconds);
/// The whole colour of an image or a text.
Tween Color(Graphic& graphic, engine::Color color, float durationSeconds);
/// A filled image's fill amount (0 to 1).
Tween FillAmount(Image& image, float fillAmount, float durationSeconds);
/// The anchored position, in the parent's canvas units.
Tween AnchorPos(RectTransform& rect, Vector2 anchoredPosition, float durationSeconds);
Tween AnchorPosX(RectTransform& rect, float x, float durationSeconds);
Tween AnchorPosY(RectTransform& rect, float y, float durationSeconds);
/// The width of a rectangle with point anchors on x (its sizeDelta.x), in the parent's canvas units.
Tween Width(RectTransform& rect, float width, float durationSeconds);
/// A slider's value, through SetValue (so its change handlers run at each step).
Tween SliderValue(Slider& slider, float value, float durationSeconds);

} // namespace Tweens
} // namespace engine
