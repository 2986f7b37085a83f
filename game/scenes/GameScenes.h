#pragma once
// The game's scene list: the boot scene first, then every scene the player can move to.

#include "engine/core/SceneManager.h"

#include <string_view>

struct GameTables;

namespace GameScenes {

/// Name of the boot scene, build index 0; it is never loaded again once the game runs.
inline constexpr std::string_view bootScene = "Boot";

/// Templates of every scene's object pool: the tap marker (object-list entry 0) and the damage number (entry 1).
inline constexpr std::string_view tapMarkerTemplate = "TapMarker";
inline constexpr std::string_view damageNumberTemplate = "DamageNumber";

/// Registers the pool templates and every scene with `scenes`; builders read their data from `tables`, which must
/// outlive them.
void Register(engine::SceneManager& scenes, const GameTables& tables);

} // namespace GameScenes
