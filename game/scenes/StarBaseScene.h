#pragma once
// The star base scene: the land and build layers, the placed items' templates, the cursor and the editor's windows.

#include "engine/render/Camera.h"
#include "game/core/data/GameTables.h"

#include <memory>

namespace engine {
class TileLibrary;
}

namespace StarBaseScene {

/// The land, room, roof and floor tiles of the base, by the names the tile catalogue uses.
std::shared_ptr<const engine::TileLibrary> BaseTiles();
/// Registers the templates of the placeable items (one per catalogue `itemObject`).
void RegisterTemplates(const GameTables& tables);
/// Builds the scene's content around the scene camera `camera`.
void Build(const GameTables& tables, engine::Camera& camera);

} // namespace StarBaseScene
