#include "game/scenes/GameScenes.h"

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Util.h"
#include "game/core/GameManager.h"
#include "game/scenes/HubBuilder.h"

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

engine::SpriteRenderer& BuildSprite(const char* name, const char* sprite, const char* layer, engine::Vector2 size,
    engine::Transform* parent = nullptr)
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.size = size;
    return renderer;
}

// The home star at the centre of the main scene, its shield and the space behind it.
void BuildHomeStar()
{
    BuildSprite("Background", "space_background", "Background", {19.2f, 10.8f});
    engine::SpriteRenderer& star = BuildSprite("HomeStar", "home_star", "Object", {5.0f, 5.0f});
    engine::SpriteRenderer& shield
        = BuildSprite("Shield", "home_star_shield", "Object", {5.8f, 5.8f}, &star.transform());
    shield.sortingOrder = 1;
    shield.gameObject().tag = "Player";
    auto& shieldZone = shield.gameObject().AddComponent<engine::CircleCollider2D>();
    shieldZone.SetRadius(2.9f);
    shieldZone.isTrigger = true;
}

} // namespace

void Register(engine::SceneManager& scenes, const GameTables& tables)
{
    scenes.Register(std::string(bootScene), [&tables](engine::Scene&) {
        BuildCamera();
        HubBuilder::Build(tables);
    });
    for (const auto& [sceneValue, name] : Util::Members<Util::MoveScenes>()) {
        scenes.Register(std::string(name), [&tables, scene = sceneValue](engine::Scene&) {
            BuildCamera();
            if (scene == Util::MoveScenes::MainScene) {
                BuildHomeStar();
            }
            // Started directly in a game scene: the hub comes with it, as in the game's test mode.
            HubBuilder::Build(tables).isGameTestCheck = true;
        });
    }
}

} // namespace GameScenes
