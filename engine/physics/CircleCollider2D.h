#pragma once
// A round collider: a radius around the offset point, scaled by the larger of the object's two scales.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    /// Radius in the object's own units (0.5 by default); may change at any time, the world follows at once.
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void BuildShape(const ShapePose& pose, ColliderShape& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
