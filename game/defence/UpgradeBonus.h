#pragma once
// Reads the bonus of one upgrade row at the moment of use: turrets never keep a copy of the rows.

#include "game/core/DataManager.h"

#include <cstddef>

namespace UpgradeBonus {

/// The `upgradeValue` of row `row` of tower `tower` in DataManager::upgradeTM; 0 when the row does not exist.
inline float Of(int tower, int row)
{
    if (!DataManager::HasInstance()) {
        return 0.0f;
    }
    const auto& towers = DataManager::Instance().upgradeTM;
    if (tower < 0 || static_cast<std::size_t>(tower) >= towers.size()) {
        return 0.0f;
    }
    const auto& rows = towers[static_cast<std::size_t>(tower)].upgradeModelData;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return 0.0f;
    }
    return rows[static_cast<std::size_t>(row)].upgradeValue;
}

/// Whether DataManager::upgradeTM holds any tower at all.
inline bool HasRows() { return DataManager::HasInstance() && !DataManager::Instance().upgradeTM.empty(); }

} // namespace UpgradeBonus
