#pragma once
// The game's part of a scripted run: the steps it adds to the engine's script format and the actions behind them.

#include "engine/app/InputScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
}

namespace GameScript {

/// The steps the game adds: `scene <Name>`, which moves to a member of Util::MoveScenes as a scene door would.
const std::vector<std::string>& Commands();

/// Runs an added step. False, with a log line, for a name that is no game scene, for a move asked while a scene
/// change is still under way (the hub would ignore it), or when there is no hub to move with.
bool RunCommand(std::string_view command, std::string_view argument);

/// The engine's default actions for `app` (which must outlive them) with the game's steps added.
engine::ScriptActions Actions(engine::Application& app);

} // namespace GameScript
