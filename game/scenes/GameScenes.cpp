#include "game/scenes/GameScenes.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/localization/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/text/TextMaterial.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/interface/hud/ClickAniamtion.h"
#include "game/interface/hud/DamageText.h"
#include "game/scenes/BaseInside.h"
#include "game/scenes/BattlePlayScene.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/HubBuilder.h"
#include "game/scenes/MainSceneField.h"
#include "game/scenes/MainSceneStations.h"
#include "game/scenes/MainSceneStory.h"
#include "game/scenes/MainSceneWeapons.h"
#include "game/scenes/MineralSpaceScene.h"
#include "game/scenes/MiningUpgradeView.h"
#include "game/scenes/SceneButtons.h"
#include "game/scenes/SceneReady.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/SeizeHub.h"
#include "game/scenes/SeizeScene.h"
#include "game/scenes/StarBaseScene.h"
#include "game/scenes/StarLabScene.h"
#include "game/scenes/TitleScene.h"

#include <string>

namespace GameScenes {
namespace {

engine::Camera& BuildCamera()
{
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.4f; // the 1920x1080 reference screen at 100 pixels per unit
    return camera;
}

engine::SpriteRenderer& BuildSprite(
    const char* name, const char* sprite, const char* layer, engine::Vector2 size, engine::Transform* parent = nullptr)
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.size = size;
    return renderer;
}

// The tap marker: a ring that pulses and a short burst of sparks whose end hides the marker again.
void BuildTapMarker(engine::GameObject& root)
{
    auto& burst = root.AddComponent<engine::ParticleSystem>();
    burst.looping = false;
    burst.playOnAwake = false;
    burst.duration = 0.1f;
    burst.rateOverTime = 0.0f;
    burst.bursts = {{0.0f, 10}};
    burst.startLifetime = {0.25f, 0.4f};
    burst.startSpeed = {1.5f, 3.0f};
    burst.startSize = {0.12f, 0.22f};
    burst.startColor = {0.62f, 0.95f, 1.0f, 1.0f};
    burst.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    burst.sizeOverLifetimeEnd = 0.4f;
    burst.sprite = "spark";
    burst.sortingLayerName = "Effect";
    burst.stopAction = engine::ParticleStopAction::Disable;
    engine::SpriteRenderer& ring = BuildSprite("Ring", "tap_marker", "Effect", {0.7f, 0.7f}, &root.transform());
    auto& animation = root.AddComponent<ClickAniamtion>();
    animation.p = &burst;
    animation.ring = &ring;
}

// The floating damage number; its text stays hidden until a number is shown.
void BuildDamageNumber(engine::GameObject& root)
{
    engine::GameObject& textObject = engine::GameObject::Create("Text", &root.transform());
    auto& text = textObject.AddComponent<engine::TextMesh>();
    text.fontSize = 40;
    text.bold = true;
    text.richText = false;
    text.sortingLayerName = "Effect";
    text.sortingOrder = 5;
    textObject.SetActive(false);
    auto& damage = root.AddComponent<DamageText>();
    damage.damageText = &text;
    damage.textObject = &textObject;
}

// Every scene's object pool: the tap marker at object-list entry 0 and the damage number at entry 1.
void BuildObjectPool()
{
    engine::GameObject& object = engine::GameObject::Create("ObjectPool");
    auto& pool = object.AddComponent<ObjectPool>();
    pool.gameObjectPool
        = {{"tap marker", std::string(tapMarkerTemplate), 4}, {"damage number", std::string(damageNumberTemplate), 4}};
    pool.gamePoolParent = &object.transform();
    pool.effectPoolParent = &object.transform();
}

} // namespace

void Register(engine::SceneManager& scenes, const GameTables& tables)
{
    // The tab bars' titles: the selected one glows, the others sit on a soft shadow.
    engine::TextMaterials::Register(
        {std::string(SceneUi::tabTitleSelected), engine::Color::white(), {0.45f, 0.85f, 1.0f, 0.9f}, 2.0f});
    engine::TextMaterials::Register({std::string(SceneUi::tabTitle), engine::Color::white(), {0, 0, 0, 0}, 0.0f,
        {0.0f, 0.0f, 0.0f, 0.6f}, {2.0f, -2.0f}});
    engine::Templates::Register({std::string(tapMarkerTemplate), BuildTapMarker});
    engine::Templates::Register({std::string(damageNumberTemplate), BuildDamageNumber});
    StarBaseScene::RegisterTemplates(tables);
    SeizeHub::RegisterTables(tables);
    MiningUpgradeView::UseTables(tables);
    MiningUpgradeView::RegisterTemplates();
    scenes.Register(std::string(bootScene), [&tables](engine::Scene&) {
        BuildCamera();
        BuildObjectPool();
        BootScene::Build();
        HubBuilder::Build(tables);
    });
    for (const auto& [sceneValue, name] : Util::Members<Util::MoveScenes>()) {
        scenes.Register(std::string(name), [&tables, scene = sceneValue](engine::Scene& built) {
            engine::Camera& camera = BuildCamera();
            BuildObjectPool();
            if (scene == Util::MoveScenes::MainScene) {
                MainSceneStory::Build();
                MainSceneStations::Build();
            } else if (scene == Util::MoveScenes::IntroScene) {
                TitleScene::Build();
            } else if (scene == Util::MoveScenes::StarBase) {
                StarBaseScene::Build(tables, camera);
            } else if (scene == Util::MoveScenes::StarLab) {
                StarLabScene::Build(camera);
            } else if (scene == Util::MoveScenes::Seize) {
                SeizeScene::Build(tables, camera);
            } else if (scene == Util::MoveScenes::MineralSpace) {
                MineralSpaceScene::Build(tables, camera);
            } else if (scene == Util::MoveScenes::Inside) {
                BaseInside::Build();
            }
            // Started directly in a game scene: the hub comes with it, as in the game's test mode.
            HubBuilder::Build(tables).isGameTestCheck = true;
            // After the hub: the field's pools and managers reach it as soon as they are enabled; the weapons fill
            // their entries of the field's pools.
            if (scene == Util::MoveScenes::MainScene) {
                MainSceneField::Build(built, tables);
                MainSceneWeapons::Build(tables);
            }
            if (scene == Util::MoveScenes::BattlePlay) {
                BattlePlayScene::Build(built, tables, camera);
            }
            // Until a scene has a manager of its own, this ends the loading screen when the scene is ready; the
            // title scene too, since a scene change may lead there.
            // The base's map manager lifts it once the map is rebuilt, the lab's manager once the bank is filled, the
            // mother ship when it starts, the conquest scene's manager once its camera stands where the scene opens
            // (on the fought star after a battle), the battle's referee once the arena stands.
            if (scene != Util::MoveScenes::StarBase && scene != Util::MoveScenes::StarLab
                && scene != Util::MoveScenes::MineralSpace && scene != Util::MoveScenes::Seize
                && scene != Util::MoveScenes::BattlePlay) {
                engine::GameObject::Create("SceneReady").AddComponent<SceneReady>();
            }
        });
    }
}

} // namespace GameScenes
