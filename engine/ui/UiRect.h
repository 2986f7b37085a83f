#pragma once
// An axis-aligned rectangle: interface rectangles in local units (y up), or boxes in screen pixels (y down).

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

/// `x`, `y` is the corner with the smallest coordinates: the lower-left of an interface rectangle, the
/// top-left of a screen box.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const UiRect&) const = default;

    static constexpr UiRect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    static UiRect Intersect(const UiRect& a, const UiRect& b)
    {
        const Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        const Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
        return MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
};

} // namespace engine
