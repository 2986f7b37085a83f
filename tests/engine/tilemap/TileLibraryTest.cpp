/*
 * Loads tiles from JSON text or adds them in code, then looks them up by name and checks what they
 * paint or which problems came back. Parse turns the literals into the value that Load takes; Load
 * returns one message for each refused entry and keeps the good ones. Names are unique within a
 * library, and the first tile to take a name keeps it.
 */
#include "engine/tilemap/TileLibrary.h"

#include "TilemapFixture.h"

namespace {

using tilemaptest::TilemapFixture;

engine::Json::Value Parse(std::string_view text)
{
    // A malformed literal fails the test with the parser's message, but the value is still
    // returned: EXPECT does not stop a function, and ASSERT cannot be used in one that returns a
    // value.
    auto parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed.ok) << parsed.error.message;
    return parsed.value;
}

TEST_F(TilemapFixture, TilesFromDataPaintAsTheirRulesSay)
{
    engine::TileLibrary library;
    const auto problems = library.Load(Parse(R"({"tiles": [
        {"name": "Floor Metal", "sprite": "floor_metal"},
        {"name": "Hatch", "collider": "none"},
        {"name": "Room", "sprite": "room_alone", "rules": [
            {"neighbours": ["?-?", "X X", "?-?"], "sprite": "room_middle"},
            {"neighbours": ["???", "- X", "???"], "sprite": "room_end_left"},
            {"neighbours": ["???", "X -", "???"], "sprite": "room_end_right"}]}
    ]})"));
    // front() is evaluated only when the expectation fails, which means the list is not empty.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(library.size(), 3u);
    EXPECT_EQ(library.Find("Nothing"), nullptr);

    map->SetTile({0, 0, 0}, library.Find("Room"));
    EXPECT_EQ(map->GetSprite({0, 0, 0}), "room_alone");
    map->SetTile({1, 0, 0}, library.Find("Room"));
    map->SetTile({2, 0, 0}, library.Find("Room"));
    // The entry's own sprite serves when no rule matches, as for the lone cell above. With three
    // in a row each cell matches one rule, the middle one the first.
    EXPECT_EQ(SpritesAt({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
        (std::vector<std::string>{"room_end_left", "room_middle", "room_end_right"}));
    EXPECT_EQ(map->GetTileName({1, 0, 0}), "Room");

    map->SetTile({5, 5, 0}, library.Find("Floor Metal"));
    map->SetTile({6, 5, 0}, library.Find("Hatch"));
    EXPECT_EQ(map->GetSprite({5, 5, 0}), "floor_metal");
    EXPECT_EQ(map->GetColliderType({5, 5, 0}), engine::TileColliderType::Grid);
    EXPECT_EQ(map->GetSprite({6, 5, 0}), "");
    EXPECT_EQ(map->GetColliderType({6, 5, 0}), engine::TileColliderType::None);
}

TEST(TileLibrary, EachBadEntryIsNamedWithItsFieldAndTheGoodOnesStay)
{
    support::EngineHarness h;
    engine::TileLibrary library;
    const auto problems = library.Load(Parse(R"({"tiles": [
        {"name": "Good", "sprite": "good"},
        {"sprite": "nameless"},
        {"name": "Good", "sprite": "again"},
        {"name": "Boxed", "collider": "box"},
        {"name": "Numbered", "sprite": 7},
        {"name": "Short", "rules": [{"neighbours": ["???", "? ?"], "sprite": "s"}]},
        {"name": "Odd", "rules": [{"neighbours": ["???", "?o?", "?x?"], "sprite": "s"}]},
        {"name": "Spriteless", "rules": [{"neighbours": ["???", "? ?", "???"]}]},
        {"name": "Flat", "rules": {"sprite": "s"}},
        "Floor"
    ]})"));
    // Tiles and rules are numbered from 0, but pattern rows from 1. 'Odd' has an 'o' in the centre
    // of row 2, which is not checked, so its complaint is about the 'x' in row 3.
    EXPECT_EQ(problems,
        (std::vector<std::string>{"tiles[1]: name: a non-empty string is required",
            "tiles[2] 'Good': name: already used by another tile",
            "tiles[3] 'Boxed': collider: \"grid\" or \"none\" expected", "tiles[4] 'Numbered': sprite: not a string",
            "tiles[5] 'Short': rules[0].neighbours: three strings are required",
            "tiles[6] 'Odd': rules[0].neighbours: row 3 holds 'x'; a neighbour is 'X', '-' or '?'",
            "tiles[7] 'Spriteless': rules[0].sprite: a string is required", "tiles[8] 'Flat': rules: not an array",
            "tiles[9]: is not an object"}));
    ASSERT_EQ(library.size(), 1u);
    EXPECT_EQ(dynamic_cast<const engine::Tile&>(*library.Find("Good")).sprite, "good");

    EXPECT_EQ(library.Load(Parse(R"({"tile": []})")), (std::vector<std::string>{"tiles: an array is required"}));
    EXPECT_EQ(library.Load(Parse(R"([])")), (std::vector<std::string>{"tiles: an array is required"}));
}

TEST(TileLibrary, ATileAddedInCodeKeepsItsNameToItself)
{
    // The harness must exist before the refused Add, since its log is where the message is looked
    // for.
    support::EngineHarness h;
    engine::TileLibrary library;
    EXPECT_TRUE(library.Add(std::make_shared<engine::Tile>("Floor", "a")));
    EXPECT_FALSE(library.Add(std::make_shared<engine::Tile>("Floor", "b")));
    EXPECT_FALSE(library.Add(nullptr));
    EXPECT_EQ(dynamic_cast<const engine::Tile&>(*library.Find("Floor")).sprite, "a");
    EXPECT_TRUE(h.log().Contains("Tile 'Floor' is already in the library"));
}

} // namespace
