#pragma once
// A collider made of filled grid cells, as a tile map lays them out; neighbouring cells of a row merge into one box.

#include "engine/physics/Collider2D.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Cell (x, y) covers [x, x + 1) × [y, y + 1) times `cellSize`, shifted by the offset, in the object's own space.
class CompositeBoxCollider2D : public Collider2D {
public:
    /// Size of one cell in the object's own units (1 x 1 by default).
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value);

    /// Fills or clears one cell; the world follows at once.
    void SetCell(int x, int y, bool isFilled);
    bool HasCell(int x, int y) const;
    void ClearCells();
    int cellCount() const { return static_cast<int>(cells_.size()); }

protected:
    void BuildShape(const ShapePose& pose, ColliderShape& out) const override;

private:
    static std::int64_t Key(int x, int y);
    static int KeyX(std::int64_t key);
    static int KeyY(std::int64_t key);

    Vector2 cellSize_{1.0f, 1.0f};
    std::vector<std::int64_t> cells_; ///< sorted by row, then column
};

} // namespace engine
