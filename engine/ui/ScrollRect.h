#pragma once
// A scrolling view: dragging moves its content inside the viewport, within the content's bounds.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Scrollbar;

/// The content is a direct child of the viewport (the scroll view's own rectangle when `viewport` is
/// empty) and is kept inside it: it cannot be pulled past its edges, and content smaller than the view
/// does not move. `horizontal` and `vertical` may be switched at any time, also during a drag; an axis
/// that is off does not move. After a drag the content glides on and slows down (`inertia`), in real time.
/// Normalised positions run from 0 (left, bottom) to 1 (right, top).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public ILayoutController {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Share of the glide speed left after one second.
    float decelerationRate = 0.135f;
    /// Called with the normalised position whenever the content moves.
    Delegate<void(Vector2)> onValueChanged{"ScrollRect.onValueChanged"};

    /// Binds a bar to an axis (nullptr unbinds): setting the bar's value scrolls the view there, and every move of
    /// the content, and every layout pass, sets the bar's value (without calling it back) and its handle's size.
    void SetVerticalScrollbar(Scrollbar* bar);
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return bars_[1].Get(); }
    Scrollbar* horizontalScrollbar() const { return bars_[0].Get(); }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    /// 1 shows the top of the content, 0 its bottom.
    void SetVerticalNormalizedPosition(float value);
    /// Ends a glide.
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return isDragging_; }
    Vector2 velocity() const { return velocity_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void ApplyLayout() override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };

    const RectTransform* ViewRect() const;
    /// The view's and the content's rectangles in the view's own units; false without content.
    bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
    /// How far the content must move so that, moved by `delta` first, it stays inside the view.
    Vector2 ClampOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    void SetNormalized(int axis, float value);
    float Normalized(int axis) const;

    void BindBar(int axis, Scrollbar* bar);
    /// Brings the bound bars' values and sizes in line with the content.
    void UpdateScrollbars();

    Ref<Scrollbar> bars_[2];
    DelegateId barHandlers_[2]{};
    bool isDragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 velocity_{};
    Vector2 lastDragPosition_{};
};

} // namespace engine
