/*
 * Drives a physics world one fixed step at a time and checks which trigger and collision callbacks
 * each object hears, and when. Objects come mostly from Circle, and Rec gives the recorder whose
 * counts and ordered enter and exit journal are compared. Contacts are found inside a step, so a
 * new position, shape, layer or trigger flag shows only after the next h.Step(), while disabling a
 * collider or deactivating its object reports exits during the call itself. Destroy takes effect
 * at the end of a frame, so a step has to follow it before the object is gone.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/EdgeCollider2D.h"

#include "PhysicsFixture.h"
#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using physicstest::Counts;
using physicstest::CountsOf;
using physicstest::PhysicsFixture;

namespace {

// None means no Rigidbody2D at all, which is not the same as Static: in the table two static
// triggers pair, while two bodiless ones never do.
enum class Body { None, Dynamic, Kinematic, Static };
// Velocity leaves the moving to the physics step and needs a body on the mover; Transform writes
// the position before each step and works with or without a body.
enum class Move { Velocity, Transform };

// An empty optional asks Circle for a collider without a body.
std::optional<RigidbodyType2D> TypeOf(Body b)
{
    switch (b) {
    case Body::Dynamic:
        return RigidbodyType2D::Dynamic;
    case Body::Kinematic:
        return RigidbodyType2D::Kinematic;
    case Body::Static:
        return RigidbodyType2D::Static;
    // There is no default label, so a compiler that checks enum switches can point out an
    // enumerator added to Body but not handled here.
    case Body::None:
        break;
    }
    return std::nullopt;
}

// One row of the matrix. A single trigger flag on either side is enough for trigger callbacks; a
// collision is expected only where both flags are false and at least one side has a body.
struct MatrixCase {
    const char* label;
    Body moverBody;
    Body standerBody;
    bool isMoverTrigger;
    bool isStanderTrigger;
    Move move;
    // The values run enters, stays, exits, collisions, so {1, 1, 1, 0} is a trigger pair that
    // touched for two steps, and {0, 0, 0, 1} a solid contact reported once however long it lasts.
    Counts expected; // the same on both sides
};

// The mover crosses a still circle in 1-unit steps: apart, apart, touching, touching, apart, apart.
const MatrixCase kMatrix[] = {
    {"dynamic trigger by velocity", Body::Dynamic, Body::None, true, false, Move::Velocity, {1, 1, 1, 0}},
    {"dynamic trigger by transform", Body::Dynamic, Body::None, true, false, Move::Transform, {1, 1, 1, 0}},
    {"kinematic trigger by velocity", Body::Kinematic, Body::None, true, false, Move::Velocity, {1, 1, 1, 0}},
    {"kinematic trigger by transform", Body::Kinematic, Body::None, true, false, Move::Transform, {1, 1, 1, 0}},
    {"static body ignores velocity", Body::Static, Body::None, true, false, Move::Velocity, {0, 0, 0, 0}},
    {"static trigger by transform", Body::Static, Body::None, true, false, Move::Transform, {1, 1, 1, 0}},
    {"bodiless trigger meets static body", Body::None, Body::Static, true, false, Move::Transform, {1, 1, 1, 0}},
    {"bodiless solid meets kinematic trigger", Body::None, Body::Kinematic, false, true, Move::Transform, {1, 1, 1, 0}},
    {"solid mover into a still trigger", Body::Kinematic, Body::None, false, true, Move::Transform, {1, 1, 1, 0}},
    {"two kinematic triggers", Body::Kinematic, Body::Kinematic, true, true, Move::Velocity, {1, 1, 1, 0}},
    {"two static triggers", Body::Static, Body::Static, true, true, Move::Transform, {1, 1, 1, 0}},
    {"dynamic solid into dynamic trigger", Body::Dynamic, Body::Dynamic, false, true, Move::Velocity, {1, 1, 1, 0}},
    {"no body on either side, triggers", Body::None, Body::None, true, true, Move::Transform, {0, 0, 0, 0}},
    {"dynamic solids collide", Body::Dynamic, Body::None, false, false, Move::Velocity, {0, 0, 0, 1}},
    {"kinematic solid on static solid", Body::Kinematic, Body::Static, false, false, Move::Velocity, {0, 0, 0, 1}},
    {"static solid by transform", Body::Static, Body::None, false, false, Move::Transform, {0, 0, 0, 1}},
    {"no body on either side, solids", Body::None, Body::None, false, false, Move::Transform, {0, 0, 0, 0}},
};

} // namespace

// The radii add up to 1, so the circles overlap while the mover's x lies between -1 and 1.
// Starting from -2.5, the steps put it at -1.5, -0.5, 0.5, 1.5, 2.5 and 3.5: the enter comes at
// -0.5, the stay at 0.5 and the exit at 1.5. All rows share one world, so each must leave it empty
// for the next.
TEST_F(PhysicsFixture, TriggerMatrixOverBodyTypesTriggerFlagsAndWaysOfMoving)
{
    for (const MatrixCase& c : kMatrix) {
        SCOPED_TRACE(c.label);
        GameObject& mover = Circle("Mover", {-2.5f, 0.0f}, 0.5f, c.isMoverTrigger, TypeOf(c.moverBody));
        GameObject& stander = Circle("Stander", {0.0f, 0.0f}, 0.5f, c.isStanderTrigger, TypeOf(c.standerBody));
        // A Velocity row must give its mover a body, since the component is dereferenced without a
        // check.
        if (c.move == Move::Velocity) {
            mover.GetComponent<Rigidbody2D>()->velocity = {50.0f, 0.0f}; // 1 unit per step
        }
        for (int step = 1; step <= 6; ++step) {
            if (c.move == Move::Transform) {
                // Set from the step number instead of added up, so each position is exact: step 2
                // gives -2.5 + 2 = -0.5.
                mover.transform().localPosition.x = -2.5f + static_cast<float>(step);
            }
            h.Step();
        }
        EXPECT_EQ(CountsOf(Rec(mover)), c.expected);
        EXPECT_EQ(CountsOf(Rec(stander)), c.expected);
        // The journal holds enters and exits but no stays, so a touch of two steps still leaves
        // just two entries. Each side must name the other object, not itself.
        if (c.expected.enters == 1) {
            EXPECT_EQ(Rec(mover).journal, (std::vector<std::string>{"enter:Stander", "exit:Stander"}));
            EXPECT_EQ(Rec(stander).journal, (std::vector<std::string>{"enter:Mover", "exit:Mover"}));
        }
        // The mover ends at 3.5, or at -2.5 if it never moved; both are clear of the stander, so
        // no row may still hold a pair.
        EXPECT_EQ(world().pairCount(), 0);
        Destroy(mover);
        Destroy(stander);
        // The destroyed objects leave during this step; without it they would still sit at the
        // origin when the next row builds its own pair there.
        h.Step();
    }
}

// The mover goes 0.5 units per step, from -1.5 to -1.0 in the first. The centres are then exactly
// 1 apart, the sum of the radii, and that already counts as contact.
TEST_F(PhysicsFixture, CollisionTellsEachSideTheOtherColliderAndRelativeVelocity)
{
    GameObject& mover = Circle("Mover", {-1.5f, 0.0f}, 0.5f, false, RigidbodyType2D::Kinematic);
    GameObject& wall = Circle("Wall", {0.0f, 0.0f}, 0.5f, false);
    mover.GetComponent<Rigidbody2D>()->velocity = {25.0f, 0.0f};
    // Keeps a copy of the collision, so its fields can be read once the callback has returned.
    struct Seen : Component {
        Collision2D last;
        void OnCollisionEnter2D(Collision2D& c) override { last = c; }
    };
    Seen& atWall = wall.AddComponent<Seen>();
    h.Step();
    ASSERT_NE(atWall.last.collider, nullptr);
    // Seen from the receiver, collider and rigidbody belong to the object that hit it, while
    // otherCollider and otherRigidbody are its own. The wall has no body, hence the null.
    EXPECT_EQ(atWall.last.collider, &Col(mover));
    EXPECT_EQ(atWall.last.otherCollider, &Col(wall));
    EXPECT_EQ(atWall.last.rigidbody, mover.GetComponent<Rigidbody2D>());
    EXPECT_EQ(atWall.last.otherRigidbody, nullptr);
    // This is the mover's velocity as the wall sees it: 25 to the right against a wall at rest.
    EXPECT_EQ(atWall.last.relativeVelocity, (Vector2{25.0f, 0.0f}));
    EXPECT_EQ(&atWall.last.gameObject(), &mover);
    // Contacts are reported, not resolved: the mover goes on through.
    h.Step(4);
    // Five steps of 0.5 from -1.5 end at 1.0. The circles have touched all the way through, and
    // the wall still counts one collision.
    EXPECT_NEAR(mover.transform().localPosition.x, 1.0f, 1e-4f);
    EXPECT_EQ(Rec(wall).collisions, 1);
}

namespace {

// The four ways a collider can drop out while it overlaps another. The first two act during the
// call, the two destroys at the end of the frame.
enum class Ending { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

// What each ending should look like from both sides. The partner hears exactly one exit in every
// case; only its timing differs.
struct EndingCase {
    const char* label;
    Ending how;
    bool isAtOnce; // the partner hears the exit before the next frame
    // False where the whole object goes: a deactivated or destroyed object gets no callback, while
    // one that merely lost its collider is still there to listen.
    bool doesOwnSideHear; // the ending collider's own object hears it too
};

const EndingCase kEndings[] = {
    {"collider disabled", Ending::DisableCollider, true, true},
    {"object deactivated", Ending::DeactivateObject, true, false},
    {"object destroyed", Ending::DestroyObject, false, false},
    {"collider destroyed", Ending::DestroyCollider, false, true},
};

} // namespace

// Runs every ending twice, once on the collider with the body and once on the one without, since
// either side may be the one that leaves the pair.
TEST_F(PhysicsFixture, EndingAColliderDuringAnOverlapTellsExitsOnce)
{
    for (const EndingCase& c : kEndings) {
        for (const bool endTheBodySide : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (endTheBodySide ? " on the body side" : " on the bodiless side"));
            GameObject& probe = Circle("Probe", {0.0f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
            GameObject& zone = Circle("Zone", {0.3f, 0.0f}, 0.5f, true);
            // The first step gives the enter and the second the stay, so the ending falls in the
            // middle of a settled overlap.
            h.Step(2);
            ASSERT_EQ(Rec(probe).enters, 1);
            ASSERT_EQ(Rec(probe).stays, 1);
            GameObject& ending = endTheBodySide ? probe : zone;
            GameObject& partner = endTheBodySide ? zone : probe;
            // Copied now, because a destroyed object can no longer be asked for its name after the
            // step.
            const std::string endingName = ending.name;
            // A Ref turns false once its object is destroyed, which lets the clean-up below tell
            // survivors from dead objects; the plain references cannot.
            const Ref<GameObject> probeRef(probe);
            const Ref<GameObject> zoneRef(zone);
            switch (c.how) {
            case Ending::DisableCollider:
                Col(ending).SetEnabled(false);
                break;
            case Ending::DeactivateObject:
                ending.SetActive(false);
                break;
            case Ending::DestroyObject:
                Destroy(ending);
                break;
            case Ending::DestroyCollider:
                Destroy(Col(ending));
                break;
            }
            EXPECT_EQ(Rec(partner).exits, c.isAtOnce ? 1 : 0);
            h.Step(); // a destroyed collider still takes part in this frame's step and leaves at its end
            EXPECT_EQ(Rec(partner).exits, 1);
            EXPECT_EQ(Rec(partner).journal.back(), "exit:" + endingName);
            // Only a destroyed object takes its recorder along. With a destroyed collider the
            // object and its recorder live on and can still be read.
            const bool isEndingAlive = c.how != Ending::DestroyObject;
            const int ownStays = isEndingAlive ? Rec(ending).stays : 0;
            // Taken after the step, because a collider awaiting destruction may still have added a
            // stay during it. From here on the number must not change.
            const int partnerStays = Rec(partner).stays;
            h.Step(3);
            EXPECT_EQ(Rec(partner).stays, partnerStays);
            EXPECT_EQ(Rec(partner).exits, 1);
            if (isEndingAlive) {
                EXPECT_EQ(Rec(ending).exits, c.doesOwnSideHear ? 1 : 0);
                EXPECT_EQ(Rec(ending).stays, ownStays);
            }
            EXPECT_EQ(world().pairCount(), 0);
            // One of the two is already gone in the destroyed-object case, and destroying it again
            // would go through a dead reference.
            for (const Ref<GameObject>& left : {probeRef, zoneRef}) {
                if (left) {
                    Destroy(*left);
                }
            }
            h.Step();
        }
    }
}

// Switching off ends a pair at once, but switching on never reports an enter from inside the call:
// the overlap has to be found by a step. A static body on the item is enough to make the pair.
TEST_F(PhysicsFixture, EnablingOverAnOverlapEntersAtTheNextStep)
{
    GameObject& item = Circle("Item", {0.0f, 0.0f}, 0.5f, false, RigidbodyType2D::Static);
    GameObject& range = Circle("Range", {0.2f, 0.0f}, 2.0f, true);
    h.Step();
    ASSERT_EQ(Rec(item).enters, 1);

    // Switched off and on again to hear the overlapping triggers afresh.
    Col(item).SetEnabled(false);
    EXPECT_EQ(Rec(item).exits, 1);
    Col(item).SetEnabled(true);
    EXPECT_EQ(Rec(item).enters, 1) << "the enter waits for the next step";
    h.Step();
    EXPECT_EQ(Rec(item).enters, 2);
    EXPECT_EQ(Rec(range).enters, 2);

    // The same for an object activated over the zone.
    item.SetActive(false);
    EXPECT_EQ(Rec(range).exits, 2);
    item.SetActive(true);
    EXPECT_EQ(Rec(range).enters, 2);
    h.Step();
    EXPECT_EQ(Rec(range).enters, 3);
    EXPECT_EQ(Rec(range).journal,
        (std::vector<std::string>{"enter:Item", "exit:Item", "enter:Item", "exit:Item", "enter:Item"}));
}

// A pair needs a body on at least one side. Destroying the only one leaves both colliders in place
// and touching, yet the pair has to end with one exit on each side.
TEST_F(PhysicsFixture, PairEndsAtTheNextStepWhenItsOnlyBodyGoes)
{
    GameObject& ship = Circle("Ship", {0.0f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
    GameObject& line = Circle("Line", {0.0f, 0.0f}, 0.5f, true);
    h.Step();
    ASSERT_EQ(Rec(line).enters, 1);
    Destroy(*ship.GetComponent<Rigidbody2D>());
    h.Step(); // the body leaves at the end of this frame
    EXPECT_EQ(Rec(line).exits, 0);
    // The first step after Destroy still ran with the body present; this is the first one to find
    // the pair without it.
    h.Step();
    EXPECT_EQ(Rec(line).exits, 1);
    EXPECT_EQ(Rec(ship).exits, 1);
    h.Step(2);
    EXPECT_EQ(Rec(line).enters, 1) << "without a body the two colliders no longer pair";
}

// Shapes changed through their setters are picked up at the next step, though neither object
// moves.
TEST_F(PhysicsFixture, RunTimeShapeChangesEnterAndExit)
{
    GameObject& enemy = Circle("Enemy", {3.0f, 0.0f}, 0.5f, false, RigidbodyType2D::Kinematic);

    // A splash that grows over the enemy and shrinks away again.
    GameObject& splash = Circle("Splash", {0.0f, 0.0f}, 0.5f, true);
    h.Step();
    EXPECT_EQ(Rec(enemy).enters, 0);
    // The centres are 3 apart: 0.5 + 0.5 does not reach, 2.6 + 0.5 = 3.1 does, and 0.1 + 0.5 falls
    // short again.
    splash.GetComponent<CircleCollider2D>()->SetRadius(2.6f);
    h.Step();
    EXPECT_EQ(Rec(enemy).enters, 1);
    splash.GetComponent<CircleCollider2D>()->SetRadius(0.1f);
    h.Step();
    EXPECT_EQ(Rec(enemy).exits, 1);

    // A beam whose end point is set onto the enemy, then switched off.
    GameObject& beam = GameObject::Create("Beam");
    beam.transform().localPosition = {0.0f, 1.0f};
    auto& edge = beam.AddComponent<EdgeCollider2D>();
    edge.isTrigger = true;
    // In world space this runs from (0, 1) to (0, 2), 3 units or more from the enemy, so its one
    // enter so far is still the splash's.
    edge.SetPoints({{0.0f, 0.0f}, {0.0f, 1.0f}});
    h.Step();
    EXPECT_EQ(Rec(enemy).enters, 1);
    // The beam stands at (0, 1), so the local end point (3, -1) lands on (3, 0).
    edge.SetPoints({{0.0f, 0.0f}, {3.0f, -1.0f}}); // in the beam's own space: ends on the enemy's centre
    h.Step();
    EXPECT_EQ(Rec(enemy).enters, 2);
    EXPECT_EQ(Rec(enemy).journal.back(), "enter:Beam");
    edge.SetEnabled(false);
    EXPECT_EQ(Rec(enemy).exits, 2);
    EXPECT_EQ(Rec(enemy).journal.back(), "exit:Beam");
}

// When the flag changes during an overlap, one step both exits the trigger pair and reports the
// collision.
TEST_F(PhysicsFixture, SwitchingTriggerToSolidEndsTheTriggerPairAndCollides)
{
    GameObject& a = Circle("A", {0.0f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
    GameObject& b = Circle("B", {0.5f, 0.0f}, 0.5f, false);
    h.Step();
    ASSERT_EQ(CountsOf(Rec(b)), (Counts{1, 0, 0, 0}));
    Col(a).isTrigger = false;
    h.Step();
    EXPECT_EQ(CountsOf(Rec(b)), (Counts{1, 0, 1, 1}));
    h.Step();
    // Nothing is added while the solids stay in touch: collisions are counted on contact, not per
    // step.
    EXPECT_EQ(CountsOf(Rec(b)), (Counts{1, 0, 1, 1}));
}

// A callback changes the very set of contacts being delivered. Once the shot is destroyed it must
// hear nothing more, though the object itself lasts until the end of the frame.
TEST_F(PhysicsFixture, CallbackThatDestroysItsOwnObjectEndsDeliveryCleanly)
{
    // Two receivers on the shot: the first ends it (as a shot acts once), the second must not hear the enter.
    GameObject& shot = Circle("Shot", {0.0f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
    auto& second = shot.AddComponent<physicstest::ContactRecorder>();
    GameObject& shield = Circle("Shield", {0.2f, 0.0f}, 0.5f, false);
    GameObject& enemy = Circle("Enemy", {-0.2f, 0.0f}, 0.5f, false);
    int hits = 0;
    GameObject* struck = nullptr;
    Rec(shot).onEnter = [&](Collider2D& other) {
        ++hits;
        // Which target comes first is left open, so the callback notes it and the checks below
        // work for either order.
        struck = &other.gameObject();
        Destroy(shot);
        other.gameObject().SetActive(false);
    };
    Rec(shot).onExit = [&](Collider2D&) { ADD_FAILURE() << "a destroyed shot heard an exit"; };
    second.onEnter = [&](Collider2D&) { ADD_FAILURE() << "the shot heard an enter after it was destroyed"; };
    // After the step the shot reference is dead, so the test asks this Ref instead.
    const Ref<GameObject> shotRef(shot);
    h.Step();
    EXPECT_FALSE(shotRef);
    EXPECT_EQ(hits, 1);
    ASSERT_NE(struck, nullptr);
    // The object it deactivated never heard its enter; the other target heard it, and its exit at the destroy.
    const Counts firstTarget = CountsOf(Rec(*struck));
    const Counts otherTarget = CountsOf(Rec(struck == &shield ? enemy : shield));
    EXPECT_EQ(firstTarget, (Counts{0, 0, 0, 0}));
    // The other target still gets its enter from the dying shot and then a matching exit, so it is
    // not left believing something is inside it.
    EXPECT_EQ(otherTarget, (Counts{1, 0, 1, 0}));
    h.Step(3);
    EXPECT_EQ(world().pairCount(), 0);
    EXPECT_EQ(hits, 1);
}

// The load happens inside an enter callback, while a step is handing out contacts. Five
// overlapping triggers make ten pairs, so others are open when the scene is replaced.
TEST_F(PhysicsFixture, CallbackThatLoadsASceneAtOnceLeavesNothingDangling)
{
    // The next scene is empty, so a collider or pair counted at the end can only be a leftover of
    // the first.
    h.scenes().Register("Next", [](Scene&) {});
    h.LoadScene("First", [&](Scene&) {
        Circle("Door", {0.0f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
        for (int i = 0; i < 4; ++i) {
            Circle("Walker" + std::to_string(i), {0.1f * static_cast<float>(i), 0.0f}, 0.5f, true,
                RigidbodyType2D::Kinematic);
        }
    });
    int loads = 0;
    GameObject::Find("Door")->GetComponent<physicstest::ContactRecorder>()->onEnter = [&](Collider2D&) {
        ++loads;
        SceneManager::Current().LoadSceneImmediate("Next");
    };
    h.Step(3);
    // The door overlaps four walkers, yet only the first enter may arrive: its receiver is gone
    // after the load.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(world().colliderCount(), 0);
    EXPECT_EQ(world().pairCount(), 0);
}

// An exception thrown by one component must not escape from the step or cut off the other
// receivers on the same object.
TEST_F(PhysicsFixture, FaultInOneReceiverIsLoggedAndTheNextStillHears)
{
    struct Faulty : Component {
        void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
    };
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Rigidbody2D>().SetKinematic(true);
    a.AddComponent<CircleCollider2D>().isTrigger = true;
    // Added before the recorder, so that the recorder is the receiver that follows the throwing
    // one.
    a.AddComponent<Faulty>();
    auto& after = a.AddComponent<physicstest::ContactRecorder>();
    Circle("B", {0.0f, 0.0f}, 0.5f, true);
    h.Step();
    EXPECT_EQ(after.enters, 1);
    EXPECT_EQ(h.log().Count("OnTriggerEnter2D of"), 1);
}

// A collider on a child without its own body belongs to the parent's. Parts of one body overlap
// all the time and make no pair, but each pairs separately with anything outside.
TEST_F(PhysicsFixture, CollidersOnOneBodyNeverPairWithEachOther)
{
    GameObject& ship = Circle("Ship", {0.0f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
    GameObject& wing = GameObject::Create("Wing", &ship.transform());
    wing.AddComponent<CircleCollider2D>().isTrigger = true;
    wing.AddComponent<physicstest::ContactRecorder>();
    h.Step(2);
    EXPECT_EQ(Rec(ship).enters, 0);
    EXPECT_EQ(Rec(wing).enters, 0);
    EXPECT_EQ(Col(wing).attachedRigidbody(), ship.GetComponent<Rigidbody2D>());

    // The child collider rides on the parent's body into a bodiless zone.
    GameObject& zone = Circle("Zone", {5.0f, 0.0f}, 0.5f, true);
    ship.GetComponent<Rigidbody2D>()->velocity = {250.0f, 0.0f}; // 5 units per step
    h.Step();
    // Ship and wing both arrive at x = 5 in one step, so the zone hears one enter for each
    // collider.
    EXPECT_EQ(Rec(zone).enters, 2);
    EXPECT_EQ(Rec(wing).journal, (std::vector<std::string>{"enter:Zone"}));
}

// The walker jumps 2 units at once, out of one zone and into the other. Exits have to come first,
// or the zone left behind would have the last word.
TEST_F(PhysicsFixture, LeavingOneZoneForAnotherInOneStepExitsBeforeItEnters)
{
    // A zone that hides what enters it and shows it again when it leaves ends on the state of the zone entered.
    GameObject& walker = Circle("Walker", {0.0f, 0.0f}, 0.2f, true, RigidbodyType2D::Kinematic);
    Circle("ZoneA", {0.0f, 0.0f}, 0.5f, true);
    Circle("ZoneB", {2.0f, 0.0f}, 0.5f, true);
    h.Step();
    walker.transform().localPosition.x = 2.0f;
    h.Step();
    EXPECT_EQ(Rec(walker).journal, (std::vector<std::string>{"enter:ZoneA", "exit:ZoneA", "enter:ZoneB"}));
}

// Layers are checked at every step, not only when a pair forms, so changing the matrix or an
// object's layer can start or end a contact between objects that do not move.
TEST_F(PhysicsFixture, IgnoredLayerPairsMakeNoContactsAndEndWhenTheLayersStopColliding)
{
    GameObject& a = Circle("A", {0.0f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
    GameObject& b = Circle("B", {0.5f, 0.0f}, 0.5f, true, RigidbodyType2D::Kinematic);
    GameObject& zone = Circle("Zone", {0.25f, 0.0f}, 0.5f, true);
    a.layer = 8;
    b.layer = 8;
    world().IgnoreLayerCollision(8, 8, true);
    EXPECT_TRUE(world().GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(world().GetIgnoreLayerCollision(8, 0));
    h.Step(2);
    EXPECT_EQ(Rec(a).journal, (std::vector<std::string>{"enter:Zone"})) << "same-layer pairs are skipped";
    EXPECT_EQ(Rec(b).journal, (std::vector<std::string>{"enter:Zone"}));
    EXPECT_EQ(Rec(zone).enters, 2) << "other layers still pair";

    // The two touch once their layers collide again, and part when one of them moves to an ignored layer.
    world().IgnoreLayerCollision(8, 8, false);
    h.Step();
    EXPECT_EQ(Rec(a).journal.back(), "enter:B");
    world().IgnoreLayerCollision(8, 9, true);
    EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 8)) << "the matrix is symmetric";
    b.layer = 9;
    h.Step();
    EXPECT_EQ(Rec(a).journal.back(), "exit:B");
    EXPECT_EQ(Rec(zone).exits, 0);
    world().IgnoreLayerCollision(8, 9, false);

    // Setting with a layer out of range throws, while asking about one simply answers false.
    EXPECT_THROW(world().IgnoreLayerCollision(32, 0, true), std::exception);
    EXPECT_FALSE(world().GetIgnoreLayerCollision(-1, 0));
}

// Shots taken from a pool and sent into a stack of more targets than a collider has room for at first: the pair
// lists they grow pass from shot to shot as they leave and come back, and every pass enters and exits each target
// exactly once, also when a shot runs out of room while it holds pairs.
TEST_F(PhysicsFixture, PooledShotsThroughACrowdEnterAndExitEveryTargetOnceAsTheirPairListsPassAround)
{
    // The targets have no bodies and so never pair with each other, though all twenty overlap;
    // each pair counted here joins a shot and a target.
    constexpr int kTargets = 20;
    std::vector<GameObject*> targets;
    for (int i = 0; i < kTargets; ++i) {
        GameObject& target = Circle("Target" + std::to_string(i), {0.01f * static_cast<float>(i), 0.0f}, 0.5f, true);
        // The last few join only while the first shot is inside.
        target.SetActive(i < 6);
        targets.push_back(&target);
    }
    // Two shots are fired to the same spot in some rounds. If they paired, the count would be 41
    // instead of 40 and each shot would hear an enter too many.
    world().IgnoreLayerCollision(8, 8, true);
    std::vector<GameObject*> shots;
    for (int i = 0; i < 3; ++i) {
        GameObject& shot = Circle("Shot" + std::to_string(i), {10.0f, 0.0f}, 0.2f, true, RigidbodyType2D::Kinematic);
        shot.layer = 8; // shots pass through each other, as the game's do
        shot.SetActive(false);
        shots.push_back(&shot);
    }
    const auto fire = [&](GameObject& shot) {
        shot.transform().localPosition = {0.0f, 0.0f, 0.0f};
        shot.SetActive(true);
    };
    const auto retire = [&](GameObject& shot) { shot.SetActive(false); };

    // The first shot holds six pairs, then the crowd grows round it to twenty.
    fire(*shots[0]);
    h.Step();
    ASSERT_EQ(Rec(*shots[0]).enters, 6);
    // Six of the targets are active already; switching them on again must not repeat their enters,
    // so the shot goes from 6 to 20 and not to 26.
    for (GameObject* target : targets) {
        target->SetActive(true);
    }
    h.Step();
    EXPECT_EQ(Rec(*shots[0]).enters, kTargets);
    EXPECT_EQ(world().pairCount(), kTargets);
    retire(*shots[0]);

    // Rounds of one and of two shots at once, in turn, so the lists change hands both ways.
    int expectedPasses[3] = {1, 0, 0};
    // Even rounds fire one shot and odd rounds two: 0, then 1 and 2, then 2, then 0 and 1, then 1,
    // then 2 and 0. With the opening pass that makes 4, 3 and 3 passes.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        GameObject& first = *shots[static_cast<size_t>(round % 3)];
        GameObject& second = *shots[static_cast<size_t>((round + 1) % 3)];
        fire(first);
        ++expectedPasses[round % 3];
        if (round % 2 == 1) {
            fire(second);
            ++expectedPasses[(round + 1) % 3];
        }
        // The second step must bring stays only; an enter repeated there would show in the totals
        // at the end.
        h.Step(2);
        EXPECT_EQ(world().pairCount(), kTargets * (round % 2 == 1 ? 2 : 1));
        retire(first);
        if (round % 2 == 1) {
            retire(second);
        }
        h.Step();
        EXPECT_EQ(world().pairCount(), 0);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A shot put away hears no exits of its own; its targets do.
        EXPECT_EQ(Rec(*shots[static_cast<size_t>(i)]).enters, kTargets * expectedPasses[i]);
    }
    int targetEnters = 0;
    int targetExits = 0;
    for (GameObject* target : targets) {
        targetEnters += Rec(*target).enters;
        targetExits += Rec(*target).exits;
    }
    // Ten passes over twenty targets: 200 enters and 200 exits in all.
    const int passes = expectedPasses[0] + expectedPasses[1] + expectedPasses[2];
    EXPECT_EQ(targetExits, kTargets * passes);
    EXPECT_EQ(targetEnters, kTargets * passes);
    world().IgnoreLayerCollision(8, 8, false);
}
