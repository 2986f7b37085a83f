#pragma once
// The game's scene list: the boot scene first, then every scene the player can move to.

#include "engine/core/SceneManager.h"

#include <string_view>

struct GameTables;

namespace GameScenes {

/// Name of the boot scene, build index 0; it is never loaded again once the game runs.
inline constexpr std::string_view bootScene = "Boot";

/// Registers every scene with `scenes`; builders read their data from `tables`, which must outlive them.
void Register(engine::SceneManager& scenes, const GameTables& tables);

} // namespace GameScenes
