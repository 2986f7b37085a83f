#pragma once
// The mineral space: the mother ship with its shop, cards and mined-items pages, the gates, two meteors with their
// labels and panel, the ship counter and the mining-ship template.

#include "engine/render/Camera.h"
#include "game/core/data/GameTables.h"

#include <string_view>

namespace MineralSpaceScene {

inline constexpr std::string_view miningShipTemplate = "MiningShip";
inline constexpr std::string_view shipRowTemplate = "ShipListItem";
inline constexpr std::string_view minedRowTemplate = "MiningItemCard";
/// The layer of the "endLine" collider, the only layer the ships' unload ray tests.
inline constexpr int endLineLayer = 8;

/// Registers the scene's templates (once).
void RegisterTemplates();
/// Builds the scene around `camera`.
void Build(const GameTables& tables, engine::Camera& camera);

} // namespace MineralSpaceScene
