// Placing items through the popup, and erasing rooms that hold one through the attention dialog.

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include "BaseFixture.h"

namespace {

using basetest::BaseGame;
using basetest::Built;
using basetest::kRoom;
using basetest::kTop;

// Two free rooms in a row to the right of the core room at x 8, each at y 4 with its roof at y 5.
// It returns a fresh value, so a test can add items to its own copy.
MapJsonData RoomsAt9And10()
{
    MapJsonData saved;
    saved.tileBaseData = {{{9, 5, 0}, kTop}, {{9, 4, 0}, kRoom}, {{10, 5, 0}, kTop}, {{10, 4, 0}, kRoom}};
    return saved;
}

// Gives null both for an index past the end and for a slot whose reference is empty, so a caller
// checks the pointer once.
engine::GameObject* ItemAt(MapManager& map, int index)
{
    return index < static_cast<int>(map.itemList.size()) ? map.itemList[static_cast<std::size_t>(index)].Get()
                                                         : nullptr;
}

TEST(Placement, TheGeneratorAndAMachineArePaidRecordedAndStandInTheirCells)
{
    BaseGame game(basetest::SavedBase(RoomsAt9And10()));
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    const int64_t gold = game.hub().goldAmount;

    game.PickItem("Generator");
    game.TapWorld(9.5f, 4.5f);
    ASSERT_TRUE(game.IsShown("ItemMenu"));
    game.Click("ItemMenuOkButton");
    game.h.RunFor(0.5);
    EXPECT_FALSE(game.IsShown("ItemMenu"));
    game.PickItem("Smelter");
    game.TapWorld(10.5f, 4.5f);
    game.Click("ItemMenuOkButton");
    game.Click("ItemMenuOkButton"); // a second press while the popup folds places nothing more
    game.h.RunFor(0.5);

    // One payment for each item: 3000 for the generator and 2000 for the smelter. Had the second
    // press been paid too, the difference would be 7000.
    EXPECT_EQ(gold - game.hub().goldAmount, 3000 + 2000);
    ASSERT_EQ(game.data().mapItemData.size(), 2u);
    const CreateItemModel& generator = game.data().mapItemData[0];
    EXPECT_EQ(generator.pos, (Cell{9, 4, 0}));
    EXPECT_EQ(generator.itemId, "map_generator");
    EXPECT_EQ(generator.itemName, "Generator");
    EXPECT_EQ(generator.itemCompleteId, "");
    EXPECT_EQ(generator.time, 0);
    // The record is written as powered from the moment of placing, without a range having to reach
    // the generator first.
    EXPECT_TRUE(generator.isPowerChcek);
    EXPECT_FALSE(generator.isCreateCheck);
    EXPECT_EQ(generator.itemIndex, -1);
    const CreateItemModel& smelter = game.data().mapItemData[1];
    EXPECT_EQ(smelter.pos, (Cell{10, 4, 0}));
    EXPECT_EQ(smelter.itemCompleteId, "steel_plate");
    EXPECT_EQ(smelter.time, 600);
    EXPECT_TRUE(game.data().isMapDirty);

    ASSERT_EQ(game.map().itemList.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* item = ItemAt(game.map(), i);
        ASSERT_NE(item, nullptr);
        // Item i stands in the middle of cell 9 + i: index 0 at x 9.5 and index 1 at x 10.5. This
        // also shows that itemList keeps the order of the records.
        EXPECT_EQ(item->transform().Position(), (engine::Vector3{9.5f + static_cast<float>(i), 4.5f, -1.0f}));
        EXPECT_EQ(item->tag, "item");
        EXPECT_EQ(item->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Object")
            << "drawn above the build layer";
        auto* box = item->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger) << "a solid box";
        // The box is smaller than a cell, so neighbours do not touch: the generator spans x 9.1 to
        // 9.9 and the smelter 10.1 to 10.9. A solid box of full width would meet the next one at
        // the shared edge.
        EXPECT_EQ(box->size(), (engine::Vector2{0.8f, 0.8f}));
        EXPECT_TRUE(item->GetComponent<engine::Rigidbody2D>()->isKinematic());
    }

    // The generator's range lies on the Ignore Raycast layer: a tap probe meets the item or the cell beneath it.
    engine::Transform* range = ItemAt(game.map(), 0)->transform().Find("range");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->gameObject().tag, "range");
    EXPECT_EQ(range->gameObject().layer, engine::Physics2D::IgnoreRaycastLayer);
    EXPECT_TRUE(range->gameObject().GetComponent<engine::BoxCollider2D>()->isTrigger);
    EXPECT_EQ(range->gameObject().GetComponent<engine::BoxCollider2D>()->size(), (engine::Vector2{5.0f, 5.0f}));
    // A direction of zero length turns the ray into a probe of a single point, which is how a tap
    // is tested. The name is returned as a string so that a miss can be compared in the same way.
    const auto hitAt = [](float x, float y) {
        const engine::Collider2D* hit = engine::Physics2D::Raycast({x, y}, {0.0f, 0.0f}, 10.0f).collider.Get();
        return hit != nullptr ? hit->gameObject().name : std::string("(none)");
    };
    EXPECT_EQ(hitAt(10.5f, 4.5f), ItemAt(game.map(), 1)->name);
    EXPECT_EQ(hitAt(8.5f, 4.5f), "BuildTileMap") << "the core room, inside the range";
    EXPECT_EQ(hitAt(10.5f, 2.5f), "(none)") << "bare land inside the range";
}

TEST(Placement, WithoutTheGoldThePopupStaysAndNothingIsPlaced)
{
    // The gold lies between the two prices: 2500 would buy the smelter at 2000 but not the
    // generator at 3000.
    BaseGame game(basetest::SavedBase(RoomsAt9And10(), 2500));
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    game.PickItem("Generator");
    game.TapWorld(9.5f, 4.5f);
    game.Click("ItemMenuOkButton");
    // A fold is over within 0.5 s in the other tests, so a popup still shown after 0.6 s has
    // stayed open and is not halfway through closing.
    game.h.RunFor(0.6);
    EXPECT_TRUE(game.IsShown("ItemMenu"));
    EXPECT_EQ(game.util().shownKey(), "gold_lack");
    EXPECT_EQ(game.hub().goldAmount, 2500);
    EXPECT_TRUE(game.data().mapItemData.empty());
    EXPECT_TRUE(game.map().itemList.empty());
    game.Click("ItemMenuCancelButton");
    game.h.RunFor(0.5);
    EXPECT_FALSE(game.IsShown("ItemMenu"));
    EXPECT_EQ(game.map().itemMenu->anchoredPosition, (engine::Vector2{0.0f, 1000.0f})) << "parked when hidden";
}

TEST(Placement, ThePopupOpensOnTheSideAwayFromTheLeftEdge)
{
    BaseGame game;
    ASSERT_TRUE(game.ready);
    MapManager& map = game.map();
    map.CreateItemMenu({9.0f, 4.0f, 0.0f}, {420.0f, 300.0f, 0.0f});
    game.h.Step();
    EXPECT_NEAR(map.itemMenu->transform().Position().x, 11.5f, 1e-4f);
    EXPECT_NEAR(map.itemMenu->transform().Position().y, 4.7f, 1e-4f);
    // One unit more in the second argument's x changes the side. At 420 the popup stands at 9.0 +
    // 2.5 = 11.5, right of the cell; at 421 it stands at 9.0 - 1.5 = 7.5, left of it. The height
    // is 4.0 + 0.7 = 4.7 in both cases.
    map.CreateItemMenu({9.0f, 4.0f, 0.0f}, {421.0f, 300.0f, 0.0f});
    game.h.Step();
    EXPECT_NEAR(map.itemMenu->transform().Position().x, 7.5f, 1e-4f);
    EXPECT_NEAR(map.itemMenu->transform().Position().y, 4.7f, 1e-4f);
}

// A confirm after the pending cell stopped being a free room, or after the pick changed, places nothing.
TEST(Placement, AConfirmAfterTheRoomWentOrThePickChangedPlacesNothing)
{
    BaseGame game(basetest::SavedBase(RoomsAt9And10()));
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    const int64_t gold = game.hub().goldAmount;

    game.PickItem("Smelter");
    game.TapWorld(10.5f, 4.5f);
    ASSERT_TRUE(game.IsShown("ItemMenu"));
    game.PickTile("Eraser");
    game.h.RunFor(0.5);
    EXPECT_FALSE(game.IsShown("ItemMenu")) << "a new pick folds the popup";
    // Called directly because the popup, once folded, offers no button to press. The handler
    // itself has to notice that the pick is no longer the smelter.
    game.map().ItemMenuOption(true);
    EXPECT_TRUE(game.data().mapItemData.empty());

    game.PickItem("Smelter");
    game.TapWorld(10.5f, 4.5f);
    ASSERT_TRUE(game.IsShown("ItemMenu"));
    // The room goes while the popup is up (the eraser, used from code as a tap would).
    game.map().MapTileDelete({10, 4, 0}, true, true, 100);
    game.h.RunFor(0.5);
    EXPECT_FALSE(game.IsShown("ItemMenu")) << "an erase folds the popup";
    // The pick is still the smelter this time, but its cell lost the room, so the confirm must
    // look at the map again and not rely on the check made when the popup opened.
    game.map().ItemMenuOption(true);
    game.h.RunFor(0.5);
    EXPECT_TRUE(game.data().mapItemData.empty());
    EXPECT_TRUE(game.map().itemList.empty());
    EXPECT_EQ(gold - game.hub().goldAmount, 100) << "only the erase was paid";
}

// The erase of a room holding an item asks first; the confirm acts once, erases both cells, their records, the item's
// record and object, and costs 500 whatever the eraser's price.
struct EraseCase {
    std::string name;
    std::string item; // "Generator" or "Smelter"
    // Chooses the tapped cell: the roof at (10, 5) when true, the room at (10, 4) when false. Both
    // must lead to the same dialog and the same result.
    bool isThroughRoof = false;
    // The rows use 100 and 800, one below and one above the fixed 500, so neither a minimum nor a
    // maximum of the two prices would pass.
    int eraserGold = 100;
};
// googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// EraseCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }

class EraseWithItem : public ::testing::TestWithParam<EraseCase> { };

TEST_P(EraseWithItem, AsksThenTakesTheRoomTheRoofAndTheItemFor500)
{
    const EraseCase& c = GetParam();
    MapJsonData saved = RoomsAt9And10();
    const bool isGenerator = c.item == "Generator";
    saved.mpaItemData = {{{10, 4, 0}, isGenerator ? "map_generator" : "map_smelter", c.item, isGenerator ? 0 : 600,
        isGenerator ? "" : "steel_plate", false, true, -1}};
    BaseGame game(basetest::SavedBase(saved));
    ASSERT_TRUE(game.ready);
    // The map holds its tile values as const, so the cast is needed to set this case's price in
    // place. It happens before the eraser is picked. The check on tileId keeps the loop from
    // pricing some other tile should the order of the table change.
    for (MapTileValue* eraser : {const_cast<MapTileValue*>(game.map().tileValues[0])}) {
        ASSERT_NE(eraser->tileId.find("Eraser"), std::string::npos);
        eraser->gold = c.eraserGold;
    }
    // The reference turns false once the object is destroyed, so it can be tested at the end
    // without touching a dead object. A missing item makes at() throw instead of reading past the
    // end.
    engine::Ref<engine::GameObject> object = game.map().itemList.at(0);
    ASSERT_TRUE(object);
    game.CreateTool();
    game.PickTile("Eraser");
    const int64_t gold = game.hub().goldAmount;

    const float tapY = c.isThroughRoof ? 5.5f : 4.5f;
    game.TapWorld(10.5f, tapY);
    game.h.RunFor(0.6);
    EXPECT_TRUE(game.IsShown("AttentionWindowPanel"));
    EXPECT_TRUE(game.IsShown("AttentionCover"));
    EXPECT_TRUE(game.hub().isOpenMenu);
    EXPECT_EQ(game.hub().goldAmount, gold) << "nothing is paid before the confirm";

    // Cancel: nothing erased, the lock released.
    game.Click("AttentionWindow");
    game.h.RunFor(0.7);
    EXPECT_FALSE(game.IsShown("AttentionWindowPanel"));
    EXPECT_FALSE(game.hub().isOpenMenu);
    EXPECT_EQ(game.Records().size(), 4u);
    game.map().DeleteItemAttention();
    EXPECT_EQ(game.data().mapItemData.size(), 1u) << "a closed dialog's confirm does nothing";

    // The same tap must open the dialog again, which shows that the cancel left the room, the item
    // and the tool as they were.
    game.TapWorld(10.5f, tapY);
    game.h.RunFor(0.6);
    game.Click("DeleteItemAttention");
    game.map().DeleteItemAttention(); // a double confirm acts once
    // Checked before any frame runs: the records and the list change inside the call, while the
    // object and the cells are only checked after the wait.
    EXPECT_TRUE(game.data().mapItemData.empty()) << "the record leaves at once";
    EXPECT_TRUE(game.map().itemList.empty());
    game.h.RunFor(0.7);
    EXPECT_FALSE(object) << "the object is destroyed";
    EXPECT_EQ(game.Records(), (std::vector<Built>{{9, 5, kTop}, {9, 4, kRoom}}));
    EXPECT_EQ(game.BuiltAt(10, 4), "");
    EXPECT_EQ(game.BuiltAt(10, 5), "");
    // Adding the eraser's price would give 600 or 1300, and paying for both confirms would give
    // 1000.
    EXPECT_EQ(gold - game.hub().goldAmount, 500);
    EXPECT_FALSE(game.IsShown("AttentionWindowPanel"));
    EXPECT_FALSE(game.hub().isOpenMenu);
}

INSTANTIATE_TEST_SUITE_P(Table, EraseWithItem,
    ::testing::Values(EraseCase{"MachineThroughItsRoom", "Smelter", false, 100},
        EraseCase{"MachineThroughItsRoofWithAnEraserDearerThan500", "Smelter", true, 800},
        EraseCase{"GeneratorThroughItsRoom", "Generator", false, 100}),
    [](const ::testing::TestParamInfo<EraseCase>& param) { return param.param.name; });

// Another item deleted while the dialog is up moves the records; the confirm still takes the right one.
TEST(EraseWithItemDecisions, TheRecordIsFoundByItsCellWhenTheDeletionRuns)
{
    MapJsonData saved = RoomsAt9And10();
    // The order matters: the generator takes index 0 and the smelter index 1, so removing the
    // generator later moves the smelter's record.
    saved.mpaItemData = {{{9, 4, 0}, "map_generator", "Generator", 0, "", false, true, -1},
        {{10, 4, 0}, "map_smelter", "Smelter", 600, "steel_plate", false, true, -1}};
    BaseGame game(basetest::SavedBase(saved));
    ASSERT_TRUE(game.ready);
    engine::Ref<engine::GameObject> generator = game.map().itemList.at(0);
    game.CreateTool();
    game.PickTile("Eraser");
    game.TapWorld(10.5f, 4.5f);
    game.h.RunFor(0.6);
    // The dialog has noted index 1 for the smelter. After the removal below the smelter sits at 0,
    // and using the noted index would reach past the end of both lists.
    ASSERT_EQ(game.map().itemIndex, 1);
    // The generator's record goes first (as the item window would delete it).
    game.data().mapItemData.erase(game.data().mapItemData.begin());
    // The object is destroyed while its slot still refers to it, and the slot goes afterwards.
    // Records and itemList match by index, so both lose the same entry.
    engine::Destroy(*game.map().itemList[0]);
    game.map().itemList.erase(game.map().itemList.begin());
    game.Click("DeleteItemAttention");
    game.h.RunFor(0.7);
    EXPECT_TRUE(game.data().mapItemData.empty());
    EXPECT_TRUE(game.map().itemList.empty());
    EXPECT_EQ(game.Records(), (std::vector<Built>{{9, 5, kTop}, {9, 4, kRoom}}));
}

} // namespace
