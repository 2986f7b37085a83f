#pragma once
// One graphic placed on the screen by a layout pass: where its rectangle lands and what clips it.

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <optional>

namespace engine {

class Canvas;
class Graphic;

/// Screen points are output pixels with y down. The element's own units map to the screen by an affine
/// map: screen = origin + local.x * unitX + local.y * unitY.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; ///< the root canvas
    UiRect rect; ///< the element's rectangle in its own units, relative to its pivot
    Vector2 origin{}; ///< screen point of the element's pivot (local 0, 0)
    Vector2 unitX{1.0f, 0.0f};
    Vector2 unitY{0.0f, -1.0f};
    std::optional<UiRect> clip; ///< screen box of the masks above it
    float pixelsPerUnit = 1.0f; ///< output pixels per unit of the root canvas (font sizes scale by it)

    Vector2 ToScreen(Vector2 local) const { return origin + unitX * local.x + unitY * local.y; }
    /// The local point under `screen`; none when the element is squashed flat.
    std::optional<Vector2> ToLocal(Vector2 screen) const;
    /// The rectangle's corners on screen: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> Corners() const;
    /// Smallest screen box holding the corners.
    UiRect ScreenBounds() const;
    /// Whether `screen` lies in the rectangle and in the clip.
    bool Contains(Vector2 screen) const;
};

} // namespace engine
