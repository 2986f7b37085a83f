#pragma once
// An axis-aligned box in the world plane, as a collider reports its extent.

#include "engine/core/Math.h"

namespace engine {

struct Bounds2D {
    Vector2 center{};
    Vector2 size{};

    constexpr Vector2 extents() const { return size * 0.5f; }
    constexpr Vector2 min() const { return center - extents(); }
    constexpr Vector2 max() const { return center + extents(); }
    /// Border included.
    constexpr bool Contains(Vector2 p) const
    {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
    constexpr bool Intersects(const Bounds2D& o) const
    {
        return min().x <= o.max().x && o.min().x <= max().x && min().y <= o.max().y && o.min().y <= max().y;
    }
};

} // namespace engine
