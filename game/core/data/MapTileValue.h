#pragma once
// A placeable floor tile of the base editor: a room, a room top, a floor kind or the eraser.

#include "game/core/Util.h"

#include <cstdint>
#include <string>

struct MapTileValue {
    /// Id saved for a built cell.
    std::string tileId;
    /// Name of the tile asset painted into the tile map.
    std::string tileBase;
    /// Sprite name of the catalogue picture.
    std::string itemImage;
    Util::ItemType type = Util::ItemType::Tile;
    /// Build cost in gold (for the eraser: the price of one erase).
    int32_t gold = 0;
    /// "Map Item" key of the name.
    std::string itemName;
};
