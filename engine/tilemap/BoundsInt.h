#pragma once
// A box of grid cells: the first cell and the count along each axis, as a tile map reports the cells it fills.

#include "engine/core/Vector3Int.h"

namespace engine {

/// `max()` is one past the last cell on each axis, so an empty box has a size of zero and a map holding only
/// cell (2, 3, 0) has min (2, 3, 0), max (3, 4, 1) and size (1, 1, 1).
struct BoundsInt {
    Vector3Int position; ///< the lowest cell on every axis
    Vector3Int size;

    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }
    constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0 || size.z <= 0; }
    constexpr bool Contains(Vector3Int cell) const
    {
        return cell.x >= position.x && cell.y >= position.y && cell.z >= position.z && cell.x < max().x
            && cell.y < max().y && cell.z < max().z;
    }
    constexpr bool operator==(const BoundsInt&) const = default;
};

} // namespace engine
