#pragma once
// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or dragging.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The value is kept within [minValue, maxValue] (and whole with `wholeNumbers`) whenever it is read or
/// set. A press or drag sets the value from where the pointer is along the track: the rectangle of the
/// fill's parent, else the handle's parent, else the slider's own. At each layout pass the fill stretches
/// from the start to the value (or a Filled Image on it gets the fill amount) and the handle stands at the value.
class Slider : public Component, public IPointerDownHandler, public IDragHandler, public ILayoutController {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    /// Called with the new value each time it changes through SetValue or the pointer.
    Delegate<void(float)> onValueChanged{"Slider.onValueChanged"};

    float value() const { return Clamp(value_); }
    /// Sets the value (clamped and rounded) and calls onValueChanged if it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a share of the range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void ApplyLayout() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screen);
    bool isReversed() const;
    int axis() const; ///< 0 horizontal, 1 vertical

    float value_ = 0.0f;
};

} // namespace engine
