/*
 * Checks the scene-wide queries: point probes, raycasts and circle overlaps. Each test builds
 * objects with the fixture's helpers, asks, and compares names through NameOf; many then change a
 * transform, a layer, a sorting value or an enabled flag and ask again. Two rules run through the
 * expectations: where colliders overlap, a single answer goes to the highest sorting, then to the
 * latest created, and queries see the present state without a step. Only contact callbacks need
 * the harness to step, as the last test does.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Sortable.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"

#include "PhysicsFixture.h"
#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

// Stands in for a sprite renderer: only its place in the drawing order matters here.
class FakeSortable : public Component, public ISortable {
public:
    FakeSortable(int layer, int order)
        : layer_(layer)
        , order_(order)
    {
    }
    int SortingLayerValue() const override { return layer_; }
    int SortingOrder() const override { return order_; }
    // Changes the values after creation, so a test can tell whether a query reads them afresh or
    // relies on what it saw earlier.
    void Set(int layer, int order)
    {
        layer_ = layer;
        order_ = order;
    }

private:
    int layer_;
    int order_;
};

// Null gets a name of its own, so a query that finds nothing fails with a readable text instead of
// a crash.
std::string NameOf(const Collider2D* c) { return c != nullptr ? c->gameObject().name : "(none)"; }

} // namespace

TEST_F(PhysicsFixture, ProbePicksTheTopmostBySortingLayerThenOrderThenLatest)
{
    // All these boxes cover the same square around the origin, so sorting and creation order alone
    // decide which one is found.
    auto sorted = [&](const std::string& name, int layer, int order) -> GameObject& {
        GameObject& go = Box(name, {0.0f, 0.0f}, {2.0f, 2.0f});
        go.AddComponent<FakeSortable>(layer, order);
        return go;
    };
    GameObject& early = sorted("Early", 1, 0);
    GameObject& highOrder = sorted("HighOrder", 0, 50);
    GameObject& late = sorted("Late", 1, 0);
    sorted("LowerOrder", 1, -1);
    Box("Unsorted", {0.0f, 0.0f}, {2.0f, 2.0f}); // counts as layer 0, order 0, created last

    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.5f, 0.5f})), "Late") << "a tie goes to the latest created";
    Col(late).SetEnabled(false);
    // A disabled collider drops out, which leaves the other holder of layer 1, order 0.
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.5f, 0.5f})), "Early");
    // Switching off the whole object has the same effect as disabling its collider. What remains
    // is layer 1 with order -1 against layer 0 with order 50.
    early.SetActive(false);
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.5f, 0.5f})), "LowerOrder") << "the layer outranks the order";
    highOrder.GetComponent<FakeSortable>()->Set(2, 0);
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.5f, 0.5f})), "HighOrder");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.5f, 0.5f})), "HighOrder");
    // A ray without direction asks about a single point, so it has to follow the same sorting as
    // the probe.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.5f, 0.5f}, Vector2::zero()).collider.Get()), "HighOrder");

    // The sorting of a parent serves a collider on a child without one.
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<FakeSortable>(3, 0);
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.AddComponent<BoxCollider2D>();
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.1f, 0.1f})), "Child");

    // Only colliders under the point and on the mask count.
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.9f, 0.9f})), "HighOrder");
    child.layer = 5;
    // The inverted mask takes in every layer but 5, which hides the child and uncovers the next
    // best.
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.1f, 0.1f}, ~LayerMask::GetMask({5}))), "HighOrder");
    EXPECT_EQ(Physics2D::ProbePoint({3.0f, 0.0f}), nullptr);
}

TEST_F(PhysicsFixture, ProbeWithNoSortingPrefersTheLatestCreated)
{
    Box("First", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The boxes span -0.5 to 0.5 and -0.2 to 0.8, so x = 0.1 lies in both and x = -0.4 in the
    // first alone.
    Box("Second", {0.3f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.1f, 0.0f})), "Second");
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({-0.4f, 0.0f})), "First");
}

TEST_F(PhysicsFixture, RaycastHitsTheNearestColliderOnItsMask)
{
    Box("Near", {2.0f, 0.0f}, {1.0f, 1.0f});
    Box("Far", {4.0f, 0.0f}, {1.0f, 1.0f}, 3);
    // This box stands in front of Near, from 0.75 to 1.25, so a default mask that took in its
    // layer would change the first result below.
    Box("Ignored", {1.0f, 0.0f}, {0.5f, 0.5f}, Physics2D::IgnoreRaycastLayer);

    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider.Get()), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 1.5f);
    // The fraction is the distance over the ray's length: 1.5 / 10. Near's face is at 2 - 0.5 =
    // 1.5.
    EXPECT_FLOAT_EQ(hit.fraction, 0.15f);
    EXPECT_FLOAT_EQ(hit.point.x, 1.5f);
    EXPECT_FLOAT_EQ(hit.normal.x, -1.0f);
    EXPECT_EQ(hit.transform(), &hit.collider->transform());

    hit = Physics2D::Raycast({0.0f, 0.0f}, {3.0f, 0.0f}, 10.0f, LayerMask::GetMask({3}));
    EXPECT_EQ(NameOf(hit.collider.Get()), "Far") << "the direction's length does not matter";
    // Distance is in world units: 4 - 0.5 = 3.5. Measured in lengths of the given direction it
    // would be about 1.17.
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);

    // Asking for all layers includes the one that the default mask leaves out.
    EXPECT_EQ(
        NameOf(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, Physics2D::AllLayers).collider.Get()), "Ignored");
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, LayerMask::GetMask({7})));
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 1.4f)) << "too short to reach";
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f)) << "pointing away";

    // A ray that starts inside a collider meets it at once, facing back along the ray.
    hit = Physics2D::Raycast({2.1f, 0.0f}, {1.0f, 0.0f}, 10.0f);
    EXPECT_EQ(NameOf(hit.collider.Get()), "Near");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.normal, (Vector2{-1.0f, 0.0f}));

    // No length limit: the far side of the world is still reached, precisely.
    Box("Remote", {1000.0f, 0.0f}, {1.0f, 1.0f}, 4);
    hit = Physics2D::Raycast(
        {0.0f, 0.0f}, {1.0f, 0.0f}, std::numeric_limits<float>::infinity(), LayerMask::GetMask({4}));
    EXPECT_EQ(NameOf(hit.collider.Get()), "Remote");
    // The near face is at 1000 - 0.5. Floats of this size are about 0.00006 apart, so the
    // tolerance allows some 16 steps of rounding.
    EXPECT_NEAR(hit.distance, 999.5f, 1e-3f);
}

TEST_F(PhysicsFixture, RaycastWithZeroDirectionProbesTheOrigin)
{
    Box("Tile", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The length of 10 plays no part when the direction is zero: the point itself is tested, and
    // the hit reports it unchanged.
    const RaycastHit2D inside = Physics2D::Raycast({0.25f, -0.25f}, Vector2::zero(), 10.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(NameOf(inside.collider.Get()), "Tile");
    EXPECT_EQ(inside.point, (Vector2{0.25f, -0.25f}));
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({0.75f, 0.0f}, Vector2::zero(), 10.0f)) << "nothing under the point";
}

// Each shape has a layer of its own, so each ray is masked to the one shape it is meant to test.
TEST_F(PhysicsFixture, RaycastMeetsCirclesEdgesTriggersAndTurnedBoxes)
{
    GameObject& ring = Circle("Ring", {0.0f, 5.0f}, 1.0f, true);
    ring.layer = 1;
    GameObject& line = GameObject::Create("Line");
    line.layer = 2;
    line.transform().localPosition = {6.0f, 0.0f};
    line.AddComponent<EdgeCollider2D>().SetPoints({{0.0f, -1.0f}, {0.0f, 1.0f}});
    GameObject& turned = Box("Turned", {0.0f, -4.0f}, {1.0f, 1.0f}, 3);
    turned.transform().localEulerAngles.z = 45.0f;

    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 1.0f}, 10.0f, LayerMask::GetMask({1}));
    EXPECT_EQ(NameOf(hit.collider.Get()), "Ring");
    // The ring's centre is 5 away and its radius is 1. It is a trigger, and rays meet triggers
    // too.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-5f);

    hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, LayerMask::GetMask({2}));
    EXPECT_EQ(NameOf(hit.collider.Get()), "Line");
    EXPECT_NEAR(hit.distance, 6.0f, 1e-5f);

    hit = Physics2D::Raycast({0.0f, 0.0f}, {0.0f, -1.0f}, 10.0f, LayerMask::GetMask({3}));
    EXPECT_EQ(NameOf(hit.collider.Get()), "Turned");
    // The ray meets a corner, which lies half a diagonal from the centre: sqrt(0.5), about 0.707,
    // so the distance is about 3.293.
    EXPECT_NEAR(hit.distance, 4.0f - std::sqrt(0.5f), 1e-4f);
}

// No step runs between the changes and the questions, so a query that relied on positions from the
// last step would fail here.
TEST_F(PhysicsFixture, QueriesSeeCollidersWhereTheirTransformsStandNow)
{
    GameObject& box = Box("Mover", {0.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({0.0f, 0.0f})), "Mover");
    box.transform().localPosition = {10.0f, 0.0f};
    EXPECT_EQ(Physics2D::ProbePoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({10.0f, 0.0f})), "Mover");
    box.transform().localScale = {4.0f, 1.0f, 1.0f};
    // Scaled by 4 around x = 10, the box spans 8 to 12; unscaled it would end at 10.5.
    EXPECT_EQ(NameOf(Physics2D::ProbePoint({11.5f, 0.0f})), "Mover");
    Col(box).SetEnabled(false);
    EXPECT_EQ(Physics2D::ProbePoint({10.0f, 0.0f}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
}

TEST_F(PhysicsFixture, OverlapCircleAllReturnsEveryTouchingColliderOnTheMask)
{
    Circle("Round", {3.0f, 0.0f}, 0.5f, true); // edge 2.5 from the centre
    Box("Square", {0.0f, 3.0f}, {1.0f, 1.0f}); // edge 2.5
    GameObject& line = GameObject::Create("Line");
    line.AddComponent<EdgeCollider2D>().SetPoints({{-5.0f, -2.4f}, {5.0f, -2.4f}});
    Box("Away", {5.0f, 5.0f}, {1.0f, 1.0f});
    Box("Masked", {0.0f, 0.0f}, {1.0f, 1.0f}, 6);
    GameObject& grown = Circle("Grown", {-4.0f, 0.0f}, 0.5f, false); // scale 4: radius 2, edge 2 from the centre
    // With uneven scale a circle stays a circle and takes the larger factor: 0.5 * 4 = 2, not 0.5
    // * 2 = 1.
    grown.transform().localScale = {4.0f, 2.0f, 1.0f};

    // At radius 2.6 the edges at 2.5, 2.5, 2.4 and 2 are all within reach. Away's nearest corner
    // is about 6.4 off, and Masked covers the centre but is on the excluded layer.
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::OverlapCircleAll({0.0f, 0.0f}, 2.6f, ~LayerMask::GetMask({6}))) {
        names.push_back(c->gameObject().name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Round", "Square", "Line", "Grown"})) << "in creation order";

    // At 2.1 the edges at 2.4 and 2.5 fall out and the grown circle at 2 stays.
    const std::vector<Collider2D*> nearOnes = Physics2D::OverlapCircleAll({0.0f, 0.0f}, 2.1f, LayerMask::GetMask({0}));
    ASSERT_EQ(nearOnes.size(), 1u);
    EXPECT_EQ(NameOf(nearOnes[0]), "Grown");
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0.0f, 0.0f}, 2.6f)), "Grown") << "the latest created wins the tie";
    EXPECT_EQ(Physics2D::OverlapCircle({20.0f, 0.0f}, 1.0f), nullptr);
}

TEST_F(PhysicsFixture, OverlapCircleAllIntoAKeptVectorClearsItAndReusesItsStorage)
{
    Circle("Round", {3.0f, 0.0f}, 0.5f, true);
    Box("Square", {0.0f, 3.0f}, {1.0f, 1.0f});
    std::vector<Collider2D*> kept{nullptr, nullptr, nullptr};
    // Room is reserved before the address is taken, because growing the vector later would move
    // its storage.
    kept.reserve(8);
    const Collider2D* const* storage = kept.data();
    Physics2D::OverlapCircleAll({0.0f, 0.0f}, 2.6f, kept);
    ASSERT_EQ(kept.size(), 2u) << "what was in it is gone";
    EXPECT_EQ(NameOf(kept[0]), "Round");
    EXPECT_EQ(NameOf(kept[1]), "Square");
    // A shorter result has to replace the longer one completely, with no name left over from the
    // call before.
    Physics2D::OverlapCircleAll({0.0f, 3.0f}, 0.2f, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(NameOf(kept[0]), "Square");
    EXPECT_EQ(kept.data(), storage) << "no new storage";
    Physics2D::OverlapCircleAll({30.0f, 0.0f}, 1.0f, kept);
    EXPECT_TRUE(kept.empty());
}

TEST_F(PhysicsFixture, AnEdgeWhosePointsAreAssignedAgainKeepsItsStorageAndMovesAtOnce)
{
    GameObject& line = GameObject::Create("Line");
    auto& edge = line.AddComponent<EdgeCollider2D>();
    edge.isTrigger = true;
    std::vector<Vector2> points{{0.0f, 0.0f}, {4.0f, 0.0f}};
    edge.AssignPoints(points);
    const Vector2* storage = edge.points().data();
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({2.0f, 0.0f}, 0.1f)), "Line");
    // The new list is as long as the old one, so the edge can copy it into the storage it already
    // has.
    points[1] = {0.0f, 4.0f};
    edge.AssignPoints(points);
    EXPECT_EQ(edge.points().data(), storage);
    EXPECT_EQ(edge.points()[1].y, 4.0f);
    // The segment now runs up the y axis, so the old midpoint is 2 away from it and no step was
    // needed to notice.
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 0.1f), nullptr);
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({0.0f, 2.0f}, 0.1f)), "Line");
}

// A beam whose two points coincide (a laser before its first shot) is a point with no radius: inside a trigger box
// it reports no contact and no query finds it; given a radius it is a disc, and spread to a line it touches again.
TEST_F(PhysicsFixture, AZeroLengthEdgeTouchesNothing)
{
    GameObject& beam = GameObject::Create("Beam");
    beam.transform().localPosition = {1.0f, 1.0f, 0.0f};
    auto& body = beam.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    auto& edge = beam.AddComponent<EdgeCollider2D>();
    edge.isTrigger = true;
    edge.SetPoints({{0.0f, 0.0f}, {0.0f, 0.0f}});
    beam.AddComponent<physicstest::ContactRecorder>();
    GameObject& ship = Box("Ship", {1.0f, 1.0f}, {2.0f, 2.0f});
    Col(ship).isTrigger = true;
    // Contacts are reported during steps, so the count of zero means something only after some
    // have run.
    h.Step(3);
    EXPECT_EQ(Rec(beam).enters, 0);
    // The beam was created first and would lose a tie anyway, so the full list below is what
    // proves that it is not found.
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 1.0f}, 0.05f)->gameObject().name, "Ship");
    std::vector<Collider2D*> found;
    Physics2D::OverlapCircleAll({1.0f, 1.0f}, 0.05f, found);
    EXPECT_EQ(found.size(), 1u) << "only the ship";

    edge.SetEdgeRadius(0.1f);
    // The ship spans 0 to 2 on both axes, so the disc around (1, 1) lies inside it and the contact
    // begins.
    h.Step(2);
    EXPECT_EQ(Rec(beam).enters, 1) << "with a radius the point is a disc";
    edge.SetEdgeRadius(0.0f);
    h.Step(2);
    // Taking the radius away ends the contact with an exit callback, although neither object has
    // moved.
    EXPECT_EQ(Rec(beam).exits, 1);
    edge.SetPoints({{0.0f, 0.0f}, {0.5f, 0.0f}});
    h.Step(2);
    // The count goes from 1 to 2 because the exit closed the first contact; the segment from (1,
    // 1) to (1.5, 1) opens a new one.
    EXPECT_EQ(Rec(beam).enters, 2);
}
