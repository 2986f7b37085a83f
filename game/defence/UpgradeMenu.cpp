/*
 * The window works on three things: the weapon's catalogue entry, the saved rows of its tower in
 * DataManager, and the gold in the hub. WeaponStateData picks the tower and fills the rows, and
 * TextViewValue writes one row and arms its button. A tap disarms the button and buys a level
 * through TowerUpgrade, which pays, stores the new row and has it written again. CloseMenuState
 * must run before another weapon is loaded, because row pictures are set only when a hidden panel
 * or picture is turned on.
 */
#include "game/defence/UpgradeMenu.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Gives nullptr for an index outside the list, so the widget lists may differ in length.
template <class T> T* At(std::vector<engine::Ref<T>>& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].Get();
}

} // namespace

int32_t UpgradeMenu::NextCost(int32_t cost)
{
    const float c = static_cast<float>(cost);
    const float next = c * 0.5f + c;
    // A cost of 100 becomes 150, 25 becomes 37 and 1 stays at 1. As a float the cap rounds up to
    // 2147483648, so every result that passes this test fits into an int32_t.
    if (!std::isfinite(next) || next >= static_cast<float>(kCostCap)) {
        return kCostCap;
    }
    if (next <= 0.0f) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<int64_t>(next));
}

// The pointer leads into DataManager's own vectors, so it has to be fetched anew after a call that
// may change them.
UpgradeModel* UpgradeMenu::Row(int row)
{
    auto& towers = DataManager::Instance().upgradeTM;
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= towers.size()) {
        return nullptr;
    }
    auto& rows = towers[static_cast<std::size_t>(listIndex)].upgradeModelData;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(row)];
}

float UpgradeMenu::BaseValue(int row) const
{
    if (weapon == nullptr || weapon->weaponValue == nullptr) {
        return 0.0f;
    }
    const DefenseTower& tower = *weapon->weaponValue;
    switch (row) {
    case 0:
        return tower.towerDamage;
    case 1:
        return tower.rangeLeft;
    case 2:
        return tower.turnSpeed;
    default:
        return tower.bulletSpeed;
    }
}

void UpgradeMenu::WeaponStateData(
    const CreatedWeaponInfo* inWeapon, const std::vector<engine::Ref<engine::GameObject>>& inUnit)
{
    weapon = inWeapon;
    unit = inUnit;
    if (weapon == nullptr) {
        return;
    }
    listIndex = DataManager::UpgradeDataIndex(weapon->weaponValue != nullptr ? weapon->weaponValue->towerName : "");
    auto& towers = DataManager::Instance().upgradeTM;
    upgradeValue
        = static_cast<std::size_t>(listIndex) < towers.size() ? &towers[static_cast<std::size_t>(listIndex)] : nullptr;
    if (mainImage) {
        mainImage->sprite = weapon->itemImage;
    }
    if (itemName) {
        itemName->SetText(weapon->itemName);
    }
    if (!weapon->upgradeTitle.empty()) {
        TextViewReload(false);
    }
}

void UpgradeMenu::UpgradeMenuState() { TextViewReload(false); }

void UpgradeMenu::TextViewReload(bool isButtonCheck)
{
    if (weapon == nullptr) {
        return;
    }
    for (int r = 0; r < static_cast<int>(weapon->upgradeTitle.size()); ++r) {
        engine::GameObject* panel = At(upgradeMenuObject, r);
        if (panel != nullptr && !panel->activeSelf()) {
            panel->SetActive(true);
            if (engine::Image* title = At(titleImage, r);
                title != nullptr && static_cast<std::size_t>(r) < weapon->upgradeImage.size()) {
                title->sprite = weapon->upgradeImage[static_cast<std::size_t>(r)];
            }
        }
        if (LocalizeView* title = At(titleText, r)) {
            title->LocalizeTextString(
                std::string(Util::uiTable), weapon->upgradeTitle[static_cast<std::size_t>(r)].enTitle);
        }
        TextViewValue(r, isButtonCheck);
    }
}

void UpgradeMenu::TextViewValue(int d, bool isButtonCheck)
{
    if (weapon == nullptr) {
        return;
    }
    const int64_t gold = GameManager::Instance().goldAmount;
    for (int r = 0; r < static_cast<int>(upgradeMenuObject.size()); ++r) {
        engine::GameObject* panel = At(upgradeMenuObject, r);
        const UpgradeModel* row = Row(r);
        if (panel == nullptr || !panel->activeSelf() || row == nullptr) {
            continue;
        }
        // Gold equal to the cost is enough: 150 gold leaves a row of 150 open, 149 covers it.
        // Covers are only added here; in this class CloseMenuState alone takes them off.
        if (gold < row->upgradeCost || row->upgradeCost >= kCostCap) {
            if (engine::GameObject* cover = At(blockImage, r)) {
                cover->SetActive(true);
            }
        }
    }
    UpgradeModel* row = Row(d);
    if (row == nullptr) {
        engine::Log::Error("Weapon {} has no saved upgrade row {}", weapon->defenseWeaponID, d);
        return;
    }
    if (engine::Text* value = At(textValue1, d)) {
        if (d < 4 && static_cast<std::size_t>(d) < weapon->upgradeCost.size()) {
            // A base of 10 with a saved bonus of 4 and a next step of 2 shows 14, the plus signs
            // and 2.
            value->SetText(fmt::format("{} ++ {}", BaseValue(d) + row->upgradeValue,
                weapon->upgradeCost[static_cast<std::size_t>(d)].upValue));
        } else {
            value->SetText("");
        }
    }
    if (engine::Text* cost = At(textValue2, d)) {
        cost->SetText(GameManager::GoldTextConvert(row->upgradeCost));
    }
    if (engine::Image* picture = At(upWindowImage, d)) {
        engine::Transform& shape = picture->transform();
        // The picture appears from a count of 2. If a purchase reveals it, it shrinks into place
        // from 1.3; purchases that reach a count of 3 or more give it a short pulse.
        if (row->upgradCount > 1 && !picture->gameObject().activeSelf()) {
            if (static_cast<std::size_t>(d) < weapon->upgradeWindowImage.size()) {
                picture->sprite = weapon->upgradeWindowImage[static_cast<std::size_t>(d)];
            }
            picture->gameObject().SetActive(true);
            if (isButtonCheck) {
                shape.localScale = {1.3f, 1.3f, 1.3f};
                engine::Tweens::Scale(shape, 1.0f, 0.4f).SetEase(engine::Ease::OutBounce);
            }
        }
        if (row->upgradCount > 2 && isButtonCheck) {
            // The callback runs after this method has returned, so it keeps a copy of the pointer;
            // the transform has to live until then.
            engine::Transform* pulse = &shape;
            engine::Tweens::Scale(shape, 1.12f, 0.2f).OnComplete([pulse] {
                engine::Tweens::Scale(*pulse, 1.0f, 0.3f).SetEase(engine::Ease::OutBounce);
            });
        }
    }
    if (armed_.size() <= static_cast<std::size_t>(d)) {
        armed_.resize(static_cast<std::size_t>(d) + 1, false);
    }
    armed_[static_cast<std::size_t>(d)] = true;
}

void UpgradeMenu::UpgradeButtonType(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= armed_.size() || !armed_[static_cast<std::size_t>(index)]) {
        return;
    }
    // Disarmed before the purchase, because a successful one arms the row again through
    // TextViewValue. A refused one leaves it disarmed until the row is next written, so repeated
    // taps do nothing.
    armed_[static_cast<std::size_t>(index)] = false;
    TowerUpgrade(index);
}

void UpgradeMenu::TowerUpgrade(int index)
{
    UpgradeModel* current = Row(index);
    if (weapon == nullptr || current == nullptr || static_cast<std::size_t>(index) >= weapon->upgradeCost.size()) {
        engine::Log::Error("No upgrade row {} to buy", index);
        return;
    }
    GameManager& hub = GameManager::Instance();
    // Checked again at the moment of paying: GoldAdd clamps at 0 and would sell the level for less.
    if (hub.goldAmount < current->upgradeCost || current->upgradeCost >= kCostCap) {
        engine::Log::Warn(
            "Upgrade row {} costs {} with {} gold; not bought", index, current->upgradeCost, hub.goldAmount);
        return;
    }
    hub.GoldAdd(-static_cast<int64_t>(current->upgradeCost), true);
    upValue = current->upgradeValue + weapon->upgradeCost[static_cast<std::size_t>(index)].upValue;
    // The new row is complete before it is registered, and current is not read afterwards. From
    // count 1, cost 100 and bonus 0 with a step of 2 come count 2, cost 150 and bonus 2.
    UpgradeModel next;
    next.upgradName = current->upgradName;
    next.upgradCount = current->upgradCount + 1;
    next.upgradeCost = NextCost(current->upgradeCost);
    next.upgradeValue = upValue;
    DataManager::Instance().UpgradeDataRegister(listIndex, index, next);
    if (engine::GameObject* part = At(unit, index); part != nullptr && !part->activeSelf()) {
        part->SetActive(true);
    }
    hub.soundPlay.Invoke("fx", static_cast<int>(Util::SoundName::UpgradeSoundA));
    // Comes after the payment and the registration, since it reads both the gold and the row:
    // other rows that have become too dear are covered now.
    TextViewValue(index, true);
}

void UpgradeMenu::CloseMenuState()
{
    for (auto& panel : upgradeMenuObject) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    for (auto& cover : blockImage) {
        if (cover) {
            cover->SetActive(false);
        }
    }
    for (auto& picture : upWindowImage) {
        if (picture) {
            picture->gameObject().SetActive(false);
        }
    }
    // The size stays and only the flags drop, so no button buys until its row is written again.
    armed_.assign(armed_.size(), false);
}
