/*
 * Drives a particle system frame by frame through the engine harness and counts the particles
 * alive afterwards. A table of cases covers rates, bursts, looping, lifetime and the cap, and the
 * remaining tests cover starting and stopping, time scale, motion, the stop action and drawing.
 * Settings are made after the component is added but before the first step, so emission starts
 * from them. Expected counts follow from the frame length of 0.02 s.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

#include "RenderFixture.h"

namespace {

using rendertest::RenderFixture;

class ParticleSystemTest : public RenderFixture {
protected:
    // The fixed 10 s lifetime outlasts the short runs here, so a count equals what was emitted
    // unless a test sets a shorter life or clears.
    engine::ParticleSystem& System(bool looping = true)
    {
        auto& go = engine::GameObject::Create("sparks");
        auto& ps = go.AddComponent<engine::ParticleSystem>();
        ps.looping = looping;
        ps.startLifetime = {10.0f, 10.0f};
        return ps;
    }
};

// `expected` is the number alive after `frames` steps, not the total emitted; the two differ once
// particles die or the cap is reached.
struct EmissionCase {
    const char* name;
    float rate;
    std::vector<engine::ParticleBurst> bursts;
    float duration;
    bool looping;
    float lifetime;
    int maxParticles;
    int frames;
    int expected;
};

class ParticleEmission : public ParticleSystemTest, public ::testing::WithParamInterface<EmissionCase> { };

TEST_P(ParticleEmission, EmitsAKnownNumberOfParticles)
{
    const EmissionCase& c = GetParam();
    auto& ps = System(c.looping);
    ps.rateOverTime = c.rate;
    ps.bursts = c.bursts;
    ps.duration = c.duration;
    ps.startLifetime = {c.lifetime, c.lifetime};
    ps.maxParticles = c.maxParticles;
    // Looping example: 110 frames are 2.2 s, so with a 1 s cycle the burst of 3 fires at 0, 1 and
    // 2 s and gives 9. Without looping, 150 frames still yield only one cycle: 10 by rate plus 3
    // from the burst. With 0.5 s lives, 10 per second settles at 5 alive.
    h.Step(c.frames);
    EXPECT_EQ(ps.particleCount(), c.expected);
}

// Frames are 0.02 s.
INSTANTIATE_TEST_SUITE_P(Table, ParticleEmission,
    ::testing::Values(EmissionCase{"RateOverOneSecond", 10, {}, 5, true, 10, 1000, 50, 10},
        EmissionCase{"RateOverHalfASecond", 10, {}, 5, true, 10, 1000, 25, 5},
        EmissionCase{"BurstAtTheStartPlusRate", 10, {{0.0f, 5}}, 5, true, 10, 1000, 50, 15},
        EmissionCase{"BurstLaterInTheCycle", 0, {{0.5f, 7}}, 5, true, 10, 1000, 24, 0},
        EmissionCase{"BurstReached", 0, {{0.5f, 7}}, 5, true, 10, 1000, 26, 7},
        EmissionCase{"LoopingRepeatsBursts", 0, {{0.0f, 3}}, 1, true, 10, 1000, 110, 9},
        EmissionCase{"OneCycleWithoutLooping", 10, {{0.0f, 3}}, 1, false, 10, 1000, 150, 13},
        EmissionCase{"ShortLivesDie", 10, {}, 5, true, 0.5f, 1000, 100, 5},
        EmissionCase{"CappedAtMaxParticles", 100, {}, 5, true, 10, 12, 50, 12}),
    [](const ::testing::TestParamInfo<EmissionCase>& param) { return std::string(param.param.name); });

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles)
{
    auto& ps = System();
    ps.rateOverTime = 50.0f;
    h.Step(10); // 0.2 s: 10 particles
    EXPECT_TRUE(ps.isPlaying());
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    h.Step(10);
    EXPECT_EQ(ps.particleCount(), 10) << "particles alive finish their lives";
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    h.Step(10);
    EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingEmitsUntilPlay)
{
    auto& go = engine::GameObject::Create("idle");
    // The object is inactive while the component is added, so `playOnAwake` can be cleared before
    // activation would start the system.
    go.SetActive(false);
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.rateOverTime = 50.0f;
    go.SetActive(true);
    h.Step(10);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    // `Emit` works on a system that is not playing, and its 4 particles stay and add to the 10
    // that `Play` brings in 0.2 s.
    ps.Emit(4);
    EXPECT_EQ(ps.particleCount(), 4);
    ps.Play();
    h.Step(10);
    EXPECT_EQ(ps.particleCount(), 14);
}

TEST_F(ParticleSystemTest, SimulatesInScaledTime)
{
    auto& ps = System();
    ps.rateOverTime = 50.0f;
    engine::Time::SetTimeScale(0.0f);
    h.Step(20);
    EXPECT_EQ(ps.particleCount(), 0);
    engine::Time::SetTimeScale(2.0f);
    // At scale 2 the frames count double: 5 * 0.04 s * 50 per second = 10. The 20 frames at scale
    // 0 before must leave no emission to catch up on.
    h.Step(5); // 5 frames of 0.04 s
    EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleSystemTest, ParticlesFlyAndFallInWorldUnits)
{
    auto& ps = System();
    ps.rateOverTime = 0.0f;
    ps.startSpeed = {2.0f, 2.0f};
    ps.shapeAngle = 0.0f; // along the object's right
    ps.shapeArc = 0.0f;
    ps.gravity = {0.0f, -10.0f};
    ps.transform().localPosition = {1.0f, 1.0f, 0.0f};
    ps.Emit(1);
    h.Step(50); // 1 s: x = 1 + 2, y = 1 - 10 / 2 (stepped, so a little more)
    ASSERT_EQ(ps.particleCount(), 1);
    // Particle positions are relative to the system, so they go through its transform before being
    // compared with world values.
    const auto world = ps.transform().TransformPoint(ps.particles()[0].position);
    EXPECT_NEAR(world.x, 3.0f, 1e-3f);
    // Adding gravity to the velocity before each move makes the fall 10 * 0.02² * (1 + ... + 50) =
    // 5.1, hence 1 - 5.1 = -4.1. The tolerance also admits the exact -4.
    EXPECT_NEAR(world.y, -4.1f, 0.15f);
}

TEST_F(ParticleSystemTest, AFinishedSystemCanDisableItsObject)
{
    auto& ps = System(false);
    ps.duration = 0.2f;
    ps.rateOverTime = 0.0f;
    ps.bursts = {{0.0f, 3}};
    ps.startLifetime = {0.5f, 0.5f};
    ps.stopAction = engine::ParticleStopAction::Disable;
    h.Step(10);
    // At 0.2 s the cycle is over but the burst lives until about 0.5 s, and the stop action waits
    // for the last particle. The next 20 frames reach 0.6 s.
    EXPECT_TRUE(ps.gameObject().activeSelf());
    EXPECT_EQ(ps.particleCount(), 3);
    h.Step(20);
    EXPECT_FALSE(ps.gameObject().activeSelf());
    EXPECT_FALSE(ps.isPlaying());

    ps.gameObject().SetActive(true); // plays again, as a pooled effect does
    EXPECT_TRUE(ps.isPlaying());
    h.Step(2);
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(ParticleSystemTest, DisablingClearsAndDrawsNothing)
{
    auto& ps = System();
    ps.rateOverTime = 50.0f;
    ps.startSize = {0.5f, 0.5f};
    h.Step(10);
    auto shot = Shoot();
    EXPECT_GT(shot->At(160, 90).r, 100) << "white discs at the emitter";
    // Disabling clears at once: the count is read without a step in between.
    ps.SetEnabled(false);
    EXPECT_EQ(ps.particleCount(), 0);
    shot = Shoot();
    EXPECT_PRED4(rendertest::Near, shot->At(160, 90), 0, 0, 0);
}

} // namespace
