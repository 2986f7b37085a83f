/*
 * Supplies a world circle for the base class; a new radius marks the shape dirty, and its sign is
 * ignored.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value)
{
    if (value != radius_) {
        radius_ = value;
        MarkShapeDirty();
    }
}

void CircleCollider2D::BuildShape(const ShapePose& pose, ColliderShape& out) const
{
    out.AddCircle(pose.Apply(offset()), std::fabs(radius_) * pose.RadiusScale());
}

} // namespace engine
