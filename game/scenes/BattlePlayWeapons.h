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

/// Enemy-pool entries of the battle scene. The missile stands at entry 2, where every missile goes back.
namespace Entry {
inline constexpr int playerBullet = 0;
inline constexpr int enemyBullet = 1;
inline constexpr int missile = 2;
inline constexpr int bulletExplosion = 3;
inline constexpr int playerFlash = 4;
inline constexpr int enemyFlash = 5;
} // namespace Entry

/// The object layer of the shots (bullets, missiles and their "range" triggers). It makes no pairs with itself: a
/// burst flies in a close line, and pairs between shots would only cost time.
inline constexpr int shotLayer = 9;

/// Registers the templates of the battle's shots and effects (once per process).
void RegisterTemplates();

/// Builds the weapons on `playerShip` and `enemyShip`, the player's cooldown icons under `icons`, and the scene's
/// enemy pool with the shots, their explosions and the end flash (the missile at entry 2); puts the missile's
/// explosion at effect entry 0 of the scene's object pool. The player's weapons are gun, missile, laser; the
/// enemy's gun, laser.
Weapons Build(
    engine::Scene& scene, engine::GameObject& playerShip, engine::GameObject& enemyShip, engine::Transform& icons);

} // namespace BattlePlayWeapons
