/*
 * Checks how a Rigidbody2D moves its object over fixed steps: by velocity, gravity, forces,
 * impulses and direct moves, for each body type. A body is set up through Body, changed, stepped
 * with `h.Step()` and compared with a position or velocity worked out by hand. The order within a
 * step matters to these numbers: velocity is updated first and the position then uses the new
 * value. Most changes wait for the next step, but an impulse and the switch to static act on the
 * velocity at once.
 */
#include "engine/physics/Rigidbody2D.h"

#include "PhysicsFixture.h"
#include <gtest/gtest.h>

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

// The expected values hold only as long as one h.Step() at normal time scale advances the bodies
// by this many seconds.
constexpr float kDt = 0.02f;

// Angular drag is set to zero so that a spin keeps its rate and the expected angle is simply rate
// times time.
Rigidbody2D& Body(const std::string& name, RigidbodyType2D type, float gravityScale = 1.0f)
{
    GameObject& go = GameObject::Create(name);
    auto& body = go.AddComponent<Rigidbody2D>();
    body.SetBodyType(type);
    body.gravityScale = gravityScale;
    body.angularDrag = 0.0f;
    return body;
}

} // namespace

TEST_F(PhysicsFixture, VelocityMovesTheObjectEachFixedStep)
{
    Rigidbody2D& body = Body("Ship", RigidbodyType2D::Kinematic);
    body.transform().localPosition = {1.0f, 2.0f, -3.0f};
    body.velocity = {3.0f, -1.0f};
    body.angularVelocity = 90.0f;
    // Fifty steps are one second, so x goes from 1 to 4, y from 2 to 1 and the rotation reaches 90
    // degrees.
    h.Step(50);
    EXPECT_NEAR(body.position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(body.position().y, 1.0f, 1e-4f);
    EXPECT_EQ(body.transform().localPosition.z, -3.0f) << "depth is the object's own";
    EXPECT_NEAR(body.rotation(), 90.0f, 1e-3f);

    // Twice the time scale runs two steps a frame.
    Time::SetTimeScale(2.0f);
    h.Step(); // the new scale applies from the next frame's delta
    const float before = body.position().x;
    h.Step();
    // Two steps of 0.02 s at 3 units per second: 0.12 units in one frame.
    EXPECT_NEAR(body.position().x - before, 2.0f * 3.0f * kDt, 1e-5f);
}

// After n steps the velocity is n times the gain of one step, so the position adds up 1 + 2 + ...
// + 50 = 1275 such gains. At scale 1 that is -9.81 * 0.0004 * 1275, about -5.003; moving before
// updating the velocity would give about -4.807, far outside the tolerance.
TEST_F(PhysicsFixture, GravityScalesWithTheBody)
{
    const float scales[] = {0.0f, 1.0f, 2.0f};
    std::vector<Rigidbody2D*> bodies;
    for (const float s : scales) {
        bodies.push_back(&Body("Drop", RigidbodyType2D::Dynamic, s));
    }
    h.Step(50);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(scales[i]);
        // Semi-implicit Euler: the velocity first, then the position with the new velocity.
        EXPECT_NEAR(bodies[i]->velocity.y, -9.81f * scales[i], 1e-3f);
        EXPECT_NEAR(bodies[i]->position().y, -9.81f * scales[i] * kDt * kDt * 50.0f * 51.0f / 2.0f, 1e-3f);
    }
}

// Gravity is off for the two dynamic bodies, so only the pushes count. An impulse of 4 on mass 2
// gives 2 units per second straight away.
TEST_F(PhysicsFixture, ImpulseActsAtOnceAndForceOverOneStep)
{
    Rigidbody2D& pushed = Body("Pushed", RigidbodyType2D::Dynamic, 0.0f);
    pushed.mass = 2.0f;
    pushed.AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_EQ(pushed.velocity, (Vector2{2.0f, 0.0f}));

    Rigidbody2D& forced = Body("Forced", RigidbodyType2D::Dynamic, 0.0f);
    forced.mass = 2.0f;
    forced.AddForce({4.0f, 0.0f});
    forced.AddForce({4.0f, 0.0f});
    EXPECT_EQ(forced.velocity, Vector2{});
    h.Step();
    // Forces add up until the step uses them: 8 / 2 * 0.02 = 0.08.
    EXPECT_NEAR(forced.velocity.x, 8.0f / 2.0f * kDt, 1e-6f);
    h.Step();
    EXPECT_NEAR(forced.velocity.x, 8.0f / 2.0f * kDt, 1e-6f) << "a force lasts one step";

    // The gravity scale stays at 1 here, so the check below covers gravity as well as both kinds
    // of push.
    Rigidbody2D& kinematic = Body("Kinematic", RigidbodyType2D::Kinematic);
    kinematic.AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
    kinematic.AddForce({4.0f, 0.0f});
    h.Step(5);
    EXPECT_EQ(kinematic.velocity, Vector2{}) << "kinematic bodies ignore forces and gravity";
    EXPECT_EQ(kinematic.position(), Vector2{});
}

// Takes one body through dynamic, static, kinematic and back, since each switch must treat the
// velocity it finds in its own way.
TEST_F(PhysicsFixture, SwitchingBodyTypes)
{
    Rigidbody2D& missile = Body("Missile", RigidbodyType2D::Dynamic);
    h.Step(10);
    ASSERT_LT(missile.velocity.y, 0.0f);

    // Armed in place: static stops it dead.
    missile.SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(missile.velocity, Vector2{});
    const Vector2 parked = missile.position();
    // A static body accepts a velocity but is not moved by it.
    missile.velocity = {5.0f, 5.0f};
    h.Step(5);
    EXPECT_EQ(missile.position(), parked);

    // Kinematic keeps its velocity and stops accelerating.
    missile.SetKinematic(true);
    EXPECT_TRUE(missile.isKinematic());
    missile.velocity = {0.0f, -1.0f};
    h.Step(5);
    EXPECT_EQ(missile.velocity, (Vector2{0.0f, -1.0f}));
    EXPECT_NEAR(missile.position().y, parked.y - 5.0f * kDt, 1e-5f);

    // Dynamic again: gravity takes over from the velocity it had.
    missile.SetKinematic(false);
    // Clearing the kinematic flag gives a dynamic body, even though this one was static before it
    // became kinematic.
    EXPECT_EQ(missile.bodyType(), RigidbodyType2D::Dynamic);
    h.Step();
    EXPECT_NEAR(missile.velocity.y, -1.0f - 9.81f * kDt, 1e-5f);
}

// For one step the requested position replaces the motion by velocity. Otherwise the 100 units per
// second would carry the body 2 units past the target.
TEST_F(PhysicsFixture, MovePositionLandsExactlyAtTheNextStep)
{
    Rigidbody2D& body = Body("Mover", RigidbodyType2D::Kinematic);
    body.velocity = {100.0f, 0.0f};
    body.MovePosition({3.0f, 4.0f});
    body.MoveRotation(30.0f);
    EXPECT_EQ(body.position(), Vector2{}) << "nothing moves before the step";
    h.Step();
    EXPECT_EQ(body.position(), (Vector2{3.0f, 4.0f}));
    EXPECT_FLOAT_EQ(body.rotation(), 30.0f);
    h.Step();
    EXPECT_NEAR(body.position().x, 3.0f + 100.0f * kDt, 1e-4f) << "then the velocity applies again";
}

// The child keeps its local position of zero when attached, so it starts at (10, 0). One second at
// 1 unit per second brings it to x = 11, although in the turned parent's space that is a move
// along negative y.
TEST_F(PhysicsFixture, BodyUnderAMovedParentAndDisabledBodies)
{
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {10.0f, 0.0f};
    parent.transform().localEulerAngles.z = 90.0f;
    Rigidbody2D& child = Body("Child", RigidbodyType2D::Kinematic);
    child.transform().SetParent(&parent.transform(), false);
    child.velocity = {1.0f, 0.0f}; // world axes, whatever the parent's turn
    h.Step(50);
    EXPECT_NEAR(child.position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(child.position().y, 0.0f, 1e-4f);

    child.SetEnabled(false);
    // The velocity is still set and would carry an enabled body another 0.2 units.
    h.Step(10);
    EXPECT_NEAR(child.position().x, 11.0f, 1e-4f) << "a disabled body stays";
    EXPECT_EQ(world().bodyCount(), 0);
}
