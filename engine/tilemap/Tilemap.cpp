/*
 * Stores painted cells sparsely and caches what each tile shows, so reading a sprite, colour or
 * collider type does not call the tile. Each edit runs inside a TilemapEdit: cells_ changes first,
 * tiles then refresh the cells that depend on the change, changed cells gather in changed_, and
 * the outermost edit passes them to the listeners. held_ owns the tiles behind the cells' plain
 * pointers, and sprites_ holds the names behind their indices; both only grow until ClearAllTiles
 * empties them together with the cells.
 */
#include "engine/tilemap/Tilemap.h"

#include "engine/core/GameObject.h"
#include "engine/tilemap/Grid.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
// One counter serves all maps, so no two share a revision: if two maps hold 1 and 2, clearing the
// first gives it 3.
std::uint64_t nextSpritesRevision = 1;
} // namespace

/// Marks an edit under way for its whole length, also when a tile's hook raises a fault; only the outermost
/// one of nested edits tells the listeners, once it is complete.
class TilemapEdit {
public:
    explicit TilemapEdit(Tilemap& map)
        : map_(map)
        , isOuter_(!map.isInEdit_)
    {
        // Refreshes called from a tile's hook find the flag set and join this edit. editStart_
        // separates its cells from those noted earlier, which may still be waiting to be reported.
        if (isOuter_) {
            map_.isInEdit_ = true;
            map_.editStart_ = map_.changed_.size();
        }
    }
    ~TilemapEdit()
    {
        // Reached with isOuter_ still true only when Finish was not called, as after an exception.
        // The cells noted so far stay in changed_ and go out with the next round.
        if (isOuter_) {
            map_.isInEdit_ = false;
        }
    }
    TilemapEdit(const TilemapEdit&) = delete;
    TilemapEdit& operator=(const TilemapEdit&) = delete;

    /// Ends the edit and tells the listeners; call once the map is complete.
    void Finish()
    {
        if (isOuter_) {
            // Both flags drop before Notify, so an edit made by a listener counts as an outer edit
            // of its own, and this destructor cannot clear that edit's flag.
            map_.isInEdit_ = false;
            isOuter_ = false;
            map_.Notify();
        }
    }

private:
    Tilemap& map_;
    bool isOuter_;
};

Tilemap::Tilemap()
    : spritesRevision_(nextSpritesRevision++)
{
}

void Tilemap::AxisCounts::Remove(int v)
{
    const auto found = counts.find(v);
    // A coordinate whose count reaches zero must go, because cellBounds takes the first and last
    // keys as the extent.
    if (found != counts.end() && --found->second <= 0) {
        counts.erase(found);
    }
}

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<const TileBase> tile)
{
    const auto found = cells_.find(cell);
    const TileBase* old = found != cells_.end() ? found->second.tile : nullptr;
    if (old == tile.get()) {
        return;
    }
    TilemapEdit edit(*this);
    if (tile != nullptr) {
        Hold(tile);
        if (found == cells_.end()) {
            cells_.emplace(cell, CellData{tile.get()});
            xs_.Add(cell.x);
            ys_.Add(cell.y);
            zs_.Add(cell.z);
        } else {
            found->second.tile = tile.get();
        }
    } else {
        // found is valid here: a null tile that differs from old means that old is not null, so
        // the cell is painted.
        cells_.erase(found);
        xs_.Remove(cell.x);
        ys_.Remove(cell.y);
        zs_.Remove(cell.z);
    }
    // Noted before the refresh, so the cell is reported even if it was cleared or the new tile
    // looks the same as the old.
    MarkChanged(cell);
    RefreshCell(cell, true);
    // The old tile still lives in held_, so its neighbours can be told that it left.
    if (old != nullptr) {
        old->RefreshTile(cell, *this);
    }
    if (tile != nullptr) {
        tile->RefreshTile(cell, *this);
    }
    edit.Finish();
}

const TileBase* Tilemap::GetTile(Vector3Int cell) const
{
    const auto found = cells_.find(cell);
    return found != cells_.end() ? found->second.tile : nullptr;
}

const Tilemap::CellData* Tilemap::FindCell(Vector3Int cell) const
{
    const auto found = cells_.find(cell);
    return found != cells_.end() ? &found->second : nullptr;
}

std::string_view Tilemap::GetTileName(Vector3Int cell) const
{
    const TileBase* tile = GetTile(cell);
    return tile != nullptr ? std::string_view(tile->name) : std::string_view();
}

std::string_view Tilemap::GetSprite(Vector3Int cell) const
{
    const CellData* data = FindCell(cell);
    if (data == nullptr || data->sprite < 0) {
        return {};
    }
    return sprites_[static_cast<size_t>(data->sprite)];
}

Color Tilemap::GetColor(Vector3Int cell) const
{
    const CellData* data = FindCell(cell);
    return data != nullptr ? data->color : Color::white();
}

TileColliderType Tilemap::GetColliderType(Vector3Int cell) const
{
    const CellData* data = FindCell(cell);
    return data != nullptr ? data->colliderType : TileColliderType::None;
}

void Tilemap::ClearAllTiles()
{
    if (cells_.empty()) {
        return;
    }
    TilemapEdit edit(*this);
    changed_.reserve(changed_.size() + cells_.size());
    for (const auto& [cell, data] : cells_) {
        // Keys are unique, so the cells are appended directly, without MarkChanged's search.
        changed_.push_back(cell);
    }
    cells_.clear();
    xs_.counts.clear();
    ys_.counts.clear();
    zs_.counts.clear();
    held_.clear();
    sprites_.clear();
    spriteIndex_.clear();
    spritesRevision_ = nextSpritesRevision++;
    edit.Finish();
}

void Tilemap::RefreshTile(Vector3Int cell)
{
    TilemapEdit edit(*this);
    RefreshCell(cell, true);
    edit.Finish();
}

void Tilemap::RefreshAllTiles()
{
    TilemapEdit edit(*this);
    // Each cell is visited once, so RefreshCell is told to skip the search for duplicates, which
    // would make a large map quadratic. A refresh alters values but adds or removes no cell, which
    // keeps this loop valid.
    for (const auto& [cell, data] : cells_) {
        RefreshCell(cell, false);
    }
    edit.Finish();
}

void Tilemap::RefreshCell(Vector3Int cell, bool isNoteOnce)
{
    const auto found = cells_.find(cell);
    if (found == cells_.end()) {
        return;
    }
    CellData& kept = found->second;
    TileData data;
    kept.tile->GetTileData(cell, *this, data);
    const std::int32_t sprite = data.sprite.empty() ? -1 : SpriteIndex(data.sprite);
    // An unchanged look ends here, so refreshing many neighbours reports only those that really
    // differ.
    if (sprite == kept.sprite && data.color == kept.color && data.colliderType == kept.colliderType) {
        return;
    }
    kept.sprite = sprite;
    kept.color = data.color;
    kept.colliderType = data.colliderType;
    if (isNoteOnce) {
        MarkChanged(cell);
    } else {
        changed_.push_back(cell);
    }
}

BoundsInt Tilemap::cellBounds() const
{
    if (cells_.empty()) {
        return {};
    }
    auto extent = [](const AxisCounts& axis) {
        const std::int64_t lo = axis.counts.begin()->first;
        const std::int64_t hi = axis.counts.rbegin()->first;
        // The subtraction is done in 64 bits, as the extent can exceed int. Columns -2 to 3 give
        // start -2 and size 6; a larger span than int can hold is cut to its maximum.
        return std::pair<int, int>{static_cast<int>(lo),
            static_cast<int>(std::min<std::int64_t>(hi - lo + 1, std::numeric_limits<int>::max()))};
    };
    const auto [x, w] = extent(xs_);
    const auto [y, h] = extent(ys_);
    const auto [z, d] = extent(zs_);
    return BoundsInt{{x, y, z}, {w, h, d}};
}

void Tilemap::Hold(const std::shared_ptr<const TileBase>& tile)
{
    if (std::find(held_.begin(), held_.end(), tile) == held_.end()) {
        held_.push_back(tile);
    }
}

std::int32_t Tilemap::SpriteIndex(std::string_view sprite)
{
    if (const auto found = spriteIndex_.find(sprite); found != spriteIndex_.end()) {
        return found->second;
    }
    // Names are only appended, so indices already stored in cells stay right until the map is
    // cleared.
    const auto index = static_cast<std::int32_t>(sprites_.size());
    sprites_.emplace_back(sprite);
    spriteIndex_.emplace(std::string(sprite), index);
    return index;
}

void Tilemap::MarkChanged(Vector3Int cell)
{
    // Only this edit's entries are searched. A cell already reported in the current round is
    // therefore noted again when a listener changes it, and is told a second time.
    const auto from = changed_.begin() + static_cast<std::ptrdiff_t>(std::min(editStart_, changed_.size()));
    if (std::find(from, changed_.end(), cell) == changed_.end()) {
        changed_.push_back(cell);
    }
}

void Tilemap::Notify()
{
    if (isNotifying_) {
        return; // the round under way reaches the cells this nested edit noted
    }
    isNotifying_ = true;
    struct Reset {
        Tilemap& map;
        ~Reset()
        {
            map.changed_.clear();
            map.editStart_ = 0;
            map.isNotifying_ = false;
        }
    } reset{*this};
    // Indexed, with the size read anew each time and the cell copied, because a listener's edit
    // may append to changed_ and move its storage. Listeners that keep changing cells keep this
    // loop going.
    for (size_t i = 0; i < changed_.size(); ++i) {
        const Vector3Int cell = changed_[i];
        onTileChanged.InvokeIfAny(cell);
    }
}

Grid* Tilemap::layoutGrid() const
{
    // The search starts at this object, so its own Grid wins over a parent's.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (Grid* grid = t->gameObject().GetComponent<Grid>()) {
            return grid;
        }
    }
    return nullptr;
}

Vector2 Tilemap::cellSize() const
{
    const Grid* grid = layoutGrid();
    return grid != nullptr ? grid->cellSize() : Vector2{1.0f, 1.0f};
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const
{
    return Grid::LocalToCell(transform().InverseTransformPoint(world), cellSize());
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const
{
    return transform().TransformPoint(Grid::CellToLocal(cell, cellSize()));
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const
{
    const Vector2 size = cellSize();
    const Vector3 corner = Grid::CellToLocal(cell, size);
    // The offset is added in local space, so the Transform's rotation and scale apply to it too.
    // Cell (2, -1) with size (1, 0.5) has its centre at local (2.5, -0.25).
    return transform().TransformPoint({corner.x + 0.5f * size.x, corner.y + 0.5f * size.y, 0.0f});
}

Vector3 Tilemap::CellToAnchorLocal(Vector3Int cell) const
{
    const Vector2 size = cellSize();
    const Vector3 corner = Grid::CellToLocal(cell, size);
    return {corner.x + tileAnchor.x * size.x, corner.y + tileAnchor.y * size.y, 0.0f};
}

} // namespace engine
