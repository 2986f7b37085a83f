/*
 * Turns a size and an offset into a world rectangle. A new size only marks the shape dirty; the
 * base class calls BuildShape when the shape is next asked for.
 */
#include "engine/physics/BoxCollider2D.h"

#include <array>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 value)
{
    if (value != size_) {
        size_ = value;
        MarkShapeDirty();
    }
}

void BoxCollider2D::BuildShape(const ShapePose& pose, ColliderShape& out) const
{
    // A negative size gives the same box as a positive one.
    const Vector2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const Vector2 c = offset();
    const std::array<Vector2, 4> corners{pose.Apply({c.x - half.x, c.y - half.y}),
        pose.Apply({c.x + half.x, c.y - half.y}), pose.Apply({c.x + half.x, c.y + half.y}),
        pose.Apply({c.x - half.x, c.y + half.y})};
    out.AddPolygon(corners);
}

} // namespace engine
