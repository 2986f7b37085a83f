#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
std::uint64_t nextCreationIndex = 1;
} // namespace

Collider2D::Collider2D()
    : creationIndex_(nextCreationIndex++)
{
    // Room for the few pairs a collider usually has at once (a shot: its line, a ship or two, the field's edge),
    // taken when the object is made, so a pooled shot's first flights allocate nothing.
    contacts_.reserve(kContactsReserved);
}

Collider2D::~Collider2D()
{
    if (world_ != nullptr) {
        // Normally gone already through OnDisable; a collider dying without it leaves without callbacks.
        world_->Unregister(*this, false);
    }
}

void Collider2D::SetOffset(Vector2 value)
{
    if (value != offset_) {
        offset_ = value;
        MarkShapeDirty();
    }
}

Rigidbody2D* Collider2D::attachedRigidbody() const
{
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>()) {
            return body->isActiveAndEnabled() ? body : nullptr;
        }
    }
    return nullptr;
}

void Collider2D::Prepare() { CurrentShape(); }

const ColliderShape& Collider2D::CurrentShape() const
{
    const ShapePose pose = ShapePose::Of(transform());
    if (isShapeDirty_ || !(pose == builtPose_)) {
        shape_.Clear();
        BuildShape(pose, shape_);
        builtPose_ = pose;
        isShapeDirty_ = false;
        ++shapeRevision_;
    }
    return shape_;
}

Bounds2D Collider2D::bounds() const
{
    const ColliderShape& shape = CurrentShape();
    const b2AABB& box = shape.aabb();
    const Vector2 lo{box.lowerBound.x, box.lowerBound.y};
    const Vector2 hi{box.upperBound.x, box.upperBound.y};
    return Bounds2D{(lo + hi) * 0.5f, hi - lo};
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const { return CurrentShape().ClosestPoint(position); }

bool Collider2D::OverlapPoint(Vector2 point) const { return CurrentShape().Contains(point); }

void Collider2D::OnEnable()
{
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        world->Register(*this);
    }
}

void Collider2D::OnDisable()
{
    if (world_ != nullptr) {
        world_->Unregister(*this, true);
    }
}

} // namespace engine
