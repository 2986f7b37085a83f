/*
 * Gives every cell the tile's own fields, whatever cell or map asks.
 */
#include "engine/tilemap/Tile.h"

namespace engine {

void Tile::GetTileData(Vector3Int /*cell*/, const Tilemap& /*map*/, TileData& data) const
{
    data.sprite = sprite;
    data.color = color;
    data.colliderType = colliderType;
}

} // namespace engine
