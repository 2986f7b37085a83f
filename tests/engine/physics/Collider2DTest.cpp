/*
 * Checks the geometry answers of single colliders: closest point, point containment and bounds for
 * circles, boxes, edges and grids of cells. Objects are built with the fixture's helpers, then
 * moved, turned, scaled or parented, and asked again without a physics step in between. The
 * expected values therefore hold only if a collider's shape follows its transform and settings at
 * the time of the question.
 */
#include "engine/physics/CompositeBoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"

#include "PhysicsFixture.h"
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

struct ClosestCase {
    const char* label;
    Vector2 query;
    Vector2 expected;
};

// Compares each axis on its own with a tolerance, since turned shapes go through sines and cosines
// and seldom land on exact floats.
void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST_F(PhysicsFixture, ClosestPointOnCircleBoxAndEdge)
{
    GameObject& circle = Circle("Circle", {0.0f, 0.0f}, 1.0f, false);
    circle.GetComponent<CircleCollider2D>()->SetOffset({1.0f, 0.0f}); // centre at (1, 0)

    GameObject& box = Box("Box", {10.0f, 0.0f}, {2.0f, 2.0f});
    box.transform().localEulerAngles.z = 45.0f; // a diamond with corners sqrt(2) from its centre

    GameObject& line = GameObject::Create("Line");
    line.transform().localPosition = {0.0f, 10.0f};
    line.transform().localScale = {2.0f, 1.0f, 1.0f};
    line.AddComponent<EdgeCollider2D>(); // (-0.5, 0)..(0.5, 0), stretched to (-1, 10)..(1, 10)

    // The turned box's upper right side is the line x + y = sqrt(2) around its centre. The query
    // (12, 2) is (2, 2) from that centre and drops onto the side's middle, (0.707, 0.707). For the
    // circle, (4, 4) is (3, 4) from the centre, 5 long, which shortens to (0.6, 0.8).
    const float r2 = std::sqrt(2.0f);
    const struct {
        GameObject* go;
        ClosestCase c;
    } cases[] = {
        {&circle, {"circle, outside", {4.0f, 0.0f}, {2.0f, 0.0f}}},
        {&circle, {"circle, diagonal", {1.0f + 3.0f, 4.0f}, {1.0f + 0.6f, 0.8f}}},
        {&circle, {"circle, inside is itself", {1.2f, 0.3f}, {1.2f, 0.3f}}},
        {&box, {"turned box, towards a corner", {14.0f, 0.0f}, {10.0f + r2, 0.0f}}},
        {&box, {"turned box, towards a side", {12.0f, 2.0f}, {10.0f + r2 / 2.0f, r2 / 2.0f}}},
        {&box, {"turned box, inside is itself", {10.5f, 0.2f}, {10.5f, 0.2f}}},
        {&line, {"edge, above its middle", {0.5f, 13.0f}, {0.5f, 10.0f}}},
        {&line, {"edge, beyond its end", {5.0f, 11.0f}, {1.0f, 10.0f}}},
    };
    for (const auto& [go, c] : cases) {
        SCOPED_TRACE(c.label);
        ExpectNear(Col(*go).ClosestPoint(c.query), c.expected);
    }
}

TEST_F(PhysicsFixture, OverlapPointAndBoundsFollowTheTransform)
{
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {5.0f, 0.0f};
    parent.transform().localEulerAngles.z = 90.0f;
    GameObject& box = Box("Box", {0.0f, 0.0f}, {4.0f, 2.0f});
    box.transform().SetParent(&parent.transform(), false);
    box.transform().localPosition = {1.0f, 0.0f}; // turned with the parent: centre at (5, 1), 2 wide and 4 tall

    const Bounds2D b = Col(box).bounds();
    ExpectNear(b.center, {5.0f, 1.0f});
    ExpectNear(b.size, {2.0f, 4.0f});
    // The turned box spans 4 to 6 in x and -1 to 3 in y. The point (6.5, 1) would be inside if the
    // parent's turn were ignored, as the box would then span 3 to 7.
    EXPECT_TRUE(Col(box).OverlapPoint({5.9f, 2.9f}));
    EXPECT_FALSE(Col(box).OverlapPoint({6.5f, 1.0f}));

    // The parent's scale shrinks the child's offset as well as its size, so the centre moves from
    // y = 1 to y = 0.5.
    parent.transform().localScale = {0.5f, 0.5f, 1.0f};
    ExpectNear(Col(box).bounds().size, {1.0f, 2.0f});
    ExpectNear(Col(box).bounds().center, {5.0f, 0.5f});

    // A box with no area has no inside.
    box.GetComponent<BoxCollider2D>()->SetSize({0.0f, 1.0f});
    EXPECT_FALSE(Col(box).OverlapPoint({5.0f, 0.5f}));
}

TEST_F(PhysicsFixture, CompositeBoxColliderCoversItsCells)
{
    GameObject& map = GameObject::Create("Map");
    map.transform().localPosition = {0.0f, 0.0f};
    auto& cells = map.AddComponent<CompositeBoxCollider2D>();
    // Four cells make one strip from x = -2 to 2 and y = 0 to 1; the fifth stands apart, at 3 to 4
    // and -1 to 0.
    for (int x = -2; x <= 1; ++x) {
        cells.SetCell(x, 0, true);
    }
    cells.SetCell(3, -1, true);
    EXPECT_EQ(cells.cellCount(), 5);
    EXPECT_TRUE(cells.HasCell(-2, 0));

    for (const auto& [point, inside] : std::initializer_list<std::pair<Vector2, bool>>{{{-1.5f, 0.5f}, true},
             {{1.9f, 0.1f}, true}, {{2.5f, 0.5f}, false}, {{3.5f, -0.5f}, true}, {{0.5f, 1.5f}, false}}) {
        EXPECT_EQ(Physics2D::ProbePoint(point) != nullptr, inside) << point.x << "," << point.y;
    }
    const RaycastHit2D hit = Physics2D::Raycast({-5.0f, 0.5f}, {1.0f, 0.0f}, 20.0f);
    // From x = -5 to the strip's left end at x = -2.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-5f);

    cells.SetCell(-2, 0, false);
    EXPECT_EQ(Physics2D::ProbePoint({-1.5f, 0.5f}), nullptr);
    cells.SetCellSize({2.0f, 2.0f});
    EXPECT_NE(Physics2D::ProbePoint({-1.5f, 0.5f}), nullptr) << "cell -1 now spans -2 to 0";
    cells.ClearCells();
    EXPECT_EQ(Physics2D::ProbePoint({0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Col(map).ClosestPoint({1.0f, 1.0f}), (Vector2{1.0f, 1.0f})) << "an empty shape answers the point";
}
