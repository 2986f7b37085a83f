#pragma once
// The defence field of the main scene: the home star and its shield, the ship lines and walls, the ship and shot
// pools, the wave manager with its timelines, the attack button and the ambient effects.

#include "engine/core/Scene.h"

struct GameTables;

namespace MainSceneField {

/// Template names of the field's pooled objects, by ship kind and by pool entry.
inline constexpr const char* shipTemplates[]
    = {"EnemyShipSmall", "EnemyShipMiddleA", "EnemyShipMiddleB", "EnemyShipLarge", "EnemyShipBoss", "EnemyShipBossB"};

/// Ships made per kind when the scene starts, in `Util::EnemyShipType` order (docs/data.md explains them).
inline constexpr int shipPoolCounts[] = {105, 76, 69, 27, 2, 2};

/// Object layer of the enemy ships. Ships make no contacts with each other (a whole wave parks on one point), only
/// with lines, walls, the shield and the turrets' shots.
inline constexpr int shipLayer = 8;

/// Object layer of the ships' bullets. They end only on the shield or the field's edge, so they make no contacts
/// with ships or with each other.
inline constexpr int shipShotLayer = 10;

/// Builds the field into `scene`, which already holds the camera and the object pool. Registers the field's
/// templates on first use.
void Build(engine::Scene& scene, const GameTables& tables);

/// Registers the templates of ships, shots, hit effects and explosions (and the prototype objects); harmless
/// when they are registered already.
void RegisterTemplates(const GameTables& tables);

} // namespace MainSceneField
