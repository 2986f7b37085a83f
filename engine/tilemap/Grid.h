#pragma once
// The square layout shared by the tile maps below it: the size of a cell and the conversions between world
// points and cells.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Vector3Int.h"

namespace engine {

/// Cell (x, y) covers the local square from (x, y) to (x + 1, y + 1) times `cellSize()`; the object's Transform
/// places the whole grid in the world. A cell's z tells layers of one map apart and does not move it: every cell
/// lies at local depth 0, and a world point always falls into a cell with z 0.
class Grid : public Component {
public:
    /// Size of one cell in local units; (1, 1) unless set.
    Vector2 cellSize() const { return cellSize_; }
    /// Refuses, with a log line, a size that is not positive and finite on both axes.
    void SetCellSize(Vector2 value);

    /// The cell holding the world point; points on a border belong to the cell above and to the right,
    /// so x -0.5 falls into cell -1 and x 1 into cell 1.
    Vector3Int WorldToCell(Vector3 world) const;
    /// The world point of the cell's lower-left corner.
    Vector3 CellToWorld(Vector3Int cell) const;
    /// The world point of the cell's centre.
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    /// The same conversions in the local space of an object laid out with `size` cells.
    static Vector3Int LocalToCell(Vector3 local, Vector2 size);
    static Vector3 CellToLocal(Vector3Int cell, Vector2 size);

private:
    Vector2 cellSize_{1.0f, 1.0f};
};

} // namespace engine
