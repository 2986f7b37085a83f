/*
 * Runs the tweens for sprite alpha, sprite colour and camera size through the engine harness and
 * checks the values they leave behind. Each run steps slightly past the tween's duration, so the
 * comparison is with the end value itself. One test destroys the target midway to show that the
 * tween ends with it.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderTweens, FadeAndColourMoveTheSpriteAndEndOnTheirValues)
{
    support::EngineHarness h;
    auto& sprite = engine::GameObject::Create("s").AddComponent<engine::SpriteRenderer>();
    sprite.color = {1.0f, 0.5f, 0.0f, 1.0f};
    engine::Tweens::SpriteFade(sprite, 0.0f, 0.4f).SetEase(engine::Ease::Linear);
    // 10 frames of 0.02 s are half of the 0.4 s, and linear easing makes that half the fade; the
    // tolerance leaves room for about one frame.
    h.Step(10);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(sprite.color.g, 0.5f) << "a fade leaves the other channels";
    // 21 frames in total make 0.42 s, just past the end, so alpha must be exactly 0.
    h.Step(11);
    EXPECT_EQ(sprite.color.a, 0.0f);

    engine::Tweens::SpriteColor(sprite, engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, 0.2f);
    h.Step(11);
    EXPECT_EQ(sprite.color, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST(RenderTweens, ATweenOfADestroyedSpriteEndsWithoutTouchingIt)
{
    support::EngineHarness h;
    auto& go = engine::GameObject::Create("s");
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    auto tween = engine::Tweens::SpriteFade(sprite, 0.0f, 1.0f);
    h.Step(5);
    engine::Destroy(go);
    // 60 frames are 1.2 s, longer than the whole tween, so every write it could still have made
    // would fall in this stretch.
    h.Step(60); // a write into the destroyed sprite would trip the address sanitizer
    EXPECT_FALSE(engine::TweenManager::Current().IsTweening(&sprite));
}

TEST(RenderTweens, OrthoSizeZoomsTheCamera)
{
    support::EngineHarness h;
    auto& camera = engine::GameObject::Create("cam").AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    engine::Tweens::OrthoSize(camera, 2.6f, 0.4f);
    h.Step(21);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.6f);
}

} // namespace
