#pragma once
// A conquerable star of the conquest map: its strength and its reward.

#include "game/core/Util.h"

#include <cstdint>
#include <string>

struct SeizeStarData {
    /// Star name; stored in "seize.json" once conquered.
    std::string starName;
    /// Strength in battle: the enemy's hit points and the star point needed to attack.
    float starPoint = 0.0f;
    Util::SeizeType seizeType = Util::SeizeType::Gold;
    /// Gold reward.
    int32_t gold = 0;
};
