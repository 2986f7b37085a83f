/*
 * Runs one crafting panel, from checking materials to paying out the product. A panel either makes
 * one product from all its materials or offers a list of recipes, each pairing one material with
 * one product by index. A start checks materials, power and inventory room, spends the materials
 * and hands over to a countdown, which writes its progress into the saved record of the panel's
 * cell and ends by paying. Losing power stops the countdown with the remaining time kept, and
 * regaining it starts a new one. A generation number ties the payment to the newest countdown.
 */
#include "game/base/ItemCreateTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/ClickeEventCheck.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/MessageBox.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/DropDownItem.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kMissingIconAlpha = 0.3f;
constexpr float kOpenSeconds = 0.4f;
constexpr engine::Vector2 kEntrySize{200.0f, 70.0f};
constexpr float kListWidth = 220.0f;
// Split evenly above and below the entries: MakeDropDownEntries starts half of it down, and
// DropDownSelectButton adds all of it to the list height.
constexpr float kListPadding = 40.0f;
/// A waiting single-recipe panel looks at the inventory this often while its body is shown.
constexpr float kWatchSeconds = 1.0f;

} // namespace

// Negative input counts as zero, and hours wrap at 24, so 90061 seconds (25 h 1 min 1 s) gives
// "01:01:01". With the line break the seconds go on a second line.
std::string ItemCreateTime::TimeText(int seconds, bool isLineBreak)
{
    seconds = std::max(seconds, 0);
    const int hours = (seconds / 3600) % 24;
    const int minutes = (seconds / 60) % 60;
    if (isLineBreak) {
        return fmt::format("{:02}:{:02}\n{:02}", hours, minutes, seconds % 60);
    }
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

// An empty slot is enough, and so is a stack of the same item id that can still grow by one
// without overflowing its count. A null item has no room, which makes CreateStart refuse a craft
// without a product.
bool ItemCreateTime::HasRoomFor(const Item* item)
{
    GameManager& hub = GameManager::Instance();
    if (item == nullptr || !hub.inventory) {
        return false;
    }
    for (const engine::Ref<Slot>& slot : hub.inventory->slots) {
        if (!slot) {
            continue;
        }
        if (slot->item == nullptr) {
            return true;
        }
        if (slot->item->itemID == item->itemID && slot->itemCount < std::numeric_limits<int>::max()) {
            return true;
        }
    }
    return false;
}

bool ItemCreateTime::HeldOnce(const Item* item) const
{
    GameManager& hub = GameManager::Instance();
    return item != nullptr && hub.inventory && hub.inventory->ItemTotal(item) >= 1;
}

// Goes from this panel to its hub entry, from there to the cell, and then to the saved record with
// the same cell. It also refreshes itemIndex on the way. The result points into the vector's own
// storage, so callers look it up again each time instead of keeping it across a wait, and they
// must cope with null when no entry or record matches.
CreateItemModel* ItemCreateTime::Record()
{
    GameManager& hub = GameManager::Instance();
    const auto entry = std::find_if(hub.itemPlaneList.begin(), hub.itemPlaneList.end(),
        [this](const ItemPlaneModel& e) { return e.item.Get() == this; });
    if (entry == hub.itemPlaneList.end() || !DataManager::HasInstance()) {
        return nullptr;
    }
    std::vector<CreateItemModel>& records = DataManager::Instance().mapItemData;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].pos.x == entry->pos.x && records[i].pos.y == entry->pos.y) {
            itemIndex = static_cast<int>(i);
            return &records[i];
        }
    }
    return nullptr;
}

void ItemCreateTime::SetLabelColor(bool isStartable)
{
    if (buttonTextColor) {
        buttonTextColor->color = textColor[isStartable ? 0 : 1];
    }
}

void ItemCreateTime::PlayCraftSound()
{
    if (sound) {
        sound("fx", 0);
    }
}

// Does its full work on the first call only. ItemCreateRestart may have run before it, so the
// product, the label and a sound already set are kept where a resumed craft or an earlier caller
// supplied them.
void ItemCreateTime::SetTimeData(const std::vector<MaterialItemModel>& _items, int _time, const Item* _itemComplete,
    Cell _pos, bool _isPowerCheck, SoundCall _sound, const std::vector<const Item*>& _completeItem,
    bool _isItemCreatePlane)
{
    if (isSetUp_) {
        // Later openings change nothing but look at the materials again.
        if (!isItemCreatePlane) {
            MaterialItemCheck();
        } else {
            MaterialCheck(buttonIndex);
        }
        return;
    }
    isSetUp_ = true;
    items = _items;
    // This is the full length the fill bar is measured against; it replaces the seconds
    // ItemCreateRestart put there for a resumed craft.
    time = _time;
    pos = _pos;
    isPowerCheck = _isPowerCheck;
    if (!sound) {
        sound = std::move(_sound);
    }
    // A craft resumed at load keeps the product it was started for.
    if (!isCrafting_ || itemComplete == nullptr) {
        itemComplete = _itemComplete;
    }
    isItemCreatePlane = _isItemCreatePlane;
    Record();
    if (uiText && !isCrafting_) {
        uiText->SetText(TimeText(time, true));
    }
    if (powerIcon) {
        powerIcon->SetActive(!isPowerCheck);
    }
    if (isItemCreatePlane) {
        buttonIndex = 0;
        completeMtItem = _completeItem;
        if (createItemImageMenu) {
            createItemImageMenu->SetActive(false);
        }
        if (dropDownMenu) {
            dropDownMenu->SetActive(true);
        }
        MaterialCheck(0);
    } else {
        if (createItemImageMenu) {
            createItemImageMenu->SetActive(true);
        }
        if (createItemImage && itemComplete != nullptr) {
            createItemImage->sprite = itemComplete->itemImage;
        }
        if (dropDownMenu) {
            dropDownMenu->SetActive(false);
        }
        MaterialItemCheck();
    }
    if (watch_.IsEmpty()) {
        watch_ = StartCoroutine(WatchMaterials());
    }
}

// The icon and its background are handled separately, and an index beyond either list is skipped,
// so a panel with fewer pictures than materials still works.
void ItemCreateTime::SetMaterialLook(int index, bool isHave)
{
    const auto i = static_cast<size_t>(index);
    if (i < materialImage.size() && materialImage[i] && i < items.size() && items[i].item != nullptr) {
        materialImage[i]->sprite = items[i].item->itemImage;
        materialImage[i]->color = isHave ? kWhite : engine::Color{1.0f, 1.0f, 1.0f, kMissingIconAlpha};
    }
    if (i < materialImageBg.size() && materialImageBg[i]) {
        materialImageBg[i]->color
            = isHave ? kWhite : engine::Color{kMissingBackground, kMissingBackground, kMissingBackground, 1.0f};
    }
}

void ItemCreateTime::MaterialItemCheck()
{
    for (MaterialItemModel& material : items) {
        material.isHave = HeldOnce(material.item);
    }
    ButtonState();
}

// One missing material blocks the start, but the loop still visits the rest so that every icon
// gets its look. Power is left out of isCreateCheck and affects only the label here; CreateStart
// tests it on its own.
void ItemCreateTime::ButtonState()
{
    bool isMissing = false;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < materialImageBg.size() && materialImageBg[i]) {
            materialImageBg[i]->gameObject().SetActive(true);
        }
        SetMaterialLook(static_cast<int>(i), items[i].isHave);
        isMissing = isMissing || !items[i].isHave;
    }
    // Blocked while a material is missing or a craft is under way; free again once all are held.
    isCreateCheck = isMissing || isCrafting_;
    SetLabelColor(!isCreateCheck && isPowerCheck);
}

// The index names a recipe, and items[index] is that recipe's single material, with its product at
// the same place in completeMtItem. Other recipes' materials are not looked at.
void ItemCreateTime::MaterialCheck(int _index)
{
    if (_index < 0 || static_cast<size_t>(_index) >= items.size()) {
        engine::Log::Error("Crafting panel: no recipe {} among {}", _index, items.size());
        return;
    }
    const auto index = static_cast<size_t>(_index);
    // Swaps the visible material when another recipe is chosen. The old one is hidden before the
    // new one is shown, so when both indexes are the same the material still ends up visible.
    if (index < materialImageBg.size() && materialImageBg[index]
        && !materialImageBg[index]->gameObject().activeSelf()) {
        const auto old = static_cast<size_t>(oldIndex);
        if (old < materialImageBg.size() && materialImageBg[old]) {
            materialImageBg[old]->gameObject().SetActive(false);
        }
        materialImageBg[index]->gameObject().SetActive(true);
    }
    if (selectItemImage && index < completeMtItem.size() && completeMtItem[index] != nullptr) {
        selectItemImage->sprite = completeMtItem[index]->itemImage;
    }
    const bool isHave = HeldOnce(items[index].item);
    items[index].isHave = isHave;
    isCreateCheck = !isHave || isCrafting_;
    SetMaterialLook(_index, isHave);
    SetLabelColor(!(isCreateCheck || !isPowerCheck || isWorkingOn));
}

void ItemCreateTime::CreateStart()
{
    // The inventory may have changed since the last look, so the materials are counted again right
    // before the decision.
    if (isItemCreatePlane) {
        if (!isCrafting_) {
            MaterialCheck(buttonIndex);
        }
    } else if (!isCrafting_) {
        MaterialItemCheck();
    }
    if (isCreateCheck || !isPowerCheck || isWorkingOn || isCrafting_ || !isSetUp_) {
        return;
    }
    const Item* product = isItemCreatePlane && static_cast<size_t>(buttonIndex) < completeMtItem.size()
        ? completeMtItem[static_cast<size_t>(buttonIndex)]
        : itemComplete;
    // Room is checked before anything is spent, so a refusal here costs the player no materials.
    if (!HasRoomFor(product)) {
        engine::Log::Info("Crafting refused: the inventory has no room for the product");
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::Attention));
        return;
    }
    GameManager& hub = GameManager::Instance();
    if (!hub.generalMethod) {
        engine::Log::Error("Crafting refused: the hub has no inventory helper");
        return;
    }
    PlayCraftSound();
    // The list is folded before Being, because DropDownSelectButton ignores calls once the
    // countdown has set isWorkingOn.
    if (isDropMenuOpenCheck) {
        DropDownSelectButton();
    }
    if (isItemCreatePlane) {
        hub.generalMethod->SlotItemCountCheck(items[static_cast<size_t>(buttonIndex)].item, 1);
        Being(time);
        // The spent material may have been the last one, so its look is refreshed. The start stays
        // blocked either way, since isCrafting_ is now set.
        MaterialCheck(buttonIndex);
    } else {
        for (const MaterialItemModel& material : items) {
            hub.generalMethod->SlotItemCountCheck(material.item, 1);
        }
        Being(time);
        MaterialItemCheck();
    }
}

// Serves both a new craft and a resumed one. It sets only timeDuration and leaves time alone, so
// after a power cut the fill bar goes on from where it was: 30 of 120 seconds left still shows a
// quarter.
void ItemCreateTime::Being(int _time)
{
    timeDuration = _time;
    isCrafting_ = true;
    isCreateCheck = true;
    SetLabelColor(false);
    if (CreateItemModel* record = Record()) {
        record->time = _time;
        record->isCreateCheck = true;
        // Record has just set itemIndex to this record's own position, so the two agree.
        record->itemIndex = itemIndex;
        record->isPowerChcek = isPowerCheck;
        if (isItemCreatePlane && static_cast<size_t>(buttonIndex) < completeMtItem.size()
            && completeMtItem[static_cast<size_t>(buttonIndex)] != nullptr) {
            record->itemCompleteId = completeMtItem[static_cast<size_t>(buttonIndex)]->itemID;
        }
    }
    // One countdown per panel: a newer start ends the older one, and only the newest may pay.
    if (!timer_.IsEmpty()) {
        StopCoroutine(timer_);
    }
    timer_ = StartCoroutine(UpdateTimer(++generation_));
}

// Counts timeDuration down once per wait and includes zero: from 3 it shows 3, 2, 1 and 0, then
// leaves the loop at -1. After each wait the generation is compared first, so an outdated
// countdown returns without touching the state that now belongs to the newer one.
engine::Routine ItemCreateTime::UpdateTimer(std::uint64_t generation)
{
    isWorkingOn = true;
    while (timeDuration >= 0) {
        // Without power the countdown gives up its working flag, which lets PowerCheck start a new
        // one, and waits a frame in case that happens at once. Otherwise it ends with timeDuration
        // kept for later.
        if (!isPowerCheck) {
            isWorkingOn = false;
            co_await engine::NextFrame();
            if (generation != generation_) {
                co_return;
            }
            break;
        }
        if (uiText && uiText->gameObject().activeSelf()) {
            uiText->SetText(TimeText(timeDuration, true));
        }
        if (uiFill) {
            uiFill->fillAmount
                = time > 0 ? std::clamp(static_cast<float>(timeDuration) / static_cast<float>(time), 0.0f, 1.0f) : 0.0f;
        }
        if (CreateItemModel* record = Record()) {
            record->time = timeDuration;
        }
        // The second is taken off before the wait, so a power cut during the wait does not count
        // it again on resuming.
        timeDuration -= 1;
        if (engine::Time::timeScale() > 2.0f) {
            co_await Util::DELAY2;
        } else {
            co_await Util::DELAY1;
        }
        if (generation != generation_) {
            co_return;
        }
    }
    // This also separates a finished craft from a power cut: with seconds left nothing is paid. A
    // cut noticed at exactly 0 does pay, since PowerCheck restarts only when more than 0 remains.
    if (timeDuration <= 0 && generation == generation_) {
        // This generation pays once: a later Being or PowerCheck cannot start it again.
        ++generation_;
        // Cleared before OnEnd, whose MaterialCheck would otherwise keep the label in its blocked
        // colour.
        isWorkingOn = false;
        OnEnd();
    }
}

void ItemCreateTime::OnEnd()
{
    if (uiText) {
        uiText->SetText("00:00:00");
    }
    if (uiFill) {
        uiFill->fillAmount = 1.0f;
    }
    // Must come before the material checks at the end, because they treat a running craft as a
    // reason to block the next start. Zeroing timeDuration keeps PowerCheck from restarting the
    // finished craft.
    isCrafting_ = false;
    timeDuration = 0;
    if (CreateItemModel* record = Record()) {
        record->isCreateCheck = false;
        record->isPowerChcek = isPowerCheck;
    }
    DataManager::AddItemOrGold(itemComplete, 1, "a finished craft");
    isCreateCheck = false;
    GameManager& hub = GameManager::Instance();
    if (hub.generalMethod && hub.generalMethod->message && itemComplete != nullptr) {
        hub.generalMethod->message->MessageText(itemComplete->itemImage, "item_complete", "null");
    }
    if (isItemCreatePlane) {
        MaterialCheck(buttonIndex);
    } else {
        MaterialItemCheck();
    }
}

void ItemCreateTime::PowerCheck(bool _isPowerCheck)
{
    isPowerCheck = _isPowerCheck;
    if (powerIcon) {
        powerIcon->SetActive(!isPowerCheck);
    }
    if (CreateItemModel* record = Record()) {
        record->isPowerChcek = isPowerCheck;
    }
    // The isWorkingOn test covers power that drops and returns within one wait: the old countdown
    // has not noticed and simply carries on, so no second one is needed.
    if (isPowerCheck && timeDuration > 0 && !isWorkingOn) {
        Being(timeDuration);
    } else if (!isCrafting_) {
        SetLabelColor(!isCreateCheck && isPowerCheck);
    }
}

// Puts a saved craft back. Setting isCrafting_ makes a later SetTimeData keep this product. When
// isDoing is false no countdown starts; the remaining time is only shown, and PowerCheck starts
// the countdown once power arrives.
void ItemCreateTime::ItemCreateRestart(const Item* _itemComplete, int _time, int _itemIndex, bool isDoing)
{
    itemComplete = _itemComplete;
    time = _time;
    itemIndex = _itemIndex;
    timeDuration = _time;
    isCrafting_ = true;
    if (isDoing) {
        // The countdown leaves its loop at once without power, so the flag has to be set before
        // Being.
        isPowerCheck = true;
        Being(_time);
        return;
    }
    if (uiText) {
        uiText->SetText(TimeText(_time, false));
    }
}

void ItemCreateTime::TimePlaneCloseButton(bool isSoundCheck)
{
    if (isSoundCheck) {
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::AddButtonSound));
    }
    if (!timePlaneMain) {
        return;
    }
    // Only the body is folded and switched off at the end of the tween, so a craft under way keeps
    // counting. WatchMaterials stops checking once the body is inactive.
    engine::Ref<engine::GameObject> body = timePlaneMain;
    engine::Tweens::ScaleY(body->transform(), 0.0f, kOpenSeconds).SetLink(body->Life()).OnComplete([body] {
        if (body) {
            body->SetActive(false);
        }
    });
}

void ItemCreateTime::ItemButton(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size() || items[static_cast<size_t>(index)].item == nullptr) {
        return;
    }
    // Without this, the hide timer of an earlier tap would close the view too early for the
    // material tapped now.
    if (!infoView.IsEmpty()) {
        StopCoroutine(infoView);
    }
    const MaterialItemModel& material = items[static_cast<size_t>(index)];
    if (itemNameText) {
        itemNameText->LocalizeTextString(std::string(Util::itemTable), material.item->itemName);
    }
    if (itemStateText) {
        itemStateText->LocalizeTextString(
            std::string(Util::mapItemInfoTable), material.isHave ? "item_view_state_true" : "item_view_state_false");
    }
    if (itemInfoView) {
        itemInfoView->anchoredPosition = {static_cast<float>(index) * kInfoStep, 0.0f};
    }
    infoView = StartCoroutine(DelayView());
}

engine::Routine ItemCreateTime::DelayView()
{
    if (!itemInfoView) {
        co_return;
    }
    itemInfoView->gameObject().SetActive(true);
    co_await Util::DELAY3;
    if (itemInfoView) {
        itemInfoView->gameObject().SetActive(false);
    }
}

void ItemCreateTime::MakeDropDownEntries()
{
    // Set before the checks, so a panel lacking its list or entry template logs the error once and
    // does not try again on later openings.
    isDropMenuCreateCheck = true;
    if (!dropDownWindow || !dropDownItemPrefab.build) {
        engine::Log::Error("Crafting panel: the chooser has no list or entry template");
        return;
    }
    for (size_t i = 0; i < items.size() && i < completeMtItem.size(); ++i) {
        engine::InstantiateOptions options;
        options.parent = &dropDownWindow->transform();
        engine::GameObject& entryObject = engine::Instantiate(dropDownItemPrefab, options);
        entryObject.name = fmt::format("DropDownItem-{}", i);
        if (auto* rect = entryObject.GetComponent<engine::RectTransform>()) {
            rect->sizeDelta = kEntrySize;
            // Rows are 70 apart and placed by their centres below the top padding: entry 0 sits at
            // -20 - 35 = -55 and entry 1 at -125.
            rect->anchoredPosition = {0.0f, -kListPadding / 2.0f - kEntrySize.y * (static_cast<float>(i) + 0.5f)};
        }
        DropDownItem* entry = entryObject.GetComponent<DropDownItem>();
        if (entry == nullptr) {
            continue;
        }
        if (entry->dropButton) {
            engine::Ref<ItemCreateTime> self = this;
            ClickeEventCheck::AddEventListener<int>(*entry->dropButton, static_cast<int>(i), [self](int index) {
                if (self) {
                    self->ItemButtonFunction(index);
                }
            });
        }
        if (entry->itemTitle && completeMtItem[i] != nullptr) {
            entry->itemTitle->LocalizeTextString(std::string(Util::itemTable), completeMtItem[i]->itemName);
        }
    }
}

void ItemCreateTime::DropDownSelectButton()
{
    // The recipe stays as it is while a craft is under way.
    if (isWorkingOn || (isCrafting_ && !isDropMenuOpenCheck)) {
        return;
    }
    isDropMenuOpenCheck = !isDropMenuOpenCheck;
    if (!isDropMenuCreateCheck) {
        MakeDropDownEntries();
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::ClickSound));
    if (!dropDownWindow) {
        return;
    }
    if (isDropMenuOpenCheck) {
        // Counts as many rows as MakeDropDownEntries makes, so three recipes give a height of 3 *
        // 70 + 40 = 250.
        const auto count = static_cast<float>(std::min(items.size(), completeMtItem.size()));
        dropDownWindow->sizeDelta = {kListWidth, count * kEntrySize.y + kListPadding};
        dropDownWindow->gameObject().SetActive(true);
        engine::Tweens::ScaleY(dropDownWindow->transform(), 1.0f, kOpenSeconds).SetLink(dropDownWindow->Life());
    } else {
        engine::Tweens::ScaleY(dropDownWindow->transform(), 0.0f, kOpenSeconds).SetLink(dropDownWindow->Life());
    }
}

void ItemCreateTime::ItemButtonFunction(int _index)
{
    // A choice during a craft is refused, even a paused one, because OnEnd pays whatever
    // itemComplete holds at that moment.
    if (_index < 0 || static_cast<size_t>(_index) >= completeMtItem.size() || isCrafting_) {
        return;
    }
    // Must be saved before buttonIndex changes, as MaterialCheck uses it to hide the previous
    // recipe's material.
    oldIndex = buttonIndex;
    buttonIndex = _index;
    itemComplete = completeMtItem[static_cast<size_t>(_index)];
    if (selectItemImage && itemComplete != nullptr) {
        selectItemImage->sprite = itemComplete->itemImage;
    }
    MaterialCheck(_index);
    if (isDropMenuOpenCheck) {
        DropDownSelectButton();
    }
}

engine::Routine ItemCreateTime::WatchMaterials()
{
    // A waiting panel whose body shows follows the inventory: a material bought or mined unblocks it.
    while (true) {
        // The wait stands first so that the skip below also passes through it; otherwise the loop
        // would spin without ever giving up control.
        co_await engine::Wait(kWatchSeconds);
        if (!isSetUp_ || isCrafting_ || !timePlaneMain || !timePlaneMain->activeSelf()) {
            continue;
        }
        if (isItemCreatePlane) {
            MaterialCheck(buttonIndex);
        } else {
            MaterialItemCheck();
        }
    }
}

// Makes the number held by any countdown outdated, so none can go on to pay for a panel being
// destroyed.
void ItemCreateTime::OnDestroy() { ++generation_; }
