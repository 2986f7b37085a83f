/*
 * Runs the information window from opening to closing: opening hides the HUD buttons, sizes the
 * weapon area and unfolds the view, and the end of that tween fills the contents. Closing reverses
 * the order, folding first and returning the buttons once the view is flat. isShown_ spans the
 * whole time the buttons are hidden, so OnDestroy can give them back even halfway through a fold.
 */
#include "game/mining/StarUpgradeInfo.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/mining/StarLabMining.h"
#include "game/mining/StarLabShieldInfo.h"
#include "game/mining/StarLabWeaponItem.h"

void StarUpgradeInfo::OpenDataView()
{
    GameManager& hub = GameManager::Instance();
    // The window lives in the scene and the HUD in the hub, which a scene started directly builds after it.
    if (!gameSettingIcon && hub.topButtons) {
        if (engine::Transform* button = hub.topButtons->transform().Find("SettingsButton")) {
            gameSettingIcon = &button->gameObject();
        }
    }
    // The settings button and its parent bar are switched off one by one, so ShowHudButtons has to
    // switch both on again.
    if (gameSettingIcon) {
        gameSettingIcon->SetActive(false);
    }
    if (hub.topButtons) {
        hub.topButtons->SetActive(false);
    }
    mainView->gameObject().SetActive(true);
    isShown_ = true;

    // Read before the first resize; taking the current size at each opening would halve it
    // repeatedly, for example 800 wide, then 400, then 200.
    if (!listViewSize_) {
        listViewSize_ = mainListView->sizeDelta;
    }
    const engine::Vector2 full = *listViewSize_;
    const std::size_t placed = DataManager::Instance().createWeapon.size();
    // None or one weapon gets half the width and half the height, two get the full width at half
    // height, and three or more get the full area.
    if (placed <= 1) {
        mainListView->sizeDelta = {full.x / 2.0f, full.y / 2.0f};
    } else if (placed == 2) {
        mainListView->sizeDelta = {full.x, full.y / 2.0f};
    } else {
        mainListView->sizeDelta = full;
    }

    // The component may be gone when the tween ends, so the callback holds a Ref and tests it
    // instead of using a bare this.
    const engine::Ref<StarUpgradeInfo> self(this);
    engine::Tweens::ScaleX(mainView->transform(), 1.0f, viewSeconds).OnComplete([self] {
        if (self) {
            self->WeaponUpgradeDataInit();
        }
    });
}

void StarUpgradeInfo::CloseDataView()
{
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    const engine::Ref<StarUpgradeInfo> self(this);
    engine::Tweens::ScaleX(mainView->transform(), 0.0f, viewSeconds).OnComplete([self] {
        if (!self) {
            return;
        }
        self->mainView->gameObject().SetActive(false);
        self->ShowHudButtons();
    });
}

void StarUpgradeInfo::ShowHudButtons()
{
    isShown_ = false;
    if (gameSettingIcon) {
        gameSettingIcon->SetActive(true);
    }
    if (!GameManager::HasInstance()) {
        return; // the game is shutting down
    }
    GameManager& hub = GameManager::Instance();
    if (hub.topButtons) {
        hub.topButtons->SetActive(true);
    }
}

void StarUpgradeInfo::OnDestroy()
{
    // Nothing closes this window on a scene change, and the HUD outlives the scene.
    if (isShown_) {
        ShowHudButtons();
    }
}

void StarUpgradeInfo::WeaponUpgradeDataInit()
{
    const std::vector<SaveWeaponModel>& placed = DataManager::Instance().createWeapon;
    if (placed.size() > weaponList.size()) {
        engine::Log::Warn(
            "StarUpgradeInfo: {} weapons are placed and {} rows are shown", placed.size(), weaponList.size());
    }
    const std::string nullImage = icons.GetSprite(noDataIcon);
    // With nothing placed, one row still shows, filled by DataNull.
    const std::size_t shown = placed.empty() ? 1 : placed.size();
    for (std::size_t i = 0; i < weaponList.size(); ++i) {
        StarLabWeaponItem& row = *weaponList[i];
        row.gameObject().SetActive(i < shown);
        if (i >= shown) {
            continue;
        }
        // The empty test comes first, so placed[0] is not read from an empty list.
        if (placed.empty() || !row.DataInitialization(placed[i])) {
            row.DataNull(nullImage);
        }
    }
    shieldInfo->ShieldInfomationInit();
    starLabMining->MiningShipDataInit();
}
