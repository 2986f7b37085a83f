/*
 * Sizes and places a group's children in equal cells. Both the preferred size and the layout pass
 * first gather the children, then let CellCounts turn their number into columns and rows. The
 * layout pass goes on to measure the block of cells really used, aligns it inside the padding and
 * hands each child its offset from the top-left corner, y down.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Counts the cells that fit in a length. The last cell needs no gap after it, so one gap is added
// to the length: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an
// exact fit from rounding down to one fewer, and the result is at least 1 even when nothing fits.
int FitCount(float available, float cell, float gap)
{
    if (cell + gap <= 0.0f) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
}

// Rounds up, so a part-filled line counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

} // namespace

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const
{
    const UiRect r = OwnRect();
    const int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = std::max(1, CeilDiv(count, columns));
        return;
    }
    if (constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, CeilDiv(count, rows));
        return;
    }
    const int fitX = FitCount(r.width - padding.horizontal(), cellSize.x, spacing.x);
    const int fitY = FitCount(r.height - padding.vertical(), cellSize.y, spacing.y);
    if (startAxis == GridAxis::Horizontal) {
        // The upper bound is at least 1 because std::clamp needs its low bound no greater than its
        // high one, and count may be 0.
        columns = std::clamp(fitX, 1, std::max(1, count));
        rows = std::max(1, CeilDiv(count, columns));
    } else {
        rows = std::clamp(fitY, 1, std::max(1, count));
        columns = std::max(1, CeilDiv(count, rows));
    }
}

Vector2 GridLayoutGroup::PreferredSize() const
{
    const int count = static_cast<int>(LayoutChildren().size());
    int columns = 1;
    int rows = 1;
    CellCounts(count, columns, rows);
    // CellCounts never returns less than one row and column, so an empty group must leave here or
    // it would ask for room for one cell.
    if (count == 0) {
        return {padding.horizontal(), padding.vertical()};
    }
    return {
        padding.horizontal() + static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
        padding.vertical() + static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
}

void GridLayoutGroup::ApplyLayout()
{
    // This refers to the list kept in the group, so LayoutChildren must not be called again before
    // the loop below ends.
    const std::vector<RectTransform*>& children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    CellCounts(count, columns, rows);
    // The cells actually used: a grid of fewer children than one row holds is only as wide as they are.
    const int usedColumns = startAxis == GridAxis::Horizontal ? std::min(columns, count) : CeilDiv(count, rows);
    const int usedRows = startAxis == GridAxis::Horizontal ? CeilDiv(count, columns) : std::min(rows, count);
    const Vector2 required{
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const UiRect r = OwnRect();
    // The space left over is shared out by the alignment factor: 400 free units, a block 320 wide
    // and a factor of 0.5 start it 40 in. A block larger than the space makes the leftover
    // negative, so a nonzero factor moves the start back past the padding.
    const Vector2 start{padding.left + (r.width - padding.horizontal() - required.x) * AnchorX(childAlignment),
        padding.top + (r.height - padding.vertical() - required.y) * AnchorY(childAlignment)};
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        int row = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        // Mirroring runs over the used cells, not the full counts, so the indices stay inside the
        // aligned block: with 3 used columns, column 0 becomes 2.
        if (fromRight) {
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        const Vector2 offset{start.x + static_cast<float>(column) * (cellSize.x + spacing.x),
            start.y + static_cast<float>(row) * (cellSize.y + spacing.y)};
        PlaceChild(*children[static_cast<size_t>(i)], offset, cellSize);
    }
}

} // namespace engine
