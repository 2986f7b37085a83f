#include "game/core/inventory/Slot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/data/Item.h"
#include "game/core/interfaces/IItemMenu.h"
#include "game/core/inventory/DragSlot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

/// A stack count plus a signed amount, kept within int: saved counts and merges may come near the limit.
int AddCounts(int count, int amount)
{
    const int64_t sum = static_cast<int64_t>(count) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr float kBankMenuOffsetX = 420.0f;
constexpr float kPlayerMenuOffsetX = -78.0f;
constexpr float kLowSlotY = 220.0f;
constexpr float kLowSlotRaise = 180.0f;

/// The pop-up of the player's inventory window, which every slot of either grid opens.
IItemMenu* PlayerItemMenu()
{
    const engine::GameObject* window
        = GameManager::HasInstance() ? GameManager::Instance().inventoryObj.Get() : nullptr;
    return window != nullptr ? window->GetComponentInChildren<IItemMenu>(true) : nullptr;
}

/// The outermost canvas above `object`, whose rectangle is the screen in canvas units; nullptr when none.
const engine::Canvas* RootCanvas(const engine::GameObject& object)
{
    const engine::Canvas* root = nullptr;
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

/// The world position for the pop-up's pivot when it opens at `slot`, worked out in canvas units, so that the
/// offsets and the screen's edges mean the same at every resolution.
engine::Vector3 MenuWorldPosition(const Slot& slot, const IItemMenu& menu)
{
    const engine::Vector3 slotWorld = slot.transform().Position();
    const engine::Canvas* canvas = RootCanvas(slot.gameObject());
    const engine::RectTransform* canvasRect
        = canvas != nullptr ? engine::RectTransform::Of(canvas->gameObject()) : nullptr;
    const engine::RectTransform* menuRect = menu.MenuRect();
    if (canvasRect == nullptr || menuRect == nullptr) {
        engine::Log::Error(
            "The item pop-up of slot '{}' is not on a canvas; it opens over the slot", slot.gameObject().name);
        return slotWorld;
    }
    const engine::Transform& space = canvas->transform();
    const engine::UiRect area = canvasRect->rect();
    const engine::Vector3 local = space.InverseTransformPoint(slotWorld);
    const engine::Vector2 at = Slot::ItemMenuPosition(
        {local.x - area.xMin(), local.y - area.yMin()}, slot.isBank, area.size(), menuRect->rect());
    return space.TransformPoint({at.x + area.xMin(), at.y + area.yMin(), 0.0f});
}

bool SameItem(const Item* a, const Item* b) { return a != nullptr && b != nullptr && a->itemID == b->itemID; }

} // namespace

void Slot::Start()
{
    if (numberText) {
        if (item == nullptr) {
            numberText->SetText("");
        } else {
            WriteCount();
        }
    }
}

void Slot::WriteCount()
{
    if (numberText) {
        numberText->SetText(GameManager::GoldTextConvert(itemCount));
    }
}

void Slot::AddItem(const Item* newItem, int count)
{
    if (newItem == nullptr) {
        ClearSlot();
        return;
    }
    item = newItem;
    itemCount = count;
    if (itemimage) {
        itemimage->sprite = newItem->itemImage;
    }
    WriteCount();
    SetColor(1.0f);
}

void Slot::SetSlotCount(int count)
{
    itemCount = AddCounts(itemCount, count);
    WriteCount();
    if (itemCount <= 0) {
        ClearSlot();
    }
}

void Slot::SlotCountItemMenu(int count)
{
    if (count >= itemCount) {
        // Taking more than the stack holds would leave a negative count: the stack is simply used up.
        if (count > itemCount) {
            engine::Log::Warn("Slot: asked to take {} from a stack of {}; the stack is emptied", count, itemCount);
        }
        ClearSlot();
        return;
    }
    itemCount -= count;
    WriteCount();
}

void Slot::ClearSlot()
{
    item = nullptr;
    itemCount = 0;
    if (itemimage) {
        itemimage->sprite.clear();
    }
    if (numberText) {
        numberText->SetText("");
    }
    SetColor(0.0f);
}

void Slot::SetColor(float alpha)
{
    if (itemimage) {
        itemimage->color.a = alpha;
    }
}

void Slot::ChangeSlot()
{
    DragSlot* drag = DragSlot::Instance();
    Slot* source = drag != nullptr ? drag->slot.Get() : nullptr;
    if (source == nullptr) {
        return;
    }
    const Item* formerItem = item;
    const int formerCount = itemCount;
    AddItem(source->item, source->itemCount);
    if (formerItem != nullptr) {
        source->AddItem(formerItem, formerCount);
    } else {
        source->ClearSlot();
    }
}

void Slot::Vertical(bool on)
{
    if (IItemMenu* menu = PlayerItemMenu()) {
        menu->PlayerVertical(on);
    }
}

void Slot::SlotButton()
{
    IItemMenu* menu = PlayerItemMenu();
    const bool isShown = menu != nullptr && menu->IsShown();
    bool open = false;
    if (item != nullptr) {
        open = !isShown || menu->CheckItem() != item;
    } else if (!isShown) {
        return;
    }
    ItemMenuWindow(open).Forget();
}

engine::Vector2 Slot::ItemMenuPosition(
    engine::Vector2 slotAt, bool isBankSlot, engine::Vector2 canvasSize, const engine::UiRect& menuRect)
{
    engine::Vector2 at{slotAt.x + (isBankSlot ? kBankMenuOffsetX : kPlayerMenuOffsetX),
        slotAt.y <= kLowSlotY ? slotAt.y + kLowSlotRaise : slotAt.y};
    // Left and bottom first, so that a pop-up too big for the canvas keeps its close button (top right) on it.
    at.x = std::max(at.x, -menuRect.xMin());
    at.x = std::min(at.x, canvasSize.x - menuRect.xMax());
    at.y = std::max(at.y, -menuRect.yMin());
    at.y = std::min(at.y, canvasSize.y - menuRect.yMax());
    return at;
}

engine::Task<void> Slot::ItemMenuWindow(bool open)
{
    IItemMenu* menu = PlayerItemMenu();
    if (menu == nullptr) {
        co_return;
    }
    if (open) {
        co_await menu->ItemMenuOpen(*this, MenuWorldPosition(*this, *menu));
    } else {
        co_await menu->ItemMenuCloseTask(true);
    }
}

void Slot::OnBeginDrag(engine::PointerEventData& eventData)
{
    DragSlot* drag = DragSlot::Instance();
    if (item != nullptr && drag != nullptr) {
        drag->BeginDrag(this, itemimage ? itemimage->sprite : std::string(), numberText);
        drag->FollowPointer(eventData.position);
        Vertical(false);
    }
    if (IItemMenu* menu = PlayerItemMenu(); menu != nullptr && menu->IsShown()) {
        menu->ItemMenuClose(true);
    }
}

void Slot::OnDrag(engine::PointerEventData& eventData)
{
    DragSlot* drag = DragSlot::Instance();
    if (item != nullptr && drag != nullptr && drag->slot.Get() == this) {
        drag->FollowPointer(eventData.position);
    }
}

void Slot::OnDrop(engine::PointerEventData& /*eventData*/)
{
    DragSlot* drag = DragSlot::Instance();
    Slot* source = drag != nullptr ? drag->slot.Get() : nullptr;
    if (source == nullptr) {
        return;
    }
    // Both held the same item before the exchange exactly when they hold the same item after it.
    ChangeSlot();
    if (source->item == nullptr) {
        if (drag->numberText) {
            drag->numberText->SetText("");
        }
    } else if (source != this && SameItem(source->item, item)) {
        // A stack holds at most the int limit; what does not fit stays in the dragged slot.
        const int room = std::numeric_limits<int>::max() - std::max(itemCount, 0);
        const int moved = std::min(std::max(source->itemCount, 0), room);
        itemCount = AddCounts(itemCount, moved);
        WriteCount();
        if (moved < source->itemCount) {
            engine::Log::Warn("Slot: the stack of {} is full at {}; {} stay in the dragged slot", item->itemID,
                itemCount, source->itemCount - moved);
            source->SetSlotCount(-moved);
        } else {
            source->ClearSlot();
        }
    }
    Vertical(true);
}

void Slot::OnEndDrag(engine::PointerEventData& /*eventData*/)
{
    DragSlot* drag = DragSlot::Instance();
    if (drag == nullptr || drag->slot.Get() != this) {
        return;
    }
    drag->EndDrag();
    // A drag that ended outside every slot gets its scrolling back here too.
    Vertical(true);
}
