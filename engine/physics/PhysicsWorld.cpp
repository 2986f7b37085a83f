/*
 * Tracks registered colliders and bodies, finds which shapes touch on each Step, and tells their
 * components. Step integrates bodies, brings shapes and the dynamic tree up to date, finds
 * touching pairs, ends the pairs no longer seen, and then delivers the queued events. A pair lives
 * as one Contact in each collider's list, and the side created first is the holder, whose stamp
 * records the last step that saw the pair. Queries refresh the shapes and then search the same
 * tree. Colliders and bodies carry back pointers and slots into this world, so membership changes
 * must go through the register and remove methods.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sortable.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace engine {
namespace {

// Not owned; the destructor resets it when the dying world is the current one.
PhysicsWorld* currentWorld = nullptr;

// Gives a point probe a small box for the tree search; the exact test still uses the point itself.
constexpr float kProbeHalfSize = 1e-4f;

const char* HookName(int kind)
{
    // Indexed by the numeric value of EventKind, so the order must match that enum.
    static constexpr const char* names[]
        = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D", "OnCollisionEnter2D"};
    return names[kind];
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// A collider without a body counts as standing still.
Vector2 VelocityOf(const Collider2D& c)
{
    const Rigidbody2D* body = c.attachedRigidbody();
    return body != nullptr ? body->velocity : Vector2{};
}

// Calls `call` on every enabled component of `self`'s object while `valid()` holds. The object is checked again
// before each call, since a callback may deactivate or destroy it, or even load a scene.
template <class Valid, class Call> void DeliverToObject(Collider2D& self, const char* hook, Valid&& valid, Call&& call)
{
    GameObject& go = self.gameObject();
    if (!go.activeInHierarchy() || go.IsDestroying()) {
        return;
    }
    const LifeToken life = go.Life();
    // Taking the count once keeps components appended by a callback from extending the loop; the
    // second bound covers a list that has shrunk.
    const size_t count = go.components().size();
    for (size_t i = 0; i < count && i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        try {
            call(*c);
        } catch (...) {
            // A throwing component is reported and the loop goes on, so the others still get their
            // call.
            ReportFault(std::string(hook) + " of " + c->TypeName(), std::current_exception());
        }
        // The life token is tested first because the later checks read go, which may be gone by
        // then.
        if (!life->alive || !valid() || !go.activeInHierarchy() || go.IsDestroying()) {
            return;
        }
    }
}

template <class F> struct QueryAdapter {
    const b2DynamicTree* tree;
    F* visit;
    bool QueryCallback(int32 proxyId)
    {
        (*visit)(*static_cast<Collider2D*>(tree->GetUserData(proxyId)));
        // True tells the tree to go on to the next candidate.
        return true;
    }
};

template <class F> struct RayAdapter {
    const b2DynamicTree* tree;
    F* visit;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId)
    {
        // Box2D takes the returned fraction as the new end of the ray, and zero stops the walk.
        return (*visit)(input, *static_cast<Collider2D*>(tree->GetUserData(proxyId)));
    }
};

} // namespace

// Compares layer first, then order, then creation, so layer 1 with order 0 beats layer 0 with
// order 9. The greater key wins a probe.
bool PhysicsWorld::ProbeKey::operator<(const ProbeKey& o) const
{
    return std::tie(sortingLayer, sortingOrder, creation) < std::tie(o.sortingLayer, o.sortingOrder, o.creation);
}

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld()
{
    // Whatever is still registered just forgets this world; nobody is told.
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->slot_ = -1;
        c->proxy_ = -1;
        c->cachedBody_ = nullptr;
        c->contacts_.clear();
    }
    for (Rigidbody2D* b : bodies_) {
        b->world_ = nullptr;
        b->slot_ = -1;
    }
    // Another world may have been made current meanwhile, and that one must stay.
    if (currentWorld == this) {
        currentWorld = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current()
{
    if (currentWorld == nullptr) {
        RaiseFault("no physics world is running");
    }
    return *currentWorld;
}

PhysicsWorld* PhysicsWorld::TryCurrent() { return currentWorld; }

void PhysicsWorld::SetCurrent(PhysicsWorld* world) { currentWorld = world; }

// ---- Membership ----

void PhysicsWorld::Register(Collider2D& collider)
{
    // A collider belongs to one world at a time, so a second call does nothing, even when it comes
    // from another world.
    if (collider.world_ != nullptr) {
        return;
    }
    collider.world_ = this;
    collider.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    const ColliderShape& shape = collider.CurrentShape();
    collider.proxy_ = tree_.CreateProxy(shape.aabb(), &collider);
    // Records which shape revision the proxy's box was made from; SyncShapes moves the proxy when
    // the two differ.
    collider.proxiedRevision_ = collider.shapeRevision_;
    collider.cachedBodyEpoch_ = 0;
    collider.cachedBody_ = BodyOf(collider);
    collider.contacts_.clear();
}

// Takes the collider out of the tree and the list, ends its pairs on both sides, and then, if
// asked, sends trigger exits to the sides that were told of the pair. Solid pairs end silently.
void PhysicsWorld::Unregister(Collider2D& collider, bool deliverExits)
{
    if (collider.world_ != this) {
        return;
    }
    tree_.DestroyProxy(collider.proxy_);
    const auto slot = static_cast<size_t>(collider.slot_);
    // The last collider fills the gap: with five registered, removing slot 1 moves the one in slot
    // 4 there. When the removed one is itself the last, this assigns it its own slot again, so
    // slot_ must be reset after this and not before.
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = static_cast<int>(slot);
    colliders_.pop_back();
    collider.world_ = nullptr;
    collider.slot_ = -1;
    collider.proxy_ = -1;
    collider.cachedBody_ = nullptr;

    if (collider.contacts_.empty()) {
        GiveUpContacts(collider);
        return;
    }
    // The collider keeps its list's storage for when it comes back (pooled shots come back often); the pairs are
    // copied into scratch storage of this nesting level.
    if (unregisterDepth_ == unregisterScratch_.size()) {
        // An exit callback may unregister another collider while this call still walks its
        // endings, so each nesting depth needs its own lists. Holding them by pointer keeps outer
        // references valid when this vector grows.
        unregisterScratch_.push_back(std::make_unique<UnregisterScratch>());
    }
    UnregisterScratch& scratch = *unregisterScratch_[unregisterDepth_];
    ++unregisterDepth_;
    // Its destructor empties the lists and gives the depth back on the way out, exceptions
    // included.
    struct Leave {
        size_t& depth;
        UnregisterScratch& scratch;
        ~Leave()
        {
            scratch.contacts.clear();
            scratch.endings.clear();
            --depth;
        }
    } leave{unregisterDepth_, scratch};
    std::vector<Contact>& contacts = scratch.contacts;
    contacts.assign(collider.contacts_.begin(), collider.contacts_.end());
    collider.contacts_.clear();
    GiveUpContacts(collider);
    // Each contact stands for one pair, counted once although both colliders list it.
    pairCount_ -= static_cast<int>(contacts.size());
    std::vector<Ending>& endings = scratch.endings;
    for (const Contact& ct : contacts) {
        // Removes the mirror entry from the other collider and learns whether that side had been
        // told.
        const bool isOtherNotified = RemoveContact(*ct.other, &collider);
        if (deliverExits && ct.isTrigger && (ct.isNotified || isOtherNotified)) {
            endings.push_back(Ending{Ref<Collider2D>(ct.other), ct.isNotified, isOtherNotified});
        }
    }
    // All bookkeeping is done before the first callback: a callback may enable this collider again.
    const Ref<Collider2D> self(&collider);
    // The references let DeliverSide notice a collider that an earlier callback destroyed.
    for (const Ending& e : endings) {
        if (e.isSelfNotified) {
            DeliverSide(self, e.other, EventKind::TriggerExit, 0, {});
        }
        if (e.isOtherNotified) {
            DeliverSide(e.other, self, EventKind::TriggerExit, 0, {});
        }
    }
}

void PhysicsWorld::AddBody(Rigidbody2D& body)
{
    if (body.world_ != nullptr) {
        return;
    }
    body.world_ = this;
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    // A new epoch makes every cached body stale, so BodyOf searches again for each collider.
    ++bodyEpoch_;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body)
{
    if (body.world_ != this) {
        return;
    }
    const auto slot = static_cast<size_t>(body.slot_);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = static_cast<int>(slot);
    bodies_.pop_back();
    body.world_ = nullptr;
    body.slot_ = -1;
    ++bodyEpoch_;
}

// Returns the cached body while no body has been added or removed and the chain of parents is the
// same; otherwise it searches again and stores the result with both marks.
Rigidbody2D* PhysicsWorld::BodyOf(Collider2D& collider) const
{
    // A pointer walk up the hierarchy is far cheaper than the component search it saves.
    std::uintptr_t chain = 0;
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        // Mixes the address of each ancestor in order, so that moving the object under another
        // parent shows up as a different value.
        chain = (chain * 31u) ^ reinterpret_cast<std::uintptr_t>(t);
    }
    if (collider.cachedBodyEpoch_ != bodyEpoch_ || collider.cachedChain_ != chain) {
        collider.cachedBody_ = collider.attachedRigidbody();
        collider.cachedBodyEpoch_ = bodyEpoch_;
        collider.cachedChain_ = chain;
    }
    return collider.cachedBody_;
}

// ---- The step ----

void PhysicsWorld::Step(float seconds)
{
    // A nested step would add to and clear the event queues that the outer step is still walking.
    if (isStepping_) {
        Log::Warn("PhysicsWorld::Step called from inside a physics callback; ignored");
        return;
    }
    isStepping_ = true;
    // Touch stamps pairs with this number, and CollectEndedPairs ends those that carry an older
    // one.
    ++stepIndex_;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        bodies_[i]->Integrate(seconds, gravity);
    }
    // Has to follow the integration, so that shapes stand where the bodies moved them, and precede
    // FindPairs, which reads shape_ and cachedBody_ directly without refreshing them.
    SyncShapes(true);
    FindPairs();
    CollectEndedPairs();

    // Exits first, so that an object leaving one zone for another ends in the state of the one it entered.
    for (const PairEvent& e : exits_) {
        Deliver(e);
    }
    for (const PairEvent& e : events_) {
        Deliver(e);
    }
    exits_.clear();
    events_.clear();
    isStepping_ = false;
}

void PhysicsWorld::SyncTransforms() { SyncShapes(false); }

// Brings shapes, tree boxes and worldBounds_ up to date in one pass. Queries pass false because
// they do not read cached bodies.
void PhysicsWorld::SyncShapes(bool refreshBodies)
{
    bool first = true;
    for (Collider2D* c : colliders_) {
        if (refreshBodies) {
            BodyOf(*c);
        }
        const ColliderShape& shape = c->CurrentShape();
        if (c->shapeRevision_ != c->proxiedRevision_) {
            // Zero displacement means the tree's box is not stretched ahead in a guessed direction
            // of travel.
            tree_.MoveProxy(c->proxy_, shape.aabb(), b2Vec2(0.0f, 0.0f));
            c->proxiedRevision_ = c->shapeRevision_;
        }
        // The first box replaces the old bounds; combining it would keep space that colliders have
        // since left.
        if (first) {
            worldBounds_ = shape.aabb();
            first = false;
        } else {
            worldBounds_.Combine(shape.aabb());
        }
    }
    if (first) {
        worldBounds_.lowerBound.SetZero();
        worldBounds_.upperBound.SetZero();
    }
}

// Visits colliders whose tree box meets the given box. Tree boxes are fattened, so the visitor has
// to make the exact test itself.
template <class F> void PhysicsWorld::Query(const b2AABB& box, F&& visit)
{
    QueryAdapter<std::remove_reference_t<F>> adapter{&tree_, &visit};
    tree_.Query(&adapter, box);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        RaiseFault(fmt::format("layer collision between {} and {}: layers run from 0 to 31", a, b));
    }
    // Each row holds one bit per layer, and both rows are written: ignoring 3 and 5 sets bit 5 in
    // row 3 and bit 3 in row 5. FindPairs can therefore look at one row only.
    const auto set
        = [ignore](std::uint32_t& row, int bit) { row = ignore ? (row | (1U << bit)) : (row & ~(1U << bit)); };
    set(ignoredLayers_[static_cast<size_t>(a)], b);
    set(ignoredLayers_[static_cast<size_t>(b)], a);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const
{
    // Unlike the setter, an out-of-range layer is no fault here; it simply ignores nothing.
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        return false;
    }
    return (ignoredLayers_[static_cast<size_t>(a)] >> b & 1U) != 0;
}

void PhysicsWorld::FindPairs()
{
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& self = *colliders_[i];
        // Only colliders with a body start a search, so two without one never form a pair. A
        // collider without a body can still be found by one that has it.
        if (self.cachedBody_ == nullptr || self.shape_.empty()) {
            continue;
        }
        const int selfLayer = self.gameObject().layer;
        const std::uint32_t ignored
            = selfLayer >= 0 && selfLayer < 32 ? ignoredLayers_[static_cast<size_t>(selfLayer)] : 0U;
        const b2AABB& box = self.shape_.aabb();
        Query(box, [&](Collider2D& other) {
            if (&other == &self || other.shape_.empty()) {
                return;
            }
            if (ignored != 0U) {
                const int otherLayer = other.gameObject().layer;
                if (otherLayer >= 0 && otherLayer < 32 && (ignored >> otherLayer & 1U) != 0) {
                    return;
                }
            }
            if (other.cachedBody_ != nullptr) {
                // Both sides look; the one created first handles the pair.
                if (other.cachedBody_ == self.cachedBody_ || other.creationIndex_ < self.creationIndex_) {
                    return;
                }
            }
            // Drops candidates that matched only through the tree's fattened boxes, before the
            // costlier shape test.
            if (!b2TestOverlap(box, other.shape_.aabb())) {
                return;
            }
            Vector2 point;
            if (self.shape_.Overlaps(other.shape_, &point)) {
                Touch(self, other, point);
            }
        });
    }
}

// Refreshes the pair's stamp if it is known, or opens a new pair and queues its enter event. A
// known trigger pair also queues a stay; a known solid pair queues nothing.
void PhysicsWorld::Touch(Collider2D& a, Collider2D& b, Vector2 point)
{
    // The arguments can come in either order, since a collider with a body may find an older one
    // without. Choosing by creation index puts the stamp on the same side every step.
    Collider2D& holder = a.creationIndex_ < b.creationIndex_ ? a : b;
    Collider2D& rest = &holder == &a ? b : a;
    const bool isTrigger = a.isTrigger || b.isTrigger;
    for (size_t k = 0; k < holder.contacts_.size(); ++k) {
        Contact& ct = holder.contacts_[k];
        if (ct.other != &rest) {
            continue;
        }
        if (ct.isTrigger == isTrigger) {
            ct.stamp = stepIndex_;
            if (isTrigger) {
                events_.push_back(PairEvent{EventKind::TriggerStay, &holder, &rest, ct.pairId, false, false, point});
            }
            return;
        }
        // A collider switched between trigger and solid: the old pair ends and a new one begins.
        EndPairAt(holder, k);
        // The pair stands once in the list, and EndPairAt has just moved another contact into k,
        // so the scan must not go on.
        break;
    }
    // A fresh id separates this pairing from an earlier one of the same two colliders, so an event
    // queued for a pair that has ended does not match its successor.
    const std::uint64_t pairId = ++nextPairId_;
    MakeRoom(holder);
    MakeRoom(rest);
    // The holder's entry carries the step stamp; the other side's stays 0 because
    // CollectEndedPairs skips it. Both start as not notified until DeliverSide tells them.
    holder.contacts_.push_back(Contact{&rest, pairId, stepIndex_, true, isTrigger, false});
    rest.contacts_.push_back(Contact{&holder, pairId, 0, false, isTrigger, false});
    ++pairCount_;
    const EventKind kind = isTrigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    events_.push_back(PairEvent{kind, &holder, &rest, pairId, false, false, point});
}

// Gives a full list larger storage from the spare pool, if the pool has some, so that the next
// push_back need not allocate.
void PhysicsWorld::MakeRoom(Collider2D& collider)
{
    std::vector<Contact>& list = collider.contacts_;
    if (list.size() < list.capacity()) {
        return;
    }
    size_t best = spareContacts_.size();
    for (size_t i = 0; i < spareContacts_.size(); ++i) {
        const size_t room = spareContacts_[i].capacity();
        // Picks the tightest fit: a full list of 4 with spares of 8 and 16 takes the 8 and leaves
        // the 16 for a longer list.
        if (room > list.size() && (best == spareContacts_.size() || room < spareContacts_[best].capacity())) {
            best = i;
        }
    }
    if (best == spareContacts_.size()) {
        return; // none has room: the list grows
    }
    std::vector<Contact>& spare = spareContacts_[best];
    spare.assign(list.begin(), list.end());
    list.swap(spare);
    spare.clear();
    // After the swap the spare holds the list's old storage. If that had no capacity it is no use
    // to the pool, so it trades places with the last entry and is dropped.
    if (spare.capacity() == 0) {
        spare.swap(spareContacts_.back());
        spareContacts_.pop_back();
    }
}

// Hands storage larger than the reserved size to the pool so that another collider can use it.
// Remaining contacts are discarded, so their pairs must have been ended first.
void PhysicsWorld::GiveUpContacts(Collider2D& collider)
{
    std::vector<Contact>& list = collider.contacts_;
    if (list.capacity() <= Collider2D::kContactsReserved) {
        return;
    }
    size_t small = spareContacts_.size();
    for (size_t i = 0; i < spareContacts_.size(); ++i) {
        if (spareContacts_[i].capacity() <= Collider2D::kContactsReserved) {
            small = i;
            break;
        }
    }
    list.clear();
    if (small < spareContacts_.size()) {
        // Trades the large storage for a small spare, so the collider keeps some room for its next
        // contacts.
        list.swap(spareContacts_[small]);
    } else {
        // With no small spare, an empty vector is swapped in and the collider is left with no
        // storage.
        spareContacts_.emplace_back();
        list.swap(spareContacts_.back());
    }
}

void PhysicsWorld::CollectEndedPairs()
{
    for (Collider2D* c : colliders_) {
        size_t k = 0;
        while (k < c->contacts_.size()) {
            const Contact& ct = c->contacts_[k];
            // Only the holder's entry is judged, so each pair is ended once even though both
            // colliders list it.
            if (ct.isHolder && ct.stamp != stepIndex_) {
                EndPairAt(*c, k); // the last contact moves into k
            } else {
                ++k;
            }
        }
    }
}

void PhysicsWorld::EndPairAt(Collider2D& holder, size_t index)
{
    // Copied because the next removal overwrites this entry while its fields are still needed for
    // the event.
    const Contact ct = holder.contacts_[index];
    const bool isOtherNotified = RemoveContact(*ct.other, &holder);
    holder.contacts_[index] = holder.contacts_.back();
    holder.contacts_.pop_back();
    --pairCount_;
    // An exit is queued only for trigger pairs with at least one side that was told; the two flags
    // say which.
    if (ct.isTrigger && (ct.isNotified || isOtherNotified)) {
        exits_.push_back(
            PairEvent{EventKind::TriggerExit, &holder, ct.other, ct.pairId, ct.isNotified, isOtherNotified, {}});
    }
}

// Removes by moving the last entry into the gap, so list order is not kept. Returns whether this
// side had been told of the pair, or false when there is no such entry.
bool PhysicsWorld::RemoveContact(Collider2D& from, const Collider2D* other)
{
    auto& list = from.contacts_;
    for (size_t k = 0; k < list.size(); ++k) {
        if (list[k].other == other) {
            const bool isNotified = list[k].isNotified;
            list[k] = list.back();
            list.pop_back();
            return isNotified;
        }
    }
    return false;
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(Collider2D& self, const Collider2D* other, std::uint64_t pairId)
{
    for (Contact& ct : self.contacts_) {
        // Both must match: the same collider with another id belongs to a different pairing.
        if (ct.other == other && ct.pairId == pairId) {
            return &ct;
        }
    }
    return nullptr;
}

// ---- Callbacks ----

void PhysicsWorld::Deliver(const PairEvent& e)
{
    if (e.kind == EventKind::TriggerExit) {
        // The pair's contacts are already gone at this point, so the flags saved in the event
        // decide who is told, and no pair id is needed.
        if (e.isNotifiedA) {
            DeliverSide(e.a, e.b, e.kind, 0, e.point);
        }
        if (e.isNotifiedB) {
            DeliverSide(e.b, e.a, e.kind, 0, e.point);
        }
        return;
    }
    // The holder's side is told first. The second call looks the pair up again, since the first
    // one's callbacks may have ended it.
    DeliverSide(e.a, e.b, e.kind, e.pairId, e.point);
    DeliverSide(e.b, e.a, e.kind, e.pairId, e.point);
}

void PhysicsWorld::DeliverSide(const Ref<Collider2D>& selfRef, const Ref<Collider2D>& otherRef, EventKind kind,
    std::uint64_t pairId, Vector2 point)
{
    Collider2D* self = selfRef.Get();
    Collider2D* other = otherRef.Get();
    if (self == nullptr || other == nullptr) {
        return;
    }
    // Enters and stays are only told while their pair lives; a callback may have ended it meanwhile.
    const bool needsPair = kind != EventKind::TriggerExit;
    if (needsPair) {
        Contact* ct = FindContact(*self, other, pairId);
        // A stay goes only to a side that has been marked as told.
        if (ct == nullptr || (kind == EventKind::TriggerStay && !ct->isNotified)) {
            return;
        }
        // Set before the callbacks run, so that if one of them disables a collider, Unregister
        // sees the flag and sends the matching exit.
        ct->isNotified = true;
    }
    // Runs after each component's call. It looks everything up anew instead of keeping ct, because
    // a callback may change the contact list or destroy either collider.
    auto valid = [&] {
        Collider2D* s = selfRef.Get();
        Collider2D* o = otherRef.Get();
        return s != nullptr && o != nullptr && (!needsPair || FindContact(*s, o, pairId) != nullptr);
    };
    const char* hook = HookName(static_cast<int>(kind));
    switch (kind) {
    case EventKind::TriggerEnter:
        DeliverToObject(*self, hook, valid, [&](Component& c) { c.OnTriggerEnter2D(*otherRef.Get()); });
        break;
    case EventKind::TriggerStay:
        DeliverToObject(*self, hook, valid, [&](Component& c) { c.OnTriggerStay2D(*otherRef.Get()); });
        break;
    case EventKind::TriggerExit:
        DeliverToObject(*self, hook, valid, [&](Component& c) { c.OnTriggerExit2D(*otherRef.Get()); });
        break;
    case EventKind::CollisionEnter: {
        Collision2D collision;
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = self->attachedRigidbody();
        // If the receiver moves at (3, 0) and the other rests, this is (-3, 0).
        collision.relativeVelocity = VelocityOf(*other) - VelocityOf(*self);
        collision.point = point;
        DeliverToObject(*self, hook, valid, [&](Component& c) {
            // Each receiver gets its own copy, so one that edits it cannot mislead the next.
            Collision2D copy = collision;
            c.OnCollisionEnter2D(copy);
        });
        break;
    }
    }
}

// ---- Queries ----

PhysicsWorld::ProbeKey PhysicsWorld::KeyOf(const Collider2D& collider)
{
    ProbeKey key;
    key.creation = collider.creationIndex_;
    // The nearest ISortable decides, starting with the collider's own object. Without one the key
    // keeps its default layer and order.
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        if (const ISortable* s = t->gameObject().GetComponent<ISortable>()) {
            key.sortingLayer = s->SortingLayerValue();
            key.sortingOrder = s->SortingOrder();
            break;
        }
    }
    return key;
}

// Filters by layer and by the given exact test, then keeps the greatest key. The tree's visiting
// order does not matter, since creation settles equal layers and orders.
template <class Touches> Collider2D* PhysicsWorld::Topmost(const b2AABB& box, int layerMask, Touches&& touches)
{
    Collider2D* best = nullptr;
    ProbeKey bestKey;
    Query(box, [&](Collider2D& c) {
        if (!LayerMask::Contains(layerMask, c.gameObject().layer) || !touches(c)) {
            return;
        }
        const ProbeKey key = KeyOf(c);
        if (best == nullptr || bestKey < key) {
            best = &c;
            bestKey = key;
        }
    });
    return best;
}

// Reads shapes as they stand, so the caller must have synced first; Raycast syncs once and may
// then use this without paying for it again.
Collider2D* PhysicsWorld::ProbeUnsynced(Vector2 point, int layerMask)
{
    b2AABB box;
    box.lowerBound = ToB2(point - Vector2{kProbeHalfSize, kProbeHalfSize});
    box.upperBound = ToB2(point + Vector2{kProbeHalfSize, kProbeHalfSize});
    return Topmost(box, layerMask, [&](const Collider2D& c) { return c.shape_.Contains(point); });
}

Collider2D* PhysicsWorld::ProbePoint(Vector2 point, int layerMask)
{
    SyncTransforms();
    return ProbeUnsynced(point, layerMask);
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
{
    SyncTransforms();
    RaycastHit2D hit;
    const float length = direction.Magnitude();
    // Written as a negation so that a NaN length also takes this branch.
    if (!(length > 1e-6f)) {
        // No direction: the collider under the origin, as a tap probe picks it.
        if (Collider2D* under = ProbeUnsynced(origin, layerMask)) {
            hit.collider = under;
            hit.point = origin;
        }
        return hit;
    }
    const Vector2 dir = direction / length;
    if (!(distance >= 0.0f)) {
        distance = 0.0f; // negative or NaN
    }
    // A ray that starts inside a collider meets it at once.
    if (Collider2D* inside = ProbeUnsynced(origin, layerMask)) {
        hit.collider = inside;
        hit.point = origin;
        // There is no surface crossing to take a normal from, so it faces back along the ray;
        // distance is left at its default.
        hit.normal = -dir;
        return hit;
    }
    // With zero length, only a collider containing the origin could be hit, and that was just
    // ruled out.
    if (distance == 0.0f || colliders_.empty()) {
        return hit;
    }
    // The cast segment ends just past the farthest collider, which keeps its fractions precise for long rays.
    float reach = 1.0f;
    for (const b2Vec2& corner :
        {worldBounds_.lowerBound, worldBounds_.upperBound, b2Vec2(worldBounds_.lowerBound.x, worldBounds_.upperBound.y),
            b2Vec2(worldBounds_.upperBound.x, worldBounds_.lowerBound.y)}) {
        // With bounds from (0, 0) to (3, 4) and the origin at (0, 0), the farthest corner is 5
        // away and reach becomes 6.
        reach = std::max(reach, (Vector2{corner.x, corner.y} - origin).Magnitude() + 1.0f);
    }
    // Keeps the segment finite for an infinite distance and cuts it to the asked length otherwise:
    // 6 stays 6 for infinity but becomes 2 for a distance of 2.
    reach = std::min(reach, distance);

    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + dir * reach);
    input.maxFraction = 1.0f;
    Collider2D* best = nullptr;
    b2RayCastOutput bestOut{};
    auto visit = [&](const b2RayCastInput& clipped, Collider2D& c) -> float {
        if (!LayerMask::Contains(layerMask, c.gameObject().layer)) {
            return clipped.maxFraction;
        }
        b2RayCastOutput out;
        if (c.shape_.RayCast(clipped, out)) {
            // Equal fractions go to the collider created later, whatever order the tree visits
            // them in.
            if (best == nullptr || out.fraction < bestOut.fraction
                || (out.fraction == bestOut.fraction && c.creationIndex_ > best->creationIndex_)) {
                best = &c;
                bestOut = out;
            }
        }
        // Returning the best fraction so far shortens the ray, which lets the tree skip boxes
        // beyond that hit; before any hit the ray keeps its length.
        return best != nullptr ? bestOut.fraction : clipped.maxFraction;
    };
    RayAdapter<decltype(visit)> adapter{&tree_, &visit};
    tree_.RayCast(&adapter, input);
    if (best == nullptr) {
        return hit;
    }
    hit.collider = best;
    // The cast's fraction is a share of reach: 0.5 of a reach of 6 is 3 units.
    hit.distance = bestOut.fraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = {bestOut.normal.x, bestOut.normal.y};
    // The reported fraction is a share of the asked distance instead: 3 units of 12 give 0.25. An
    // infinite distance has no such share and yields 0.
    hit.fraction = std::isinf(distance) ? 0.0f : hit.distance / distance;
    return hit;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask)
{
    SyncTransforms();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::fabs(radius);
    b2AABB box;
    // The circle's centre is already in world space, so its box is taken with no shift and no
    // rotation.
    circle.ComputeAABB(&box, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
    return Topmost(box, layerMask, [&](const Collider2D& c) { return c.shape_.Overlaps(circle); });
}

void PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& results)
{
    SyncTransforms();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::fabs(radius);
    b2AABB box;
    circle.ComputeAABB(&box, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
    // Entries already in results stay where they are; only the part appended from here on is
    // sorted.
    const size_t first = results.size();
    Query(box, [&](Collider2D& c) {
        if (LayerMask::Contains(layerMask, c.gameObject().layer) && c.shape_.Overlaps(circle)) {
            results.push_back(&c);
        }
    });
    // The tree yields colliders in no useful order, so sorting by creation index gives callers a
    // stable one.
    std::sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
        [](const Collider2D* x, const Collider2D* y) { return x->creationIndex_ < y->creationIndex_; });
}

} // namespace engine
