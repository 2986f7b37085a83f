/*
 * Paints rule tiles on a map and compares the sprite each cell ends up with, then checks the text
 * patterns that rules are built from. The shape table runs through one parameterised test using
 * the fixture's `room` tile; single tests cover repeated edits, change reports and diagonal rules.
 * The last part calls Rule::Parse directly and needs no map. Cells join when they hold the same
 * rule tile on the same z, and a pattern's top row is the row at y + 1.
 */
#include "engine/tilemap/RuleTile.h"

#include "TilemapFixture.h"

namespace {

using engine::Vector3Int;
using tilemaptest::ChangeLog;
using tilemaptest::TilemapFixture;
using Cells = std::vector<Vector3Int>;
using Sprites = std::vector<std::string>;

// One row of the shape table. `name` becomes part of the test's name, so googletest needs it
// unique and made of letters, digits or underscores.
struct ShapeCase {
    const char* name;
    Cells painted;
    Sprites expected; ///< the sprite of each painted cell, in order
};

// TilemapFixture is already a ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RuleTileShapes : public TilemapFixture, public ::testing::WithParamInterface<ShapeCase> { };

TEST_P(RuleTileShapes, EachCellShowsTheSpriteOfItsNeighbours)
{
    const ShapeCase& c = GetParam();
    for (const Vector3Int& cell : c.painted) {
        map->SetTile(cell, room);
    }
    EXPECT_EQ(SpritesAt(c.painted), c.expected);
}

// Expected sprites follow the order of `painted`, not the position on the map. In Cross the centre
// comes first and has all four sides joined, while (-1, 0) has only the centre to its right and so
// is a left row end.
INSTANTIATE_TEST_SUITE_P(Table, RuleTileShapes,
    ::testing::Values(ShapeCase{"Alone", {{8, 4, 0}}, {"alone"}},
        ShapeCase{"RowOfTwo", {{0, 0, 0}, {1, 0, 0}}, {"row_end_left", "row_end_right"}},
        ShapeCase{"RowOfThree", {{-1, 5, 0}, {0, 5, 0}, {1, 5, 0}}, {"row_end_left", "row_middle", "row_end_right"}},
        ShapeCase{"RowPaintedRightToLeft", {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}},
            {"row_end_right", "row_middle", "row_end_left"}},
        ShapeCase{"ColumnOfThree", {{3, -1, 0}, {3, 0, 0}, {3, 1, 0}},
            {"column_end_bottom", "column_middle", "column_end_top"}},
        ShapeCase{"DiagonalsDoNotJoin", {{0, 0, 0}, {1, 1, 0}}, {"alone", "alone"}},
        ShapeCase{"OtherLayersDoNotJoin", {{0, 0, 0}, {1, 0, 1}}, {"alone", "alone"}},
        ShapeCase{"Cross", {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}},
            {"cross", "row_end_left", "row_end_right", "column_end_top", "column_end_bottom"}},
        // Three sides joined match no rule of this set, so the tile's default shows.
        ShapeCase{"NoRuleMatches", {{0, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}},
            {"alone", "row_end_left", "row_end_right", "column_end_top"}}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

TEST_F(TilemapFixture, NeighboursFollowWhenACellIsPaintedOrCleared)
{
    const Cells row{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    map->SetTile({0, 0, 0}, room);
    map->SetTile({1, 0, 0}, room);
    map->SetTile({2, 0, 0}, room);
    EXPECT_EQ(SpritesAt(row), (Sprites{"row_end_left", "row_middle", "row_end_right", "(empty)"}));

    map->SetTile({3, 0, 0}, room);
    EXPECT_EQ(SpritesAt(row), (Sprites{"row_end_left", "row_middle", "row_middle", "row_end_right"}));

    map->SetTile({1, 0, 0}, nullptr);
    // With (1, 0) gone, (0, 0) has no neighbour left and (2, 0) has only (3, 0) on its right, so
    // one edit changes the cells on both sides.
    EXPECT_EQ(SpritesAt(row), (Sprites{"alone", "(empty)", "row_end_left", "row_end_right"}));

    // Another tile in the gap does not join the rooms either side of it.
    map->SetTile({1, 0, 0}, metal);
    EXPECT_EQ(SpritesAt(row), (Sprites{"alone", "floor_metal", "row_end_left", "row_end_right"}));

    // Replacing it with a room joins all four again: the old tile leaves, the room's neighbours are refreshed.
    map->SetTile({1, 0, 0}, room);
    EXPECT_EQ(SpritesAt(row), (Sprites{"row_end_left", "row_middle", "row_middle", "row_end_right"}));

    // And a room replaced by another tile lets its neighbours go.
    map->SetTile({3, 0, 0}, glass);
    EXPECT_EQ(SpritesAt(row), (Sprites{"row_end_left", "row_middle", "row_end_right", "floor_glass"}));
}

TEST_F(TilemapFixture, AnEditReportsOnlyTheCellsWhoseLookChanged)
{
    map->SetTile({0, 0, 0}, room);
    map->SetTile({1, 0, 0}, room);
    map->SetTile({2, 0, 0}, room);
    // The log starts after the first three paints, so it holds only what later edits report. Watch
    // captures its address, so it must stay in place while the map reports changes.
    ChangeLog log;
    log.Watch(*map);

    map->SetTile({3, 0, 0}, room);
    EXPECT_EQ(log.cells, (Cells{{3, 0, 0}, {2, 0, 0}})) << "(1, 0) stays a middle and (0, 0) an end";

    log.cells.clear();
    map->SetTile({0, 0, 0}, nullptr);
    EXPECT_EQ(log.cells, (Cells{{0, 0, 0}, {1, 0, 0}}));
}

TEST_F(TilemapFixture, RulesMayLookAtTheDiagonals)
{
    // A cell shows "step" when its only neighbour above or beside it is the one up to the right.
    auto stairs = std::make_shared<engine::RuleTile>("Stairs");
    stairs->defaultSprite = "alone";
    stairs->rules.push_back(*engine::RuleTile::Rule::Parse({"--X", "- -", "?--"}, "step"));
    map->SetTile({0, 0, 0}, stairs);
    EXPECT_EQ(map->GetSprite({0, 0, 0}), "alone");

    map->SetTile({1, 1, 0}, stairs);
    // (1, 1) has (0, 0) at its lower left, which the rule's '?' lets pass, but nothing at its
    // upper right, so it falls back to the default.
    EXPECT_EQ(SpritesAt({{0, 0, 0}, {1, 1, 0}}), (Sprites{"step", "alone"}));
    map->SetTile({2, 2, 0}, stairs);
    EXPECT_EQ(SpritesAt({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}), (Sprites{"step", "step", "alone"}));

    map->SetTile({1, 0, 0}, stairs);
    EXPECT_EQ(map->GetSprite({0, 0, 0}), "alone") << "a right neighbour breaks the rule's '-'";
    map->SetTile({1, 1, 0}, nullptr);
    EXPECT_EQ(SpritesAt({{0, 0, 0}, {1, 0, 0}, {2, 2, 0}}), (Sprites{"alone", "alone", "alone"}));
}

struct PatternCase {
    std::array<std::string_view, 3> rows;
    const char* error; ///< nullptr when the pattern is good
};

class RuleTilePatterns : public ::testing::TestWithParam<PatternCase> { };

TEST_P(RuleTilePatterns, MalformedPatternsAreRefusedWithTheirReason)
{
    const PatternCase& c = GetParam();
    std::string error;
    const auto rule = engine::RuleTile::Rule::Parse(c.rows, "s", &error);
    if (c.error == nullptr) {
        EXPECT_TRUE(rule.has_value()) << error;
    } else {
        EXPECT_FALSE(rule.has_value());
        EXPECT_EQ(error, c.error);
    }
}

// The centre character stands for the cell itself and is not checked, so '.' and '#' pass there.
// Messages count rows from 1, and case matters: 'x' is refused where 'X' is accepted. A space is
// refused outside the centre.
INSTANTIATE_TEST_SUITE_P(Table, RuleTilePatterns,
    ::testing::Values(PatternCase{{"?X?", "X.X", "?-?"}, nullptr}, PatternCase{{"???", "?#?", "???"}, nullptr},
        PatternCase{{"?X", "X X", "?-?"}, "row 1 has 2 characters, not 3"},
        PatternCase{{"?X?", "X X ", "?-?"}, "row 2 has 4 characters, not 3"},
        PatternCase{{"?X?", "x X", "?-?"}, "row 2 holds 'x'; a neighbour is 'X', '-' or '?'"},
        PatternCase{{"?X?", "X X", "?- "}, "row 3 holds ' '; a neighbour is 'X', '-' or '?'"}));

TEST(RuleTilePattern, ReadsTheRowsInTheOrderTheCellsLie)
{
    using N = engine::RuleTile::Neighbour;
    // The pattern has no symmetry, so swapped rows or mirrored columns would give another array.
    // The centre has no entry, which leaves eight neighbours from nine characters.
    const auto rule = engine::RuleTile::Rule::Parse({"X-?", "- X", "?X-"}, "s");
    ASSERT_TRUE(rule.has_value());
    // up-left, up, up-right, left, right, down-left, down, down-right
    EXPECT_EQ(rule->neighbours,
        (std::array<N, 8>{N::This, N::NotThis, N::Any, N::NotThis, N::This, N::Any, N::This, N::NotThis}));
}

} // namespace
