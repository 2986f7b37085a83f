// The map rebuilt from the records at every start of the base scene, and the scene around it.

#include "engine/physics/Physics2D.h"
#include "engine/tilemap/RuleTile.h"
#include "engine/ui/EventSystem.h"

#include "BaseFixture.h"

#include <set>

namespace {

using basetest::BaseGame;
using basetest::Built;
using basetest::kRoom;
using basetest::kTop;

TEST(Rebuild, TheLandCoversExactlyItsCellsWithLandTiles)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    MapManager& map = game.map();
    EXPECT_EQ(map.xPoint, 11);
    std::set<std::string> landNames;
    for (const auto& tile : map.tileBase) {
        landNames.insert(tile->name);
    }
    int cells = 0;
    std::set<std::string> drawn;
    // The bounds are checked for each visited cell and the cells are counted. x from -11 to 28
    // makes 40 columns and y from -14 to 5 makes 20 rows, so a count of 800 within these bounds
    // leaves no gap.
    map.landTileMap->ForEachCell([&](engine::Vector3Int cell, const engine::Tilemap::CellData&) {
        ++cells;
        EXPECT_TRUE(cell.x >= -11 && cell.x <= 28 && cell.y >= -14 && cell.y <= 5) << cell.x << ", " << cell.y;
        drawn.insert(std::string(map.landTileMap->GetTileName(cell)));
    });
    EXPECT_EQ(cells, 40 * 20);
    // std::includes needs both ranges sorted, which std::set guarantees. It holds when each drawn
    // name is also one of the land tiles' names.
    EXPECT_TRUE(std::includes(landNames.begin(), landNames.end(), drawn.begin(), drawn.end()));
    EXPECT_GT(drawn.size(), 1u) << "drawn at random";
    for (const engine::Vector3Int corner : {engine::Vector3Int{-11, 5}, {28, 5}, {-11, -14}, {28, -14}}) {
        EXPECT_TRUE(map.landTileMap->HasTile(corner)) << corner.x << ", " << corner.y;
    }
    // The core room is painted with the scene and has no records.
    EXPECT_EQ(game.BuiltAt(8, 4), "Room Rule Tile");
    EXPECT_EQ(game.BuiltAt(8, 5), "Building Top");
    EXPECT_TRUE(game.Records().empty());
    EXPECT_FALSE(game.hub().loadingImage->activeSelf()) << "the loading screen is lifted with no records too";
}

TEST(Rebuild, SavedCellsAndItemsComeBackAndBadOnesAreDroppedOrKept)
{
    MapJsonData saved;
    // The first four records are good; those after them each try one case. The good record for (9,
    // 4) comes before its duplicate, so the test also fixes that the first one wins.
    saved.tileBaseData = {{{9, 5, 0}, kTop}, {{9, 4, 0}, kRoom}, {{10, 5, 0}, kTop}, {{10, 4, 0}, kRoom},
        {{40, 0, 0}, "Floor Metal (Tile)"}, // outside the land
        {{9, 4, 0}, "Floor Metal (Tile)"}, // a second record for a built cell
        {{3, -2, 0}, "Lava (Tile)"}, // a tile this game does not know
        {{3, -3, 0}, "Floor Glass (Tile)"}};
    saved.mpaItemData = {{{9, 4, 0}, "map_generator", "Generator", 0, "", false, true, -1},
        {{10, 4, 0}, "map_teleporter", "Teleporter", 50, "iron", true, true, 1}, // not in the catalogue
        {{9, 4, 0}, "map_smelter", "Smelter", 600, "steel_plate", false, true, -1}, // shares a cell
        {{-30, 4, 0}, "map_smelter", "Smelter", 600, "steel_plate", false, true, -1}}; // outside the land
    BaseGame game(basetest::SavedBase(saved));
    ASSERT_TRUE(game.ready);

    // Of eight records five stay, in their old order. The one outside the land, the duplicate and
    // the unknown tile are gone from the list, not merely left undrawn.
    EXPECT_EQ(game.Records(),
        (std::vector<Built>{
            {9, 5, kTop}, {9, 4, kRoom}, {10, 5, kTop}, {10, 4, kRoom}, {3, -3, "Floor Glass (Tile)"}}));
    EXPECT_EQ(game.BuiltAt(9, 4), "Room Rule Tile");
    EXPECT_EQ(game.BuiltAt(10, 5), "Building Top");
    EXPECT_EQ(game.BuiltAt(3, -3), "Floor Glass");
    EXPECT_EQ(game.BuiltAt(3, -2), "") << "an unknown tile leaves its cell empty";
    // An unknown item is kept while an unknown tile is dropped. The smelters go because one shares
    // the generator's cell and the other lies outside the land.
    EXPECT_EQ(game.ItemIds(), (std::vector<std::string>{"map_generator", "map_teleporter"}));
    ASSERT_EQ(game.map().itemList.size(), 2u);
    ASSERT_TRUE(game.map().itemList[0]);
    EXPECT_EQ(game.map().itemList[0]->transform().Position(), (engine::Vector3{9.5f, 4.5f, -1.0f}));
    // The empty slot keeps itemList in step with the records, so index 1 means the teleporter in
    // both.
    EXPECT_FALSE(game.map().itemList[1]) << "the unknown item has no object but keeps its place";
    EXPECT_TRUE(game.data().isMapDirty);
    EXPECT_FALSE(game.hub().loadingImage->activeSelf());

    // Saved back: the unknown item as it was, the dropped cells gone.
    bool saveEnded = false;
    // The lambda captures nothing and takes what it needs as parameters, which a coroutine copies
    // into its own frame. The flag is passed by address, so it has to outlive the task; the wait
    // below sees to that.
    auto run = [](engine::Task<bool> save, bool* ended) -> engine::Task<void> {
        co_await std::move(save);
        *ended = true;
    };
    run(game.data().SaveData(), &saveEnded).Forget();
    ASSERT_TRUE(game.h.RunUntil([&] { return saveEnded; }));
    // Reads the file back from disk, so the checks cover what was written and not the lists still
    // in memory.
    std::ifstream in(game.h.dataDir().path() / "mpadata.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    MapJsonData written;
    RecordJson::Report report;
    ASSERT_TRUE(RecordJson::Read(text, written, report));
    ASSERT_EQ(written.mpaItemData.size(), 2u);
    EXPECT_EQ(written.mpaItemData[1].itemId, "map_teleporter");
    EXPECT_EQ(written.mpaItemData[1].itemCompleteId, "iron");
    EXPECT_EQ(written.mpaItemData[1].time, 50);
    EXPECT_EQ(written.tileBaseData.size(), 5u);
}

// A start in the base waits for the saves: the map is never built from the empty lists the load then fills.
TEST(Rebuild, WaitsForTheStartUpLoad)
{
    MapJsonData saved;
    saved.tileBaseData = {{{9, 5, 0}, kTop}, {{9, 4, 0}, kRoom}};
    support::GameHarness h("StarBase");
    // The stream is a temporary that closes at the end of the statement, so each save is complete
    // on disk before the first frame below can load it.
    for (const auto& [name, text] : basetest::SavedBase(saved)) {
        std::ofstream(h.dataDir().path() / name) << text;
    }
    bool isEarly = false;
    int loadedFrames = 0;
    // The condition doubles as a probe, run again and again until the map is built. isEarly stays
    // true once set, so a map that is ready before the load is caught even if the load ends a
    // moment later.
    ASSERT_TRUE(h.RunUntil([&] {
        auto* map = engine::FindObjectOfType<MapManager>();
        // HasInstance is asked first, as the manager may not exist yet in the first frames.
        const bool isLoaded = DataManager::HasInstance() && DataManager::Instance().isLoadFinished();
        loadedFrames += isLoaded ? 1 : 0;
        if (map != nullptr && map->isMapCreated() && !isLoaded) {
            isEarly = true;
        }
        return map != nullptr && map->isMapCreated();
    }));
    EXPECT_FALSE(isEarly);
    // Shows that the probe did see the load finished; the check on isEarly would mean little
    // without it.
    EXPECT_GT(loadedFrames, 0);
    auto* map = engine::FindObjectOfType<MapManager>();
    EXPECT_EQ(std::string(map->buildTileMap->GetTileName({9, 4, 0})), "Room Rule Tile");
    EXPECT_EQ(DataManager::Instance().tileBaseData.size(), 2u);
    // The loading screen may still be up when the map is ready, so it gets its own wait of at most
    // 3 s.
    ASSERT_TRUE(h.RunUntil([&] { return !h.Hub().loadingImage->activeSelf(); }, 3.0));
}

TEST(Rebuild, EnteringTheSceneAgainRebuildsFromTheRecords)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    game.PickTile("Room");
    game.TapWorld(9.5f, 4.5f);
    // One tap with the room tile leaves two records, the room at (9, 4) and the roof above it at
    // (9, 5).
    ASSERT_EQ(game.Records().size(), 2u);
    game.hub().SceneMove(Util::MoveScenes::MainScene);
    ASSERT_TRUE(game.h.RunUntil([&] { return game.h.scenes().GetActiveScene().name == "MainScene"; }));
    game.h.RunFor(1.5);
    game.hub().SceneMove(Util::MoveScenes::StarBase);
    // The map is looked up anew on each try, since leaving the scene took the old MapManager with
    // it. The scene's name alone is not enough: the cells are drawn only once isMapCreated is
    // true.
    ASSERT_TRUE(game.h.RunUntil([&] {
        auto* map = engine::FindObjectOfType<MapManager>();
        return game.h.scenes().GetActiveScene().name == "StarBase" && map != nullptr && map->isMapCreated();
    }));
    EXPECT_EQ(game.BuiltAt(9, 4), "Room Rule Tile");
    EXPECT_EQ(game.BuiltAt(9, 5), "Building Top");
    // Still two: the rebuild reads the records and must not add the cells it draws to them again,
    // which would give four.
    EXPECT_EQ(game.Records().size(), 2u);
    ASSERT_TRUE(game.h.RunUntil([&] { return !game.hub().loadingImage->activeSelf(); }, 3.0));
}

// The room's sprite follows its neighbours as rooms are built and erased, and so does the build layer's collider; a
// negative world point falls in the cell below and to the left.
TEST(BaseTileMaps, RuleSpritesAndTheColliderFollowEdits)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    engine::Tilemap& build = *game.map().buildTileMap;
    const auto sprite = [&](int x) { return std::string(build.GetSprite({x, 4, 0})); };
    EXPECT_EQ(sprite(8), "MapTile-A_35") << "the core room alone";
    game.CreateTool();
    game.PickTile("Room");
    game.TapWorld(9.5f, 4.5f);
    game.TapWorld(10.5f, 4.5f);
    // With rooms at 8, 9 and 10 the sprite depends on the neighbours: 32 for the left end, 33 for
    // the middle and 34 for the right end. Cell 8 changes from its lone sprite though it was never
    // tapped.
    EXPECT_EQ(sprite(8), "MapTile-A_32");
    EXPECT_EQ(sprite(9), "MapTile-A_33");
    EXPECT_EQ(sprite(10), "MapTile-A_34");
    const auto hit = [](float x, float y) {
        return static_cast<bool>(engine::Physics2D::Raycast({x, y}, {0.0f, 0.0f}, 10.0f).collider);
    };
    EXPECT_TRUE(hit(10.5f, 4.5f));
    EXPECT_TRUE(hit(10.5f, 5.5f)) << "the roof";
    game.PickTile("Eraser");
    game.TapWorld(10.5f, 4.5f);
    // Cell 9 is now the right end of a row of two, so it takes the sprite cell 10 had. The roof
    // goes with the room, which is why both probes below must miss.
    EXPECT_EQ(sprite(9), "MapTile-A_34");
    EXPECT_FALSE(hit(10.5f, 4.5f));
    EXPECT_FALSE(hit(10.5f, 5.5f));

    game.PickTile("FloorStone");
    // World points are rounded down, not towards zero: -3.5 falls in cell -4 and -6.5 in cell -7.
    // Cutting off the fraction would give -3 and -6, one cell too far right and up.
    game.TapWorld(-3.5f, -6.5f);
    EXPECT_EQ(game.Records().back(), (Built{-4, -7, "Floor Stone (Tile)"}));
    EXPECT_EQ(game.cursor().cellPosition, (engine::Vector3Int{-4, -7, 0}));
}

TEST(BaseScene, CameraButtonsAndAClearViewAtTheStart)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    EXPECT_EQ(game.camera().transform().Position(), (engine::Vector3{9.0f, 5.0f, -10.0f}));
    // The orthographic size is half the height of the view, so with the camera at y 5 the screen
    // shows y 0 to 10.
    EXPECT_EQ(game.camera().orthographicSize, 5.0f);
    for (const char* name : {"MoveToolButton", "CreateToolButton", "ZoomOutButton", "ZoomInButton", "UpButton",
             "HomeButton", "OpenListMenu", "ViewSizeControlButton", "TileItem-Room", "TileItem-Eraser",
             "MapItem-Generator", "MapItem-Smelter", "spaceObj", "settingParticle", "camCollider"}) {
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
    }
    EXPECT_EQ(engine::GameObject::Find("TileItem-BuildingTop"), nullptr) << "the roof comes with a room";
    EXPECT_EQ(engine::GameObject::Find("camCollider")->layer, engine::Physics2D::IgnoreRaycastLayer);
    EXPECT_EQ(game.cursor().moveIcon->sprite, "MoveAction") << "the Move tool is active";
    EXPECT_EQ(game.map().selectToolImage->sprite, "MoveIcon");
    // World x 6 to 13, y 3 to 6 lies under no panel.
    for (float x = 6.0f; x <= 13.0f; x += 0.5f) {
        // The other tests tap rooms and roofs in this area, for example (9.5, 4.5) and (10.5,
        // 5.5), so a panel reaching into it would come between the pointer and the map. Steps of
        // 0.5 are exact in a float, so both loops do reach their upper bounds: 15 by 7 points.
        for (float y = 3.0f; y <= 6.0f; y += 0.5f) {
            EXPECT_FALSE(game.hub().IsPointerOverUIObject(game.Screen(x, y))) << x << ", " << y;
        }
    }
}

} // namespace
