/*
 * Keeps a value and a handle size between 0 and 1, and converts between them and places on the
 * track. A press or drag goes through SetFromPointer to Set, which snaps and stores the value and
 * calls the listeners. The handle itself does not move until the next ApplyLayout, which derives
 * its anchors from value and size.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

int Scrollbar::axis() const
{
    return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::isReversed() const
{
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::Set(float v, bool notify)
{
    if (!std::isfinite(v)) {
        return;
    }
    v = Mathf::Clamp01(v);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps give a divisor of 4: 0.6 becomes 2.4, rounds to 2 and is stored as 0.5.
        v = std::round(v * steps) / steps;
    }
    if (v == value_) {
        return;
    }
    value_ = v;
    if (notify) {
        onValueChanged.InvokeIfAny(value_);
    }
}

void Scrollbar::SetSize(float share)
{
    if (std::isfinite(share)) {
        size_ = Mathf::Clamp01(share);
    }
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData.position); }

void Scrollbar::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData.position); }

void Scrollbar::SetFromPointer(Vector2 screen)
{
    if (!interactable || !isActiveAndEnabled()) {
        return;
    }
    const RectTransform* track = nullptr;
    if (const RectTransform* handle = handleRect.Get(); handle != nullptr && handle->transform().parent() != nullptr) {
        track = RectTransform::Of(handle->transform().parent()->gameObject());
    }
    if (track == nullptr) {
        track = RectTransform::Of(gameObject());
    }
    Vector2 local;
    if (track == nullptr || !track->ScreenPointToLocal(screen, local)) {
        return;
    }
    const UiRect r = track->rect();
    const float length = axis() == 0 ? r.width : r.height;
    const float travel = length * (1.0f - size_);
    if (travel <= 0.0f) {
        return; // the handle fills the track: nothing to scroll
    }
    // Where the handle's centre would be, as a share of the distance it can travel.
    const float along = axis() == 0 ? local.x - r.xMin() : local.y - r.yMin();
    // On a track 200 long with size 0.25 the handle is 50 long and can travel 150: a pointer at
    // 100 puts the handle's start at 75, a share of 0.5.
    const float share = Mathf::Clamp01((along - length * size_ * 0.5f) / travel);
    SetValue(isReversed() ? 1.0f - share : share);
}

void Scrollbar::ApplyLayout()
{
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr) {
        return;
    }
    const float start = (isReversed() ? 1.0f - value_ : value_) * (1.0f - size_);
    Vector2 min = handle->anchorMin;
    Vector2 max = handle->anchorMax;
    if (axis() == 0) {
        min.x = start;
        max.x = start + size_;
        min.y = 0.0f;
        max.y = 1.0f;
    } else {
        min.y = start;
        max.y = start + size_;
        min.x = 0.0f;
        max.x = 1.0f;
    }
    handle->anchorMin = min;
    handle->anchorMax = max;
    // Leftover offsets would shift or resize the handle against its anchors, which for value 0.5
    // and size 0.25 run from 0.375 to 0.625.
    handle->sizeDelta = {};
    handle->anchoredPosition = {};
}

} // namespace engine
