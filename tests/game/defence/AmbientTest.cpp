/*
 * Runs the scenery and effects of the defence game headless and checks their timing: the volcano's
 * draws, the shooting star's particle cycle, an explosion's shrinking collider and a prototype
 * ship's flight. The volcano and ship tests boot the game through GameHarness, while the shower
 * and explosion tests build just the objects they need in an EngineHarness scene. The tests move
 * simulated time by stepping or running the harness, so each check reads the state left by the
 * runs before it.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/defence/ExplosionBattle.h"
#include "game/defence/ShootingStar.h"
#include "game/defence/SpaceShipTypeA.h"
#include "game/defence/Volcano.h"
#include "game/scenes/MainSceneField.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(Ambient, TheVolcanoEruptsOnFourDrawsOfFifteen)
{
    for (int draw = 0; draw < 15; ++draw) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(Volcano::IsEruption(draw), draw == 1 || draw == 4 || draw == 7 || draw == 8);
    }
}

// In the field, the volcano waits 20 s between draws; an eruption holds "isPlay" until its clip's end calls
// StopAnimation.
TEST(Ambient, TheFieldVolcanoDrawsEveryTwentySecondsAndItsClipStopsIt)
{
    support::GameHarness game("MainScene", 5);
    ASSERT_TRUE(game.RunUntilLoaded());
    auto* volcano = engine::GameObject::Find("Volcano")->GetComponent<Volcano>();
    engine::Animator& animator = *volcano->anim;
    int eruptions = 0;
    bool wasPlaying = false;
    // 20,000 steps at 50 per second make 400 s, which is room for 20 draws.
    for (int step = 0; step < 50 * 400; ++step) {
        game.Step(1);
        const bool isPlaying = animator.GetBool("isPlay");
        // "isPlay" stays true over many steps, so an eruption is counted at its change from false
        // to true.
        if (isPlaying && !wasPlaying) {
            ++eruptions;
            // The remainder is near zero just after a multiple of 20: 40.02 gives 0.02, but 39.98
            // gives 19.98 and would fail.
            EXPECT_NEAR(std::fmod(engine::Time::time(), 20.0), 0.0, 0.1) << "draws come at multiples of 20 s";
        }
        wasPlaying = isPlaying;
    }
    // 20 draws, 4 chances in 15 each: the count is spread around 5; the clip ended every eruption.
    EXPECT_GE(eruptions, 1);
    EXPECT_LE(eruptions, 14);
    // Gives an eruption begun near the end of the loop time to finish its clip.
    game.RunFor(4.0);
    EXPECT_FALSE(animator.GetBool("isPlay"));
}

// 3 s of particles in every 10.5 s, the first time 4.5 s after the start.
TEST(Ambient, TheShootingStarShowerKeepsItsCycle)
{
    support::EngineHarness engine;
    engine::ParticleSystem* particle = nullptr;
    engine.LoadScene("Sky", [&](engine::Scene&) {
        engine::GameObject& object = engine::GameObject::Create("ShootingStar");
        particle = &object.AddComponent<engine::ParticleSystem>();
        // Otherwise the particles could run from the start and spoil the first sample, which
        // expects none at 4.4 s.
        particle->playOnAwake = false;
        object.AddComponent<ShootingStar>().particle = particle;
    });
    engine.Step(1);
    const double start = engine::Time::time();
    struct Sample {
        double at;
        bool isPlaying;
    };
    // The samples sit on both sides of each change: on at 4.5, off at 7.5, on at 15, off at 18, on
    // at 25.5. They must stay in rising order, because the clock cannot go back to an earlier one.
    const Sample samples[] = {{4.4, false}, {4.6, true}, {7.4, true}, {7.6, false}, {14.9, false}, {15.1, true},
        {17.8, true}, {18.2, false}, {25.6, true}};
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.at);
        engine.RunUntil([&] { return engine::Time::time() - start >= sample.at; }, 30.0);
        EXPECT_EQ(particle->isPlaying(), sample.isPlaying);
    }
}

namespace {

// Plain pointers to the parts of one explosion; the struct does not own them.
struct Blast {
    engine::GameObject* body = nullptr;
    engine::CircleCollider2D* zone = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    ExplosionBattle* explosion = nullptr;
};

// Builds the explosion with body, sprite and collider all off, so that finding them on later
// proves ColliderRange did it. ExplosionBattle sits on the root, which stays active while the
// child body is shown and hidden.
Blast BuildBlast()
{
    Blast made;
    engine::GameObject& root = engine::GameObject::Create("Battle");
    made.body = &engine::GameObject::Create("Body", &root.transform());
    made.sprite = &made.body->AddComponent<engine::SpriteRenderer>();
    made.sprite->SetEnabled(false);
    made.body->SetActive(false);
    made.zone = &root.AddComponent<engine::CircleCollider2D>();
    made.zone->SetEnabled(false);
    made.explosion = &root.AddComponent<ExplosionBattle>();
    made.explosion->body = made.body;
    made.explosion->colliderRadius = made.zone;
    made.explosion->sprite = made.sprite;
    return made;
}

} // namespace

TEST(Ambient, ColliderRangeShrinksTheCircleAfterItsDelayAndRestoresIt)
{
    support::EngineHarness engine;
    Blast blast;
    engine.LoadScene("Blast", [&](engine::Scene&) { blast = BuildBlast(); });
    engine.Step(1);
    blast.explosion->ColliderRange();
    EXPECT_TRUE(blast.body->activeSelf());
    EXPECT_TRUE(blast.sprite->enabled());
    engine.RunFor(0.5);
    EXPECT_FALSE(blast.zone->enabled()) << "the collider waits 0.6 s";
    // 0.62 s in all, just past the delay, so the radius has hardly left 0.5.
    engine.RunFor(0.12);
    ASSERT_TRUE(blast.zone->enabled());
    float last = blast.zone->radius();
    EXPECT_NEAR(last, 0.5f, 0.03f);
    // The condition also checks each radius against the last one. It stops below 0.11, before the
    // restore to 0.5 could be taken for growth.
    engine.RunUntil(
        [&] {
            EXPECT_LE(blast.zone->radius(), last + 1.0e-6f) << "it only shrinks";
            last = blast.zone->radius();
            return last < 0.11f || !blast.zone->enabled();
        },
        1.0);
    EXPECT_NEAR(last, 0.1f, 0.03f);
    engine.RunFor(0.1);
    EXPECT_FALSE(blast.zone->enabled());
    EXPECT_FLOAT_EQ(blast.zone->radius(), 0.5f);
    EXPECT_FALSE(blast.body->activeSelf());
    EXPECT_FALSE(blast.sprite->enabled());
    // 0.3 is midway between 0.5 and 0.1, which fits an even fall lasting 0.34 s, so a task ends
    // about 0.94 s after its call.
    EXPECT_FLOAT_EQ(ExplosionBattle::RadiusAt(0.17f), 0.3f);

    // Called again while running: two tasks, and each ends with the restore and the hide at its own end.
    blast.explosion->ColliderRange();
    engine.RunFor(0.3);
    blast.explosion->ColliderRange();
    // The first task is now 1.02 s old and over. The second is 0.72 s old, 0.12 s into its shrink,
    // with a radius near 0.36.
    engine.RunFor(0.72);
    EXPECT_FALSE(blast.body->activeSelf()) << "the first task ended and hid the body";
    EXPECT_LT(blast.zone->radius(), 0.45f) << "the second task still shrinks";
    engine.RunFor(0.4);
    EXPECT_FALSE(blast.zone->enabled());
    EXPECT_FLOAT_EQ(blast.zone->radius(), 0.5f) << "and restores the radius at its own end";
    EXPECT_FALSE(blast.body->activeSelf());
}

TEST(Ambient, ThePrototypeShipFliesToItsMarkAndShowsItsMissileOnce)
{
    support::GameHarness game("Boot");
    ASSERT_TRUE(game.RunUntilLoaded());
    // The template has to be registered before the scene below can instantiate the ship by name.
    MainSceneField::RegisterTemplates(game.tables());
    engine::GameObject* ship = nullptr;
    game.LoadScene("Proto", [&](engine::Scene&) {
        ship = &engine::Instantiate("SpaceShipTypeA", {.position = engine::Vector3{16.0f, 5.0f, 0.0f}});
    });
    auto* prototype = ship->GetComponent<SpaceShipTypeA>();
    engine::GameObject& missile = *prototype->missilObject;
    game.RunFor(1.0);
    // At 1.2 units a second the 1.5 units from 16 to 14.5 take 1.25 s: the ship is still under way
    // here and has arrived by the check at 2 s.
    EXPECT_NEAR(ship->transform().Position().x, 16.0f - 1.2f, 0.05f);
    EXPECT_FALSE(missile.activeSelf());
    game.RunFor(1.0);
    EXPECT_TRUE(missile.activeSelf());
    EXPECT_NEAR(ship->transform().Position().x, 14.5f, 0.03f);
    // Hidden by hand, so that a second showing would be noticed.
    missile.SetActive(false);
    game.RunFor(1.0);
    EXPECT_FALSE(missile.activeSelf()) << "shown once";
}
