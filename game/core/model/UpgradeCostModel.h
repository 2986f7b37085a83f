#pragma once
// One upgrade row of a defence weapon's catalogue entry: the gold of the first level and the bonus each level adds.

#include <cstdint>

struct UpgradeCostModel {
    /// Gold for the first level; every later level costs half as much again.
    int32_t upCost = 0;
    /// Bonus added to the row's saved value per level bought.
    float upValue = 0.0f;
};
