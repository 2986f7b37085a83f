/*
 * Covers what tapping a slot does to the item pop-up and where the pop-up is placed. SlotTap plays
 * on the booted game: taps open, move or close the pop-up, and its measured rectangle has to stay
 * on the screen beside the slot. SlotPlacement passes plain numbers to the static
 * Slot::ItemMenuPosition, without a game, to reach the edges of the same rule. Both use the slot
 * at (1088, 645), which puts the pop-up at (1010, 645).
 */
#include "InventoryFixture.h"

#include <string>
#include <vector>

namespace {

using inventory_test::InventoryFixture;

class SlotTap : public InventoryFixture { };

TEST_F(SlotTap, TheSameItemOpensThenClosesAndAnotherItemMovesThePopUp)
{
    slot(0).AddItem(ItemById("iron"), 5);
    slot(1).AddItem(ItemById("ruby"), 2);

    // Item, shown state and scrolling change with the tap itself. Only the scale has to wait for
    // the tween.
    Tap(slot(0).gameObject());
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(menu().item, ItemById("iron"));
    EXPECT_FALSE(player().scrollbar->vertical) << "no scrolling while the pop-up is shown";
    game.RunFor(0.4);
    EXPECT_FLOAT_EQ(menu().transform().localScale.y, 1.0f);
    // At 1280 x 720 a canvas unit is 2/3 of a pixel: slot 0 stands at (1088, 645) of the 1920 x 1080 canvas, and
    // the pop-up's top right corner 78 units to its left, at (1010, 645), is pixel (673.3, 430) with y up.
    EXPECT_NEAR(slot(0).transform().Position().x, 725.3f, 0.5f);
    EXPECT_NEAR(menu().transform().Position().x, 673.3f, 0.5f);
    EXPECT_NEAR(menu().transform().Position().y, 430.0f, 0.5f);

    Tap(slot(1).gameObject());
    game.RunFor(0.4);
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(menu().item, ItemById("ruby"));
    EXPECT_EQ(menu().itemCount, 2);
    // 78 canvas units at 2/3 of a pixel each are 52 pixels.
    EXPECT_NEAR(menu().transform().Position().x, slot(1).transform().Position().x - 52.0f, 0.5f) << "78 units";

    Tap(slot(1).gameObject());
    game.RunFor(0.4);
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(menu().item, nullptr);
    EXPECT_TRUE(player().scrollbar->vertical);
}

TEST_F(SlotTap, AnEmptySlotClosesAnOpenPopUpAndOtherwiseDoesNothing)
{
    slot(0).AddItem(ItemById("iron"), 5);
    Tap(slot(3).gameObject());
    game.RunFor(0.4);
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(sounds().PlayCount("ClickSound"), 0);

    Tap(slot(0).gameObject());
    game.RunFor(0.4);
    ASSERT_TRUE(menu().IsShown());
    Tap(slot(3).gameObject());
    game.RunFor(0.4);
    EXPECT_FALSE(menu().IsShown());
}

TEST_F(SlotTap, AnotherItemTappedDuringTheCloseTweenStaysOpenAfterTheOldCloseEnds)
{
    slot(0).AddItem(ItemById("iron"), 5);
    slot(1).AddItem(ItemById("ruby"), 2);
    Tap(slot(0).gameObject());
    game.RunFor(0.4);
    Tap(slot(0).gameObject()); // starts closing
    game.Step(3);
    Tap(slot(1).gameObject()); // opens again before the close has ended
    // Long enough for the first close to have run its full time. If it still acted at its end, it
    // would hide the pop-up now showing the ruby.
    game.RunFor(0.8);
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(menu().item, ItemById("ruby"));
    EXPECT_FLOAT_EQ(menu().transform().localScale.y, 1.0f);
    EXPECT_FALSE(player().scrollbar->vertical);
}

TEST_F(SlotTap, ThePopUpStaysOnTheScreenBesideEdgeSlotsAtEveryResolution)
{
    struct Screen {
        int width;
        int height;
    };
    struct Spot {
        const char* name;
        int slot;
        bool isScrolledDown;
    };
    const Screen screens[] = {{1280, 720}, {1920, 1080}, {2560, 1440}, {800, 600}};
    // The grid's first and lowest visible rows, left and right columns; then its last row, scrolled into view.
    const Spot spots[] = {{"top left", 0, false}, {"top right", 4, false}, {"bottom left", 20, false},
        {"bottom right", 24, false}, {"last row left", 35, true}, {"last row right", 39, true}};
    for (const Screen& screen : screens) {
        game.app().renderer.SetHeadlessSize(screen.width, screen.height);
        game.Step();
        // Slots are numbered left to right, five to a row, so 20 to 24 form the fifth row and 35
        // to 39 the eighth.
        for (const Spot& spot : spots) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " + spot.name);
            // Position 1 is the top of the grid and 0 the bottom. The step lets the scroll take
            // effect before the tap works out where the slot is.
            player().scrollbar->SetVerticalNormalizedPosition(spot.isScrolledDown ? 0.0f : 1.0f);
            game.Step();
            slot(spot.slot).AddItem(ItemById("iron"), 5);
            Tap(slot(spot.slot).gameObject());
            game.RunFor(0.4);
            ASSERT_TRUE(menu().IsShown());
            engine::Canvas::ForceUpdateCanvases();
            const engine::UiRect box = engine::RectTransform::Of(menu().gameObject())->ScreenRect();
            const engine::UiRect cell = engine::RectTransform::Of(slot(spot.slot).gameObject())->ScreenRect();
            // Guards the checks below, which a flattened rectangle could pass. At a height of 720
            // the bound is 0.5 * 720 * 470 / 1080, about 157 pixels.
            EXPECT_GT(box.height, 0.5f * screen.height * 470.0f / 1080.0f) << "the whole pop-up is measured";
            EXPECT_GE(box.xMin(), -0.5f);
            EXPECT_GE(box.yMin(), -0.5f);
            EXPECT_LE(box.xMax(), screen.width + 0.5f);
            EXPECT_LE(box.yMax(), screen.height + 0.5f);
            EXPECT_LT(box.xMax(), cell.xMin()) << "beside the slot, to its left";
            // Closed and waited out, so the next tap starts from a hidden pop-up. A tap while it
            // is shown may close it instead.
            menu().ItemMenuClose(false);
            game.RunFor(0.4);
            slot(spot.slot).ClearSlot();
        }
    }
}

// Positions are in canvas units with y up. The menu rectangle is relative to the pop-up's pivot,
// so adding a position to it gives the edges on the canvas.
struct Placement {
    const char* name;
    bool isBank;
    engine::Vector2 slotAt;
    engine::Vector2 canvas;
    engine::UiRect menu;
    engine::Vector2 menuAt;
};

TEST(SlotPlacement, BesideTheSlotInCanvasUnitsAndKeptOnTheCanvas)
{
    // It reaches from -380 to 0 across and from -470 to 0 upwards. On the 1920 x 1080 canvas the
    // pivot must therefore lie between 380 and 1920 in x and between 470 and 1080 in y.
    const engine::UiRect popUp{-380.0f, -470.0f, 380.0f, 470.0f}; // the pop-up's rectangle, pivot top right
    const engine::UiRect small{-100.0f, -100.0f, 100.0f, 100.0f};
    const engine::Vector2 hd{1920.0f, 1080.0f};
    // The offset and the raise come first, the limits last. A slot at (1088, 141) gives x = 1010
    // and y = 141 + 180 = 321; the lower edge would be at -149, so y becomes 470. A bank slot at
    // 1700 gives 2120, which is cut to 1920. On the 300 x 300 canvas the lower limit of 380 and
    // the upper one of 300 conflict, and the upper one wins.
    const std::vector<Placement> cases{
        {"player slot: 78 to the left", false, {1088.0f, 645.0f}, hd, popUp, {1010.0f, 645.0f}},
        {"bank slot: 420 to the right", true, {300.0f, 700.0f}, hd, popUp, {720.0f, 700.0f}},
        {"a slot at 220 is raised by 180", false, {900.0f, 220.0f}, hd, small, {822.0f, 400.0f}},
        {"a slot above 220 is not", false, {900.0f, 220.5f}, hd, small, {822.0f, 220.5f}},
        {"a low row raised and then lifted onto the screen", false, {1088.0f, 141.0f}, hd, popUp, {1010.0f, 470.0f}},
        {"a row above the raise, still too low", false, {1088.0f, 267.0f}, hd, popUp, {1010.0f, 470.0f}},
        {"the right edge", true, {1700.0f, 700.0f}, hd, popUp, {1920.0f, 700.0f}},
        {"the left edge", false, {100.0f, 700.0f}, hd, popUp, {380.0f, 700.0f}},
        {"the top edge", false, {600.0f, 1250.0f}, {1663.0f, 1247.0f}, popUp, {522.0f, 1247.0f}},
        {"a canvas too small keeps the top right corner on it", false, {100.0f, 100.0f}, {300.0f, 300.0f}, popUp,
            {300.0f, 300.0f}},
    };
    for (const Placement& c : cases) {
        const engine::Vector2 at = Slot::ItemMenuPosition(c.slotAt, c.isBank, c.canvas, c.menu);
        EXPECT_FLOAT_EQ(at.x, c.menuAt.x) << c.name;
        EXPECT_FLOAT_EQ(at.y, c.menuAt.y) << c.name;
    }
}

} // namespace
