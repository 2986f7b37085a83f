#pragma once
// One layer of tiles on a Grid: a sparse set of painted cells, each holding a tile asset and what that tile
// shows there.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Vector3Int.h"
#include "engine/tilemap/BoundsInt.h"
#include "engine/tilemap/TileBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Grid;

/// Lives on an object under a Grid (or on the Grid's own object), whose cell size it uses; without a Grid its
/// cells are one unit square. Cells are converted through this object's own Transform. Only painted cells take
/// memory, so a map may be painted anywhere in the range of int.
///
/// Editing: SetTile stores the tile, then lets the old and the new tile refresh the cells that depend on that
/// one (a rule tile refreshes its neighbours); once the edit is complete, `onTileChanged` is told of every cell
/// whose tile or look changed, so listeners see the finished map. Listeners may edit the map again.
class Tilemap : public Component {
public:
    Tilemap();

    /// What the map keeps for one painted cell.
    struct CellData {
        const TileBase* tile = nullptr;
        /// Index into sprites(); -1 when nothing is drawn there.
        std::int32_t sprite = -1;
        Color color = Color::white();
        TileColliderType colliderType = TileColliderType::Grid;
    };

    /// Tint of the whole layer, multiplied with each tile's colour when drawn.
    Color color = Color::white();
    /// Where in its cell a tile is drawn, (0, 0) the lower-left corner to (1, 1) the upper-right.
    Vector2 tileAnchor{0.5f, 0.5f};

    /// Told of each cell whose tile or look changed, after the edit that changed it.
    Delegate<void(Vector3Int)> onTileChanged{"Tilemap.onTileChanged"};

    /// Paints `tile` at `cell`; nullptr clears the cell. Painting the tile a cell already holds does nothing.
    void SetTile(Vector3Int cell, std::shared_ptr<const TileBase> tile);
    /// The tile at `cell`, or nullptr.
    const TileBase* GetTile(Vector3Int cell) const;
    template <class T> const T* GetTile(Vector3Int cell) const { return dynamic_cast<const T*>(GetTile(cell)); }
    bool HasTile(Vector3Int cell) const { return cells_.contains(cell); }
    /// Name of the tile asset at `cell`; empty when the cell is empty.
    std::string_view GetTileName(Vector3Int cell) const;
    /// Name of the sprite drawn at `cell`; empty when nothing is drawn there.
    std::string_view GetSprite(Vector3Int cell) const;
    /// The tile's colour at `cell` (without the layer's tint); white when the cell is empty.
    Color GetColor(Vector3Int cell) const;
    /// Whether the tile at `cell` feeds the collider; None when the cell is empty.
    TileColliderType GetColliderType(Vector3Int cell) const;
    /// Everything kept for `cell`, or nullptr when it is empty. Valid until the next edit.
    const CellData* FindCell(Vector3Int cell) const;

    /// Clears every cell; each is reported to `onTileChanged`.
    void ClearAllTiles();
    /// Asks the tile at `cell` again what it shows there (and reports the cell); for tile assets and for a tile
    /// whose look depends on something outside the map.
    void RefreshTile(Vector3Int cell);
    void RefreshAllTiles();

    int tileCount() const { return static_cast<int>(cells_.size()); }
    /// The smallest box holding every painted cell; empty (all zero) when none is painted.
    BoundsInt cellBounds() const;
    /// Calls `visit(cell, data)` for every painted cell, in no particular order. The map must not be edited
    /// meanwhile.
    template <class F> void ForEachCell(F&& visit) const
    {
        for (const auto& [cell, data] : cells_) {
            visit(cell, data);
        }
    }

    /// Every sprite name a cell has shown since the map was last cleared; CellData::sprite indexes it.
    const std::vector<std::string>& sprites() const { return sprites_; }
    /// Changes whenever sprites() is emptied, and differs between maps, so that drawers keeping one entry per
    /// sprite know when to start over.
    std::uint64_t spritesRevision() const { return spritesRevision_; }

    /// The Grid on this object or the nearest parent, or nullptr.
    Grid* layoutGrid() const;
    /// The grid's cell size, or (1, 1) without a grid.
    Vector2 cellSize() const;
    /// Conversions through this object's Transform; see Grid for the rules.
    Vector3Int WorldToCell(Vector3 world) const;
    /// The world point of the cell's lower-left corner.
    Vector3 CellToWorld(Vector3Int cell) const;
    /// The world point of the cell's centre.
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    /// The local point at which the cell's tile is drawn (its anchor).
    Vector3 CellToAnchorLocal(Vector3Int cell) const;

private:
    struct AxisCounts {
        std::map<int, int> counts; ///< painted cells per coordinate
        void Add(int v) { ++counts[v]; }
        void Remove(int v);
    };

    /// Keeps `tile` alive until the map is cleared, so the cells' plain pointers stay valid.
    void Hold(const std::shared_ptr<const TileBase>& tile);
    /// Asks the cell's tile what it shows; notes the cell when that changed.
    void RefreshCell(Vector3Int cell, bool isNoteOnce);
    std::int32_t SpriteIndex(std::string_view sprite);
    /// Notes `cell` as changed in the edit under way (once).
    void MarkChanged(Vector3Int cell);
    /// Tells the listeners of every cell noted so far; nested edits join the same round.
    void Notify();

    std::unordered_map<Vector3Int, CellData> cells_;
    AxisCounts xs_;
    AxisCounts ys_;
    AxisCounts zs_;
    std::vector<std::shared_ptr<const TileBase>> held_;
    std::vector<std::string> sprites_;
    std::map<std::string, std::int32_t, std::less<>> spriteIndex_;
    std::uint64_t spritesRevision_;
    std::vector<Vector3Int> changed_;
    size_t editStart_ = 0; ///< first entry of changed_ noted by the edit under way
    bool isInEdit_ = false;
    bool isNotifying_ = false;

    friend class TilemapEdit;
};

} // namespace engine
