/*
 * Stores filled cells as sorted 64-bit keys and turns them into boxes when the shape is built. Key
 * puts the row above the column, so the cells of a row lie next to each other in the list and
 * BuildShape can merge runs in one pass. Edits that change the cells or their size mark the shape
 * dirty.
 */
#include "engine/physics/CompositeBoxCollider2D.h"

#include <algorithm>
#include <array>

namespace engine {

std::int64_t CompositeBoxCollider2D::Key(int x, int y)
{
    // The column is biased so that keys sort by row and then by column, negative columns first.
    const std::uint32_t column = static_cast<std::uint32_t>(x) ^ 0x80000000u;
    // The row keeps its sign in the upper half, so row -1 sorts before row 0 and KeyY gets it back
    // with a plain shift.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(y)) << 32 | column);
}

int CompositeBoxCollider2D::KeyX(std::int64_t key)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(key) & 0xffffffffu) ^ 0x80000000u);
}

int CompositeBoxCollider2D::KeyY(std::int64_t key) { return static_cast<int>(key >> 32); }

void CompositeBoxCollider2D::SetCellSize(Vector2 value)
{
    if (value != cellSize_) {
        cellSize_ = value;
        MarkShapeDirty();
    }
}

void CompositeBoxCollider2D::SetCell(int x, int y, bool isFilled)
{
    const std::int64_t key = Key(x, y);
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), key);
    const bool present = it != cells_.end() && *it == key;
    if (isFilled && !present) {
        // Inserting at the lower bound keeps the list sorted, which HasCell and BuildShape rely
        // on.
        cells_.insert(it, key);
        MarkShapeDirty();
    } else if (!isFilled && present) {
        cells_.erase(it);
        MarkShapeDirty();
    }
}

bool CompositeBoxCollider2D::HasCell(int x, int y) const
{
    return std::binary_search(cells_.begin(), cells_.end(), Key(x, y));
}

void CompositeBoxCollider2D::ClearCells()
{
    if (!cells_.empty()) {
        cells_.clear();
        MarkShapeDirty();
    }
}

void CompositeBoxCollider2D::BuildShape(const ShapePose& pose, ColliderShape& out) const
{
    const Vector2 o = offset();
    size_t i = 0;
    while (i < cells_.size()) {
        const int y = KeyY(cells_[i]);
        const int firstX = KeyX(cells_[i]);
        int lastX = firstX;
        size_t j = i + 1;
        // A run grows while the row matches and the column is the next one: columns 2, 3, 4 and 6
        // give a box from 2 to 5 and another from 6 to 7 at cell size 1 and no offset.
        while (j < cells_.size() && KeyY(cells_[j]) == y && KeyX(cells_[j]) == lastX + 1) {
            ++lastX;
            ++j;
        }
        const float x0 = o.x + static_cast<float>(firstX) * cellSize_.x;
        const float x1 = o.x + static_cast<float>(lastX + 1) * cellSize_.x;
        const float y0 = o.y + static_cast<float>(y) * cellSize_.y;
        const float y1 = o.y + static_cast<float>(y + 1) * cellSize_.y;
        const std::array<Vector2, 4> corners{
            pose.Apply({x0, y0}), pose.Apply({x1, y0}), pose.Apply({x1, y1}), pose.Apply({x0, y1})};
        out.AddPolygon(corners);
        i = j;
    }
}

} // namespace engine
