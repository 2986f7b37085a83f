#pragma once
// An axis-aligned box in world space, as drawn things and colliders report their extent.

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 size; ///< full width, height and depth

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    /// Whether `point` lies inside or on the box in x and y (depth is ignored, as in a 2D game).
    constexpr bool Contains2D(Vector2 point) const
    {
        return point.x >= min().x && point.x <= max().x && point.y >= min().y && point.y <= max().y;
    }
    static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace engine
