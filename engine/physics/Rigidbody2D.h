#pragma once
// A body that moves its object each fixed step: dynamic bodies feel gravity and forces, kinematic bodies
// follow their velocity alone, static bodies stay put.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force, ///< newtons: acts over the next fixed step
    Impulse, ///< newton-seconds: changes the velocity at once
};

/// Integrated by the current PhysicsWorld (semi-implicit Euler) while enabled in an active object; it writes the
/// object's world position and z angle. It does not push colliders apart: contacts are only reported.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    /// Units per second, world axes.
    Vector2 velocity{};
    /// Degrees per second, counter-clockwise.
    float angularVelocity = 0.0f;
    /// Multiplies the world's gravity for a dynamic body; 0 makes it float.
    float gravityScale = 1.0f;
    /// Kilograms; values below 0.0001 count as 0.0001.
    float mass = 1.0f;
    /// Linear and angular damping per second (velocity shrinks by 1 / (1 + dt × drag) each step).
    float drag = 0.0f;
    float angularDrag = 0.05f;

    RigidbodyType2D bodyType() const { return bodyType_; }
    /// Switches the body type. Becoming static stops the body (velocities and pending forces cleared);
    /// other switches keep the velocity.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// true: kinematic; false: dynamic.
    void SetKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    /// Only a dynamic body takes forces; others ignore them.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to the world point during the next fixed step, in place of its velocity step.
    void MovePosition(Vector2 position);
    /// Turns the body to the world z angle (degrees) during the next fixed step.
    void MoveRotation(float angleDegrees);

    /// World position and z angle (degrees) of the body's object.
    Vector2 position() const;
    float rotation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// One fixed step of `seconds` under `gravity`.
    void Integrate(float seconds, Vector2 gravity);

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 pendingForce_{};
    Vector2 movePosition_{};
    float moveRotation_ = 0.0f;
    bool isMovePending_ = false;
    bool isRotationPending_ = false;

    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
};

} // namespace engine
