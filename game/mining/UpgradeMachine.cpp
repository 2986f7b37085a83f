/*
 * Opens and closes the upgrade menu with a scale tween, hiding the HUD's top buttons while it is
 * up. Opening activates the objects before scaling them; closing waits for the fold to end before
 * it deactivates them and returns the buttons.
 */
#include "game/mining/UpgradeMachine.h"

#include "engine/tween/TweenManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/mining/StarLabManager.h"

void UpgradeMachine::OpenUI()
{
    labManager->OpenLabMenu();
    GameManager& hub = GameManager::Instance();
    hub.OpenMenuCheck(Util::OpenMenuList::Inventory, hub.activeObject.Get(), true);
    if (hub.topButtons) {
        hub.topButtons->SetActive(false);
    }
    towerUI->SetActive(true);
    if (coverImage) {
        coverImage->SetActive(true);
    }
    hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
    // A fold or unfold still running on this transform would compete with the new tween for the
    // same scale.
    engine::TweenManager::Current().Kill(&towerUI->transform());
    hub.ScaleXYtweenView(towerUI->transform(), 1.0f, menuSeconds, false, false).Forget();
}

void UpgradeMachine::TowerMenuClose() { CloseMenu().Forget(); }

engine::Task<void> UpgradeMachine::CloseMenu()
{
    GameManager& hub = GameManager::Instance();
    hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    engine::TweenManager::Current().Kill(&towerUI->transform());
    co_await hub.ScaleXYtweenView(towerUI->transform(), 0.0f, menuSeconds, false, false);
    // The menu and cover are tested after the wait because they may have been destroyed during it.
    if (towerUI) {
        towerUI->SetActive(false);
    }
    if (coverImage) {
        coverImage->SetActive(false);
    }
    if (hub.topButtons) {
        hub.topButtons->SetActive(true);
    }
}
