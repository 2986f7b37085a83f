#pragma once
// The 2D physics of the running game: moves bodies each fixed step, keeps every enabled collider in a
// dynamic tree, tracks touching pairs and tells both objects when a pair begins, goes on and ends.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Rigidbody2D;

/// Pairs: two colliders form a pair when their shapes touch and at least one of them has a Rigidbody2D (of any
/// type) on its object or a parent; colliders on the same body never pair. A pair with a trigger on either side
/// reports OnTriggerEnter2D at the first step it touches, OnTriggerStay2D at each later step, OnTriggerExit2D
/// at the step it stops; a pair of solid colliders reports OnCollisionEnter2D once. Bodies are not pushed
/// apart. Each call goes to every enabled component of the collider's own object, inside the fault boundary,
/// and never to an object that is inactive or being destroyed. After a step the exits go first, then the
/// enters and stays.
///
/// A collider that is disabled, deactivated or destroyed ends its pairs at once: the exits are delivered from
/// its OnDisable, while both colliders still exist. A collider enabled over an overlap enters at the next step.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the running application; raises a Fault when there is none.
    static PhysicsWorld& Current();
    /// The world of the running application, or nullptr.
    static PhysicsWorld* TryCurrent();
    static void SetCurrent(PhysicsWorld* world);

    /// Acceleration of dynamic bodies at gravity scale 1, units per second squared.
    Vector2 gravity{0.0f, -9.81f};

    /// Whether colliders on object layers `a` and `b` (0 to 31) make no pairs with each other: no contacts, no
    /// callbacks. Queries are filtered by their masks only. A pair that touches when its layers stop colliding ends
    /// at the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    /// One fixed step of `seconds`: bodies move, shapes follow their transforms, pairs are found, then the
    /// callbacks run. Refused (with a log line) from inside its own callbacks.
    void Step(float seconds);
    /// Brings every collider's world shape in line with its Transform now. The queries do this themselves.
    void SyncTransforms();

    /// See Physics2D for the meaning of the queries.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    Collider2D* ProbePoint(Vector2 point, int layerMask);
    Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask);
    /// Appends to `results` (which it does not clear) in creation order.
    void OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& results);

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    /// Pairs touching at the end of the last step, triggers and solids together.
    int pairCount() const { return pairCount_; }
    std::uint64_t stepCount() const { return stepIndex_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    using Contact = Collider2D::Contact;

    /// Bit b of entry a: layers a and b make no pairs.
    std::array<std::uint32_t, 32> ignoredLayers_{};

    enum class EventKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct PairEvent {
        EventKind kind;
        Ref<Collider2D> a; ///< the holder side, told first
        Ref<Collider2D> b;
        std::uint64_t pairId = 0;
        bool isNotifiedA = false; ///< exits only: which sides had been told of the enter
        bool isNotifiedB = false;
        Vector2 point{};
    };
    /// Pick order of point probes: sorting layer, then order in layer, then the latest created.
    struct ProbeKey {
        int sortingLayer = 0;
        int sortingOrder = 0;
        std::uint64_t creation = 0;
        bool operator<(const ProbeKey& o) const;
    };

    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider, bool deliverExits);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);

    void SyncShapes(bool refreshBodies);
    /// The collider's body, looked up again only when a body came or went or the collider's ancestors changed.
    Rigidbody2D* BodyOf(Collider2D& collider) const;
    void FindPairs();
    void Touch(Collider2D& a, Collider2D& b, Vector2 point);
    void CollectEndedPairs();
    /// Ends the pair kept at `index` in `holder`'s contacts, queueing its exit.
    void EndPairAt(Collider2D& holder, size_t index);
    /// Removes `other` from `from`'s contacts; returns whether that side had been told of the enter.
    /// Before a pair is added to a full list: swaps in the smallest spare list with room, if any.
    void MakeRoom(Collider2D& collider);
    /// A collider leaving the world hands a large pair list to the spares, taking a small spare one if there is one.
    void GiveUpContacts(Collider2D& collider);
    static bool RemoveContact(Collider2D& from, const Collider2D* other);
    static Contact* FindContact(Collider2D& self, const Collider2D* other, std::uint64_t pairId);

    void Deliver(const PairEvent& event);
    void DeliverSide(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, EventKind kind,
        std::uint64_t pairId, Vector2 point);

    Collider2D* ProbeUnsynced(Vector2 point, int layerMask);
    static ProbeKey KeyOf(const Collider2D& collider);
    template <class F> void Query(const b2AABB& box, F&& visit);
    /// The topmost collider (ProbeKey order) in `box` on the layers of `layerMask` that `touches` accepts.
    template <class Touches> Collider2D* Topmost(const b2AABB& box, int layerMask, Touches&& touches);

    b2DynamicTree tree_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<PairEvent> exits_;
    std::vector<PairEvent> events_;
    /// The pairs a collider leaving the world ended, and the exits they owe: storage reused by every Unregister
    /// (one buffer per nesting level, since an exit callback may disable another collider).
    struct Ending {
        Ref<Collider2D> other;
        bool isSelfNotified;
        bool isOtherNotified;
    };
    struct UnregisterScratch {
        std::vector<Contact> contacts;
        std::vector<Ending> endings;
    };
    std::vector<std::unique_ptr<UnregisterScratch>> unregisterScratch_;
    /// Empty pair lists larger than a collider is made with, given up by colliders that left, for the next collider
    /// that runs out of room: the lists follow the colliders that need them instead of growing on each in turn.
    std::vector<std::vector<Contact>> spareContacts_;
    size_t unregisterDepth_ = 0;
    b2AABB worldBounds_{};
    std::uint64_t stepIndex_ = 0;
    std::uint64_t bodyEpoch_ = 1; ///< changes whenever a body joins or leaves
    std::uint64_t nextPairId_ = 0;
    int pairCount_ = 0;
    bool isStepping_ = false;
};

} // namespace engine
