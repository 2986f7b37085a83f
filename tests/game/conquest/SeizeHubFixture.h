/*
 * Builds the conquest hub scene in code for gtest cases and moves its clock forward by set
 * amounts. SetUp boots the harness and picks up the audio recorder, but the scene appears when a
 * test calls Load or OpenWindow. Select then presses a module and runs the game past the end of
 * that selection. Tests read and change the manager, texts and ship directly through the pointers
 * that Load fills.
 */
#pragma once
// The hub view of the conquest scene built alone: camera, canvas, tap-marker pool, the manager with its music, and
// the hub built on them.

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/conquest/ForwardBaseShip.h"
#include "game/conquest/InvasionControl.h"
#include "game/conquest/InvasionPanel.h"
#include "game/conquest/SeizeManager.h"
#include "game/conquest/TextInfoView.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/SceneSoundPool.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SeizeHub.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace support {

inline bool SameColor(engine::Color a, engine::Color b)
{
    // One step of an 8-bit channel is 1/255, about 0.0039, so this passes float rounding but still
    // tells neighbouring colour values apart.
    constexpr float tolerance = 0.003f;
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance
        && std::abs(a.a - b.a) < tolerance;
}

class SeizeHubTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use recorder without a
    // null check.
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        recorder = engine::Audio::Current().recorder();
        ASSERT_NE(recorder, nullptr);
    }

    void Load()
    {
        game.LoadScene("SeizeHub", [this](engine::Scene&) {
            engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.tag = "MainCamera";
            cameraObject.transform().localPosition = {9.0f, 5.0f, -10.0f};
            cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
            engine::GameObject& hubGroup = engine::GameObject::Create("HubGroup");
            hubView = &hubGroup;
            engine::GameObject& canvasObject = engine::GameObject::Create("HubCanvas", &hubGroup.transform());
            canvasObject.AddComponent<engine::Canvas>().sortingOrder = 5;
            auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
            scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
            scaler.matchWidthOrHeight = 0.5f;
            canvasObject.AddComponent<engine::RectTransform>();
            // World presses show the tap marker.
            engine::GameObject& poolObject = engine::GameObject::Create("ObjectPool");
            auto& objects = poolObject.AddComponent<ObjectPool>();
            objects.gameObjectPool = {{"tap marker", std::string(GameScenes::tapMarkerTemplate), 2}};
            objects.gamePoolParent = &poolObject.transform();
            objects.effectPoolParent = &poolObject.transform();
            // The star map's view, empty but for its camera control and its bottom icon.
            engine::GameObject& mapGroup = engine::GameObject::Create("MapGroup");
            // Off from the start, so the hub is the view on show; the start after a battle has to
            // swap the two.
            mapGroup.SetActive(false);
            mapView = &mapGroup;
            engine::GameObject& managerObject = engine::GameObject::Create("SeizeManager");
            auto& panel = managerObject.AddComponent<InvasionPanel>();
            panel.starGroup = {&hubGroup, &mapGroup};
            panel.invasionControl = &engine::GameObject::Create("InvasionControl").AddComponent<InvasionControl>();
            panel.bottomMoveIcon = &engine::GameObject::Create("BottomMoveIcon", &mapGroup.transform());
            manager = &managerObject.AddComponent<SeizeManager>();
            auto& pool = managerObject.AddComponent<SceneSoundPool>();
            // The recorder is asked for the clip's name, so tests look for "battle" and not for
            // the entry name "seize".
            pool.bgSounds.push_back({"seize", engine::Audio::Current().Clip("battle"), {}, true});
            manager->soundPool = &pool;
            SeizeHub::Build(managerObject, hubGroup.transform(), canvasObject.transform());
            // Neither component is added in this callback, so both lookups have to come after
            // Build.
            texts = managerObject.GetComponent<TextInfoView>();
            ship = hubGroup.GetComponentInChildren<ForwardBaseShip>();
        });
        game.Hub().CameraSearch();
        game.Step();
    }

    // Loaded, its start over (0.5 s), the window open with no module shown yet.
    void OpenWindow()
    {
        Load();
        game.RunFor(0.6);
        ship->OpenUI();
        game.RunFor(0.4);
        ASSERT_TRUE(ship->uiMain->activeSelf());
    }

    // 1.6 s outlasts the longest selection the tests time: about 1 s of waiting for the pose, then
    // about 0.5 s of flight. Purchases are refused until that ends.
    void Select(int i)
    {
        manager->ButtonFunction(i);
        game.RunFor(1.6);
        ASSERT_FALSE(manager->isButtonState);
    }

    // A reference into the DataManager singleton, so assigning through it changes what later
    // purchases add to. Copy it to keep a "before" value.
    SeizeUpgradeData& values() { return DataManager::Instance().seizeUpgradeData; }
    engine::GameObject& Find(const std::string& name) { return *engine::GameObject::Find(name); }

    support::GameHarness game;
    engine::NullAudio* recorder = nullptr;
    // Non-owning pointers into the scene, null until Load has run.
    SeizeManager* manager = nullptr;
    TextInfoView* texts = nullptr;
    ForwardBaseShip* ship = nullptr;
    engine::GameObject* hubView = nullptr;
    engine::GameObject* mapView = nullptr;
};

} // namespace support
