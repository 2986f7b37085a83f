/*
 * Runs the pop-up for one inventory slot, from opening through selling or using the item to
 * closing. SetItemData copies the slot's item, count and unit price into fields that the sell and
 * upgrade buttons then work from, and it arms one transaction. Before acting, both buttons check
 * the slot again, since its content can change while the pop-up is up. Opening and closing are
 * tweened tasks that may overlap, so a shared generation counter decides whether a finished close
 * may still hide the object. The upgrade path goes from a weapon-list index to a name, then to a
 * catalogue index, which also indexes the tower upgrade data.
 */
#include "game/core/inventory/ItemMenu.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/DropDownItem.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"

#include <algorithm>

namespace {

constexpr float kMenuTweenSeconds = 0.3f;
constexpr float kInfoShownX = -260.0f;
constexpr float kInfoHiddenX = -10.0f;
constexpr float kInfoSlideSeconds = 0.4f;
constexpr float kListTweenSeconds = 0.3f;
constexpr float kListWidth = 280.0f;
constexpr float kListEntryHeight = 70.0f;
constexpr float kListExtraHeight = 50.0f;

/// Row of an upgrade item's kind in a tower's upgrade list, and what one item adds to it.
struct UpgradeStep {
    int row;
    float value;
};

// The row is a position in a tower's upgradeModelData, so these numbers must follow the order of
// that list. Two Damage items used on one tower add 2 x 0.5 = 1.0 to row 0. An empty result means
// the item kind has no row to raise.
std::optional<UpgradeStep> StepOf(Util::UpgradeType type)
{
    switch (type) {
    case Util::UpgradeType::Damage:
        return UpgradeStep{0, 0.5f};
    case Util::UpgradeType::Detection:
        return UpgradeStep{1, 0.1f};
    case Util::UpgradeType::RotationSpeed:
        return UpgradeStep{2, 0.1f};
    case Util::UpgradeType::None:
        break;
    }
    return std::nullopt;
}

// Gives the live list, not a copy, and nullptr when there is no DataManager; callers treat null
// and an empty list alike, as no weapon built.
const std::vector<SaveWeaponModel>* BuiltWeapons()
{
    return DataManager::HasInstance() ? &DataManager::Instance().createWeapon : nullptr;
}

Inventory* PlayerInventory() { return GameManager::HasInstance() ? GameManager::Instance().inventory.Get() : nullptr; }

// Scrolling of the player's grid depends on whether the pop-up is shown, so this is called after
// each change of that state, and once more when the opening tween has ended.
void RefreshPlayerScrolling()
{
    if (Inventory* inventory = PlayerInventory()) {
        inventory->RefreshVertical();
    }
}

} // namespace

void ItemMenu::CountButton::OnPointerDown(engine::PointerEventData& /*eventData*/)
{
    if (menu) {
        menu->CountPress(isAdd);
    }
}

void ItemMenu::CountButton::OnPointerUp(engine::PointerEventData& /*eventData*/)
{
    if (menu) {
        menu->CountRelease();
    }
}

// A button that is hidden while held may get no pointer-up. Counting the disable as a release ends
// the repeat loop, which runs for as long as isPointerCheck is true.
void ItemMenu::CountButton::OnDisable()
{
    if (menu) {
        menu->CountRelease();
    }
}

void ItemMenu::Start()
{
    upgradeItem.clear();
    upItemName.clear();
    // An opening that came before the first frame of the pop-up keeps it shown.
    if (item == nullptr && generation_ == 0) {
        gameObject().SetActive(false);
    }
}

// Runs both when the pop-up hides itself and when a parent is switched off. Only in the second
// case is activeSelf still true, so the close started here does not start another when it later
// calls SetActive(false).
void ItemMenu::OnDisable()
{
    isPointerCheck = false;
    // The closing task calls GameManager::Instance() without a check of its own, so teardown has
    // to leave before reaching it.
    if (gameObject().IsDestroying() || !GameManager::HasInstance()) {
        return;
    }
    if (gameObject().activeSelf()) {
        // The window closed around the pop-up: it closes too, so it is not found open next time.
        CloseListAtOnce();
        ItemMenuClose(false);
    }
}

bool ItemMenu::IsShown() const { return gameObject().activeSelf(); }

// Switching off takes effect unconditionally, while switching on is only a request that the
// inventory can refuse through IsVerticalAllowed.
void ItemMenu::PlayerVertical(bool on)
{
    Inventory* inventory = PlayerInventory();
    if (inventory != nullptr && inventory->scrollbar) {
        inventory->scrollbar->vertical = on && inventory->IsVerticalAllowed();
    }
}

void ItemMenu::PlayFx(int index)
{
    if (GameManager::HasInstance()) {
        GameManager::Instance().PlaySound(index);
    }
}

void ItemMenu::CloseListAtOnce()
{
    if (dropDownMenu) {
        engine::Transform& list = dropDownMenu->transform();
        // The running tween goes first, or it would write its own scale over the zero set next.
        // Clearing isDropDownBar keeps the flag in step with the view, so the next press of the
        // list button opens the list.
        engine::TweenManager::Current().Kill(&list);
        list.localScale = {1.0f, 0.0f, 1.0f};
    }
    isDropDownBar = false;
}

void ItemMenu::SetItemData(Slot& slot, const Item* newItem, int count)
{
    if (newItem == nullptr) {
        return;
    }
    itemSlot = &slot;
    countCalculator = 1;
    itemCount = count;
    // Must be set before ViewSortation, which reads the item's upgrade type for the info text.
    item = newItem;
    // The count starts at 1, so the total equals the unit price; Calculator later recomputes the
    // total from the unchanged gold.
    gold = addGold = newItem->itemGold;
    upgradeItemIndex = kNoWeapon;
    isArmed_ = true;
    if (newItem->itemtype == Util::MineralType::Upgrade) {
        ViewSortation(false);
        if (upgradeItemImage) {
            upgradeItemImage->sprite = newItem->itemImage;
        }
        // A list left open for an earlier upgrade item is shut without a tween, because its choice
        // has just been reset.
        if (dropDownMenu && dropDownMenu->transform().localScale.y != 0.0f) {
            CloseListAtOnce();
        }
        return;
    }
    ViewSortation(true);
    const std::string itemTable(Util::itemTable);
    if (itemName) {
        itemName->LocalizeTextString(itemTable, newItem->itemName);
    }
    if (itemType) {
        itemType->LocalizeTextString(itemTable, std::string(Util::Name(newItem->itemtype)));
    }
    if (itemPrice) {
        itemPrice->SetText(GameManager::GoldTextConvert(gold));
    }
    CalculatorText();
}

engine::Task<void> ItemMenu::ItemMenuOpen(Slot& slot, engine::Vector3 worldPosition)
{
    // Taking a new number makes any close still waiting on its tween stale, so it can't hide the
    // pop-up that is opening now.
    ++generation_;
    engine::Transform& view = transform();
    engine::TweenManager::Current().Kill(&view);
    gameObject().SetActive(true);
    view.SetPosition(worldPosition);
    SetItemData(slot, slot.item, slot.itemCount);
    RefreshPlayerScrolling();
    co_await GameManager::Instance().ScaleXYtweenView(view, 1.0f, kMenuTweenSeconds, false, true);
    RefreshPlayerScrolling();
}

void ItemMenu::ItemMenuClose(bool isSoundPlay) { ItemMenuCloseTask(isSoundPlay).Forget(); }

engine::Task<void> ItemMenu::ItemMenuCloseTask(bool isSoundPlay)
{
    const int closing = ++generation_;
    engine::Transform& view = transform();
    engine::TweenManager::Current().Kill(&view);
    co_await GameManager::Instance().ScaleXYtweenView(view, 0.0f, kMenuTweenSeconds, false, isSoundPlay);
    // If a close took number 2 and an opening then took 3, the close wakes here, sees 2 against 3
    // and leaves the item and the object to the opening. Of two closes in a row, only the later
    // one finishes the job.
    if (closing != generation_) {
        co_return;
    }
    item = nullptr;
    gameObject().SetActive(false);
    // Comes after SetActive(false), because IsShown reads activeSelf and would still report the
    // pop-up as shown before it.
    RefreshPlayerScrolling();
}

void ItemMenu::CloseButton() { ItemMenuClose(true); }

// The sell branch changes only what differs from the wanted state. The upgrade branch also makes
// the weapon picture transparent until DropDownMenu shows a choice, and its text depends on
// whether any weapon is built.
void ItemMenu::ViewSortation(bool isSellView)
{
    if (isSellView) {
        if (upgradeView && upgradeView->activeSelf()) {
            upgradeView->SetActive(false);
        }
        if (sellView && !sellView->activeSelf()) {
            sellView->SetActive(true);
        }
        return;
    }
    if (weaponImage) {
        weaponImage->color.a = 0.0f;
    }
    if (sellView) {
        sellView->SetActive(false);
    }
    if (upgradeView) {
        upgradeView->SetActive(true);
    }
    if (upgradeItemInfoText && item != nullptr) {
        const std::vector<SaveWeaponModel>* built = BuiltWeapons();
        if (built == nullptr || built->empty()) {
            upgradeItemInfoText->LocalizeTextString(std::string(Util::uiTable), "upgradeNone");
        } else {
            upgradeItemInfoText->LocalizeTextString(
                std::string(Util::itemTable), std::string(Util::Name(item->upgradeType)));
        }
    }
}

void ItemMenu::CountPress(bool isAdd)
{
    isPointerCheck = true;
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // A second press before the last routine noticed the release must not count twice as fast.
    StopAllCoroutines();
    StartCoroutine(ItemAddEvent(isAdd));
}

void ItemMenu::CountRelease() { isPointerCheck = false; }

// The first step comes at once, so a short tap counts one. Then 40 frames pass, about 0.8 s at 50
// Hz, before steps repeat every 0.1 s plus a frame. timeCheck counts frames, not seconds.
engine::Routine ItemMenu::ItemAddEvent(bool isAdd)
{
    timeCheck = 0.0f;
    Calculator(isAdd);
    while (isPointerCheck) {
        if (timeCheck < kHoldFrames) {
            timeCheck += 1.0f;
            co_await engine::NextFrame();
        } else {
            co_await engine::Wait(kRepeatSeconds);
            Calculator(isAdd);
            co_await engine::NextFrame();
        }
    }
}

// Keeps the count between 1 and itemCount; at either end it returns false with no sound and no
// redraw. With a unit price of 20, going from 3 to 4 sets addGold to 80.
bool ItemMenu::Calculator(bool isAdd)
{
    if (isAdd) {
        if (countCalculator >= itemCount) {
            return false;
        }
        ++countCalculator;
    } else {
        if (countCalculator < 2) {
            return false;
        }
        --countCalculator;
    }
    addGold = static_cast<int64_t>(countCalculator) * gold;
    PlayFx(static_cast<int>(Util::SoundName::AddButtonSound));
    CalculatorText();
    return true;
}

void ItemMenu::CalculatorText()
{
    if (countText) {
        countText->SetText(GameManager::GoldTextConvert(countCalculator));
    }
    if (goldText) {
        goldText->SetText(GameManager::GoldTextConvert(addGold));
    }
}

// Callers must have checked that item is not null, since the warning reads its itemID. The match
// is by catalogue pointer and a count of at least 1, so a stack that only shrank still passes and
// the caller has to limit the amount itself.
Slot* ItemMenu::SlotStillHoldingItem(const char* done)
{
    Slot* slot = itemSlot.Get();
    if (slot == nullptr || slot->item != item || slot->itemCount < 1) {
        engine::Log::Warn("ItemMenu: the slot no longer holds {}; nothing {}", item->itemID, done);
        isArmed_ = false;
        ItemMenuClose(false);
        return nullptr;
    }
    return slot;
}

void ItemMenu::ItemSell()
{
    if (!isArmed_ || item == nullptr) {
        return;
    }
    Slot* slot = SlotStillHoldingItem("sold");
    if (slot == nullptr) {
        return;
    }
    // The stack may have shrunk since the pop-up opened; sell only what is there, at its price.
    const int count = std::clamp(countCalculator, 1, slot->itemCount);
    // With 5 chosen, 3 left in the slot and a price of 20, count is 3 and 60 gold is paid.
    addGold = static_cast<int64_t>(count) * gold;
    // The item stays set while the closing tween runs, so without this a second press in that time
    // would sell again.
    isArmed_ = false;
    slot->SlotCountItemMenu(count);
    GameManager::Instance().GoldAdd(addGold, true);
    ItemMenuClose(false);
}

void ItemMenu::InfoButton()
{
    isInfoShowCheck = !isInfoShowCheck;
    PlayFx(static_cast<int>(Util::SoundName::MenuOpne));
    if (!infoWindow) {
        return;
    }
    const bool isShown = isInfoShowCheck;
    // The callback holds copies of the arrow reference and this press's direction, so it needs
    // neither the menu nor the flag, which another press may have flipped before the slide ends.
    engine::Ref<engine::GameObject> arrow = showButtonImage;
    engine::Tweens::AnchorPosX(*infoWindow, isShown ? kInfoShownX : kInfoHiddenX, kInfoSlideSeconds)
        .OnComplete([arrow, isShown] {
            if (arrow) {
                engine::Tweens::Rotate(arrow->transform(), {0.0f, 0.0f, isShown ? 180.0f : 0.0f}, kInfoSlideSeconds);
            }
        });
}

// The list is rebuilt on each opening, so weapons built since the last one appear. Closing only
// scales it flat and leaves the entries in place until the next rebuild.
void ItemMenu::DropDownBar()
{
    isDropDownBar = !isDropDownBar;
    if (isDropDownBar) {
        DorpMenuItemCreate();
    }
    PlayFx(static_cast<int>(Util::SoundName::MenuOpne));
    if (dropDownMenu) {
        engine::Tweens::ScaleY(dropDownMenu->transform(), isDropDownBar ? 1.0f : 0.0f, kListTweenSeconds);
    }
}

void ItemMenu::DorpMenuItemCreate()
{
    const std::vector<SaveWeaponModel>* built = BuiltWeapons();
    const size_t count = built != nullptr ? built->size() : 0;
    if (dropDownMenu) {
        // Three built weapons give a height of 70 x 3 + 50 = 260.
        dropDownMenu->sizeDelta = {kListWidth, kListEntryHeight * static_cast<float>(count) + kListExtraHeight};
    }
    for (const engine::Ref<DropDownItem>& entry : upgradeItem) {
        if (entry) {
            engine::Destroy(entry->gameObject());
        }
    }
    upgradeItem.clear();
    upItemName.clear();
    lastEntry = nullptr;
    if (count == 0 || !dropDownMenu || !entryTemplate.build) {
        return;
    }
    const GameManager& hub = GameManager::Instance();
    const std::vector<UpgradeTotalModel>* upgrades
        = DataManager::HasInstance() ? &DataManager::Instance().upgradeTM : nullptr;
    for (size_t p = 0; p < count; ++p) {
        engine::GameObject& object = engine::Instantiate(entryTemplate, {.parent = &dropDownMenu->transform()});
        DropDownItem* entry = object.GetComponent<DropDownItem>();
        if (entry == nullptr) {
            engine::Log::Error("ItemMenu: the weapon-list entry template has no DropDownItem");
            engine::Destroy(object);
            return;
        }
        const int index = static_cast<int>(p);
        if (entry->dropButton) {
            // The index is captured by value, so each button keeps its own position in the built
            // list.
            entry->dropButton->onClick.Add([this, index] { DropDownMenu(index); }, this, Life());
        }
        const std::string& weaponId = (*built)[p].weaponId;
        // The position found in weaponItem is also used as the index into upgradeTM, so the two
        // lists must keep the same order. The title falls back from the tower name to the item
        // name, and to the weapon id when the catalogue has no match.
        const auto found
            = std::find_if(hub.weaponItem.begin(), hub.weaponItem.end(), [&weaponId](const CreatedWeaponInfo* weapon) {
                  return weapon != nullptr && weapon->defenseWeaponID == weaponId;
              });
        std::string name;
        std::string title = weaponId;
        if (found != hub.weaponItem.end()) {
            const auto catalogueIndex = static_cast<size_t>(found - hub.weaponItem.begin());
            name = (*found)->itemName;
            title = upgrades != nullptr && catalogueIndex < upgrades->size() ? (*upgrades)[catalogueIndex].towerName
                                                                             : name;
        } else {
            engine::Log::Warn("ItemMenu: built weapon '{}' is not in the catalogue", weaponId);
        }
        if (entry->itemTitle) {
            entry->itemTitle->LocalizeTextString(std::string(Util::uiTable), title);
        }
        upgradeItem.emplace_back(entry);
        // Pushed even when the name is empty, so that upItemName keeps the same positions as the
        // built list. WeaponSearch answers -1 for an empty name.
        upItemName.push_back(name);
        lastEntry = entry;
    }
}

void ItemMenu::DropDownMenu(int index)
{
    // Has to be stored before WeaponSearch, which reads it.
    upgradeItemIndex = index;
    const int weapon = WeaponSearch();
    if (weaponImage) {
        weaponImage->color.a = 1.0f;
        const GameManager& hub = GameManager::Instance();
        if (weapon >= 0) {
            weaponImage->sprite = hub.weaponItem[static_cast<size_t>(weapon)]->itemImage;
        }
    }
    // The choice is made from an open list, so this toggle closes it.
    DropDownBar();
}

// Turns a position among built weapons into one in the catalogue by comparing item names; the
// first match wins. Two built weapons of the same kind therefore lead to the same index and share
// their upgrades.
int ItemMenu::WeaponSearch() const
{
    if (upgradeItemIndex < 0 || upgradeItemIndex >= static_cast<int>(upItemName.size())) {
        return -1;
    }
    const std::string& name = upItemName[static_cast<size_t>(upgradeItemIndex)];
    const GameManager& hub = GameManager::Instance();
    for (size_t i = 0; i < hub.weaponItem.size(); ++i) {
        if (hub.weaponItem[i] != nullptr && !name.empty() && hub.weaponItem[i]->itemName == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ItemMenu::UseUpgradeItemButton()
{
    if (upgradeItemIndex == kNoWeapon || !isArmed_ || item == nullptr) {
        return;
    }
    Slot* slot = SlotStillHoldingItem("used");
    if (slot == nullptr) {
        return;
    }
    const int tower = WeaponSearch();
    UpgradeModel* row = nullptr;
    const std::optional<UpgradeStep> step = StepOf(item->upgradeType);
    if (step) {
        std::vector<UpgradeTotalModel>* upgrades
            = DataManager::HasInstance() ? &DataManager::Instance().upgradeTM : nullptr;
        // Both the tower and its row are checked before anything changes. On failure the pop-up
        // stays open and armed with the item unspent, so the player can choose another weapon.
        if (upgrades != nullptr && tower >= 0 && tower < static_cast<int>(upgrades->size())
            && step->row < static_cast<int>((*upgrades)[static_cast<size_t>(tower)].upgradeModelData.size())) {
            row = &(*upgrades)[static_cast<size_t>(tower)].upgradeModelData[static_cast<size_t>(step->row)];
        } else {
            // Using the item up for a row that is not there would lose it for nothing.
            engine::Log::Warn("ItemMenu: no upgrade row {} for weapon entry {}; nothing used", step->row, tower);
            return;
        }
    }
    isArmed_ = false;
    PlayFx(static_cast<int>(Util::SoundName::UpgradeSoundB));
    if (row != nullptr) {
        row->upgradeValue += step->value;
    }
    slot->SlotCountItemMenu(1);
    ItemMenuClose(false);
}
