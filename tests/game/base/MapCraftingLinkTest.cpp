// The editor with the real placed-item component: crafting panels made, linked, opened and removed with their items.

#include "game/base/ItemCreateTime.h"
#include "game/base/MapItemPrefab.h"

#include "BaseFixture.h"

namespace {

using basetest::BaseGame;
using basetest::kRoom;
using basetest::kTop;

// The order of the items matters: the tests reach the generator as index 0 and the smelter as
// index 1. Their rooms are neighbours, which puts the smelter inside the generator's range.
MapJsonData GeneratorAndSmelter()
{
    MapJsonData saved;
    saved.tileBaseData = {{{9, 5, 0}, kTop}, {{9, 4, 0}, kRoom}, {{10, 5, 0}, kTop}, {{10, 4, 0}, kRoom}};
    saved.mpaItemData = {{{9, 4, 0}, "map_generator", "Generator", 0, "", false, true, -1},
        {{10, 4, 0}, "map_smelter", "Smelter", 600, "steel_plate", false, true, -1}};
    return saved;
}

// The index is that of itemList and shifts when an earlier item is removed. A missing index throws
// from at(), while the component itself is expected to be there.
MapItemPrefab& Prefab(BaseGame& game, int index)
{
    return *game.map().itemList.at(static_cast<std::size_t>(index))->GetComponent<MapItemPrefab>();
}

TEST(CraftingLink, PlacingAMachineMakesOneFoldedPanelAtItsCellAndTheGeneratorNone)
{
    MapJsonData saved = GeneratorAndSmelter();
    // The rooms stay and only the items go, so that both machines are placed through the Create
    // tool.
    saved.mpaItemData.clear();
    BaseGame game(basetest::SavedBase(saved));
    ASSERT_TRUE(game.ready);
    game.CreateTool();
    game.PickItem("Generator");
    game.TapWorld(9.5f, 4.5f);
    game.Click("ItemMenuOkButton");
    game.h.RunFor(0.5);
    // Checked before the smelter is placed, so the single panel found later can only have come
    // with the smelter.
    EXPECT_TRUE(game.hub().itemPlaneList.empty());
    game.PickItem("Smelter");
    game.TapWorld(10.5f, 4.5f);
    game.Click("ItemMenuOkButton");
    game.h.RunFor(0.5);

    ASSERT_EQ(game.hub().itemPlaneList.size(), 1u);
    const ItemPlaneModel& plane = game.hub().itemPlaneList[0];
    EXPECT_EQ(plane.pos, (Cell{10, 4, 0}));
    ASSERT_TRUE(plane.item);
    EXPECT_EQ(plane.item->transform().parent(), game.hub().itemPlanePos);
    EXPECT_EQ(plane.item->timePlaneMain->transform().localScale.y, 0.0f) << "made folded";
    // The panel is reachable from the hub's list and from the item; both must lead to the same
    // object, or one side would work on a stray panel.
    EXPECT_EQ(Prefab(game, 1).timePlane.Get(), plane.item.Get());
    EXPECT_FALSE(Prefab(game, 0).timePlane) << "a power source has no panel";
    EXPECT_EQ(Prefab(game, 0).GetIconSelect(), Util::ItemIconSelect::Energy);
    EXPECT_EQ(Prefab(game, 1).itemMaterials.size(), 2u) << "the recipe comes from the catalogue";
    // Power is not expected straight after placing; the run gives the range check time to find the
    // generator.
    game.h.RunFor(2.5);
    EXPECT_TRUE(Prefab(game, 1).isPowerCheck) << "inside the generator's range";
    engine::Transform* working = game.map().itemList[1]->transform().Find("Working");
    ASSERT_NE(working, nullptr);
    EXPECT_TRUE(working->gameObject().activeSelf()) << "a powered machine shows its working look";
    // Reports the loss of range directly, without moving or deleting the generator; the look
    // follows by the next frame.
    Prefab(game, 1).ColliderCheck(false);
    game.h.Step();
    EXPECT_FALSE(working->gameObject().activeSelf()) << "and drops it with the power";
}

TEST(CraftingLink, TheRebuildLinksTheLoadedPanelsAndFindsThePowerAgain)
{
    BaseGame game(basetest::SavedBase(GeneratorAndSmelter()));
    ASSERT_TRUE(game.ready);
    ASSERT_EQ(game.hub().itemPlaneList.size(), 1u) << "the load made the machine's panel";
    EXPECT_EQ(Prefab(game, 1).timePlane.Get(), game.hub().itemPlaneList[0].item.Get());
    game.h.RunFor(2.5);
    EXPECT_TRUE(Prefab(game, 1).isPowerCheck);

    // The window's button opens the panel and folds it again.
    game.TapWorld(10.5f, 4.5f);
    game.h.RunFor(1.1);
    ASSERT_TRUE(game.IsShown("Item Window"));
    EXPECT_EQ(game.window().powerIcon->sprite, "Power-In");
    game.Click("CreatePlaneButton");
    game.h.RunFor(0.6);
    // The reference stays good to the end of the test because folding only deactivates the panel's
    // main object and does not destroy the panel.
    ItemCreateTime& panel = *game.hub().itemPlaneList[0].item;
    EXPECT_TRUE(panel.timePlaneMain->activeSelf());
    EXPECT_EQ(panel.timePlaneMain->transform().localScale.y, 1.0f);
    game.Click("MoveToolButton"); // ends the selection
    game.h.RunFor(0.6);
    EXPECT_FALSE(panel.timePlaneMain->activeSelf()) << "the selection's end closes the panel";
}

TEST(CraftingLink, DeletionThroughTheWindowRemovesAMachinesPanelAndNoneForTheGenerator)
{
    BaseGame game(basetest::SavedBase(GeneratorAndSmelter()));
    ASSERT_TRUE(game.ready);
    // Held as a Ref so that the last check can tell a destroyed panel from one merely taken off
    // the list.
    engine::Ref<ItemCreateTime> panel = game.hub().itemPlaneList.at(0).item;
    // The generator goes first, so the pass with x 9.5 can show that the smelter's panel survives
    // a deletion that is not its own. Items are found by position, since their indices change as
    // the list shrinks.
    for (const float x : {9.5f, 10.5f}) {
        game.TapWorld(x, 4.5f);
        game.h.RunFor(1.1);
        game.Click("DeleteButtonPanel");
        game.h.RunFor(0.6);
        game.Click("DeleteButton");
        game.h.RunFor(0.8);
        if (x < 10.0f) {
            EXPECT_TRUE(panel) << "the generator's deletion leaves the machine's panel";
            EXPECT_EQ(game.hub().itemPlaneList.size(), 1u);
        }
    }
    EXPECT_TRUE(game.data().mapItemData.empty());
    EXPECT_TRUE(game.map().itemList.empty());
    EXPECT_TRUE(game.hub().itemPlaneList.empty());
    EXPECT_FALSE(panel);
}

TEST(CraftingLink, ErasingAMachinesRoomRemovesItsPanelAndTheObjectAfterTheShortWait)
{
    BaseGame game(basetest::SavedBase(GeneratorAndSmelter()));
    ASSERT_TRUE(game.ready);
    // All three Refs are taken before anything is erased, because the lists lose their entries
    // along the way.
    engine::Ref<ItemCreateTime> panel = game.hub().itemPlaneList.at(0).item;
    engine::Ref<engine::GameObject> smelter = game.map().itemList.at(1);
    engine::Ref<engine::GameObject> generator = game.map().itemList.at(0);
    game.CreateTool();
    game.PickTile("Eraser");
    game.TapWorld(10.5f, 4.5f);
    game.h.RunFor(0.6);
    game.Click("DeleteItemAttention");
    // The panel leaves the hub's list at the confirmation, ahead of the machine's object, which is
    // still alive in the next check.
    EXPECT_TRUE(game.hub().itemPlaneList.empty());
    EXPECT_TRUE(smelter) << "the machine waits 0.1 s with its collider off";
    EXPECT_TRUE(smelter->GetComponent<MapItemPrefab>()->isDeleteCheck);
    game.h.RunFor(0.2);
    EXPECT_FALSE(smelter);
    EXPECT_FALSE(panel);
    game.h.RunFor(0.5); // the dialog and its cover close

    game.TapWorld(9.5f, 4.5f);
    game.h.RunFor(0.6);
    game.Click("DeleteItemAttention");
    // One frame is enough here, where the smelter needed its wait to run out first.
    game.h.Step();
    EXPECT_FALSE(generator) << "the generator has no panel and goes at once";
    EXPECT_TRUE(game.data().mapItemData.empty());
}

} // namespace
