#pragma once
// Places children in a grid of equal cells, row by row or column by column.

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// With Flexible, as many columns (or rows) as fit the rectangle; with a fixed count, exactly
/// `constraintCount` of them and as many of the other as the children need.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    /// Horizontal fills a row before starting the next.
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
    Vector2 PreferredSize() const override;

private:
    /// Columns and rows used for `count` children.
    void CellCounts(int count, int& columns, int& rows) const;
};

} // namespace engine
