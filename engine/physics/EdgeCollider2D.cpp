/*
 * Turns a list of points into world-space edges, neighbours sharing a point, and marks the shape
 * dirty when points are set or the radius changes.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

namespace engine {

EdgeCollider2D::EdgeCollider2D()
    : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}}
{
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> value)
{
    points_ = std::move(value);
    MarkShapeDirty();
}

void EdgeCollider2D::AssignPoints(const std::vector<Vector2>& value)
{
    points_.assign(value.begin(), value.end());
    MarkShapeDirty();
}

void EdgeCollider2D::SetEdgeRadius(float value)
{
    if (value != edgeRadius_) {
        edgeRadius_ = value;
        MarkShapeDirty();
    }
}

void EdgeCollider2D::BuildShape(const ShapePose& pose, ColliderShape& out) const
{
    const float radius = std::fabs(edgeRadius_) * pose.RadiusScale();
    if (points_.size() == 1) {
        if (radius > 0.0f) {
            out.AddCircle(pose.Apply(points_[0] + offset()), radius);
        }
        return;
    }
    // N points give N - 1 edges, and an empty list adds nothing. The offset is added before the
    // pose, so it turns and scales with the object.
    for (size_t i = 1; i < points_.size(); ++i) {
        out.AddEdge(pose.Apply(points_[i - 1] + offset()), pose.Apply(points_[i] + offset()), radius);
    }
}

} // namespace engine
