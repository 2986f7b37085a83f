#pragma once
// A headless engine with a Grid, one Tilemap layer under it, and the tiles the tile-map tests paint.

#include "engine/core/GameObject.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"
#include "support/EngineHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Vector3Int& v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
} // namespace engine

namespace tilemaptest {

/// A rule tile for rooms joined along rows and columns: alone, the ends of a row or column, the middles, and a
/// cross; neighbours on the diagonals are not looked at.
inline std::shared_ptr<engine::RuleTile> RoomTile()
{
    auto tile = std::make_shared<engine::RuleTile>("Room Rule Tile");
    tile->defaultSprite = "alone";
    auto rule = [&](std::string_view top, std::string_view middle, std::string_view bottom, const char* sprite) {
        auto parsed = engine::RuleTile::Rule::Parse({top, middle, bottom}, sprite);
        EXPECT_TRUE(parsed.has_value()) << sprite;
        tile->rules.push_back(*parsed);
    };
    rule("?X?", "X X", "?X?", "cross");
    rule("?-?", "X X", "?-?", "row_middle");
    rule("?-?", "- X", "?-?", "row_end_left");
    rule("?-?", "X -", "?-?", "row_end_right");
    rule("?X?", "- -", "?X?", "column_middle");
    rule("?X?", "- -", "?-?", "column_end_bottom");
    rule("?-?", "- -", "?X?", "column_end_top");
    return tile;
}

/// Records every cell the map reports as changed, in order.
struct ChangeLog {
    std::vector<engine::Vector3Int> cells;
    void Watch(engine::Tilemap& map)
    {
        map.onTileChanged.Add([this](engine::Vector3Int cell) { cells.push_back(cell); });
    }
};

class TilemapFixture : public ::testing::Test {
public:
    TilemapFixture()
    {
        auto& gridObject = engine::GameObject::Create("Grid");
        grid = &gridObject.AddComponent<engine::Grid>();
        auto& layerObject = engine::GameObject::Create("Build", &gridObject.transform());
        map = &layerObject.AddComponent<engine::Tilemap>();
    }

    /// The sprites drawn at `cells`, in order; "(empty)" where nothing is painted.
    std::vector<std::string> SpritesAt(const std::vector<engine::Vector3Int>& cells) const
    {
        std::vector<std::string> sprites;
        for (const engine::Vector3Int& cell : cells) {
            sprites.emplace_back(map->HasTile(cell) ? std::string(map->GetSprite(cell)) : "(empty)");
        }
        return sprites;
    }

    support::EngineHarness h;
    engine::Grid* grid = nullptr;
    engine::Tilemap* map = nullptr;
    std::shared_ptr<engine::Tile> metal = std::make_shared<engine::Tile>("Floor Metal", "floor_metal");
    std::shared_ptr<engine::Tile> glass = std::make_shared<engine::Tile>("Floor Glass", "floor_glass");
    std::shared_ptr<engine::RuleTile> room = RoomTile();
};

} // namespace tilemaptest
