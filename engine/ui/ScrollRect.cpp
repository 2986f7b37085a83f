/*
 * Turns drags, scrollbar values and leftover glide speed into changes of the content's
 * anchoredPosition, then updates the bound bars and calls onValueChanged. ComputeBounds measures
 * view and content in the same units, and both the clamping and the normalised positions are
 * worked out from it. OnBeginDrag stores where a drag starts, OnDrag places the content relative
 * to that start and tracks a speed, and LateUpdate uses up that speed once OnEndDrag has cleared
 * isDragging_.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Scrollbar.h"

#include <cmath>

namespace engine {
namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

const RectTransform* ScrollRect::ViewRect() const
{
    if (const RectTransform* own = viewport.Get()) {
        return own;
    }
    return RectTransform::Of(gameObject());
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) const
{
    const RectTransform* c = content.Get();
    const RectTransform* v = ViewRect();
    if (c == nullptr || v == nullptr) {
        return false;
    }
    const UiRect viewRect = v->rect();
    view = {viewRect.min(), viewRect.max()};
    const UiRect contentRect = c->rect();
    const Vector2 pivotAt = c->AnchorReference(viewRect) + c->anchoredPosition;
    contentBounds = {pivotAt + contentRect.min(), pivotAt + contentRect.max()};
    // Content smaller than the view is treated as filling it, around the content's pivot, so it stays put.
    for (int a = 0; a < 2; ++a) {
        const float excess = Axis(view.size(), a) - Axis(contentBounds.size(), a);
        if (excess > 0.0f) {
            // With a view 100 high and content 40 high at pivot y 1, the excess of 60 all goes
            // below: the top edge keeps its place and the bounds become as high as the view.
            const float p = Axis(c->pivot, a);
            Axis(contentBounds.min, a) -= excess * p;
            Axis(contentBounds.max, a) += excess * (1.0f - p);
        }
    }
    return true;
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const
{
    Bounds view;
    Bounds bounds;
    if (!ComputeBounds(view, bounds)) {
        return {};
    }
    const Vector2 lo = bounds.min + delta;
    const Vector2 hi = bounds.max + delta;
    Vector2 offset;
    // The bounds are at least as long as the view, so apart from rounding only one side of an axis
    // can show a gap. View 0..100, content -50..150 and delta 70 give lo 20 and offset -20, a net
    // move of 50 that ends on the edge.
    if (lo.x > view.min.x) {
        offset.x = view.min.x - lo.x;
    } else if (hi.x < view.max.x) {
        offset.x = view.max.x - hi.x;
    }
    if (hi.y < view.max.y) {
        offset.y = view.max.y - hi.y;
    } else if (lo.y > view.min.y) {
        offset.y = view.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchored)
{
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    if (!horizontal) {
        anchored.x = c->anchoredPosition.x;
    }
    if (!vertical) {
        anchored.y = c->anchoredPosition.y;
    }
    if (anchored == c->anchoredPosition) {
        return;
    }
    c->anchoredPosition = anchored;
    UpdateScrollbars();
    onValueChanged.InvokeIfAny(normalizedPosition());
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { BindBar(1, bar); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { BindBar(0, bar); }

void ScrollRect::BindBar(int axis, Scrollbar* bar)
{
    // The id in barHandlers_ belongs to the old bar's delegate, so the handler is removed before
    // the bar and the id are overwritten; otherwise the old bar would go on scrolling this view.
    if (Scrollbar* old = bars_[axis].Get()) {
        old->onValueChanged.Remove(barHandlers_[axis]);
    }
    bars_[axis] = bar;
    if (bar == nullptr) {
        return;
    }
    barHandlers_[axis]
        = bar->onValueChanged.Add([this, axis](float value) { SetNormalized(axis, value); }, this, Life());
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars()
{
    Bounds view;
    Bounds bounds;
    if ((!bars_[0] && !bars_[1]) || !ComputeBounds(view, bounds)) {
        return;
    }
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars_[a].Get();
        if (bar == nullptr) {
            continue;
        }
        const float contentLength = Axis(bounds.size(), a);
        bar->SetSize(contentLength > 0.0f ? Axis(view.size(), a) / contentLength : 1.0f);
        // Without notify, since the bar's callback is SetNormalized, which could move the content
        // again and clear the speed of a drag or glide.
        bar->SetValueWithoutNotify(Normalized(a));
    }
}

float ScrollRect::Normalized(int axis) const
{
    Bounds view;
    Bounds bounds;
    if (!ComputeBounds(view, bounds)) {
        return 0.0f;
    }
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    // Short content is padded to the view's length by ComputeBounds, so hidden can be 0 and must
    // not reach the division.
    if (hidden <= 0.0f) {
        return Axis(view.min, axis) > Axis(bounds.min, axis) ? 1.0f : 0.0f;
    }
    // View 0..100 and content -75..225 hide 200, of which 75 lie before the view: 0.375.
    return (Axis(view.min, axis) - Axis(bounds.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value)
{
    RectTransform* c = content.Get();
    Bounds view;
    Bounds bounds;
    if (c == nullptr || !ComputeBounds(view, bounds)) {
        return;
    }
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    // The inverse of Normalized: with 200 hidden, view.min 0 and value 0.5 the content's min
    // belongs at -100. From -75 that is a move of -25, which anchoredPosition takes as it is
    // because the bounds shift with it one to one.
    const float wantedMin = Axis(view.min, axis) - value * hidden;
    const float move = wantedMin - Axis(bounds.min, axis);
    if (std::fabs(move) < 0.001f) {
        return;
    }
    Vector2 anchored = c->anchoredPosition;
    Axis(anchored, axis) += move;
    c->anchoredPosition = anchored;
    // Otherwise a running glide would carry the content on from the position just set.
    velocity_ = {};
    UpdateScrollbars();
    onValueChanged.InvokeIfAny(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }

float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    // An axis that moves calls onValueChanged by itself, so a listener can first see the new x
    // with the old y.
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    const RectTransform* v = ViewRect();
    RectTransform* c = content.Get();
    // From the press, not from where the drag was recognised, so the list stays under the finger.
    if (v == nullptr || c == nullptr || !v->ScreenPointToLocal(eventData.pressPosition, pointerStart_)) {
        return;
    }
    contentStart_ = c->anchoredPosition;
    lastDragPosition_ = contentStart_;
    velocity_ = {};
    isDragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    const RectTransform* v = ViewRect();
    RectTransform* c = content.Get();
    Vector2 local;
    if (!isDragging_ || v == nullptr || c == nullptr || !v->ScreenPointToLocal(eventData.position, local)) {
        return;
    }
    Vector2 wanted = contentStart_ + (local - pointerStart_);
    if (!horizontal) {
        wanted.x = c->anchoredPosition.x;
    }
    if (!vertical) {
        wanted.y = c->anchoredPosition.y;
    }
    // ClampOffset takes a move from the current position, as that is where it measures the bounds.
    wanted += ClampOffset(wanted - c->anchoredPosition);
    SetContentPosition(wanted);
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) {
        // Smoothed like a finger's speed, so one jittery frame does not fling the list.
        const Vector2 frameVelocity = (c->anchoredPosition - lastDragPosition_) / dt;
        // Measured from the clamped position, so holding the content against an edge lets the
        // speed die down: 800 becomes 400, then 200.
        velocity_ = Vector2::Lerp(velocity_, frameVelocity, 0.5f);
    }
    lastDragPosition_ = c->anchoredPosition;
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/)
{
    isDragging_ = false;
    if (!inertia) {
        velocity_ = {};
    }
}

void ScrollRect::ApplyLayout()
{
    if (RectTransform* c = content.Get()) {
        // Runs before the clamp, so that a size these controllers give the content counts in this
        // same pass.
        CanvasLayout::RunControllers(c->gameObject());
        const Vector2 offset = ClampOffset({});
        if (offset.x != 0.0f || offset.y != 0.0f) {
            SetContentPosition(c->anchoredPosition + offset);
            if (offset.x != 0.0f) {
                velocity_.x = 0.0f;
            }
            if (offset.y != 0.0f) {
                velocity_.y = 0.0f;
            }
        }
    }
    UpdateScrollbars();
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content.Get();
    const float dt = Time::unscaledDeltaTime();
    if (c == nullptr || isDragging_ || dt <= 0.0f || (velocity_.x == 0.0f && velocity_.y == 0.0f)) {
        return;
    }
    if (!horizontal) {
        velocity_.x = 0.0f;
    }
    if (!vertical) {
        velocity_.y = 0.0f;
    }
    // The power makes the slowdown independent of the frame rate: at 0.135, two frames of half a
    // second leave the same 13.5% as one of a whole second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (velocity_.SqrMagnitude() < 1.0f) {
        velocity_ = {};
        return;
    }
    Vector2 next = c->anchoredPosition + velocity_ * dt;
    const Vector2 offset = ClampOffset(next - c->anchoredPosition);
    // Only the axis that hit an edge stops; the other glides on.
    if (offset.x != 0.0f) {
        velocity_.x = 0.0f;
    }
    if (offset.y != 0.0f) {
        velocity_.y = 0.0f;
    }
    SetContentPosition(next + offset);
}

} // namespace engine
