#pragma once
// The scene buttons of the scenes reached through the doors: the way home, and the star map's way into a battle.

#include <string_view>

namespace SceneButtons {

/// Builds, on the scene's own canvas, `HomeButton` (to the main scene) for every scene but the title and the main
/// scene, and `BattleButton` (to the battle) in the star map.
void Build(std::string_view sceneName);

} // namespace SceneButtons
