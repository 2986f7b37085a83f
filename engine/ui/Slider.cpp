/*
 * Holds a number within two limits, sets it from the pointer and shows it through a fill and a
 * handle. Pointer events pass through SetFromPointer as a share of the track, SetNormalizedValue
 * turns the share into a value, and Set stores it and calls the listeners. ApplyLayout goes the
 * other way, from value to share, so fill and handle follow at the next layout pass.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

float Slider::Clamp(float v) const
{
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float c = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) {
        c = std::round(c);
    }
    return c;
}

void Slider::Set(float v, bool notify)
{
    // Compares with the clamped reading, not the raw value_: if maxValue drops to 5 while value_
    // is 8, a later SetValue(5) changes nothing a reader could see and calls no listener.
    const float before = value();
    value_ = Clamp(v);
    if (notify && value_ != before) {
        onValueChanged.InvokeIfAny(value_);
    }
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const
{
    if (Mathf::Approximately(minValue, maxValue)) {
        return 0.0f;
    }
    // Descending limits work too, as the signs cancel: minValue 10, maxValue 0 and value 8 give -2
    // / -10 = 0.2.
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float share) { SetValue(Mathf::Lerp(minValue, maxValue, Mathf::Clamp01(share))); }

bool Slider::isReversed() const
{
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::axis() const
{
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData.position); }

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData.position); }

void Slider::SetFromPointer(Vector2 screen)
{
    if (!interactable) {
        return;
    }
    const GameObject* track = &gameObject();
    if (const RectTransform* fill = fillRect.Get(); fill != nullptr && fill->transform().parent() != nullptr) {
        track = &fill->transform().parent()->gameObject();
    } else if (const RectTransform* handle = handleRect.Get();
               handle != nullptr && handle->transform().parent() != nullptr) {
        track = &handle->transform().parent()->gameObject();
    }
    const RectTransform* trackRect = RectTransform::Of(*track);
    if (trackRect == nullptr) {
        trackRect = RectTransform::Of(gameObject());
    }
    Vector2 local;
    if (trackRect == nullptr || !trackRect->ScreenPointToLocal(screen, local)) {
        return;
    }
    const UiRect r = trackRect->rect();
    const float length = axis() == 0 ? r.width : r.height;
    if (length <= 0.0f) {
        return;
    }
    float share = axis() == 0 ? (local.x - r.xMin()) / length : (local.y - r.yMin()) / length;
    share = Mathf::Clamp01(share);
    // At 150 on a track of 200 the share is 0.75, or 0.25 when the direction is reversed.
    SetNormalizedValue(isReversed() ? 1.0f - share : share);
}

void Slider::ApplyLayout()
{
    const float share = normalizedValue();
    const int a = axis();
    auto set = [a](Vector2& v, float x) { (a == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image != nullptr && image->type == ImageType::Filled) {
            // The share goes in unflipped and the anchors stay as they are; the slider's direction
            // is not applied here.
            image->fillAmount = share;
        } else {
            set(fill->anchorMin, isReversed() ? 1.0f - share : 0.0f);
            set(fill->anchorMax, isReversed() ? 1.0f : share);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = isReversed() ? 1.0f - share : share;
        set(handle->anchorMin, at);
        set(handle->anchorMax, at);
    }
}

} // namespace engine
