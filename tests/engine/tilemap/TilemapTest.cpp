/*
 * Edits a map cell by cell and checks its answers about tiles, sprites, bounds and ownership,
 * along with the changes it reports. The map keeps a resolved look for each painted cell and
 * answers from that until an edit or a refresh asks the tile again. onTileChanged runs once an
 * edit is complete, and only for cells that really changed; ChangeLog records those calls in
 * order. Painting nullptr clears a cell.
 */
#include "engine/tilemap/Tilemap.h"

#include "TilemapFixture.h"

namespace {

using engine::BoundsInt;
using engine::Vector3Int;
using tilemaptest::ChangeLog;
using tilemaptest::TilemapFixture;

TEST_F(TilemapFixture, PaintedCellsAnswerWithTheirTileNameAndSprite)
{
    map->SetTile({8, 4, 0}, metal);
    map->SetTile({-3, -7, 0}, glass);
    map->SetTile({-3, -7, 1}, metal);

    EXPECT_TRUE(map->HasTile({8, 4, 0}));
    EXPECT_FALSE(map->HasTile({8, 5, 0}));
    EXPECT_FALSE(map->HasTile({8, 4, 1})) << "z tells layers apart";
    EXPECT_EQ(map->GetTile({8, 4, 0}), metal.get());
    EXPECT_EQ(map->GetTile({0, 0, 0}), nullptr);
    // The typed lookup gives null when the cell holds a tile of another type, here a plain Tile.
    EXPECT_EQ(map->GetTile<engine::RuleTile>({8, 4, 0}), nullptr);
    EXPECT_EQ(map->GetTileName({-3, -7, 0}), "Floor Glass");
    EXPECT_EQ(map->GetTileName({-3, -7, 1}), "Floor Metal");
    EXPECT_EQ(map->GetTileName({1, 1, 0}), "");
    EXPECT_EQ(map->GetSprite({-3, -7, 0}), "floor_glass");
    EXPECT_EQ(map->GetSprite({1, 1, 0}), "");
    // The count is of painted cells, not of distinct tiles: three cells share two tiles here.
    EXPECT_EQ(map->tileCount(), 3);

    map->SetTile({8, 4, 0}, glass);
    EXPECT_EQ(map->GetSprite({8, 4, 0}), "floor_glass") << "a repainted cell shows its new tile";
    map->SetTile({8, 4, 0}, nullptr);
    EXPECT_FALSE(map->HasTile({8, 4, 0}));
    EXPECT_EQ(map->GetSprite({8, 4, 0}), "");
    EXPECT_EQ(map->tileCount(), 2);
}

TEST_F(TilemapFixture, ATileWithNoSpriteIsPaintedButDrawsNothing)
{
    auto hatch = std::make_shared<engine::Tile>("Hatch");
    hatch->colliderType = engine::TileColliderType::None;
    map->SetTile({2, 2, 0}, hatch);
    EXPECT_TRUE(map->HasTile({2, 2, 0}));
    EXPECT_EQ(map->GetSprite({2, 2, 0}), "");
    EXPECT_EQ(map->GetColliderType({2, 2, 0}), engine::TileColliderType::None);
    // A painted cell without a sprite has index -1. FindCell's result is dereferenced directly,
    // which relies on the cell being painted.
    EXPECT_EQ(map->FindCell({2, 2, 0})->sprite, -1);
}

TEST_F(TilemapFixture, BoundsHoldExactlyThePaintedCellsAsTheyComeAndGo)
{
    EXPECT_EQ(map->cellBounds(), (BoundsInt{}));
    EXPECT_TRUE(map->cellBounds().IsEmpty());

    map->SetTile({2, 3, 0}, metal);
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{2, 3, 0}, {1, 1, 1}}));
    map->SetTile({-4, 1, 0}, metal);
    map->SetTile({0, -2, 0}, glass);
    map->SetTile({0, 3, 0}, glass);
    // A box is a lowest cell and a size. x runs from -4 to 2 and y from -2 to 3, which gives 7 by
    // 6, and max() lies one past the last cell on each axis.
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{-4, -2, 0}, {7, 6, 1}}));
    EXPECT_EQ(map->cellBounds().max(), (Vector3Int{3, 4, 1}));

    // Clearing the only cell of the leftmost column shrinks the box to the next painted column.
    map->SetTile({-4, 1, 0}, nullptr);
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{0, -2, 0}, {3, 6, 1}}));
    // (0, 3) still holds the top row after (2, 3) goes.
    map->SetTile({2, 3, 0}, nullptr);
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{0, -2, 0}, {1, 6, 1}}));
    map->SetTile({0, 3, 0}, nullptr);
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{0, -2, 0}, {1, 1, 1}}));
    map->SetTile({0, -2, 0}, nullptr);
    // With no cell left the box returns to the default value instead of keeping its last position.
    EXPECT_EQ(map->cellBounds(), (BoundsInt{}));
}

TEST_F(TilemapFixture, ClearingEverythingEmptiesTheMapAndReportsEachCellOnce)
{
    map->SetTile({0, 0, 0}, metal);
    map->SetTile({5, -1, 0}, room);
    map->SetTile({5, -1, 2}, glass);
    ChangeLog log;
    log.Watch(*map);

    map->ClearAllTiles();

    EXPECT_EQ(map->tileCount(), 0);
    EXPECT_FALSE(map->HasTile({5, -1, 0}));
    EXPECT_TRUE(map->cellBounds().IsEmpty());
    EXPECT_TRUE(map->sprites().empty());
    // The match ignores order, so the test does not fix the sequence in which a full clear reports
    // its cells.
    EXPECT_THAT(
        log.cells, ::testing::UnorderedElementsAre(Vector3Int{0, 0, 0}, Vector3Int{5, -1, 0}, Vector3Int{5, -1, 2}));

    log.cells.clear();
    map->ClearAllTiles();
    EXPECT_TRUE(log.cells.empty()) << "an empty map has nothing to report";
    map->SetTile({1, 1, 0}, metal);
    EXPECT_EQ(map->GetSprite({1, 1, 0}), "floor_metal");
}

TEST_F(TilemapFixture, TheMapKeepsItsTilesAliveUntilItIsCleared)
{
    auto temporary = std::make_shared<engine::Tile>("Temporary", "temp");
    const std::weak_ptr<engine::Tile> watch = temporary;
    // Moving hands over the test's only strong reference, so from here the tile lives only as long
    // as the map holds it.
    map->SetTile({0, 0, 0}, std::move(temporary));
    map->SetTile({0, 0, 0}, nullptr);
    ASSERT_FALSE(watch.expired());
    // The lock() result is a temporary, gone after this statement, so the test holds no reference
    // when the map is cleared.
    map->SetTile({3, 0, 0}, watch.lock());
    EXPECT_EQ(map->GetTileName({3, 0, 0}), "Temporary");
    map->ClearAllTiles();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TilemapFixture, EachEditReportsTheCellsItChangedOnceTheMapIsComplete)
{
    ChangeLog log;
    log.Watch(*map);
    std::vector<std::string> seen;
    map->onTileChanged.Add([&](Vector3Int cell) { seen.emplace_back(map->GetSprite(cell)); });

    map->SetTile({1, 2, 0}, metal);
    EXPECT_EQ(log.cells, (std::vector<Vector3Int>{{1, 2, 0}}));
    EXPECT_EQ(seen, (std::vector<std::string>{"floor_metal"})) << "listeners see the finished edit";

    log.cells.clear();
    map->SetTile({1, 2, 0}, metal);
    EXPECT_TRUE(log.cells.empty()) << "painting the tile a cell holds changes nothing";
    map->SetTile({9, 9, 0}, nullptr);
    EXPECT_TRUE(log.cells.empty()) << "clearing an empty cell changes nothing";

    map->SetTile({1, 2, 0}, nullptr);
    EXPECT_EQ(log.cells, (std::vector<Vector3Int>{{1, 2, 0}}));
}

TEST_F(TilemapFixture, AnEditMadeByAListenerIsReportedInTheSameRound)
{
    ChangeLog log;
    // A listener that builds a top over every floor cell, as a room builder would.
    map->onTileChanged.Add([&](Vector3Int cell) {
        if (map->GetTile(cell) == metal.get()) {
            map->SetTile(cell + Vector3Int::up(), glass);
        }
    });
    // The builder was added before the log. If its nested SetTile were reported at once, a log
    // called after it would receive (4, 1) first; the expected order needs that report to wait
    // until (4, 0) has gone to the listeners. The glass cell is not metal, so the chain ends
    // there.
    log.Watch(*map);

    map->SetTile({4, 0, 0}, metal);

    EXPECT_EQ(log.cells, (std::vector<Vector3Int>{{4, 0, 0}, {4, 1, 0}}));
    EXPECT_EQ(map->GetTileName({4, 1, 0}), "Floor Glass");
}

TEST_F(TilemapFixture, RefreshAsksTheTileAgain)
{
    auto tinted = std::make_shared<engine::Tile>("Tinted", "floor_metal");
    map->SetTile({0, 0, 0}, tinted);
    map->SetTile({1, 0, 0}, tinted);
    ChangeLog log;
    log.Watch(*map);

    map->RefreshTile({0, 0, 0});
    EXPECT_TRUE(log.cells.empty()) << "a refresh that changes no look reports nothing";

    // Tiles are not meant to change once painted; a refresh is how a map learns that one did.
    tinted->color = {1.0f, 0.0f, 0.0f, 1.0f};
    // The map still answers with the colour it took when the cell was painted.
    EXPECT_EQ(map->GetColor({0, 0, 0}), engine::Color::white());
    map->RefreshTile({0, 0, 0});
    EXPECT_EQ(map->GetColor({0, 0, 0}), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(map->GetColor({1, 0, 0}), engine::Color::white());
    map->RefreshAllTiles();
    EXPECT_EQ(map->GetColor({1, 0, 0}), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // (0, 0) appears once: by the time of RefreshAllTiles its look was up to date, so only (1, 0)
    // was left to report.
    EXPECT_EQ(log.cells, (std::vector<Vector3Int>{{0, 0, 0}, {1, 0, 0}}));
}

} // namespace
