/*
 * Looks the collider up through its Ref on each call, so an empty hit gives nullptr instead of a
 * dereference.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Transform* RaycastHit2D::transform() const
{
    Collider2D* c = collider.Get();
    return c != nullptr ? &c->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const
{
    Collider2D* c = collider.Get();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

} // namespace engine
