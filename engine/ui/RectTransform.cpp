/*
 * Turns anchors, pivot and offsets into a transform position, and converts between an element's
 * own units, the world and the screen. Sync is the link between the two ways to move an element:
 * it takes moves of the transform into the anchored position, then writes the transform back from
 * the anchors. The screen conversions go through the root canvas and give an empty or false result
 * without one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"

#include <algorithm>
#include <limits>

namespace engine {

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

UiRect RectTransform::rect() const { return CanvasLayout::RectOf(gameObject()); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const UiRect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0.0f}), t.TransformPoint({r.xMin(), r.yMax(), 0.0f}),
        t.TransformPoint({r.xMax(), r.yMax(), 0.0f}), t.TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

UiRect RectTransform::ScreenRect() const
{
    const Canvas* root = CanvasLayout::RootCanvasOf(gameObject());
    if (root == nullptr) {
        return {};
    }
    float inf = std::numeric_limits<float>::infinity();
    Vector2 lo{inf, inf};
    Vector2 hi{-inf, -inf};
    // A turned element's corners may come in any order on screen, so the box is grown over all
    // four; one corner that cannot be converted empties the whole result.
    for (const Vector3& corner : GetWorldCorners()) {
        Vector2 s;
        if (!CanvasLayout::WorldToScreen(*root, corner, s)) {
            return {};
        }
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return UiRect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const
{
    const Canvas* root = CanvasLayout::RootCanvasOf(gameObject());
    Vector3 world;
    if (root == nullptr || !CanvasLayout::ScreenToWorld(*root, screen, world)) {
        return false;
    }
    // The element's own depth replaces that of the converted point, so the point is taken at the
    // pivot's depth before it goes into local units.
    world.z = transform().Position().z;
    local = transform().InverseTransformPoint(world).xy();
    return true;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    const Transform* parent = transform().parent();
    const UiRect parentRect = parent != nullptr ? CanvasLayout::RectOf(parent->gameObject()) : UiRect{};
    if (axis == RectAxis::Horizontal) {
        // The anchors' span already gives part of the size: stretched over a parent 400 wide, a
        // size of 300 needs a delta of -100. Without a parent the span is zero and the delta is
        // the whole size.
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentRect.width;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentRect.height;
    }
}

void RectTransform::Stretch()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {};
    anchoredPosition = {};
}

void RectTransform::DriveAsScreenCanvas(Vector2 size)
{
    anchorMin = anchorMax = pivot = {0.5f, 0.5f};
    sizeDelta = size;
    anchoredPosition = {};
    // Recording the present position keeps a later Sync from reading it as a move and adding it to
    // the zeroed anchored position.
    syncedLocal_ = transform().localPosition.xy();
}

// With split anchors the pivot picks a point between them: a parent from x = -200 to 200, anchors
// 0 and 1 and a pivot of 0.25 give -100.
Vector2 RectTransform::AnchorReference(const UiRect& parentRect) const
{
    const Vector2 lo{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
    const Vector2 hi{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
    return {Mathf::Lerp(lo.x, hi.x, pivot.x), Mathf::Lerp(lo.y, hi.y, pivot.y)};
}

void RectTransform::Sync(const UiRect& parentRect)
{
    Vector3& local = transform().localPosition;
    const Vector2 reference = AnchorReference(parentRect);
    // Moves must be taken in before the position is overwritten below, or they would be lost. With
    // a last placement of 60 and an anchored position of 10, a tween to 75 makes the anchored
    // position 25.
    if (syncedLocal_) {
        // Someone moved the transform since the last pass: the move becomes part of the anchored position.
        anchoredPosition += local.xy() - *syncedLocal_;
    } else if (local.x != 0.0f || local.y != 0.0f) {
        // Placed by its transform before its first pass (a template put at a point).
        anchoredPosition = local.xy() - reference;
    }
    const Vector2 placed = reference + anchoredPosition;
    local.x = placed.x;
    local.y = placed.y;
    syncedLocal_ = placed;
}

} // namespace engine
