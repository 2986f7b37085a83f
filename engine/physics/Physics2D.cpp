/*
 * Forwards static calls to whichever world PhysicsWorld::Current() returns at that moment, so a
 * call with no current world ends in its Fault. Gravity is read from and written to that world,
 * and query results are plain pointers to its registered colliders.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
{
    return PhysicsWorld::Current().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::ProbePoint(Vector2 point, int layerMask)
{
    return PhysicsWorld::Current().ProbePoint(point, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask)
{
    return PhysicsWorld::Current().ProbePoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask)
{
    return PhysicsWorld::Current().OverlapCircle(center, radius, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask)
{
    std::vector<Collider2D*> found;
    // Room for eight pointers up front avoids regrowth for small results.
    found.reserve(8);
    PhysicsWorld::Current().OverlapCircleAll(center, radius, layerMask, found);
    return found;
}

void Physics2D::OverlapCircleAll(Vector2 center, float radius, std::vector<Collider2D*>& results, int layerMask)
{
    // The world appends to the vector, so old entries must go first; clearing keeps the storage.
    results.clear();
    PhysicsWorld::Current().OverlapCircleAll(center, radius, layerMask, results);
}

Vector2 Physics2D::gravity() { return PhysicsWorld::Current().gravity; }

void Physics2D::SetGravity(Vector2 value) { PhysicsWorld::Current().gravity = value; }

void Physics2D::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

} // namespace engine
