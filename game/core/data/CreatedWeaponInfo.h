#pragma once
// One defence weapon of the shop catalogue: its template, tower values, price and upgrade rows.

#include "game/core/data/DefenseTower.h"
#include "game/core/model/UpgradeCostModel.h"
#include "game/core/model/UpgradeTitleModel.h"

#include <cstdint>
#include <string>
#include <vector>

struct CreatedWeaponInfo {
    /// Weapon id; saved for a placed weapon.
    std::string defenseWeaponID;
    /// Name of the template builder of the placed weapon.
    std::string weaponObject;
    /// The tower's combat values; points into the tower table that owns it.
    const DefenseTower* weaponValue = nullptr;
    /// "UI Table" key of the display name; the key followed by "i" is its description.
    std::string itemName;
    /// Sprite name of the shop card picture.
    std::string itemImage;
    /// Purchase price in gold; a sale returns half.
    int64_t price = 0;
    /// The upgrade rows: `upgradeCost`, `upgradeTitle`, `upgradeImage` and `upgradeWindowImage` have one entry per row.
    std::vector<UpgradeCostModel> upgradeCost;
    std::vector<UpgradeTitleModel> upgradeTitle;
    std::vector<std::string> upgradeImage;
    std::vector<std::string> upgradeWindowImage;
};
