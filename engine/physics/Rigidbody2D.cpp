/*
 * Turns velocities, forces and requested moves into changes of the object's transform. Forces and
 * moves are only recorded when asked for, while an impulse changes velocity at once; Integrate
 * then uses up the records in one step. Enabling joins the current PhysicsWorld, and disabling or
 * destruction leaves the one held in world_.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kMinMass = 0.0001f;
} // namespace

Rigidbody2D::~Rigidbody2D()
{
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    bodyType_ = type;
    if (type == RigidbodyType2D::Static) {
        velocity = {};
        angularVelocity = 0.0f;
        pendingForce_ = {};
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    if (bodyType_ != RigidbodyType2D::Dynamic) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        // An impulse of 10 on mass 2 adds 5 units per second whatever the step length; the mass
        // floor prevents division by zero.
        velocity += force / std::max(mass, kMinMass);
    } else {
        pendingForce_ += force;
    }
}

void Rigidbody2D::MovePosition(Vector2 position)
{
    movePosition_ = position;
    isMovePending_ = true;
}

void Rigidbody2D::MoveRotation(float angleDegrees)
{
    moveRotation_ = angleDegrees;
    isRotationPending_ = true;
}

Vector2 Rigidbody2D::position() const { return transform().Position().xy(); }

float Rigidbody2D::rotation() const { return transform().EulerAngles().z; }

void Rigidbody2D::OnEnable()
{
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->AddBody(*this);
    }
}

void Rigidbody2D::OnDisable()
{
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody2D::Integrate(float seconds, Vector2 gravity)
{
    if (bodyType_ == RigidbodyType2D::Static) {
        // Moves requested while static are dropped, so they cannot take effect after a later
        // switch of type.
        isMovePending_ = false;
        isRotationPending_ = false;
        return;
    }
    if (bodyType_ == RigidbodyType2D::Dynamic) {
        const float m = std::max(mass, kMinMass);
        velocity += (gravity * gravityScale + pendingForce_ / m) * seconds;
        // This form keeps the factor above 0 and at most 1 for any drag: 0.02 s at drag 5 gives 1
        // / 1.1, about 0.91.
        velocity *= 1.0f / (1.0f + seconds * std::max(drag, 0.0f));
        angularVelocity *= 1.0f / (1.0f + seconds * std::max(angularDrag, 0.0f));
        pendingForce_ = {};
    }
    Transform& t = transform();
    if (isMovePending_ || velocity != Vector2{}) {
        Vector3 p = t.Position();
        // A requested move leaves velocity itself unchanged, so ordinary motion resumes on the
        // following step.
        const Vector2 next = isMovePending_ ? movePosition_ : p.xy() + velocity * seconds;
        isMovePending_ = false;
        t.SetPosition({next.x, next.y, p.z});
    }
    if (isRotationPending_ || angularVelocity != 0.0f) {
        Vector3 angles = t.EulerAngles();
        angles.z = isRotationPending_ ? moveRotation_ : angles.z + angularVelocity * seconds;
        isRotationPending_ = false;
        t.SetEulerAngles(angles);
    }
}

} // namespace engine
