/*
 * Checks that CanvasSetting, when its object wakes, hands the main camera to the canvas and copies
 * the layer name and order onto it. Both tests fill the fields while the object is inactive and
 * then activate it, because waking is the moment the settings are applied. The second test covers
 * a scene with no enabled camera.
 */
#include "game/interface/hud/CanvasSetting.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

TEST(CanvasSetting, BindsTheCanvasToTheMainCameraAndItsSortingSlotAtCreation)
{
    support::GameHarness game;
    game.Step();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    engine::GameObject& object = engine::GameObject::Create("WeaponCanvas");
    object.SetActive(false);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    auto& setting = object.AddComponent<CanvasSetting>();
    setting.weaponCanvas = &canvas;
    setting.layerName = "Effect";
    setting.layerOrder = 7;
    EXPECT_FALSE(canvas.worldCamera) << "nothing before the object wakes";
    // No Step follows, so the binding has to happen inside SetActive itself.
    object.SetActive(true);
    EXPECT_EQ(setting.mainCamera.Get(), camera);
    EXPECT_EQ(canvas.worldCamera.Get(), camera);
    EXPECT_EQ(canvas.sortingLayerName, "Effect");
    EXPECT_EQ(canvas.sortingOrder, 7);
}

TEST(CanvasSetting, WithoutACameraItStillSetsTheSortingSlotAndWarns)
{
    support::GameHarness game;
    game.Step();
    // Switching off every camera makes Camera::main() return null, which the ASSERT below confirms
    // before the canvas is built.
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        camera->SetEnabled(false);
    }
    ASSERT_EQ(engine::Camera::main(), nullptr);
    engine::GameObject& object = engine::GameObject::Create("WeaponCanvas");
    object.SetActive(false);
    auto& canvas = object.AddComponent<engine::Canvas>();
    auto& setting = object.AddComponent<CanvasSetting>();
    setting.weaponCanvas = &canvas;
    setting.layerName = "UI";
    setting.layerOrder = 3;
    object.SetActive(true);
    // The camera stays unset, but the sorting values must still arrive, so a missing camera may
    // not end the set-up early.
    EXPECT_FALSE(canvas.worldCamera);
    EXPECT_EQ(canvas.sortingLayerName, "UI");
    EXPECT_EQ(canvas.sortingOrder, 3);
    EXPECT_TRUE(game.log().Contains("no main camera"));
}
