/*
 * Fills one weapon row by joining two lookups: the saved weapon id finds a catalogue entry, and
 * that entry's itemName finds the upgrade totals. Each value shown is a base stat plus the total
 * at the same index. Both lookups finish before the first widget is written, so a false return
 * leaves the old contents in place and the caller has to follow it with DataNull.
 */
#include "game/mining/StarLabWeaponItem.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/model/JsonData.h"

#include <fmt/format.h>

#include <array>

namespace {

/// The tower value each upgrade row adds to: damage, detection range, turn speed, shot speed.
std::array<float, StarLabWeaponItem::upgradeRows> BaseValues(const DefenseTower& tower)
{
    // The position here pairs with the same position in upgradeModelData; reordering one side
    // alone would add an upgrade to the wrong stat.
    return {tower.towerDamage, tower.rangeRight, tower.turnSpeed, tower.bulletSpeed};
}

} // namespace

bool StarLabWeaponItem::DataInitialization(const SaveWeaponModel& weaponData)
{
    GameManager& hub = GameManager::Instance();
    const CreatedWeaponInfo* entry = nullptr;
    for (const CreatedWeaponInfo* info : hub.weaponItem) {
        if (info != nullptr && info->defenseWeaponID == weaponData.weaponId) {
            entry = info;
            break;
        }
    }
    // An entry without weaponValue counts as missing, because BaseValues dereferences it further
    // down.
    if (entry == nullptr || entry->weaponValue == nullptr) {
        engine::Log::Warn("StarLabWeaponItem: placed weapon '{}' is not in the weapon catalogue", weaponData.weaponId);
        return false;
    }
    const UpgradeTotalModel* upgrades = nullptr;
    for (const UpgradeTotalModel& model : DataManager::Instance().upgradeTM) {
        if (model.towerName == entry->itemName) {
            upgrades = &model;
            break;
        }
    }
    // The loop below indexes upgradeModelData up to upgradeRows - 1 unchecked, so a shorter list
    // has to stop here; rows past the fourth are ignored.
    if (upgrades == nullptr || upgrades->upgradeModelData.size() < static_cast<std::size_t>(upgradeRows)) {
        engine::Log::Warn(
            "StarLabWeaponItem: weapon '{}' has no upgrade list of {} rows", entry->itemName, upgradeRows);
        return false;
    }

    const engine::SpriteAtlas* atlas = hub.generalMethod->imageDefender;
    weaponImage->sprite = atlas != nullptr ? atlas->GetSprite(entry->itemName) : std::string();
    const auto base = BaseValues(*entry->weaponValue);
    for (std::size_t k = 0; k < static_cast<std::size_t>(upgradeRows); ++k) {
        const UpgradeModel& row = upgrades->upgradeModelData[k];
        // Names and values are bounded separately, so a row laid out with fewer labels fills those
        // it has.
        if (k < upgradeNames.size()) {
            upgradeNames[k]->LocalizeTextString(std::string(Util::uiTable), row.upgradName);
        }
        if (k < values.size()) {
            // "{0}" of a float: its shortest text that reads back to the same value.
            values[k]->SetText(fmt::format("{0}", base[k] + row.upgradeValue));
        }
    }
    return true;
}

void StarLabWeaponItem::DataNull(const std::string& nullImage)
{
    weaponImage->sprite = nullImage;
    for (std::size_t k = 0; k < upgradeNames.size(); ++k) {
        // Only the second label carries the "upgradeNone" entry; the others take the "Null" entry
        // of a different table.
        if (k == 1) {
            upgradeNames[k]->LocalizeTextString(std::string(Util::uiTable), "upgradeNone");
        } else {
            upgradeNames[k]->LocalizeTextString(std::string(Util::mpaItemTable), "Null");
        }
    }
    for (const auto& value : values) {
        value->SetText({});
    }
}
