#pragma once
// A collider made of connected line segments through a list of points; it has no inside.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    /// The points in the object's own space (two points, (-0.5, 0) and (0.5, 0), by default).
    const std::vector<Vector2>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    /// Replaces the points; may be called at any time, the world follows at once. Fewer than two points make an
    /// edge that touches nothing (one point with a radius makes a circle).
    void SetPoints(std::vector<Vector2> value);
    /// As SetPoints, copying `value` into the collider's own storage, which is reused: setting as many points again
    /// makes no allocation.
    void AssignPoints(const std::vector<Vector2>& value);

    /// Thickness around the segments, in the object's own units (0 by default); ray casts meet the bare line.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float value);

protected:
    void BuildShape(const ShapePose& pose, ColliderShape& out) const override;

private:
    std::vector<Vector2> points_;
    float edgeRadius_ = 0.0f;
};

} // namespace engine
