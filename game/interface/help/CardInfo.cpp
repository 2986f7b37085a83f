/*
 * Fills one weapon's page from its catalogue entry and ties each upgrade picture to a button.
 * Start sets the sprites and registers clicks that carry a picture's index; ImageButton turns that
 * index back into a picture and title for the upgrade panel. weaponInfo must be set before Start,
 * because both methods dereference it unchecked.
 */
#include "game/interface/help/CardInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/interface/help/UpgradeItemInfo.h"

#include <algorithm>

void CardInfo::Start()
{
    const CreatedWeaponInfo& weapon = *weaponInfo;
    const engine::SpriteAtlas* atlas = GameManager::Instance().generalMethod->imageDefender;
    itemImageE->sprite = atlas != nullptr ? atlas->GetSprite(weapon.itemName) : std::string();
    for (size_t i = 0; i < weapon.upgradeImage.size(); ++i) {
        // Each upgrade needs both an image and a button: with four upgrades, four images and three
        // buttons, three are filled, one error is logged and the loop ends.
        if (i >= upgradeImage.size() || i >= upgradImageButton.size()) {
            engine::Log::Error("CardInfo: the page of {} has room for {} upgrade pictures, the weapon has {}",
                weapon.itemName, std::min(upgradeImage.size(), upgradImageButton.size()), weapon.upgradeImage.size());
            break;
        }
        upgradeImage[i]->sprite = weapon.upgradeImage[i];
        const int picture = static_cast<int>(i);
        upgradImageButton[i]->onClick.Add([this, picture] { ImageButton(picture); }, this, Life());
        upgradImageButton[i]->gameObject().SetActive(true);
    }
    localizeView->LocalizeTextString(std::string(Util::uiTable), weapon.itemName + "i");
}

void CardInfo::ImageButton(int i)
{
    const CreatedWeaponInfo& weapon = *weaponInfo;
    // Start goes by the pictures alone, so an upgrade without a title is caught here.
    if (i < 0 || static_cast<size_t>(i) >= weapon.upgradeImage.size()
        || static_cast<size_t>(i) >= weapon.upgradeTitle.size()) {
        engine::Log::Error("CardInfo: {} has no upgrade {}", weapon.itemName, i);
        return;
    }
    upgradeItemInfo->UpgradeItemData(
        weapon.upgradeImage[static_cast<size_t>(i)], weapon.upgradeTitle[static_cast<size_t>(i)].enTitle);
}
