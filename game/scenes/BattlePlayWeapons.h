#pragma once
// The conquest battle's weapons: the two ships' guns, lasers and missile launcher, the player's cooldown icons and
// the pools of their shots.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <vector>

namespace BattlePlayWeapons {

struct Weapons {
    /// The objects carrying each ship's weapons (each with an `IWeaponSeize`), in firing-list order.
    std::vector<engine::GameObject*> player;
    std::vector<engine::GameObject*> enemy;
};

/// Builds the weapons on `playerShip` and `enemyShip`, the player's cooldown icons under `icons`, and the scene's
/// enemy pool with the shots, their explosions and the end flash (the missile at entry 2).
Weapons Build(
    engine::Scene& scene, engine::GameObject& playerShip, engine::GameObject& enemyShip, engine::Transform& icons);

} // namespace BattlePlayWeapons
