#pragma once
// A bar whose handle shows where a scroll view stands and how much of its content is in view; dragging the handle,
// pressing the bar or setting the value scrolls the view it is bound to.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// `value` runs from 0 to 1 along `direction` (for a vertical bar bound to a scroll view, 1 is the top of the list,
/// as the view's normalised position); `size` is the share of the track the handle covers, 0 to 1. At each layout
/// pass the handle's anchors are set to cover [value x (1 - size), that + size] of its parent (the track) along the
/// bar's axis. A press moves the handle's centre to the pointer, a drag moves it with the pointer; a ScrollRect that
/// has the bar as its `verticalScrollbar` or `horizontalScrollbar` follows every change and keeps value and size
/// in line with its content.
class Scrollbar : public Component, public IPointerDownHandler, public IDragHandler, public ILayoutController {
public:
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    bool interactable = true;
    Ref<RectTransform> handleRect;
    /// More than 1: the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    /// Called with the new value each time it changes through SetValue or the pointer.
    Delegate<void(float)> onValueChanged{"Scrollbar.onValueChanged"};

    float value() const { return value_; }
    /// Sets the value (clamped to [0, 1], snapped to the steps) and calls onValueChanged if it changed.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    /// Clamped to [0, 1].
    void SetSize(float share);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void ApplyLayout() override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screen);
    int axis() const;
    bool isReversed() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
};

} // namespace engine
