#pragma once
// The main scene's weapons: the build nodes with their gates, the shop, the purchase detail view, the weapon menu,
// the sale confirmation and the upgrade window, and the pool entries of the turrets' shells.

struct GameTables;

namespace MainSceneWeapons {

/// Where the build nodes stand, in `nodeList` order (world units, z 0).
inline constexpr float nodePositions[4][2] = {{4.2f, 4.6f}, {5.8f, 4.6f}, {4.2f, 3.2f}, {5.8f, 3.2f}};

/// Builds the weapons' part of the main scene. Call after the hub exists in the scene being built; `tables` must
/// outlive the scene.
void Build(const GameTables& tables);

} // namespace MainSceneWeapons
