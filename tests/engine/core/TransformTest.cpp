/*
 * Checks how local position, angle and scale combine with the parent's into world values, and how
 * world values are turned back into local ones.
 */
#include "engine/core/GameObject.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Transform, WorldPositionFollowsParentRotationAndScale)
{
    support::EngineHarness h;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localEulerAngles = {0, 0, 90};
    parent.transform().localScale = {2, 2, 1};
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.transform().localPosition = {1, 0, 0};

    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), turns by 90
    // degrees to (0, 2), and moves by the parent's (10, 0) to (10, 2).
    ExpectNear(child.transform().Position(), {10, 2, 0});
    ExpectNear(child.transform().Right(), {0, 1, 0});
    ExpectNear(child.transform().InverseTransformPoint({10, 2, 0}), {0, 0, 0});

    // The position given is in world space. Undoing the parent turns the offset (-2, 0) into a
    // local position of (0, 1).
    child.transform().SetPosition({8, 0, 0});
    ExpectNear(child.transform().Position(), {8, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlaceAndTranslateUsesOwnAxes)
{
    support::EngineHarness h;
    GameObject& a = GameObject::Create("A");
    a.transform().localPosition = {3, 4, 0};
    a.transform().localEulerAngles = {0, 0, 30};
    GameObject& b = GameObject::Create("B");
    b.transform().localPosition = {-5, 1, 0};
    b.transform().localEulerAngles = {0, 0, -60};

    // To keep its world angle of 30 under a parent at -60, the local angle has to become 90.
    a.transform().SetParent(&b.transform());
    ExpectNear(a.transform().Position(), {3, 4, 0});
    EXPECT_NEAR(a.transform().EulerAngles().z, 30.0f, 1e-4f);

    a.transform().SetParent(nullptr);
    a.transform().localEulerAngles = {0, 0, 90};
    // Translate moves along the object's own axes. At 90 degrees its x axis points along world +y,
    // so (3, 4) becomes (3, 5).
    a.transform().Translate({1, 0, 0});
    ExpectNear(a.transform().Position(), {3, 5, 0});
    a.transform().SetRight({-1, 0});
    ExpectNear(a.transform().Right(), {-1, 0, 0});
    // A transform that was its own parent would make walks up the hierarchy endless, so this is
    // refused with a Fault.
    EXPECT_THROW(b.transform().SetParent(&b.transform()), Fault);
}
