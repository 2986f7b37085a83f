#pragma once
// The world-space geometry of one collider: a few Box2D child shapes baked with the object's transform.

#include "engine/core/Math.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <variant>
#include <vector>

namespace engine {

class Transform;

/// Where a collider's local shape lands in the world: the object's full 2D transform plus its lossy scale,
/// which sizes round things (circle radii, edge thickness).
struct ShapePose {
    // world = (a*x + b*y + tx, c*x + d*y + ty)
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float scaleX = 1, scaleY = 1;

    static ShapePose Of(const Transform& transform);
    Vector2 Apply(Vector2 local) const { return {a * local.x + b * local.y + tx, c * local.x + d * local.y + ty}; }
    float RadiusScale() const;
    bool operator==(const ShapePose&) const = default;
};

/// Children are stored already in world space, so every query runs with identity transforms.
class ColliderShape {
public:
    void Clear();
    void AddCircle(Vector2 center, float radius);
    /// A convex polygon of 3 to 8 corners in either winding; a polygon with no area is left out.
    void AddPolygon(std::span<const Vector2> corners);
    /// A two-sided segment thickened by `radius`; a zero-length one becomes a circle.
    void AddEdge(Vector2 from, Vector2 to, float radius);

    bool empty() const { return children_.empty(); }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Tight box around every child; a point box at the origin when empty.
    const b2AABB& aabb() const { return aabb_; }

    /// True when `point` lies inside a child or on its border.
    bool Contains(Vector2 point) const;
    /// True when a child of this shape touches a child of `other`; `contactPoint` (optional) gets a point of
    /// the contact.
    bool Overlaps(const ColliderShape& other, Vector2* contactPoint = nullptr) const;
    bool Overlaps(const b2Shape& other) const;
    /// Nearest crossing of the segment input.p1 → input.p2 (up to input.maxFraction) with the outside of a child.
    bool RayCast(const b2RayCastInput& input, b2RayCastOutput& output) const;
    /// The point of the shape nearest to `point`; `point` itself when it is inside. `point` when empty.
    Vector2 ClosestPoint(Vector2 point) const;

private:
    using Child = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;
    static const b2Shape& AsShape(const Child& child);
    void Grow(const b2Shape& shape);

    std::vector<Child> children_;
    b2AABB aabb_{};
};

} // namespace engine
