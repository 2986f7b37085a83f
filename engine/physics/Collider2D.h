#pragma once
// Base of every 2D collider: a shape in the object's space that the physics world tests for contacts,
// taps and ray casts while the component is enabled in an active object.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderShape.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// Colliders join the current PhysicsWorld when enabled and leave it when disabled; leaving ends every contact
/// at once (see PhysicsWorld). The world shape follows the Transform (position, z rotation, lossy scale)
/// whenever the world steps or is queried. A subclass that overrides OnEnable or OnDisable calls the base.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    /// A trigger reports OnTriggerEnter2D/Stay2D/Exit2D; a pair of solid colliders reports OnCollisionEnter2D.
    bool isTrigger = false;

    /// Shift of the shape from the object's origin, in the object's own units.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

    /// The nearest Rigidbody2D on this object or its parents, or nullptr. A disabled nearest body counts as none.
    Rigidbody2D* attachedRigidbody() const;
    /// The world box around the shape as it stands now.
    Bounds2D bounds() const;
    /// The point of this collider nearest to `position`; `position` itself when it lies inside.
    Vector2 ClosestPoint(Vector2 position) const;
    /// True when the world point lies inside the shape or on its border.
    bool OverlapPoint(Vector2 point) const;

    /// Creation order among all colliders; later ones win ties in point probes.
    std::uint64_t creationIndex() const { return creationIndex_; }
    /// True while registered with a world (enabled in an active object).
    bool isInWorld() const { return world_ != nullptr; }

protected:
    /// Builds the shape of a collider made inactive, so that its first activation builds nothing.
    void Prepare() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fills `out` with the world shape for `pose`; `out` arrives empty.
    virtual void BuildShape(const ShapePose& pose, ColliderShape& out) const = 0;
    /// Subclasses call this whenever a value that BuildShape reads changes.
    void MarkShapeDirty() { isShapeDirty_ = true; }

private:
    friend class PhysicsWorld;

    static constexpr std::size_t kContactsReserved = 8;

    /// What the world keeps per live pair, on both colliders of the pair.
    struct Contact {
        Collider2D* other = nullptr;
        std::uint64_t pairId = 0;
        std::uint64_t stamp = 0; ///< last step the pair was found touching (kept by the holder)
        bool isHolder = false; ///< the side with the lower creation index holds the stamp
        bool isTrigger = false;
        bool isNotified = false; ///< this side's components were told of the enter
    };

    /// Brings the cached world shape in line with the Transform; returns it.
    const ColliderShape& CurrentShape() const;

    Vector2 offset_{};
    std::uint64_t creationIndex_;

    mutable ColliderShape shape_;
    mutable ShapePose builtPose_{};
    mutable bool isShapeDirty_ = true;
    mutable std::uint64_t shapeRevision_ = 0;

    // Owned by the world while registered.
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
    int proxy_ = -1;
    std::uint64_t proxiedRevision_ = 0;
    Rigidbody2D* cachedBody_ = nullptr;
    std::uint64_t cachedBodyEpoch_ = 0; ///< the world's body epoch when cachedBody_ was looked up
    std::uintptr_t cachedChain_ = 0; ///< the ancestors it was looked up under
    std::vector<Contact> contacts_;
};

} // namespace engine
