/*
 * Checks what inventory slots hold after items are added, loaded, removed or dragged.
 * InventoryGrid calls Inventory and GeneralMethod directly, while InventoryDrag sends pointer
 * input through the event system and puts a small bank grid beside the player's. Both compare
 * item, count and label together through Seen, so a count that changes without its text fails as
 * well. The rules under test are that equal items share a stack, that a count stops at 2147483647,
 * and that whatever does not fit is reported or stays in the dragged slot.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralMethod.h"
#include "game/core/inventory/DragSlot.h"

#include "InventoryFixture.h"

#include <vector>

namespace {

using inventory_test::InventoryFixture;

/// What a slot holds, as the player sees it: the item id ("" when empty), the count and the count text.
struct Seen {
    std::string id;
    int count = 0;
    std::string text;
    bool operator==(const Seen&) const = default;
};
// GoogleTest picks this operator up when a comparison fails, so the message shows {iron x3 '3'}
// and not raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << "{" << seen.id << " x" << seen.count << " '" << seen.text << "'}";
}
Seen SeenIn(const Slot& slot)
{
    // An empty slot has a null item, so the id is read only behind the check. Count and text are
    // read regardless, so an emptied slot with a leftover number does not equal {"", 0, ""}.
    return {slot.item != nullptr ? slot.item->itemID : "", slot.itemCount, slot.numberText->text()};
}

class InventoryGrid : public InventoryFixture {
protected:
    // Fills a chosen slot directly and so bypasses the choice Inventory::AddItem makes. That lets
    // a test lay out gaps, or two stacks of the same item.
    void Put(int index, const std::string& id, int count) { slot(index).AddItem(ItemById(id), count); }

    bool Matching(const std::string& id, int needCount)
    {
        bool answer = false;
        engine::Task<bool> check = hub().generalMethod->UpgradeItemMatching(ItemById(id), needCount);
        EXPECT_TRUE(check.IsDone()) << "the answer is ready at once";
        // co_await needs a coroutine, so this lambda is one. It takes its inputs as parameters,
        // not captures, and the references point to locals of Matching. The result is therefore
        // read correctly only because the finished task lets the co_await complete before the
        // return below.
        auto read
            = [](engine::LifeToken, engine::Task<bool>& task, bool& out) -> engine::Task<void> { out = co_await task; };
        read({}, check, answer).Forget();
        return answer;
    }
};

TEST_F(InventoryGrid, AddItemStacksOntoTheHeldSlotBeforeFillingTheFirstEmptyOne)
{
    // Slot 0 is empty and comes before slot 5, so filling the first gap would show up there.
    // Instead 3 + 3 must land in slot 5.
    Put(5, "iron", 3);
    EXPECT_TRUE(player().AddItem(ItemById("iron"), 3));
    EXPECT_EQ(SeenIn(slot(5)), (Seen{"iron", 6, "6"}));
    EXPECT_EQ(SeenIn(slot(0)), (Seen{"", 0, ""}));

    EXPECT_TRUE(player().AddItem(ItemById("copper"), 1200));
    EXPECT_EQ(SeenIn(slot(0)), (Seen{"copper", 1200, "1,200"}));
    EXPECT_EQ(slot(0).itemimage->sprite, "item_copper");
    EXPECT_EQ(slot(0).itemimage->color.a, 1.0f);

    // A stack near the limit of a count stops at it instead of wrapping round; the rest is reported, not lost.
    int notPlaced = -1;
    // The stack holds 1200, so there is room for 2147483647 - 1200 = 2147482447. Of the 2147483640
    // offered, 1193 are left over. The result is false although most of the amount was placed, so
    // a caller needs the third argument to know the rest.
    EXPECT_FALSE(player().AddItem(ItemById("copper"), 2147483640, &notPlaced));
    EXPECT_EQ(SeenIn(slot(0)), (Seen{"copper", 2147483647, "2,147,483,647"}));
    EXPECT_EQ(notPlaced, 1193);
    EXPECT_TRUE(game.log().Contains("the stack of copper is full at 2147483647; 1193 not placed"));
    // The room is now 0, so all five come back. They do not start a second copper stack, although
    // empty slots remain.
    EXPECT_FALSE(player().AddItem(ItemById("copper"), 5, &notPlaced));
    EXPECT_EQ(notPlaced, 5);
    // Success writes the output too: the 5 from the call before must become 0.
    EXPECT_TRUE(player().AddItem(ItemById("iron"), 1, &notPlaced));
    EXPECT_EQ(notPlaced, 0);
}

TEST_F(InventoryGrid, AFullGridRefusesANewItemWithALogLineButStillStacksAHeldOne)
{
    const std::vector<std::string> ids{
        "iron", "copper", "silicon", "titanium", "cobalt", "ruby", "sapphire", "emerald"};
    // Slots after the first cycle through the seven other ids: slot 1 gets ids[2], silicon, slot 6
    // gets ids[7], emerald, and slot 7 wraps to ids[1], copper. Diamond is not among them, so it
    // has no stack to join.
    for (size_t i = 0; i < player().slots.size(); ++i) {
        // Distinct fake entries would not be in the catalogue, so reuse ids; only slot 0 holds iron.
        Put(static_cast<int>(i), i == 0 ? "iron" : ids[1 + i % (ids.size() - 1)], 1);
    }
    EXPECT_FALSE(player().AddItem(ItemById("diamond"), 2));
    EXPECT_TRUE(game.log().Contains("full"));
    EXPECT_EQ(player().ItemTotal(ItemById("diamond")), 0);

    EXPECT_TRUE(player().AddItem(ItemById("iron"), 2));
    EXPECT_EQ(slot(0).itemCount, 3);
}

TEST_F(InventoryGrid, LoadToInvenReplacesBySlotIndexAndSkipsBadEntries)
{
    Put(3, "iron", 9);
    player().LoadToInven(3, "ruby", 2);
    EXPECT_EQ(SeenIn(slot(3)), (Seen{"ruby", 2, "2"}));

    struct BadEntry {
        int index;
        std::string id;
        int count;
        const char* logged;
    };
    const std::vector<BadEntry> bad{
        {3, "no_such_item", 5, "no_such_item"},
        {-1, "iron", 5, "outside"},
        {static_cast<int>(player().slots.size()), "iron", 5, "outside"},
        {3, "iron", 0, "skipped"},
    };
    for (const BadEntry& entry : bad) {
        // Cleared for each entry, so the expected text cannot come from the one before. The ruby
        // in slot 3 shows that a refused entry leaves the slot as it was.
        game.log().Clear();
        player().LoadToInven(entry.index, entry.id, entry.count);
        EXPECT_EQ(SeenIn(slot(3)), (Seen{"ruby", 2, "2"})) << entry.id << " at " << entry.index;
        EXPECT_TRUE(game.log().Contains(entry.logged)) << entry.id << " at " << entry.index;
    }
    // Totals the whole grid: neither the 9 replaced in slot 3 nor a refused entry may leave iron
    // in some other slot.
    EXPECT_EQ(player().ItemTotal(ItemById("iron")), 0);
}

TEST_F(InventoryGrid, RemovalTakesFromTheStacksInSlotOrderAndNeverGoesNegative)
{
    Put(2, "iron", 3);
    Put(7, "iron", 4);
    Put(4, "copper", 5);
    EXPECT_TRUE(Matching("iron", 7)) << "the stacks count together";
    EXPECT_FALSE(Matching("iron", 8));

    // Taking 5 empties the stack of 3 in slot 2, then takes 2 of the 4 in slot 7. The copper lying
    // between them in slot 4 is passed over.
    hub().generalMethod->SlotItemCountCheck(ItemById("iron"), 5);
    EXPECT_EQ(SeenIn(slot(2)), (Seen{"", 0, ""}));
    EXPECT_EQ(SeenIn(slot(7)), (Seen{"iron", 2, "2"}));
    EXPECT_EQ(SeenIn(slot(4)), (Seen{"copper", 5, "5"}));

    // Asking for more than is held is not refused: the last 2 are taken, the shortfall is logged
    // and the count ends at 0, not -8.
    hub().generalMethod->SlotItemCountCheck(ItemById("iron"), 10);
    EXPECT_EQ(SeenIn(slot(7)), (Seen{"", 0, ""}));
    EXPECT_TRUE(game.log().Contains("only 2 held"));
    for (const engine::Ref<Slot>& each : player().slots) {
        EXPECT_GE(each->itemCount, 0);
    }
}

TEST_F(InventoryGrid, MatchingIsFalseForMoreThanTheSingleStackHolds)
{
    Put(0, "cobalt", 3);
    EXPECT_FALSE(Matching("cobalt", 5));
    EXPECT_TRUE(Matching("cobalt", 3));
    EXPECT_FALSE(Matching("ruby", 1));
}

// A bank grid of three slots at the left of the screen, next to the open player window.
class InventoryDrag : public InventoryFixture {
protected:
    // The base SetUp has to run first, because it boots the game and opens the player's window
    // that the drags start from or end on.
    void SetUp() override
    {
        InventoryFixture::SetUp();
        engine::GameObject& root = engine::GameObject::Create("BankCanvas");
        engine::DontDestroyOnLoad(root);
        root.AddComponent<engine::Canvas>().sortingOrder = 20;
        root.AddComponent<engine::CanvasScaler>().uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
        root.AddComponent<engine::RectTransform>();
        auto& bank = root.AddComponent<Inventory>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& cell = engine::GameObject::Create("BankSlot", &root.transform());
            auto& rect = cell.AddComponent<engine::RectTransform>();
            rect.anchorMin = rect.anchorMax = {0.0f, 0.5f};
            // The anchor is the middle of the canvas's left edge, so the cells are centred at x =
            // 200, 340 and 480. At 110 wide they leave gaps of 30, well to the left of the
            // player's slots.
            rect.anchoredPosition = {200.0f + 140.0f * static_cast<float>(i), 0.0f};
            rect.sizeDelta = {110.0f, 110.0f};
            cell.AddComponent<engine::Image>();
            auto& cellSlot = cell.AddComponent<Slot>();
            cellSlot.isBank = true;
            engine::GameObject& icon = engine::GameObject::Create("Icon", &cell.transform());
            // The icon lies over the cell. With raycasts off it does not come between the pointer
            // and the cell's own Image.
            icon.AddComponent<engine::Image>().raycastTarget = false;
            cellSlot.itemimage = icon.GetComponent<engine::Image>();
            engine::GameObject& count = engine::GameObject::Create("Count", &cell.transform());
            cellSlot.numberText = &count.AddComponent<engine::Text>();
            bank.slots.emplace_back(&cellSlot);
        }
        bankGrid = &bank;
        game.Step();
    }
    void TearDown() override { engine::Destroy(bankGrid->gameObject()); }

    Slot& bankSlot(int index) { return *bankGrid->slots.at(static_cast<size_t>(index)); }

    Inventory* bankGrid = nullptr;
};

// One row of the drop table: the stacks placed before the drag and what both slots must hold after
// it. With isSelf the source is also the target, so the target field is not used.
struct DropCase {
    const char* name;
    Seen source;
    Seen target;
    bool isSelf;
    Seen sourceAfter;
    Seen targetAfter;
};

TEST_F(InventoryDrag, DroppingOnASlotMovesSwapsOrMergesThroughTheEventSystem)
{
    // In the limit row 2147483000 + 1000 passes the limit by 353, so the target fills up and 353
    // stay in the source. Onto a stack that is already full the room is 0, and the two stacks must
    // not be swapped either.
    const std::vector<DropCase> cases{
        {"move to empty", {"iron", 4, "4"}, {"", 0, ""}, false, {"", 0, ""}, {"iron", 4, "4"}},
        {"swap", {"iron", 4, "4"}, {"copper", 6, "6"}, false, {"copper", 6, "6"}, {"iron", 4, "4"}},
        {"merge", {"iron", 4, "4"}, {"iron", 6, "6"}, false, {"", 0, ""}, {"iron", 10, "10"}},
        {"onto itself", {"iron", 4, "4"}, {}, true, {"iron", 4, "4"}, {"iron", 4, "4"}},
        {"from an empty slot", {"", 0, ""}, {"copper", 6, "6"}, false, {"", 0, ""}, {"copper", 6, "6"}},
        {"merge at the count limit keeps the excess in the dragged slot", {"iron", 2147483000, "2,147,483,000"},
            {"iron", 1000, "1,000"}, false, {"iron", 353, "353"}, {"iron", 2147483647, "2,147,483,647"}},
        {"merge onto a full stack moves nothing", {"iron", 20, "20"}, {"iron", 2147483647, "2,147,483,647"}, false,
            {"iron", 20, "20"}, {"iron", 2147483647, "2,147,483,647"}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one grid, so stacks left by the previous case are removed first.
        for (const engine::Ref<Slot>& each : player().slots) {
            each->ClearSlot();
        }
        Slot& source = slot(1);
        Slot& target = c.isSelf ? source : slot(8);
        if (!c.source.id.empty()) {
            source.AddItem(ItemById(c.source.id), c.source.count);
        }
        if (!c.isSelf && !c.target.id.empty()) {
            target.AddItem(ItemById(c.target.id), c.target.count);
        }
        const engine::Vector2 from = ScreenCentre(source.gameObject());
        const engine::Vector2 to = ScreenCentre(target.gameObject());
        // DragAndHold first moves 20 pixels away on both axes. For the self case it then returns
        // to one pixel from the start, so a real drag ends over its own slot.
        DragAndHold(from, c.isSelf ? engine::Vector2{from.x + 1.0f, from.y + 1.0f} : to);
        // An empty source offers no stack to pick up, so that case only checks that both slots
        // stay as they were.
        if (!c.source.id.empty()) {
            EXPECT_TRUE(DragSlot::IsDragging());
            EXPECT_FALSE(player().scrollbar->vertical) << "no scrolling while a stack is dragged";
        }
        Release(c.isSelf ? from : to);
        EXPECT_EQ(SeenIn(source), c.sourceAfter);
        EXPECT_EQ(SeenIn(target), c.targetAfter);
        EXPECT_FALSE(DragSlot::IsDragging());
        EXPECT_TRUE(player().scrollbar->vertical);
        EXPECT_EQ(DragSlot::Instance()->image->color.a, 0.0f) << "the ghost is hidden again";
    }
}

TEST_F(InventoryDrag, ADragEndingOutsideEverySlotChangesNothingAndGivesScrollingBack)
{
    slot(0).AddItem(ItemById("ruby"), 4);
    const engine::Vector2 from = ScreenCentre(slot(0).gameObject());
    // No slot receives a drop at this point, so scrolling must come back through the end of the
    // drag itself.
    DragAndHold(from, {640.0f, 700.0f});
    EXPECT_FALSE(player().scrollbar->vertical);
    EXPECT_EQ(DragSlot::Instance()->image->sprite, "item_ruby");
    Release({640.0f, 700.0f});
    EXPECT_EQ(SeenIn(slot(0)), (Seen{"ruby", 4, "4"}));
    EXPECT_TRUE(player().scrollbar->vertical);
}

TEST_F(InventoryDrag, StacksMoveAndMergeBetweenTheBankAndThePlayerGrid)
{
    bankSlot(0).AddItem(ItemById("emerald"), 3);
    slot(2).AddItem(ItemById("emerald"), 5);
    // Source and target belong to different Inventory objects. The merge gives 3 + 5 = 8 just as
    // inside one grid, and the second drag goes the other way.
    Drag(ScreenCentre(bankSlot(0).gameObject()), ScreenCentre(slot(2).gameObject()));
    EXPECT_EQ(SeenIn(bankSlot(0)), (Seen{"", 0, ""}));
    EXPECT_EQ(SeenIn(slot(2)), (Seen{"emerald", 8, "8"}));

    Drag(ScreenCentre(slot(2).gameObject()), ScreenCentre(bankSlot(1).gameObject()));
    EXPECT_EQ(SeenIn(slot(2)), (Seen{"", 0, ""}));
    EXPECT_EQ(SeenIn(bankSlot(1)), (Seen{"emerald", 8, "8"}));
}

TEST_F(InventoryDrag, StartingADragClosesTheItemPopUp)
{
    slot(0).AddItem(ItemById("iron"), 2);
    slot(1).AddItem(ItemById("copper"), 2);
    Tap(slot(0).gameObject());
    game.RunFor(0.4);
    ASSERT_TRUE(menu().IsShown());
    // The pop-up shows slot 0 while the drag starts on slot 1, so the close does not depend on
    // dragging the item shown. Pop-up and drag both turn scrolling off, and it must be on again
    // once both have ended.
    DragAndHold(ScreenCentre(slot(1).gameObject()), ScreenCentre(slot(6).gameObject()));
    Release(ScreenCentre(slot(6).gameObject()));
    game.RunFor(0.5);
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(menu().item, nullptr);
    EXPECT_EQ(SeenIn(slot(6)), (Seen{"copper", 2, "2"}));
    EXPECT_TRUE(player().scrollbar->vertical);
}

} // namespace
