#pragma once
// Place and size of an interface element inside its parent's rectangle: anchors, pivot, offset and size.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <optional>

namespace engine {

class GameObject;

enum class RectAxis { Horizontal, Vertical };

/// Units are the canvas's: pixels of the reference layout, which the canvas scales to the screen.
/// The anchors are fractions of the parent's rectangle (0,0 its lower-left, 1,1 its upper-right); the
/// pivot is the fraction of this rectangle that sits at the anchored position and that it turns and
/// scales about. The object's Transform is kept in step with the anchored placement at every layout
/// pass (the frame's layout step, and Canvas::ForceUpdateCanvases): its local position is
/// written from the anchors, and a local position changed by other code (a tween of the transform, a
/// template placed at a point) is taken into the anchored position first. An object under a canvas
/// without a RectTransform takes its parent's rectangle, moved and scaled by its own Transform.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition{};
    /// Size beyond the anchors' span: the whole size with point anchors, a margin with stretched ones.
    Vector2 sizeDelta{100.0f, 100.0f};

    /// This rectangle in its own units, relative to the pivot (x, y is the lower-left corner).
    UiRect rect() const;
    /// Corners in world space: lower-left, upper-left, upper-right, lower-right. With an overlay canvas,
    /// world units are screen pixels with y up.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The box the rectangle covers on the screen, in pixels with y down; empty when it is not under a canvas.
    UiRect ScreenRect() const;
    /// Converts a screen point (pixels, y down) into this rectangle's own units (relative to the pivot);
    /// false when the element is not under a canvas or its world canvas has no camera.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;

    /// Makes the size along `axis` equal to `size` with the anchors as they are.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Stretches over the whole parent with no margin.
    void Stretch();

    /// The RectTransform of `object`, or nullptr.
    static RectTransform* Of(const GameObject& object);

    /// Layout pass only: writes the local position from the anchored placement in `parentRect` (the
    /// parent's own units), first taking in any move of the transform since the last pass.
    void Sync(const UiRect& parentRect);
    /// Layout pass only: a screen canvas's own rectangle covers the screen, `size` canvas units.
    void DriveAsScreenCanvas(Vector2 size);

    /// The point of `parentRect` (the parent's own units) the anchors and pivot name; the pivot sits at
    /// this point plus `anchoredPosition`.
    Vector2 AnchorReference(const UiRect& parentRect) const;

private:
    std::optional<Vector2> syncedLocal_;
};

} // namespace engine
