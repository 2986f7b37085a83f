/*
 * Supplies the default refresh, which reaches just the changed cell.
 */
#include "engine/tilemap/TileBase.h"

#include "engine/tilemap/Tilemap.h"

namespace engine {

void TileBase::RefreshTile(Vector3Int cell, Tilemap& map) const { map.RefreshTile(cell); }

} // namespace engine
