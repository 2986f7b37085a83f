#pragma once
// The result of a 2D ray cast or point probe: which collider was met, where, and how far along the ray.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Rigidbody2D;
class Transform;

/// Empty (false) when nothing was hit; a kept hit also reads as empty once its collider is destroyed.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{}; ///< world point where the ray met the collider
    Vector2 normal{}; ///< outward surface normal there; minus the ray direction when the ray started inside
    float distance = 0.0f; ///< world units from the origin
    float fraction = 0.0f; ///< distance / the ray's length (0 for a ray without a length limit)

    explicit operator bool() const { return collider.Get() != nullptr; }
    /// The hit object's transform, or nullptr when the hit is empty.
    Transform* transform() const;
    /// The hit collider's body, or nullptr.
    Rigidbody2D* rigidbody() const;
};

} // namespace engine
