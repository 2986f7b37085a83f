#pragma once
// One cell of an inventory grid: the item it holds, its count and their view; it is also where a dragged stack
// starts and lands, and its tap opens the item pop-up.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

struct Item;
class Inventory;

class Slot : public engine::Component,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler,
             public engine::IDropHandler {
public:
    /// The cell belongs to the bank grid.
    bool isBank = false;
    /// The catalogue entry held, or none.
    const Item* item = nullptr;
    engine::Ref<engine::Image> itemimage;
    engine::Ref<engine::Text> numberText;
    int itemCount = 0;

    /// Sets the slot's content and view: `newItem` with `count`, its icon at full alpha. A null item empties it.
    void AddItem(const Item* newItem, int count);
    /// Adds a signed amount to the count; at 0 or below the slot is emptied.
    void SetSlotCount(int count);
    /// Takes `count` away; taking the whole stack or more empties the slot, so the count never goes negative.
    void SlotCountItemMenu(int count);
    /// Empties the slot: no item, count 0, no icon, empty count text.
    void ClearSlot();
    /// Sets the icon's alpha (0 to 1).
    void SetColor(float alpha);
    /// Exchanges this slot's content with the slot the current drag started from.
    void ChangeSlot();
    /// Asks for the player inventory's vertical scrolling on or off; it is only on while no drag is under way
    /// and the item pop-up is hidden.
    void Vertical(bool on);
    /// The slot's tap: opens the item pop-up at this slot, moves it here from another item, or closes it.
    void SlotButton();
    /// Opens (`open`) or closes the player inventory's item pop-up at this slot; ends when its tween does.
    engine::Task<void> ItemMenuWindow(bool open);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    /// Where the pivot of the item pop-up goes for a slot at `slotAt`, all in canvas units from the canvas's lower-left
    /// corner: a bank slot's pop-up 420 to its right, a player slot's 78 to its left, raised by 180 for a slot 220 or
    /// less above the bottom; then moved as little as needed to keep `menuRect` (the pop-up's rectangle around its
    /// pivot) on a canvas of `canvasSize`. A pop-up larger than the canvas keeps its top right corner on it.
    static engine::Vector2 ItemMenuPosition(
        engine::Vector2 slotAt, bool isBankSlot, engine::Vector2 canvasSize, const engine::UiRect& menuRect);

protected:
    void Start() override;

private:
    void WriteCount();
};
