#pragma once
// A tile that shows the same sprite at every cell.

#include "engine/tilemap/TileBase.h"

namespace engine {

class Tile : public TileBase {
public:
    explicit Tile(std::string tileName, std::string spriteName = {})
        : TileBase(std::move(tileName))
        , sprite(std::move(spriteName))
    {
    }

    /// Sprite name under the art folder; empty draws nothing (a cell that only collides).
    std::string sprite;
    Color color = Color::white();
    TileColliderType colliderType = TileColliderType::Grid;

    void GetTileData(Vector3Int cell, const Tilemap& map, TileData& data) const override;
};

} // namespace engine
