#pragma once
// The item pop-up beside a tapped slot: the sell view (count, price, sell, item information) for ordinary items,
// the upgrade view (weapon list, use) for upgrade items.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/interfaces/IItemMenu.h"

#include <cstdint>
#include <string>
#include <vector>

struct Item;
class Slot;
class LocalizeView;
class DropDownItem;

class ItemMenu : public engine::Component, public IItemMenu {
public:
    /// Placed on the plus and minus buttons: a press starts counting up or down, held to repeat; the release
    /// stops it.
    class CountButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    public:
        engine::Ref<ItemMenu> menu;
        bool isAdd = true;
        void OnPointerDown(engine::PointerEventData& eventData) override;
        void OnPointerUp(engine::PointerEventData& eventData) override;

    protected:
        void OnDisable() override;
    };

    /// `upgradeItemIndex` while no weapon is chosen.
    static constexpr int kNoWeapon = 10;
    /// Frames a count button is held before it repeats (at the fixed 50 Hz step).
    static constexpr float kHoldFrames = 40.0f;
    /// Seconds between repeated steps, plus one frame.
    static constexpr float kRepeatSeconds = 0.1f;

    // References set by the scene data.
    engine::Ref<engine::GameObject> sellView;
    engine::Ref<engine::GameObject> upgradeView;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::RectTransform> infoWindow;
    engine::Ref<engine::GameObject> showButtonImage;
    engine::Ref<LocalizeView> itemName;
    engine::Ref<LocalizeView> itemType;
    engine::Ref<engine::Text> itemPrice;
    engine::Ref<engine::Image> upgradeItemImage;
    engine::Ref<LocalizeView> upgradeItemInfoText;
    engine::Ref<engine::Image> weaponImage;
    engine::Ref<engine::RectTransform> dropDownMenu;
    /// One weapon-list entry: its root carries a DropDownItem.
    engine::Template entryTemplate;

    // State.
    const Item* item = nullptr;
    engine::Ref<Slot> itemSlot;
    int64_t gold = 0;
    int64_t addGold = 0;
    int countCalculator = 1;
    int itemCount = 0;
    int upgradeItemIndex = kNoWeapon;
    bool isInfoShowCheck = false;
    bool isPointerCheck = false;
    bool isDropDownBar = false;
    float timeCheck = 0.0f;
    std::vector<engine::Ref<DropDownItem>> upgradeItem;
    std::vector<std::string> upItemName;
    engine::Ref<DropDownItem> lastEntry;

    /// Fills the pop-up for `slot`, which holds `count` of `newItem`; arms Sell and Use for this opening.
    void SetItemData(Slot& slot, const Item* newItem, int count);
    /// Shows the pop-up at `worldPosition` filled for `slot` and tweens it open; ends when the tween does.
    engine::Task<void> ItemMenuOpen(Slot& slot, engine::Vector3 worldPosition) override;
    /// Tweens the pop-up closed, then forgets the item and hides it.
    void ItemMenuClose(bool isSoundPlay) override;
    /// The close as an awaitable; ends once the pop-up is hidden (or a newer opening took over).
    engine::Task<void> ItemMenuCloseTask(bool isSoundPlay) override;
    /// Whether the pop-up is shown (also while it tweens).
    bool IsShown() const override;
    const engine::RectTransform* MenuRect() const override { return engine::RectTransform::Of(gameObject()); }
    void PlayerVertical(bool on) override;

    // Buttons.
    void CloseButton();
    void ItemSell();
    void InfoButton();
    void DropDownBar();
    void UseUpgradeItemButton();
    /// A count button went down (`isAdd`: plus) or up.
    void CountPress(bool isAdd);
    void CountRelease();
    /// The weapon-list entry `index` (into DataManager::createWeapon) was chosen.
    void DropDownMenu(int index);

    void ViewSortation(bool isSellView);
    /// One count step; returns whether the count changed.
    bool Calculator(bool isAdd);
    void CalculatorText();
    /// Rebuilds the weapon list from the built weapons.
    void DorpMenuItemCreate();
    /// The catalogue index (GameManager::weaponItem, and so DataManager::upgradeTM) of the chosen weapon, or -1.
    int WeaponSearch() const;
    engine::Routine ItemAddEvent(bool isAdd);
    const Item* CheckItem() const override { return item; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void CloseListAtOnce();
    /// The slot the pop-up was opened on while it still holds the item shown; otherwise disarms, closes and gives
    /// nullptr, logging that nothing was `done` ("sold", "used").
    Slot* SlotStillHoldingItem(const char* done);
    void PlayFx(int index);

    /// Counts openings and closings, so a close that finishes after a newer opening leaves the pop-up alone.
    int generation_ = 0;
    /// Sell and Use act once per opening.
    bool isArmed_ = false;
};
