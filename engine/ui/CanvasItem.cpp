/*
 * Converts points between the screen and an element's own units, and builds bounds and hit tests
 * on that.
 */
#include "engine/ui/CanvasItem.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<Vector2> CanvasItem::ToLocal(Vector2 screen) const
{
    // Inverts the 2x2 matrix of the unit axes. With the default axes det is -1, and a screen
    // offset of (3, 4) gives local (3, -4).
    const float det = unitX.x * unitY.y - unitY.x * unitX.y;
    if (std::fabs(det) < 1e-9f) {
        return std::nullopt;
    }
    const Vector2 d = screen - origin;
    return Vector2{(d.x * unitY.y - unitY.x * d.y) / det, (unitX.x * d.y - d.x * unitX.y) / det};
}

std::array<Vector2, 4> CanvasItem::Corners() const
{
    return {ToScreen({rect.xMin(), rect.yMin()}), ToScreen({rect.xMin(), rect.yMax()}),
        ToScreen({rect.xMax(), rect.yMax()}), ToScreen({rect.xMax(), rect.yMin()})};
}

UiRect CanvasItem::ScreenBounds() const
{
    const auto corners = Corners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return UiRect::MinMax(lo, hi);
}

bool CanvasItem::Contains(Vector2 screen) const
{
    // The clip is a screen box, so it is tested before converting.
    if (clip && !clip->Contains(screen)) {
        return false;
    }
    const auto local = ToLocal(screen);
    // A flat element has no local point and contains nothing.
    return local && rect.Contains(*local);
}

} // namespace engine
