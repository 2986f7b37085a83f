#pragma once
// Queries over the current physics world: ray casts, point probes and circle overlaps, filtered by layer masks.

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D;

/// Every query sees each enabled collider where its Transform stands at the moment of the call, triggers
/// included. Masks hold one bit per object layer (see LayerMask). Raises a Fault when no world runs.
struct Physics2D {
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    /// Every layer but IgnoreRaycastLayer.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    /// The first collider met by a ray from `origin` along `direction` (any length) within `distance` units.
    /// A ray that starts inside a collider hits it at distance 0. A zero direction makes a point probe at
    /// `origin` (ProbePoint's pick). The hit is empty when nothing is met.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
        float distance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers);

    /// The topmost collider under the world point, as taps pick it: the highest sorting layer, then the highest
    /// order in layer, then the latest created. Sorting comes from the first ISortable on the collider's object or
    /// its parents (none: layer 0, order 0). nullptr when none.
    static Collider2D* ProbePoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    /// A collider under the world point, picked as ProbePoint picks; nullptr when none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    /// A collider touching the circle (world centre and radius), picked as ProbePoint picks; nullptr when none.
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    /// Every collider touching the circle, in creation order. The pointers are valid until the end of the frame.
    static std::vector<Collider2D*> OverlapCircleAll(
        Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
    /// As above, into `results` (cleared first), whose storage is reused: a caller that keeps the vector makes
    /// no allocation once it has grown to fit.
    static void OverlapCircleAll(
        Vector2 center, float radius, std::vector<Collider2D*>& results, int layerMask = DefaultRaycastLayers);

    /// Gravity of the current world, units per second squared.
    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    /// Brings every collider's world shape in line with its Transform now.
    static void SyncTransforms();
};

} // namespace engine
