// The cursor's camera (drag limits, selection closing, zoom, the menu lock) and the item window.

#include "engine/core/Template.h"
#include "game/base/MapItemPrefab.h"
#include "game/core/GeneralMethod.h"

#include "BaseFixture.h"
#include "FakeMapItem.h"

namespace {

using basetest::BaseGame;
using basetest::FakeMapItem;
using basetest::kRoom;
using basetest::kTop;

TEST(CursorCamera, NarrowScreensLoseTwoCellsOfTravelOnEachSide)
{
    // Both limits are inclusive: 2658 with 960 still counts as narrow, and one more in either
    // argument drops the subtraction from 6 to 4.
    EXPECT_EQ(MapCursor::XSubtractFor(2658, 960), 6.0f);
    EXPECT_EQ(MapCursor::XSubtractFor(2659, 960), 4.0f);
    EXPECT_EQ(MapCursor::XSubtractFor(2658, 961), 4.0f);
    // The land of 40 x 20 cells: xPoint 11, so x within 9 ± 5 (narrow) or 9 ± 7, y within -6 and 5.
    const engine::Vector2 org{9.0f, 5.0f};
    // The half-range is xPoint less the subtraction, 11 - 6 = 5, so x 100 is cut to 9 + 5 = 14 and
    // y to the starting height 5.
    EXPECT_EQ(MapCursor::ClampCamera({100.0f, 100.0f}, org, 11, 6.0f, 20), (engine::Vector2{14.0f, 5.0f}));
    EXPECT_EQ(MapCursor::ClampCamera({-100.0f, -100.0f}, org, 11, 6.0f, 20), (engine::Vector2{4.0f, -6.0f}));
    // The axes are limited separately: y 0 is inside its range and passes unchanged while x is cut
    // to 9 + (11 - 4) = 16.
    EXPECT_EQ(MapCursor::ClampCamera({100.0f, 0.0f}, org, 11, 4.0f, 20), (engine::Vector2{16.0f, 0.0f}));
    // A land too small for the limits leaves the camera where it started rather than inverting the range.
    EXPECT_EQ(MapCursor::ClampCamera({100.0f, -100.0f}, org, 2, 6.0f, 4), (engine::Vector2{9.0f, 5.0f}));
}

TEST(CursorCamera, ADragMovesAgainstThePointerUntilTheLimits)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    // The x limit of 14 expected below holds only for a subtraction of 6; with 4 the camera would
    // stop at 16.
    ASSERT_EQ(game.cursor().xSubtract, 6.0f) << "the headless screen is narrow";
    engine::Input& input = engine::Input::Current();
    const engine::Vector2 start = game.Screen(9.0f, 5.0f);
    input.InjectPress(start);
    game.h.Step();
    input.InjectMove({start.x - 300.0f, start.y - 200.0f}); // left and up: the camera goes right and down
    // The pointer stays held while this runs, long enough for the camera to come to rest at both
    // limits before the release.
    game.h.RunFor(3.0);
    input.InjectRelease({start.x - 300.0f, start.y - 200.0f});
    game.h.Step();
    const engine::Vector3 at = game.camera().transform().Position();
    EXPECT_FLOAT_EQ(at.x, 14.0f);
    EXPECT_FLOAT_EQ(at.y, -6.0f);
    EXPECT_EQ(at.z, -10.0f);
    EXPECT_FALSE(game.IsShown("spaceObj")) << "below y 0 the space backdrop hides";

    game.Click("UpButton");
    // The position is compared exactly afterwards, so the flight has to be over and to land on the
    // starting point, not just near it.
    game.h.RunFor(1.2);
    EXPECT_EQ(game.camera().transform().Position(), (engine::Vector3{9.0f, 5.0f, -10.0f}));
    EXPECT_TRUE(game.IsShown("spaceObj"));
}

TEST(CursorCamera, TheZoomWalksInAndOutInWholeSteps)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    MapCursor& cursor = game.cursor();
    const auto sprite
        = [](const std::string& name) { return engine::GameObject::Find(name)->GetComponent<engine::Image>()->sprite; };
    std::vector<float> sizes;
    // Six clicks of 0.4 take the size from 5.0 to 2.6; the seventh finds the end of the range and
    // must change nothing.
    for (int i = 0; i < 7; ++i) {
        game.Click("ZoomInButton");
        sizes.push_back(game.camera().orthographicSize);
    }
    // The vectors are compared with exact float equality, so rounding drift gathered over repeated
    // steps would fail here.
    EXPECT_EQ(sizes, (std::vector<float>{4.6f, 4.2f, 3.8f, 3.4f, 3.0f, 2.6f, 2.6f}));
    EXPECT_EQ(cursor.particleScale, 0.56f);
    EXPECT_EQ(engine::GameObject::Find("settingParticle")->transform().localScale.x, 0.56f);
    EXPECT_EQ(sprite("ZoomInButton"), "CamZoomInNone");
    // The same vector collects the way back; without the clear it would hold fourteen sizes.
    sizes.clear();
    for (int i = 0; i < 7; ++i) {
        game.Click("ZoomOutButton");
        sizes.push_back(game.camera().orthographicSize);
    }
    EXPECT_EQ(sizes, (std::vector<float>{3.0f, 3.4f, 3.8f, 4.2f, 4.6f, 5.0f, 5.0f}));
    EXPECT_EQ(cursor.particleScale, 1.0f);
    EXPECT_EQ(sprite("ZoomOutButton"), "CamZoomOutNone");
    // The zoom-in button had its "None" picture at 2.6 and must get the normal one back once there
    // is room to zoom in again.
    EXPECT_EQ(sprite("ZoomInButton"), "CamZoomIn");
}

// While the attention dialog holds the menu lock, the tool and view buttons refuse, and closing another window does
// not free the lock.
TEST(CursorCamera, TheMenuLockStopsTheButtonsAndOnlyItsOwnerFreesIt)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    // The flag has to start false, because a MoveToolButton click that gets through turns it true,
    // as the end of the test shows.
    ASSERT_FALSE(game.cursor().isScreenHandel);
    game.map().AttentionWindow(true);
    game.h.RunFor(0.6);
    ASSERT_TRUE(game.hub().isOpenMenu);
    game.Click("MoveToolButton");
    EXPECT_FALSE(game.cursor().isScreenHandel) << "the tool stays";
    game.Click("HomeButton");
    game.h.RunFor(0.3);
    EXPECT_FALSE(game.hub().isSceneChangeCheck) << "no scene change";
    // The camera is moved off its starting point first: at x 9 a refused flight and a finished one
    // would look the same.
    game.camera().transform().SetPosition({12.0f, 2.0f, -10.0f});
    game.Click("UpButton");
    game.h.RunFor(1.2);
    EXPECT_EQ(game.camera().transform().Position().x, 12.0f) << "no flight";

    // The item window closing (from its own button) leaves the dialog's lock.
    engine::RectTransform& itemView = *game.window().itemView;
    // The same call opens the view the first time and closes it the second, with 0.6 s for each;
    // the lock is read only after the closing.
    game.map().OpenWindowYscaleButton(itemView);
    game.h.RunFor(0.6);
    game.map().OpenWindowYscaleButton(itemView);
    game.h.RunFor(0.6);
    EXPECT_TRUE(game.hub().isOpenMenu);
    game.map().AttentionWindow(false);
    game.h.RunFor(0.7);
    EXPECT_FALSE(game.hub().isOpenMenu);
    // The click refused earlier now works, which shows that the lock stopped it and not a dead
    // button.
    game.Click("MoveToolButton");
    EXPECT_TRUE(game.cursor().isScreenHandel);
}

/// A game with a generator at (9, 4) and a smelter at (10, 4), each carrying a fake editor interface.
class SelectedItems : public ::testing::Test {
protected:
    SelectedItems()
        : game(Saved())
    {
    }
    // Swaps the real item components for fakes once the base has loaded, keeping the item objects
    // themselves.
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can index
        // itemList and use items without checking them again.
        ASSERT_TRUE(game.ready);
        ASSERT_EQ(game.map().itemList.size(), 2u);
        // The editor alone: the items' own component gives way to a fake that records what the editor calls.
        for (int i = 0; i < 2; ++i) {
            engine::Destroy(*game.map().itemList[static_cast<std::size_t>(i)]->GetComponent<MapItemPrefab>());
        }
        // A frame passes between the removal and the adding, so that the real component and the
        // fake do not both answer for the same item.
        game.h.Step();
        for (int i = 0; i < 2; ++i) {
            auto& fake = game.map().itemList[static_cast<std::size_t>(i)]->AddComponent<FakeMapItem>();
            // This relies on itemList, which follows the order of the save, and mapItemList both
            // having the generator first and the smelter second.
            fake.value = game.map().mapItemList[static_cast<std::size_t>(i == 0 ? 0 : 1)];
            // The icon kind decides which button the window offers: Create shows iconListItem[0],
            // Energy shows iconListItem[2].
            fake.icon = i == 0 ? Util::ItemIconSelect::Energy : Util::ItemIconSelect::Create;
            items[i] = &fake;
        }
        game.h.Step();
    }
    // Runs while the fixture's first member is still being constructed, so it is static and
    // touches no member.
    static std::map<std::string, std::string> Saved()
    {
        MapJsonData saved;
        // Each room is a pair of records, the roof at y 5 and the room itself at y 4; the items
        // stand in the y 4 cells.
        saved.tileBaseData = {{{9, 5, 0}, kTop}, {{9, 4, 0}, kRoom}, {{10, 5, 0}, kTop}, {{10, 4, 0}, kRoom}};
        saved.mpaItemData = {{{9, 4, 0}, "map_generator", "Generator", 0, "", false, true, -1},
            {{10, 4, 0}, "map_smelter", "Smelter", 600, "steel_plate", false, true, -1}};
        return basetest::SavedBase(saved);
    }
    // Takes world coordinates, not a cell: 10.5, 4.5 is the middle of cell (10, 4).
    void Select(float x, float y)
    {
        game.TapWorld(x, y);
        game.h.RunFor(1.1); // the camera's flight
    }

    BaseGame game;
    // Plain pointers to components owned by the item objects; they dangle once an item is deleted.
    FakeMapItem* items[2] = {nullptr, nullptr};
};

TEST_F(SelectedItems, ATapSelectsFillsTheWindowAndFliesTheCamera)
{
    Select(10.5f, 4.5f);
    ItemWindow& window = game.window();
    EXPECT_TRUE(game.cursor().isCreatePlane);
    EXPECT_TRUE(game.IsShown("Item Window"));
    EXPECT_EQ(game.camera().transform().Position(), (engine::Vector3{10.0f, 5.0f, -10.0f}));
    EXPECT_EQ(window.itemPos, (Cell{10, 4, 0}));
    EXPECT_EQ(window.timeText->text(), "00:10:00");
    EXPECT_TRUE(window.iconListItem[0]->activeSelf()) << "the crafting-panel button";
    EXPECT_FALSE(window.iconListItem[1]->activeSelf());
    EXPECT_FALSE(window.iconListItem[2]->activeSelf());
    EXPECT_EQ(window.powerIcon->sprite, "Power-Out");
    EXPECT_TRUE(window.powerIcon->enabled());

    game.Click("CreatePlaneButton");
    EXPECT_EQ(items[1]->calls.back(), "CreatePlaneAtive 10 4 with sound");

    Select(9.5f, 4.5f);
    // The call goes to the item being left, items[1], although the tap was on the other one.
    EXPECT_EQ(items[1]->calls.back(), "ItemChange") << "the machine's panel folds when the selection moves";
    EXPECT_TRUE(window.iconListItem[2]->activeSelf()) << "the range button of the power source";
    EXPECT_FALSE(window.iconListItem[0]->activeSelf());
    EXPECT_FALSE(window.powerIcon->enabled());
    EXPECT_EQ(window.timeText->text(), "");
    game.Click("RangItem");
    game.h.RunFor(0.6);
    EXPECT_TRUE(game.IsShown("RangePreview"));
    // The preview is centred on the item: cell (9, 4) plus half a cell each way gives 9.5, 4.5.
    EXPECT_EQ(window.rangePrefab->transform().localPosition, (engine::Vector3{9.5f, 4.5f, 0.0f}));
    game.Click("DeleteButtonPanel");
    game.h.RunFor(0.6);
    EXPECT_FALSE(window.deletePlane->gameObject().activeSelf()) << "no delete slide while the range shows";
}

TEST_F(SelectedItems, TwoShortDragsAwayFromTheItemCloseItsWindow)
{
    Select(10.5f, 4.5f);
    ASSERT_TRUE(game.IsShown("Item Window"));
    engine::Input& input = engine::Input::Current();
    const auto drag = [&](float seconds) {
        // The start is worked out anew for each drag, because the first drag moves the camera and
        // with it the screen position of (10, 5).
        const engine::Vector2 from = game.Screen(10.0f, 5.0f);
        input.InjectPress(from);
        game.h.Step();
        input.InjectMove({from.x - 150.0f, from.y});
        // The press and release steps take time too, so 0.02 s is taken off: a drag of 0.15 runs
        // 0.13 s here.
        game.h.RunFor(seconds - 0.02);
        input.InjectRelease({from.x - 150.0f, from.y});
        game.h.Step();
    };
    drag(0.15);
    EXPECT_TRUE(game.cursor().isCreatePlane) << "0.15 s is not enough";
    game.h.RunFor(0.2);
    EXPECT_TRUE(game.IsShown("Item Window"));
    // Neither drag is long enough alone, but together they make about 0.3 s; a count that
    // restarted with each press would leave the window open.
    drag(0.15);
    game.h.RunFor(0.5);
    EXPECT_FALSE(game.cursor().isCreatePlane) << "the count carried over from the first drag";
    EXPECT_FALSE(game.IsShown("Item Window"));
    EXPECT_EQ(items[1]->calls.back(), "CloseItemView");
}

// Deleting through the window removes the record and the object, costs nothing, keeps the room, and ends the
// selection; the item is found by its own cell even when the tap fell beside it.
TEST_F(SelectedItems, DeletionTakesTheItemsOwnRecordForNothing)
{
    const int64_t gold = game.hub().goldAmount;
    // A Ref turns false when its object is destroyed, so it can still be tested after the
    // deletion, unlike the plain pointer in items[1].
    engine::Ref<engine::GameObject> smelter = game.map().itemList[1];
    // The selection is put together by hand instead of by a tap, so that the cell handed to the
    // window can differ from the item's own cell.
    game.cursor().iMapData = items[1];
    game.window().itemView->gameObject().SetActive(true);
    game.window().itemView->transform().localScale = {1.0f, 1.0f, 1.0f};
    game.cursor().isCreatePlane = true;
    game.window().GetItemData(items[1], {11, 4, 0}, game.map().sound); // a tap that fell in the next cell
    EXPECT_EQ(game.window().itemPos, (Cell{10, 4, 0}));

    game.Click("DeleteButtonPanel");
    game.h.RunFor(0.6);
    EXPECT_TRUE(game.window().deletePlane->gameObject().activeSelf());
    game.Click("DeleteButton");
    game.window().DeleteButton(); // a second press while the deletion runs
    // The record goes at once, before the object does. Exactly one may go: a second deletion from
    // the repeated press would leave none, and the next line reads index 0.
    ASSERT_EQ(game.data().mapItemData.size(), 1u);
    EXPECT_EQ(game.data().mapItemData[0].itemId, "map_generator");
    // Read before the run below, which destroys the smelter and its fake with it.
    EXPECT_EQ(items[1]->calls.back(), "GetCollider2D");
    game.h.RunFor(0.8);
    EXPECT_FALSE(smelter);
    EXPECT_EQ(game.map().itemList.size(), 1u);
    EXPECT_FALSE(game.IsShown("Item Window"));
    EXPECT_FALSE(game.cursor().isCreatePlane) << "the deleted item is no longer selected";
    EXPECT_FALSE(game.cursor().iMapData);
    EXPECT_EQ(game.hub().goldAmount, gold);
    EXPECT_EQ(game.BuiltAt(10, 4), "Room Rule Tile");
    EXPECT_TRUE(game.data().isMapDirty);

    // A later drag does not reopen the window.
    engine::Input& input = engine::Input::Current();
    const engine::Vector2 from = game.Screen(10.0f, 5.0f);
    input.InjectPress(from);
    game.h.Step();
    input.InjectMove({from.x - 150.0f, from.y});
    // Held for 0.5 s, longer than the two short drags that close a window together, so the drag
    // has time to act on any selection left behind.
    game.h.RunFor(0.5);
    input.InjectRelease(from);
    game.h.RunFor(0.6);
    EXPECT_FALSE(game.IsShown("Item Window"));
}

TEST_F(SelectedItems, AnItemWithoutARecordCannotBeDeletedAndTheWindowStaysUsable)
{
    game.window().GetItemData(items[0], {9, 4, 0}, game.map().sound);
    // The generator was saved first, so begin() is its record; the object stays on the map without
    // one.
    game.data().mapItemData.erase(game.data().mapItemData.begin());
    game.window().DeleteButton();
    game.h.RunFor(0.3);
    EXPECT_FALSE(game.window().isButtonCheck);
    EXPECT_EQ(game.map().itemList.size(), 2u);
    // A deletion that goes through calls GetCollider2D on the item, so an empty log shows that
    // this one stopped before touching it.
    EXPECT_TRUE(items[0]->calls.empty());
}

TEST(ItemWindowText, ProductionTimeAndPrice)
{
    // 3725 s is 1 x 3600 + 2 x 60 + 5; 86399 below is the last second before a full day.
    EXPECT_EQ(ItemWindow::TimeText(3725), "01:02:05");
    EXPECT_EQ(ItemWindow::TimeText(0), "00:00:00");
    EXPECT_EQ(ItemWindow::TimeText(86399), "23:59:59");
    BaseGame game;
    ASSERT_TRUE(game.ready);
    game.map().TextInfomation("Smelter", 12345);
    EXPECT_EQ(game.map().itemPrice->text(), "12,345 Gold");
    game.map().TextInfomation("Eraser", 0);
    EXPECT_EQ(game.map().itemPrice->text(), "0 Gold");
}

// The frames of the list entries through picks A, T, A, B, U, U (items A and B, tiles T and U).
TEST(BuildLists, TheFramesFollowThePicksAcrossBothLists)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    // The colour of a picked frame, given with eight digits; org, the colour of an unpicked one,
    // has six, and ColorHEX is used with both forms.
    const engine::Color click = GeneralMethod::ColorHEX("FFFFFFFF");
    const engine::Color org = GeneralMethod::ColorHEX("E0C7C7");
    const auto frame
        = [](const std::string& name) { return engine::GameObject::Find(name)->GetComponent<engine::Image>()->color; };
    const std::string a = "MapItem-Generator";
    const std::string b = "MapItem-Smelter";
    const std::string t = "TileItem-Room";
    const std::string u = "TileItem-Eraser";
    int picks = 0;
    // The address of picks is also the key for the removal at the end. The handler holds a
    // reference to this local, so it must be removed before the test returns; no ASSERT follows
    // that could leave early.
    MapManager::MapModel.Add([&picks](MapItem*, TileItem*) { ++picks; }, &picks);

    game.Click(a);
    EXPECT_EQ(frame(a), click);
    EXPECT_FALSE(game.map().isTileMapCheck);
    game.Click(t);
    EXPECT_EQ(frame(a), org);
    EXPECT_EQ(frame(t), click);
    EXPECT_TRUE(game.map().isTileMapCheck);
    // A is still the stored item from the first pick, yet its frame has to light again because a
    // tile was picked in between.
    game.Click(a);
    EXPECT_EQ(frame(a), click);
    EXPECT_EQ(frame(t), org);
    game.Click(b);
    EXPECT_EQ(frame(a), org);
    EXPECT_EQ(frame(b), click);
    game.Click(u);
    EXPECT_EQ(frame(b), org);
    EXPECT_EQ(frame(u), click);
    EXPECT_EQ(frame(t), org);
    // Picking the same entry twice must not treat it as the previous pick and dim the frame that
    // was just lit.
    game.Click(u);
    EXPECT_EQ(frame(u), click);
    EXPECT_EQ(frame(b), org);
    EXPECT_EQ(picks, 6) << "every tap raises the pick, the repeated one too";
    EXPECT_EQ(game.map().mapTileValue->itemName, "Eraser");
    EXPECT_EQ(game.map().mapItemValue->itemName, "Smelter") << "the other list's pick stays stored";
    EXPECT_EQ(game.util().shownKey(), "Eraser");
    MapManager::MapModel.RemoveByKey(&picks);
}

} // namespace
