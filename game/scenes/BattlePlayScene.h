#pragma once
// The conquest battle scene: the tile arena and its referee, the two ships, the bars, the opening and result
// animations, the gold panel and the reward games.

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

struct GameTables;
struct SeizeStarData;

namespace BattlePlayScene {

/// The arena's middle, where the scene's camera looks.
inline constexpr engine::Vector2 kViewCentre{9.25f, 4.75f};
/// Where the two ships stand: the player's lower right, the enemy's upper left, 10 units apart.
inline constexpr engine::Vector2 kPlayerShipPosition{14.0f, 2.8f};
inline constexpr engine::Vector2 kEnemyShipPosition{4.46f, 6.56f};

/// The weakest star of the table: the star fought when the scene starts without a hand-off.
const SeizeStarData* WeakestStar(const GameTables& tables);

/// Builds the scene's objects. Call after the hub exists, so that the weapons' pools reach it when they are enabled.
void Build(engine::Scene& scene, const GameTables& tables, engine::Camera& camera);

} // namespace BattlePlayScene
