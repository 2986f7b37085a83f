/*
 * Stores, counts and removes items in a fixed row of slots, matching stacks by `itemID` and not by
 * pointer. Adding prefers an existing stack over an empty slot, while counting and removing cover
 * every stack of the item, since loading by index can create several. Scrolling is derived from
 * the drag and pop-up state each time RefreshVertical is called.
 */
#include "game/core/inventory/Inventory.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/DragSlot.h"

#include <algorithm>
#include <limits>

namespace {
bool Holds(const Slot& slot, const Item& wanted) { return slot.item != nullptr && slot.item->itemID == wanted.itemID; }
} // namespace

bool Inventory::AddItem(const Item* newItem, int count, int* notPlaced)
{
    // Writes the remainder to the caller's optional counter and turns it into the return value, so
    // every exit reports both the same way.
    auto report = [notPlaced](int left) {
        if (notPlaced != nullptr) {
            *notPlaced = left;
        }
        return left == 0;
    };
    if (newItem == nullptr) {
        engine::Log::Warn("Inventory: asked to add {} of no item", count);
        return report(count);
    }
    for (const engine::Ref<Slot>& slot : slots) {
        if (slot && Holds(*slot, *newItem)) {
            // A zero or negative count goes to the slot unchanged and is reported as fully placed.
            if (count <= 0) {
                slot->SetSlotCount(count);
                return report(0);
            }
            // Working out the free room first avoids an int overflow in the sum. A stack of
            // 2147483640 has room for 7, so adding 10 places 7 and reports 3; the rest does not
            // spill into an empty slot. A negative stack counts as 0 so that the subtraction
            // cannot overflow either.
            const int room = std::numeric_limits<int>::max() - std::max(slot->itemCount, 0);
            const int placed = std::min(count, room);
            slot->SetSlotCount(placed);
            if (placed < count) {
                engine::Log::Warn("Inventory: the stack of {} is full at {}; {} not placed", newItem->itemID,
                    slot->itemCount, count - placed);
            }
            return report(count - placed);
        }
    }
    for (const engine::Ref<Slot>& slot : slots) {
        if (slot && slot->item == nullptr) {
            slot->AddItem(newItem, count);
            return report(0);
        }
    }
    engine::Log::Warn("Inventory: the grid is full; {} x {} not placed", count, newItem->itemID);
    return report(count);
}

void Inventory::LoadToInven(int arrayNum, const std::string& itemID, int itemNum)
{
    if (arrayNum < 0 || arrayNum >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(arrayNum)]) {
        engine::Log::Warn(
            "Inventory: slot {} is outside the grid of {}; {} x {} skipped", arrayNum, slots.size(), itemNum, itemID);
        return;
    }
    if (itemNum < 1) {
        engine::Log::Warn("Inventory: count {} of {} for slot {} skipped", itemNum, itemID, arrayNum);
        return;
    }
    // Without a hub or its helper the entry stays null, which ends in the same log line as an
    // unknown id.
    const IGeneralMethod* general = GameManager::HasInstance() ? GameManager::Instance().generalCalls.Get() : nullptr;
    if (const Item* entry = general != nullptr ? general->FindItem(itemID) : nullptr) {
        slots[static_cast<size_t>(arrayNum)]->AddItem(entry, itemNum);
        return;
    }
    engine::Log::Warn("Inventory: no catalogue item '{}'; slot {} left as it was", itemID, arrayNum);
}

int Inventory::ItemTotal(const Item* wanted) const
{
    if (wanted == nullptr) {
        return 0;
    }
    // The sum is 64-bit because several stacks together can pass the int limit: two of 2000000000
    // make 4000000000, returned as 2147483647.
    int64_t total = 0;
    for (const engine::Ref<Slot>& slot : slots) {
        if (slot && Holds(*slot, *wanted)) {
            total += std::max(slot->itemCount, 0);
        }
    }
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

int Inventory::RemoveItem(const Item* wanted, int count)
{
    if (wanted == nullptr || count <= 0) {
        return 0;
    }
    int taken = 0;
    for (const engine::Ref<Slot>& slot : slots) {
        if (taken >= count) {
            break;
        }
        if (slot && Holds(*slot, *wanted)) {
            // Taking 5 from stacks of 3 and 4 takes 3 from the first and 2 from the second.
            const int part = std::min(slot->itemCount, count - taken);
            slot->SlotCountItemMenu(part);
            taken += part;
        }
    }
    if (taken < count) {
        engine::Log::Warn("Inventory: asked to take {} x {} but only {} held", count, wanted->itemID, taken);
    }
    return taken;
}

bool Inventory::IsVerticalAllowed() const
{
    // A grid with no pop-up assigned counts as having it hidden.
    const bool isMenuShown = itemMenu && itemMenu->IsShown();
    return !DragSlot::IsDragging() && !isMenuShown;
}

void Inventory::RefreshVertical()
{
    if (scrollbar) {
        scrollbar->vertical = IsVerticalAllowed();
    }
}
