/*
 * Enters the Inside scene from the base through the hub, then checks the stacked floors, the
 * camera's move to a tapped floor and the way back. Taps are injected as screen input, and they
 * have an effect only once the hub has found the scene's camera.
 */
#include "game/scenes/BaseInside.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/base/InsideSystem.h"
#include "game/base/RoomWorker.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

class BaseInsideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.RunUntilLoaded());
        // Reached from the base, as the player reaches it.
        h.Hub().SceneMove(Util::MoveScenes::Inside);
        // The scene's name alone is not enough: the hub's change flag must drop too, or the test
        // would begin in the middle of the change.
        ASSERT_TRUE(h.RunUntil(
            [&] { return h.scenes().GetActiveScene().name == "Inside" && !h.Hub().isSceneChangeCheck; }, 5.0));
        view = engine::FindObjectOfType<InsideSystem>();
        ASSERT_NE(view, nullptr);
    }
    float CameraY() const { return view->mainCamera->transform().Position().y; }
    void PressAt(engine::Vector3 world)
    {
        // Input arrives in screen coordinates, so the world point goes through the camera as it
        // stands now. The step between press and release gives the press a frame of its own; the
        // release is left for the caller's next step.
        const engine::Vector3 screen = view->mainCamera->WorldToScreenPoint(world);
        engine::Input::Current().InjectPress({screen.x, screen.y});
        h.Step();
        engine::Input::Current().InjectRelease({screen.x, screen.y});
    }

    support::GameHarness h{"StarBase"};
    InsideSystem* view = nullptr;
};

TEST_F(BaseInsideTest, FourFloorsStackWithTheirWorkersUnderTheZoomedCamera)
{
    ASSERT_EQ(view->evBackGrroundImage.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject& floor = *view->evBackGrroundImage[i];
        EXPECT_EQ(floor.name, BaseInside::kFloorNames[i]);
        // With the scale of 1.2 the floors lie 3.6 apart, at 0, -3.6, -7.2 and -10.8.
        EXPECT_FLOAT_EQ(floor.transform().Position().y, -3.0f * static_cast<float>(i) * view->spriteSize);
        EXPECT_EQ(
            floor.GetComponentsInChildren<RoomWorker>().size(), static_cast<size_t>(BaseInside::kWorkersPerFloor));
    }
    EXPECT_FLOAT_EQ(view->spriteSize, 1.2f);
    EXPECT_FLOAT_EQ(view->mainCamera->orthographicSize, 3.6f);
    EXPECT_NE(engine::GameObject::Find("InsideBackButton"), nullptr);
}

TEST_F(BaseInsideTest, ATapOnTheFloorBelowTakesTheCameraThereOnceTheHubHasItsCamera)
{
    // Half the view's height is 3.6, so from the top floor this point is still visible near the
    // lower border while belonging to the floor below.
    const engine::Vector3 belowEdge{0.5f, -3.3f, 0.0f};
    // World taps are dead until the hub finds the scene's camera again.
    ASSERT_FALSE(h.Hub().mainCamera);
    PressAt(belowEdge);
    h.RunFor(0.3);
    EXPECT_EQ(view->moveCount(), 0u);

    ASSERT_TRUE(h.RunUntil([&] { return static_cast<bool>(h.Hub().mainCamera); }, 2.0));
    PressAt(belowEdge);
    EXPECT_EQ(view->moveCount(), 1u);
    h.RunFor(0.4);
    // At 5 times the distance a second, one frame's step is 0.36: it stops within one step past the floor.
    EXPECT_LE(CameraY(), -3.6f);
    EXPECT_GE(CameraY(), -3.6f - 0.37f);
    EXPECT_TRUE(view->spaceObject->activeSelf()) << "floor \"2\"";
}

TEST_F(BaseInsideTest, TheBackButtonReturnsToTheBase)
{
    auto* back = engine::GameObject::Find("InsideBackButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(back->Click());
    ASSERT_TRUE(h.RunUntil([&] { return h.scenes().GetActiveScene().name == "StarBase"; }, 5.0));
}

} // namespace
