/*
 * Adds one step, scene, to the engine's scripted runs. Actions takes the engine's default actions
 * and points their command hook at RunCommand, which checks the name, the hub and any running
 * scene change before it asks SceneMove to move. Each refusal logs an error and returns false.
 */
#include "game/scenes/GameScript.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/interface/menu/SceneMove.h"

namespace GameScript {

const std::vector<std::string>& Commands()
{
    static const std::vector<std::string> commands{"scene"};
    return commands;
}

bool RunCommand(std::string_view command, std::string_view argument)
{
    // An unknown command and an unknown scene name are refused together, so the message quotes
    // both words.
    const std::optional<Util::MoveScenes> scene = Util::ParseMoveScenes(argument);
    if (command != "scene" || !scene) {
        engine::Log::Error("Script: '{} {}' names no scene to move to", command, argument);
        return false;
    }
    if (!GameManager::HasInstance()) {
        engine::Log::Error("Script: no game hub to move to {} with", argument);
        return false;
    }
    GameManager& hub = GameManager::Instance();
    // Ruling out a running change first lets the refusal further down be put down to the menu
    // lock.
    if (hub.isSceneChangeCheck) {
        engine::Log::Error("Script: 'scene {}' came while a scene is still loading; it would be ignored", argument);
        return false;
    }
    // As a scene button moves: refused under the menu lock, and leaving the mineral space starts background mining.
    if (!SceneMove::MoveTo(*scene)) {
        engine::Log::Error(
            "Script: 'scene {}' came while a window holds the menu lock; a scene button would be refused", argument);
        return false;
    }
    return true;
}

engine::ScriptActions Actions(engine::Application& app)
{
    engine::ScriptActions actions = engine::DefaultScriptActions(app);
    actions.command = &RunCommand;
    return actions;
}

} // namespace GameScript
