/*
 * Mirrors a Tilemap's colliding cells into a CompositeBoxCollider2D on the same object. Enabling
 * subscribes to tile changes and copies the whole map once; after that each reported cell updates
 * a single square. Disabling unsubscribes and empties the composite.
 */
#include "engine/tilemap/TilemapCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CompositeBoxCollider2D.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {

CompositeBoxCollider2D* TilemapCollider2D::composite() const { return GetComponent<CompositeBoxCollider2D>(); }

void TilemapCollider2D::OnEnable()
{
    Tilemap* map = GetComponent<Tilemap>();
    if (map == nullptr || composite() == nullptr) {
        Log::Error("TilemapCollider2D on '{}' needs a Tilemap and a CompositeBoxCollider2D on the same object",
            gameObject().name);
        return;
    }
    map->onTileChanged.Add(
        [this](Vector3Int cell) {
            // Both components are looked up again on each call, so no pointer from OnEnable is
            // kept.
            Tilemap* current = GetComponent<Tilemap>();
            CompositeBoxCollider2D* target = composite();
            if (current != nullptr && target != nullptr) {
                SyncColumn(*current, *target, cell);
            }
        },
        this, Life());
    isListening_ = true;
    // Tiles painted before the subscription were not reported here, so they are copied now.
    Rebuild();
}

void TilemapCollider2D::OnDisable()
{
    // The flag is set only after a successful OnEnable, so a failed one leaves nothing to
    // unsubscribe.
    if (isListening_) {
        if (Tilemap* map = GetComponent<Tilemap>()) {
            map->onTileChanged.RemoveByKey(this);
        }
        isListening_ = false;
    }
    if (CompositeBoxCollider2D* target = composite()) {
        target->ClearCells();
    }
}

void TilemapCollider2D::Rebuild()
{
    Tilemap* map = GetComponent<Tilemap>();
    CompositeBoxCollider2D* target = composite();
    if (map == nullptr || target == nullptr) {
        return;
    }
    target->SetCellSize(map->cellSize());
    target->ClearCells();
    map->ForEachCell([&](Vector3Int cell, const Tilemap::CellData& data) {
        // Layers are only ever added here, so a None tile at one z cannot clear a square that
        // another z filled.
        if (data.colliderType == TileColliderType::Grid) {
            target->SetCell(cell.x, cell.y, true);
        }
    });
}

void TilemapCollider2D::SyncColumn(Tilemap& map, CompositeBoxCollider2D& target, Vector3Int cell)
{
    target.SetCellSize(map.cellSize());
    // Cells of every z at this place share one square of the composite.
    bool isFilled = false;
    const BoundsInt painted = map.cellBounds();
    // The upper end is exclusive. With Grid tiles at z 0 and 2, clearing z 0 leaves the square
    // filled by z 2. On an empty map the loop does not run and the square is cleared.
    for (int z = painted.min().z; z < painted.max().z && !isFilled; ++z) {
        isFilled = map.GetColliderType({cell.x, cell.y, z}) == TileColliderType::Grid;
    }
    target.SetCell(cell.x, cell.y, isFilled);
}

} // namespace engine
