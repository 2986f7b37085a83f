/*
 * Checks the conversions between world points and cells, both on a Grid and on a Tilemap layer
 * placed under it. A table covers rounding with unit cells, and the other tests cover cell size,
 * offsets, a layer without a grid, refused sizes and points out of range.
 */
#include "engine/tilemap/Grid.h"

#include "TilemapFixture.h"

#include <limits>

namespace {

using engine::Vector3;
using engine::Vector3Int;

struct CellCase {
    float x;
    float y;
    Vector3Int expected;
};

class GridWorldToCell : public ::testing::TestWithParam<CellCase> {
protected:
    support::EngineHarness h;
};

// Cells are found by rounding down and not towards zero; otherwise -0.5 and 0.5 would share cell
// 0. The differing z values show that depth has no influence, and a layer with no offset must
// agree with its grid.
TEST_P(GridWorldToCell, FloorsOnBothSidesOfZero)
{
    const CellCase& c = GetParam();
    auto& grid = engine::GameObject::Create("Grid").AddComponent<engine::Grid>();
    auto& layer = engine::GameObject::Create("Layer", &grid.transform()).AddComponent<engine::Tilemap>();
    EXPECT_EQ(grid.WorldToCell({c.x, c.y, -3.0f}), c.expected);
    EXPECT_EQ(layer.WorldToCell({c.x, c.y, 7.0f}), c.expected);
}

// A cell owns its lower edge: 1.0 falls into cell 1 and -1.0 into cell -1, while -0.0001 is
// already in cell -1.
INSTANTIATE_TEST_SUITE_P(Table, GridWorldToCell,
    ::testing::Values(CellCase{-0.5f, 0.5f, {-1, 0, 0}}, CellCase{0.0f, 0.0f, {0, 0, 0}},
        CellCase{-0.0001f, -0.0001f, {-1, -1, 0}}, CellCase{1.0f, -1.0f, {1, -1, 0}}, CellCase{3.7f, -2.2f, {3, -3, 0}},
        CellCase{-12.5f, 4.99f, {-13, 4, 0}}, CellCase{9.5f, 4.5f, {9, 4, 0}}));

TEST(Grid, CellSizeAndPlacementShapeEveryConversion)
{
    support::EngineHarness h;
    auto& gridObject = engine::GameObject::Create("Grid");
    gridObject.transform().localPosition = {10.0f, 5.0f, 0.0f};
    auto& grid = gridObject.AddComponent<engine::Grid>();
    grid.SetCellSize({2.0f, 0.5f});
    auto& layerObject = engine::GameObject::Create("Layer", &gridObject.transform());
    layerObject.transform().localPosition = {1.0f, 0.0f, 0.0f};
    auto& layer = layerObject.AddComponent<engine::Tilemap>();

    // Relative to the grid's origin (10, 5) the point is (-1, -0.1). Divided by the cell size (2,
    // 0.5) that is (-0.5, -0.2), which rounds down to (-1, -1).
    EXPECT_EQ(grid.WorldToCell({9.0f, 4.9f}), (Vector3Int{-1, -1, 0}));
    EXPECT_EQ(grid.WorldToCell({14.5f, 6.0f}), (Vector3Int{2, 2, 0}));
    EXPECT_EQ(grid.CellToWorld({-1, 2, 0}), (Vector3{8.0f, 6.0f, 0.0f}));
    // The corner (8, 6) plus half a cell, (1, 0.25).
    EXPECT_EQ(grid.GetCellCenterWorld({-1, 2, 0}), (Vector3{9.0f, 6.25f, 0.0f}));

    // The layer shares the grid's cells but sits one unit to the right of it.
    EXPECT_EQ(layer.cellSize(), (engine::Vector2{2.0f, 0.5f}));
    // The layer's origin is at x = 11, the grid's 10 plus its own 1, so 10.9 lies just left of it,
    // in column -1.
    EXPECT_EQ(layer.WorldToCell({10.9f, 5.0f}), (Vector3Int{-1, 0, 0}));
    EXPECT_EQ(layer.CellToWorld({-1, 2, 0}), (Vector3{9.0f, 6.0f, 0.0f}));
    EXPECT_EQ(layer.GetCellCenterWorld({0, 0, 0}), (Vector3{12.0f, 5.25f, 0.0f}));
    EXPECT_EQ(layer.WorldToCell(layer.GetCellCenterWorld({-7, 3, 0})), (Vector3Int{-7, 3, 0}));
}

TEST(Grid, ALayerWithoutAGridHasUnitCells)
{
    support::EngineHarness h;
    auto& layer = engine::GameObject::Create("Loose").AddComponent<engine::Tilemap>();
    EXPECT_EQ(layer.layoutGrid(), nullptr);
    EXPECT_EQ(layer.WorldToCell({-0.5f, -1.5f}), (Vector3Int{-1, -2, 0}));
    EXPECT_EQ(layer.GetCellCenterWorld({8, 4, 0}), (Vector3{8.5f, 4.5f, 0.0f}));
}

TEST(Grid, RefusesACellSizeThatIsNotPositive)
{
    support::EngineHarness h;
    auto& grid = engine::GameObject::Create("Grid").AddComponent<engine::Grid>();
    // Zero, negative and infinite sizes are each refused with a log line, and the size stays at
    // its default of 1 by 1. Conversions divide by the size, so a zero must never be stored.
    grid.SetCellSize({0.0f, 1.0f});
    grid.SetCellSize({1.0f, -2.0f});
    grid.SetCellSize({std::numeric_limits<float>::infinity(), 1.0f});
    EXPECT_EQ(grid.cellSize(), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(h.log().Count("refused the cell size"), 3);
}

TEST(Grid, PointsBeyondTheRangeOfCellsLandOnTheOutermostCell)
{
    support::EngineHarness h;
    auto& grid = engine::GameObject::Create("Grid").AddComponent<engine::Grid>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting a float outside the range of int is undefined in C++, so the result has to be
    // limited before the conversion and NaN needs a case of its own.
    EXPECT_EQ(grid.WorldToCell({1e20f, -1e20f}),
        (Vector3Int{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0}));
    EXPECT_EQ(grid.WorldToCell({nan, nan}), (Vector3Int{0, 0, 0})) << "a point that is no number falls into cell 0";
}

} // namespace
