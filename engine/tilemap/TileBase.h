#pragma once
// A tile asset: what a tile map draws and collides at each cell that holds it.

#include "engine/core/Math.h"
#include "engine/core/Vector3Int.h"

#include <string>
#include <string_view>

namespace engine {

class Tilemap;

/// Whether the cells holding a tile feed the map's collider.
enum class TileColliderType { None, Grid };

/// What one cell shows and how it collides, as its tile decides it for that cell.
struct TileData {
    /// Name of the sprite drawn there (empty: nothing is drawn). It must point into storage the tile owns,
    /// since the map keeps only the name it refers to.
    std::string_view sprite;
    Color color = Color::white();
    TileColliderType colliderType = TileColliderType::Grid;
};

/// Assets are shared by every map that paints them and held by those maps while painted; a tile must not
/// change after it is first painted, since maps keep what it gave for each cell until the cell is refreshed.
class TileBase {
public:
    explicit TileBase(std::string tileName)
        : name(std::move(tileName))
    {
    }
    virtual ~TileBase() = default;
    TileBase(const TileBase&) = delete;
    TileBase& operator=(const TileBase&) = delete;

    /// The asset's name, as scene data and saves refer to it.
    const std::string name;

    /// Fills `data` for `cell` of `map`, which holds this tile there. `data` arrives with its defaults.
    virtual void GetTileData(Vector3Int cell, const Tilemap& map, TileData& data) const = 0;
    /// Called by `map` when `cell` takes this tile or loses it: refreshes the cells whose look depends on that
    /// one (the cell itself unless overridden).
    virtual void RefreshTile(Vector3Int cell, Tilemap& map) const;
};

} // namespace engine
