#include "InventoryFixture.h"

#include <vector>

namespace {

using inventory_test::InventoryFixture;

class SlotTap : public InventoryFixture { };

TEST_F(SlotTap, TheSameItemOpensThenClosesAndAnotherItemMovesThePopUp)
{
    slot(0).AddItem(ItemById("iron"), 5);
    slot(1).AddItem(ItemById("ruby"), 2);

    Tap(slot(0).gameObject());
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(menu().item, ItemById("iron"));
    EXPECT_FALSE(player().scrollbar->vertical) << "no scrolling while the pop-up is shown";
    game.RunFor(0.4);
    EXPECT_FLOAT_EQ(menu().transform().localScale.y, 1.0f);
    const engine::Vector3 at0 = slot(0).transform().Position();
    const engine::Vector3 expected0 = Slot::ItemMenuPosition(at0, false);
    EXPECT_NEAR(menu().transform().Position().x, expected0.x, 0.5f);
    EXPECT_NEAR(menu().transform().Position().y, expected0.y, 0.5f);

    Tap(slot(1).gameObject());
    game.RunFor(0.4);
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(menu().item, ItemById("ruby"));
    EXPECT_EQ(menu().itemCount, 2);
    EXPECT_NEAR(menu().transform().Position().x, slot(1).transform().Position().x - 78.0f, 0.5f);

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
    game.RunFor(0.8);
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(menu().item, ItemById("ruby"));
    EXPECT_FLOAT_EQ(menu().transform().localScale.y, 1.0f);
    EXPECT_FALSE(player().scrollbar->vertical);
}

struct Placement {
    bool isBank;
    engine::Vector3 slotAt;
    engine::Vector3 menuAt;
};

TEST(SlotPlacement, BankOpensToTheRightPlayerToTheLeftAndLowSlotsRaiseIt)
{
    const std::vector<Placement> cases{
        {true, {300.0f, 500.0f, 0.0f}, {720.0f, 500.0f, 0.0f}},
        {false, {900.0f, 500.0f, 0.0f}, {822.0f, 500.0f, 0.0f}},
        {false, {900.0f, 220.0f, 0.0f}, {822.0f, 400.0f, 0.0f}},
        {false, {900.0f, 220.5f, 0.0f}, {822.0f, 220.5f, 0.0f}},
        {true, {300.0f, 40.0f, 5.0f}, {720.0f, 220.0f, 0.0f}},
    };
    for (const Placement& c : cases) {
        const engine::Vector3 at = Slot::ItemMenuPosition(c.slotAt, c.isBank);
        EXPECT_FLOAT_EQ(at.x, c.menuAt.x) << c.slotAt.x << "," << c.slotAt.y;
        EXPECT_FLOAT_EQ(at.y, c.menuAt.y) << c.slotAt.x << "," << c.slotAt.y;
        EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
}

} // namespace
