#include "game/scenes/GameScenes.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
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
    return object.AddComponent<engine::Camera>();
}

} // namespace

void Register(engine::SceneManager& scenes, const GameTables& tables)
{
    scenes.Register(std::string(bootScene), [&tables](engine::Scene&) {
        BuildCamera();
        HubBuilder::Build(tables);
    });
    for ([[maybe_unused]] const auto& [sceneValue, name] : Util::Members<Util::MoveScenes>()) {
        scenes.Register(std::string(name), [&tables](engine::Scene&) {
            BuildCamera();
            // Started directly in a game scene: the hub comes with it, as in the game's test mode.
            HubBuilder::Build(tables).isGameTestCheck = true;
        });
    }
}

} // namespace GameScenes
