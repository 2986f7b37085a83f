/*
 * Converts between world positions and grid cells by going through the grid's local space, where
 * cell (0, 0) has its lower corner at the origin.
 */
#include "engine/tilemap/Grid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// A point far outside the range of cells lands on the outermost cell rather than overflowing the conversion.
int FloorToCell(float value)
{
    // NaN would fail both range checks below and reach the integer conversion, which is undefined
    // for it.
    if (std::isnan(value)) {
        return 0;
    }
    // Floor rather than truncation: -0.5 belongs to cell -1, not to cell 0.
    const double floored = std::floor(static_cast<double>(value));
    if (floored <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (floored >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(floored);
}

} // namespace

void Grid::SetCellSize(Vector2 value)
{
    // The condition is written as a negated whole so that NaN is refused too. LocalToCell divides
    // by these sides; a refused value leaves the old size in place.
    if (!(value.x > 0.0f && value.y > 0.0f && std::isfinite(value.x) && std::isfinite(value.y))) {
        Log::Error("Grid '{}' refused the cell size {} x {}: both sides must be positive", gameObject().name, value.x,
            value.y);
        return;
    }
    cellSize_ = value;
}

Vector3Int Grid::LocalToCell(Vector3 local, Vector2 size)
{
    return {FloorToCell(local.x / size.x), FloorToCell(local.y / size.y), 0};
}

Vector3 Grid::CellToLocal(Vector3Int cell, Vector2 size)
{
    return {static_cast<float>(cell.x) * size.x, static_cast<float>(cell.y) * size.y, 0.0f};
}

Vector3Int Grid::WorldToCell(Vector3 world) const
{
    return LocalToCell(transform().InverseTransformPoint(world), cellSize_);
}

Vector3 Grid::CellToWorld(Vector3Int cell) const { return transform().TransformPoint(CellToLocal(cell, cellSize_)); }

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const
{
    const Vector3 corner = CellToLocal(cell, cellSize_);
    // The half cell is added before the transform, so the centre follows the grid's rotation and
    // scale.
    return transform().TransformPoint({corner.x + 0.5f * cellSize_.x, corner.y + 0.5f * cellSize_.y, 0.0f});
}

} // namespace engine
