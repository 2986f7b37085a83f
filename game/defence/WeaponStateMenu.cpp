/*
 * OpenMenu stores the chosen weapon, its object and its node, and the other methods work on these
 * until the window closes. The upgrade window is a second layer, opened by UpgradeBtn and left by
 * UpgradeMenuBack. Selling and closing both end in MenuWindowClose, and isClickedCheck lets just
 * the first of the two through for each opening. The menu lock is given back only when the closing
 * animation has ended.
 */
#include "game/defence/WeaponStateMenu.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/defence/IPlacedWeapon.h"
#include "game/defence/Node.h"
#include "game/defence/NodeManager.h"
#include "game/defence/UpgradeBonus.h"
#include "game/defence/UpgradeMenu.h"

#include <fmt/format.h>

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

void PlayMenuSound(Util::SoundName sound) { GameManager::Instance().PlaySound(static_cast<int>(sound)); }

} // namespace

void WeaponStateMenu::OpenMenu(engine::GameObject* inWeaponObject, const CreatedWeaponInfo* inWeapon, Node* inNode)
{
    GameManager& hub = GameManager::Instance();
    SetShown(mainCanvas, false);
    SetShown(hub.stateUI, false);
    if (settingParticle) {
        settingParticle->Stop();
    }
    if (weaponMenuCanvas) {
        weaponMenuCanvas->SetEnabled(true);
    }
    isClickedCheck = true;
    weaponObject = inWeaponObject;
    weapon = inWeapon;
    // Emptied first, so a weapon without IPlacedWeapon does not inherit the parts of the one shown
    // before.
    unit.clear();
    if (inWeaponObject != nullptr) {
        if (const auto* state = inWeaponObject->GetComponent<IPlacedWeapon>()) {
            unit = state->UpgradeParts();
        }
    }
    node = inNode;
    // The index must be found before WeaponMenu, whose detail view adds the bonuses of that tower.
    UpgradeIndexInfo();
    WeaponMenu();
}

void WeaponStateMenu::UpgradeIndexInfo()
{
    upgradIndex = weapon != nullptr && weapon->weaponValue != nullptr
        ? DataManager::UpgradeDataIndex(weapon->weaponValue->towerName)
        : 0;
}

void WeaponStateMenu::WeaponMenu()
{
    SetShown(GameManager::Instance().topButtons, false);
    SetShown(blockImage, true);
    SetShown(menuView, true);
    if (weapon != nullptr) {
        if (itemImage) {
            itemImage->sprite = weapon->itemImage;
        }
        if (itemName) {
            itemName->LocalizeTextString(std::string(Util::uiTable), weapon->itemName);
        }
        if (itemInfo) {
            // The description's key is the name's key with an i added, such as Roboti for Robot.
            itemInfo->LocalizeTextString(std::string(Util::uiTable), weapon->itemName + "i");
        }
    }
    WeaponDetailView();
    if (menuView) {
        // Closing leaves the height at 0, so a reopened window unfolds from flat.
        engine::Tweens::ScaleY(menuView->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutExpo);
    }
}

void WeaponStateMenu::WeaponDetailView()
{
    if (weapon == nullptr || weapon->weaponValue == nullptr) {
        return;
    }
    const DefenseTower& tower = *weapon->weaponValue;
    if (propertyAvalue) {
        // A damage of 10 with a saved bonus of 4 shows as 14; rows 0, 1 and 2 feed the three
        // values.
        propertyAvalue->SetText(fmt::format("{}", tower.towerDamage + UpgradeBonus::Of(upgradIndex, 0)));
    }
    if (propertyBvalue) {
        propertyBvalue->SetText(fmt::format("{} km", tower.rangeLeft + UpgradeBonus::Of(upgradIndex, 1)));
    }
    if (titleTextView) {
        titleTextView->LocalizeTextString(
            std::string(Util::uiTable), weapon->itemName == "Robot" ? "Seize Missile" : "speed");
    }
    if (propertyCvalue) {
        propertyCvalue->SetText(fmt::format("{}", tower.turnSpeed + UpgradeBonus::Of(upgradIndex, 2)));
    }
}

void WeaponStateMenu::SaleCheckMenuOpen() { SetShown(saleCheckMenu, true); }

void WeaponStateMenu::SellOkButton()
{
    PlayMenuSound(Util::SoundName::AddButtonSound);
    if (!isClickedCheck) {
        return;
    }
    // Cleared before any gold is paid, so a second tap during the closing animation sells nothing.
    isClickedCheck = false;
    const int nodeIndex = nodeManager ? nodeManager->NodeIndexOf(node.Get()) : -1;
    DataManager& data = DataManager::Instance();
    GameManager& hub = GameManager::Instance();
    auto& records = data.createWeapon;
    for (std::size_t i = 0; i < records.size();) {
        // The index advances only past records that stay, because an erase moves the next record
        // into slot i. A price of 300 pays back 150.
        if (records[i].nodeIndex != nodeIndex || weapon == nullptr) {
            ++i;
            continue;
        }
        hub.GoldAdd(weapon->price / 2, true);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        data.UpgradeValueInitialization(weapon->weaponValue != nullptr ? weapon->weaponValue->towerName : "");
    }
    MenuWindowClose(true);
}

void WeaponStateMenu::SellCancelButton()
{
    if (!GameManager::Instance().isOpenMenu) {
        return;
    }
    PlayMenuSound(Util::SoundName::AddButtonSound);
    // isClickedCheck stays set, so the weapon can still be sold or the window closed.
    SetShown(saleCheckMenu, false);
}

void WeaponStateMenu::CloseButton()
{
    if (!isClickedCheck) {
        return;
    }
    PlayMenuSound(Util::SoundName::AddButtonSound);
    SetShown(GameManager::Instance().topButtons, true);
    if (settingParticle) {
        settingParticle->Play();
    }
    isClickedCheck = false;
    // The save runs on its own; the window does not wait for it.
    DataManager::Instance().SaveData().Forget();
    MenuWindowClose(false);
}

void WeaponStateMenu::MenuWindowClose(bool isDeleteCheck)
{
    // Runs 0.5 s later, after this method has returned, or at once without a menuView. It
    // therefore copies isDeleteCheck, while node and weaponObject are read when it runs.
    const auto finish = [this, isDeleteCheck] {
        GameManager& hub = GameManager::Instance();
        SetShown(blockImage, false);
        SetShown(menuView, false);
        if (weaponMenuCanvas) {
            weaponMenuCanvas->SetEnabled(false);
        }
        if (isDeleteCheck) {
            if (node) {
                node->GateCreateCheck();
            }
            SetShown(saleCheckMenu, false);
            if (weaponObject) {
                engine::Destroy(*weaponObject);
            }
            if (node && node->gateOpenAnim) {
                node->gateOpenAnim->SetTrigger("isClose");
            }
        }
        hub.isOpenMenu = false;
        SetShown(mainCanvas, true);
        SetShown(hub.stateUI, true);
        SetShown(hub.topButtons, true);
    };
    if (!menuView) {
        finish();
        return;
    }
    engine::Tweens::ScaleY(menuView->transform(), 0.0f, 0.5f).SetEase(engine::Ease::InCubic).OnComplete(finish);
}

void WeaponStateMenu::UpgradeBtn()
{
    GameManager& hub = GameManager::Instance();
    if (GeneralMethod* general = hub.generalMethod.Get()) {
        if (general->speedCountView && general->speedCountView->activeSelf()) {
            general->speedCountView->SetActive(false);
        }
    }
    PlayMenuSound(Util::SoundName::AddButtonSound);
    SetShown(hub.stateUI, false);
    // UpgradeMenu is the window object, upgradeMenu the component that fills it.
    SetShown(UpgradeMenu, true);
    if (upgradeMenu && weapon != nullptr) {
        upgradeMenu->WeaponStateData(weapon, unit);
    }
}

void WeaponStateMenu::UpgradeMenuBack()
{
    GameManager& hub = GameManager::Instance();
    // The speed display returns only if isSpeedState is set at this moment; UpgradeBtn hid it in
    // either case.
    if (hub.isSpeedState) {
        if (GeneralMethod* general = hub.generalMethod.Get(); general != nullptr && general->speedCountView) {
            general->speedCountView->SetActive(true);
        }
    }
    PlayMenuSound(Util::SoundName::AddButtonSound);
    if (upgradeMenu) {
        // Clears the rows so that the next weapon gets its own pictures.
        upgradeMenu->CloseMenuState();
    }
    SetShown(UpgradeMenu, false);
    // The values may have grown in the upgrade window, so they are written again.
    WeaponDetailView();
}
