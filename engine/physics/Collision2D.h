#pragma once
// What a component learns when its solid collider starts touching another solid collider.

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class GameObject;
class Rigidbody2D;
class Transform;

/// Seen from the receiving object: `otherCollider` is its own collider, `collider` the one it met. The pointers
/// are valid for the duration of the callback only.
class Collision2D {
public:
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr; ///< body of `collider`, or nullptr
    Rigidbody2D* otherRigidbody = nullptr; ///< body of `otherCollider`, or nullptr
    /// Velocity of the other body minus this one's, in units per second.
    Vector2 relativeVelocity{};
    /// A world point where the two shapes touch.
    Vector2 point{};

    /// The object of the collider that was met.
    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

} // namespace engine
