/*
 * Injects screen presses and checks that ClcikPoint turns them into world points and shows an
 * animated marker there. The fixture waits for the hub's main camera, since the conversion depends
 * on it, and the last test removes that camera again.
 */
#include "game/interface/hud/ClcikPoint.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/interface/hud/ClickAniamtion.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

class ClcikPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        ASSERT_TRUE(game.RunUntil([this] { return static_cast<bool>(game.Hub().mainCamera); }, 2.0));
        clicker = &engine::GameObject::Create("ClickPoint").AddComponent<ClcikPoint>();
        game.Step();
    }
    // The press is seen by the one frame stepped here. The release is only queued after it, so it
    // falls to the next frame a test steps.
    void Press(engine::Vector2 screen)
    {
        engine::Input::Current().InjectPress(screen);
        game.Step();
        engine::Input::Current().InjectRelease(screen);
    }

    support::GameHarness game;
    ClcikPoint* clicker = nullptr;
};

} // namespace

TEST_F(ClcikPointTest, APressShowsAMarkerAtItsWorldPointAndPulsesItsRing)
{
    // 1280x720 through the main camera (orthographic size 5.4 at the origin): 0.015 units a pixel.
    const engine::Vector2 screen{200.0f, 150.0f};
    // Screen y counts down from the top: x is (200 - 640) * 0.015 = -6.6 and y is (360 - 150) *
    // 0.015 = 3.15.
    const engine::Vector3 world{-6.6f, 3.15f, 0.0f};
    Press(screen);
    EXPECT_NEAR(clicker->mousePoint.x, world.x, 1e-5f);
    EXPECT_NEAR(clicker->mousePoint.y, world.y, 1e-5f);
    ASSERT_TRUE(clicker->point);
    engine::GameObject& marker = *clicker->point;
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_NEAR(marker.transform().Position().x, world.x, 1e-5f);
    EXPECT_NEAR(marker.transform().Position().y, world.y, 1e-5f);
    EXPECT_EQ(marker.transform().Position().z, 0.0f);
    auto* animation = marker.GetComponent<ClickAniamtion>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isCheck) << "raised by the press";
    // The flag lives for one frame: the press raises it, and the marker clears it on this step and
    // starts the ring's pulse.
    game.Step();
    EXPECT_FALSE(animation->isCheck) << "taken up by the marker";
    EXPECT_LT(animation->ring->transform().localScale.x, 1.0f) << "the ring pulses from small";
    game.RunFor(0.3);
    EXPECT_FLOAT_EQ(animation->ring->transform().localScale.x, 1.0f);

    game.Step(3);
    EXPECT_EQ(clicker->point.Get(), &marker) << "frames without a press take nothing";
}

TEST_F(ClcikPointTest, FramesWithoutACameraAreSkipped)
{
    // With no camera the press must leave both the marker and mousePoint at their initial values,
    // and it must not log an error.
    game.Hub().mainCamera = nullptr;
    const int errorsBefore = game.log().CountAtLeast(engine::LogLevel::Error);
    Press({300.0f, 300.0f});
    EXPECT_FALSE(clicker->point);
    EXPECT_EQ(clicker->mousePoint, (engine::Vector2{}));
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), errorsBefore);
}
