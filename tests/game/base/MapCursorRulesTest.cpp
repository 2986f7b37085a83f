// Where the Create tool may build, what it pays and records, and what the player is told otherwise.

#include "engine/tilemap/Tile.h"

#include "BaseFixture.h"

#include <functional>
#include <optional>

namespace {

using basetest::BaseGame;
using basetest::Built;
using basetest::kRoom;
using basetest::kTop;

// Cells of the new player's map: the core room stands at (8, 4) with its roof at (8, 5); the land's top row is y 5
// and its right edge x 28.
struct BuildCase {
    std::string name;
    /// Records in the save before the start.
    std::vector<TileBaseModel> saved;
    int64_t gold = 50000;
    /// "tile:<name>" or "item:<name>".
    std::string pick;
    int x = 0;
    int y = 0;
    /// Run after the pick, before the tap.
    std::function<void(BaseGame&)> prepare;
    std::vector<Built> records;
    int64_t paid = 0;
    /// The message line's key after the tap; empty when the tap leaves it at the pick's name.
    std::string message;
    /// An effect the tap plays, or none.
    std::string sound;
    bool isPopup = false;
    /// Items in the save before the start.
    std::vector<CreateItemModel> savedItems = {};
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class BuildRules : public ::testing::TestWithParam<BuildCase> { };

TEST_P(BuildRules, TheCellAndItsNeighboursDecide)
{
    const BuildCase& c = GetParam();
    MapJsonData saved;
    saved.tileBaseData = c.saved;
    saved.mpaItemData = c.savedItems;
    BaseGame game(basetest::SavedBase(saved, c.gold));
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    const std::string kind = c.pick.substr(0, c.pick.find(':'));
    const std::string name = c.pick.substr(c.pick.find(':') + 1);
    if (kind == "tile") {
        game.PickTile(name);
    } else {
        game.PickItem(name);
    }
    if (c.prepare) {
        c.prepare(game);
    }
    const std::string pickMessage = game.util().shownKey();
    const std::vector<Built> before = game.Records();
    const int64_t gold = game.hub().goldAmount;
    game.recorder->ClearEvents();

    game.TapWorld(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f);
    game.h.RunFor(0.6);

    std::vector<Built> expected = before;
    expected.insert(expected.end(), c.records.begin(), c.records.end());
    EXPECT_EQ(game.Records(), expected);
    for (const auto& [x, y, id] : c.records) {
        EXPECT_NE(game.BuiltAt(x, y), "") << "(" << x << ", " << y << ") is painted as recorded";
    }
    EXPECT_EQ(gold - game.hub().goldAmount, c.paid);
    EXPECT_EQ(game.util().shownKey(), c.message.empty() ? pickMessage : c.message);
    for (const std::string effect : {"Notification", "Attention"}) {
        EXPECT_EQ(game.recorder->Played(effect), c.sound == effect) << effect;
    }
    EXPECT_EQ(game.IsShown("ItemMenu"), c.isPopup);
    EXPECT_TRUE(game.data().isMapDirty || c.records.empty());
}

const std::vector<TileBaseModel> kRoomAt9{{{9, 5, 0}, kTop}, {{9, 4, 0}, kRoom}};
const std::vector<TileBaseModel> kRoomsAt9And10{
    {{9, 5, 0}, kTop}, {{9, 4, 0}, kRoom}, {{10, 5, 0}, kTop}, {{10, 4, 0}, kRoom}};
const std::vector<CreateItemModel> kGeneratorAt9{{{9, 4, 0}, "map_generator", "Generator", 0, "", false, true, -1}};

INSTANTIATE_TEST_SUITE_P(Table, BuildRules,
    ::testing::Values(
        // Rooms: land at the cell and above, nothing built there, a room (or its middle sprite) beside it.
        BuildCase{"RoomBesideTheCoreRoomGetsItsRoofFirst", {}, 50000, "tile:Room", 9, 4, {},
            {{9, 5, kTop}, {9, 4, kRoom}}, 1500},
        BuildCase{"RoomWithABuiltRoomOnItsLeft", kRoomAt9, 50000, "tile:Room", 10, 4, {},
            {{10, 5, kTop}, {10, 4, kRoom}}, 1500},
        BuildCase{
            "RoomWithTheCoreRoomOnItsRight", {}, 50000, "tile:Room", 7, 4, {}, {{7, 5, kTop}, {7, 4, kRoom}}, 1500},
        BuildCase{
            "RoomWithNoRoomBeside", {}, 50000, "tile:Room", 12, 4, {}, {}, 0, "ItemLocationCheck", "Notification"},
        BuildCase{"RoomBesideAFloorOnly", {{{12, 2, 0}, "Floor Metal (Tile)"}}, 50000, "tile:Room", 13, 2, {}, {}, 0,
            "ItemLocationCheck", "Notification"},
        BuildCase{"RoomBesideACellDrawnAsARoomsMiddle", {}, 50000, "tile:Room", 13, 2,
            [](BaseGame& g) {
                g.map().buildTileMap->SetTile({12, 2, 0}, std::make_shared<engine::Tile>("Strut", "MapTile-A_33"));
            },
            {{13, 3, kTop}, {13, 2, kRoom}}, 1500},
        BuildCase{"RoomInTheTopRowHasNoLandAbove", {}, 50000, "tile:Room", 9, 5, {}, {}, 0},
        BuildCase{"RoomUnderABuiltCellIsIgnored", kRoomAt9, 50000, "tile:Room", 9, 3, {}, {}, 0},
        BuildCase{"RoomOnABuiltCell", {}, 50000, "tile:Room", 7, 3,
            [](BaseGame& g) {
                g.map().buildTileMap->SetTile({7, 3, 0}, std::make_shared<engine::Tile>("Strut", "MapTile-A_33"));
            },
            {}, 0, "ItemLocationCheck", "Notification"},
        BuildCase{"RoomWithoutTheGold", {}, 1000, "tile:Room", 9, 4, {}, {}, 0, "gold_lack", "Attention"},
        BuildCase{"RoomOutsideTheLand", {}, 50000, "tile:Room", 29, 4, {}, {}, 0},
        // Floors: any free land cell.
        BuildCase{"FloorOnFreeLand", {}, 50000, "tile:FloorMetal", 3, -6, {}, {{3, -6, "Floor Metal (Tile)"}}, 200},
        BuildCase{
            "FloorOnTheCoreRoom", {}, 50000, "tile:FloorMetal", 8, 4, {}, {}, 0, "ItemLocationCheck", "Notification"},
        BuildCase{"FloorBelowTheLand", {}, 50000, "tile:FloorMetal", 3, -15, {}, {}, 0},
        BuildCase{"FloorWithoutTheGold", {}, 150, "tile:FloorMetal", 3, -6, {}, {}, 0, "gold_lack", "Attention"},
        // Items: a room cell without an item opens the popup; anything else is refused.
        BuildCase{"ItemOnARoom", kRoomAt9, 50000, "item:Smelter", 9, 4, {}, {}, 0, {}, {}, true},
        // The generator's range does not stand in the way of a tap: the room beside it takes an item, its own
        // cell is refused as taken, and a floor can be built inside the range.
        BuildCase{"ItemOnARoomInsideTheGeneratorsRange", kRoomsAt9And10, 50000, "item:Smelter", 10, 4, {}, {}, 0, {},
            {}, true, kGeneratorAt9},
        BuildCase{"ItemOnTheGeneratorsCell", kRoomsAt9And10, 50000, "item:Smelter", 9, 4, {}, {}, 0, "ItemCheck", {},
            false, kGeneratorAt9},
        BuildCase{"FloorInsideTheGeneratorsRange", kRoomsAt9And10, 50000, "tile:FloorMetal", 10, 2, {},
            {{10, 2, "Floor Metal (Tile)"}}, 200, {}, {}, false, kGeneratorAt9},
        BuildCase{"ItemOnTheCoreRoom", {}, 50000, "item:Generator", 8, 4, {}, {}, 0, {}, {}, true},
        BuildCase{"ItemOnARoof", kRoomAt9, 50000, "item:Smelter", 9, 5, {}, {}, 0, "ItemLocationCheck", "Notification"},
        BuildCase{"ItemOnAFloor", {{{12, 2, 0}, "Floor Metal (Tile)"}}, 50000, "item:Smelter", 12, 2, {}, {}, 0,
            "ItemLocationCheck", "Notification"},
        BuildCase{"ItemOnBareLand", {}, 50000, "item:Smelter", 12, 2, {}, {}, 0, "ItemLocationCheck", "Notification"}),
    [](const ::testing::TestParamInfo<BuildCase>& param) { return param.param.name; });

// The eraser refuses the core room, does nothing on bare land, and erases a room with its roof.
TEST(EraserRules, ProtectedCellsBareLandAndARoomWithItsRoof)
{
    MapJsonData saved;
    saved.tileBaseData = kRoomAt9;
    saved.tileBaseData.push_back({{3, -6, 0}, "Floor Metal (Tile)"});
    BaseGame game(basetest::SavedBase(saved));
    ASSERT_TRUE(game.ready);
    ASSERT_EQ(game.BuiltAt(9, 4), "Room Rule Tile");
    ASSERT_EQ(game.BuiltAt(3, -6), "Floor Metal");
    game.CreateTool();
    game.PickTile("Eraser");
    const int64_t gold = game.hub().goldAmount;
    game.recorder->ClearEvents();

    for (const auto& [x, y] : {std::pair{8, 4}, std::pair{8, 5}}) {
        game.TapWorld(x + 0.5f, y + 0.5f);
        EXPECT_EQ(game.util().shownKey(), "NotEraser");
        EXPECT_EQ(game.BuiltAt(x, y) != "", true) << "the core room stays";
    }
    EXPECT_FALSE(game.recorder->Played("Notification")) << "the refusal is silent";

    game.TapWorld(12.5f, 0.5f);
    EXPECT_EQ(game.hub().goldAmount, gold) << "nothing built there, nothing paid";

    game.TapWorld(9.5f, 5.5f); // through the roof
    game.h.RunFor(0.6);
    EXPECT_EQ(game.BuiltAt(9, 4), "");
    EXPECT_EQ(game.BuiltAt(9, 5), "");
    game.TapWorld(3.5f, -5.5f);
    game.h.RunFor(0.6);
    EXPECT_EQ(game.Records(), std::vector<Built>{});
    EXPECT_EQ(gold - game.hub().goldAmount, 200) << "two erases at the eraser's price";
}

TEST(EraserRules, TheEraserIsRefusedWithoutItsPriceBeforeAnyDialog)
{
    MapJsonData saved;
    saved.tileBaseData = kRoomAt9;
    saved.mpaItemData = {{{9, 4, 0}, "map_smelter", "Smelter", 600, "steel_plate", false, true, -1}};
    BaseGame game(basetest::SavedBase(saved, 50));
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    game.PickTile("Eraser");
    game.TapWorld(9.5f, 4.5f);
    game.h.RunFor(0.6);
    EXPECT_EQ(game.util().shownKey(), "gold_lack");
    EXPECT_FALSE(game.IsShown("AttentionWindowPanel"));
    EXPECT_FALSE(game.hub().isOpenMenu);
    EXPECT_EQ(game.Records(), (std::vector<Built>{{9, 5, kTop}, {9, 4, kRoom}}));
}

// A press over the interface never reaches the map, whatever lies under it.
TEST(PressesOverTheInterface, NeverReachTheMap)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    game.PickTile("FloorMetal");
    const int64_t gold = game.hub().goldAmount;
    // The tool buttons sit over the land's lower rows, where a floor could be built.
    engine::GameObject* tools = engine::GameObject::Find("ZoomInButton");
    ASSERT_NE(tools, nullptr);
    const engine::UiRect box = tools->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 centre{box.x + box.width / 2.0f, box.y + box.height / 2.0f};
    const engine::Vector3 world = game.camera().ScreenToWorldPoint({centre.x, centre.y, 0.0f});
    ASSERT_NE(game.map().landTileMap->GetTile(game.map().landTileMap->WorldToCell(world)), nullptr)
        << "land lies under the button";
    engine::Input::Current().InjectPress(centre);
    game.h.Step();
    engine::Input::Current().InjectRelease(centre);
    game.h.Step();
    EXPECT_EQ(game.hub().goldAmount, gold);
    EXPECT_EQ(game.Records(), std::vector<Built>{}) << "a floor would have been built on that land";
    EXPECT_EQ(game.util().shownKey(), "FloorMetal");
    EXPECT_LT(game.camera().orthographicSize, 5.0f) << "the press went to the button";
}

// A frame in which the cursor's camera is gone (the scene is being left) does nothing rather than fault.
TEST(CursorFrames, AFrameWithoutTheCameraIsSkipped)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    game.PickTile("FloorMetal");
    const engine::Vector2 at = game.Screen(3.5f, -0.5f);
    engine::Destroy(game.camera().gameObject());
    game.h.Step();
    ASSERT_FALSE(game.cursor().mainCamera);
    game.h.log().Clear();
    engine::Input::Current().InjectPress(at);
    game.h.Step();
    engine::Input::Current().InjectRelease(at);
    game.h.Step();
    EXPECT_EQ(game.h.log().Count("Fault"), 0);
    EXPECT_TRUE(game.Records().empty());
}

} // namespace
