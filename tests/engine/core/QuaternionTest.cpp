/*
 * Runs the quaternion operations mostly on turns about Z: rotations are built from degrees,
 * combined or blended, then read back as a heading with EulerZ. Results that may land on either
 * side of 0 are compared on the circle through CircularGap, the others directly. The last test
 * joins the type to a transform, whose stored state is local Euler angles, so a world rotation has
 * to be converted through the parent before it is written.
 */
#include "engine/core/Quaternion.h"

#include "engine/core/GameObject.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Quaternion;

namespace {

/// Degrees apart on the circle, so that 359.9999 and 0 count as the same heading.
float CircularGap(float a, float b)
{
    // The remainder drops whole turns, then the shorter of the two arcs is taken, so the result
    // lies between 0 and 180. For 359.9999 and 0 the gap is 359.9999 and the answer about 0.0001.
    const float gap = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(gap, 360.0f - gap);
}

struct Blend {
    const char* name;
    float from;
    float to;
    float t;
    float slerp; ///< expected heading of the spherical blend
    float lerp; ///< expected heading of the normalised linear blend
};

} // namespace

TEST(Quaternion, BlendsTakeTheShortWayAcrossZeroAndLandOnTheirEnds)
{
    // A linear blend mixes the half-angle components, so it runs unevenly between its ends. From
    // 350 to 10 at a quarter, half the tangent of 5 degrees gives a half angle of about 2.5048,
    // hence 360 - 5.0095 = 354.9905. The ends -10 and 370 are the same headings as 350 and 10, so
    // that row must stay on the 20 degree arc too.
    const Blend cases[] = {
        {"start", 350.0f, 10.0f, 0.0f, 350.0f, 350.0f},
        {"end", 350.0f, 10.0f, 1.0f, 10.0f, 10.0f},
        {"middle passes 0, not 180", 350.0f, 10.0f, 0.5f, 0.0f, 0.0f},
        {"a quarter of the way", 350.0f, 10.0f, 0.25f, 355.0f, 354.9905f},
        {"backwards across 0", 10.0f, 350.0f, 0.5f, 0.0f, 0.0f},
        {"angles past a turn", -10.0f, 370.0f, 0.75f, 5.0f, 5.0095f},
        {"a wide turn: slerp keeps an even speed", 0.0f, 120.0f, 0.25f, 30.0f, 27.7958f},
        {"t is clamped", 20.0f, 60.0f, 1.5f, 60.0f, 60.0f},
    };
    for (const Blend& c : cases) {
        const Quaternion from = Quaternion::AngleZ(c.from);
        const Quaternion to = Quaternion::AngleZ(c.to);
        EXPECT_LT(CircularGap(Quaternion::Slerp(from, to, c.t).EulerZ(), c.slerp), 2e-3f) << c.name;
        EXPECT_LT(CircularGap(Quaternion::Lerp(from, to, c.t).EulerZ(), c.lerp), 2e-3f) << c.name;
    }
}

TEST(Quaternion, EulerZIsWithinZeroTo360)
{
    // Whole turns drop out: 765 - 720 = 45 and -725 + 1080 = 355.
    const struct {
        float degrees;
        float expected;
    } cases[] = {{0.0f, 0.0f}, {90.0f, 90.0f}, {-90.0f, 270.0f}, {180.0f, 180.0f}, {360.0f, 0.0f}, {765.0f, 45.0f},
        {-1e-4f, 359.9999f}, {-725.0f, 355.0f}};
    for (const auto& c : cases) {
        const float z = Quaternion::AngleZ(c.degrees).EulerZ();
        EXPECT_GE(z, 0.0f) << c.degrees;
        // The bound is strict because adding 360 to a very small negative float can round to
        // exactly 360.
        EXPECT_LT(z, 360.0f) << c.degrees;
        EXPECT_NEAR(z, c.expected, 2e-3f) << c.degrees;
    }
    EXPECT_NEAR(Quaternion::LookRotation2D({-1.0f, -1.0f}).EulerZ(), 225.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Quaternion::LookRotation2D({}).EulerZ(), 0.0f) << "no direction, no turn";
}

TEST(Quaternion, ComposesRotatesAndMeasuresAngles)
{
    EXPECT_NEAR((Quaternion::AngleZ(30.0f) * Quaternion::AngleZ(60.0f)).EulerZ(), 90.0f, 1e-3f);
    // A positive turn runs from +x towards +y, and the vector keeps its length of 2.
    const engine::Vector2 turned = Quaternion::AngleZ(90.0f).Rotate({2.0f, 0.0f});
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 2.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleZ(350.0f), Quaternion::AngleZ(10.0f)), 20.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleZ(0.0f), Quaternion::AngleZ(270.0f)), 90.0f, 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsOnTheShortWayAndStopsAtTheTarget)
{
    const Quaternion from = Quaternion::AngleZ(350.0f);
    const Quaternion to = Quaternion::AngleZ(10.0f);
    // The whole gap is 20 degrees. A step of 5 reaches 355, while one of 50 would overshoot and
    // therefore ends on 10.
    EXPECT_NEAR(Quaternion::RotateTowards(from, to, 5.0f).EulerZ(), 355.0f, 1e-2f);
    EXPECT_LT(CircularGap(Quaternion::RotateTowards(from, to, 50.0f).EulerZ(), 10.0f), 1e-3f) << "never past it";
    EXPECT_NEAR(Quaternion::RotateTowards(from, to, -5.0f).EulerZ(), 350.0f, 1e-2f) << "no step back";
}

TEST(Quaternion, TransformReadsAndWritesItsAnglesAsRotations)
{
    support::EngineHarness h;
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    parent.transform().localEulerAngles = {0.0f, 0.0f, 30.0f};
    engine::GameObject& child = engine::GameObject::Create("Child", &parent.transform());
    engine::Transform& t = child.transform();

    // Writing a local rotation stores the angle read back from the quaternion, so -90 becomes 270,
    // and the world heading is 30 + 270 = 300.
    t.SetLocalRotation(Quaternion::AngleZ(-90.0f));
    EXPECT_NEAR(t.localEulerAngles.z, 270.0f, 1e-3f);
    EXPECT_NEAR(t.Rotation().EulerZ(), 300.0f, 1e-3f);

    t.SetRotation(Quaternion::AngleZ(10.0f));
    EXPECT_NEAR(t.EulerAngles().z, 10.0f, 1e-3f) << "the world angle, through the parent's 30";
    // Writing a world rotation stores the plain difference, 10 - 30 = -20, without wrapping it.
    // The same angle read as a rotation gives 340, so code comparing stored angles must allow for
    // both forms.
    EXPECT_NEAR(t.localEulerAngles.z, -20.0f, 1e-3f);
    EXPECT_NEAR(t.LocalRotation().EulerZ(), 340.0f, 1e-3f);
    EXPECT_NEAR(parent.transform().localEulerAngles.z, 30.0f, 1e-6f);

    // Only the direction counts: a vector of length 3 still yields a unit Right().
    t.SetRotation(Quaternion::LookRotation2D({0.0f, -3.0f}));
    EXPECT_NEAR(t.Right().x, 0.0f, 1e-5f);
    EXPECT_NEAR(t.Right().y, -1.0f, 1e-5f);
}
