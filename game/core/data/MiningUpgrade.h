#pragma once
// What the mining-ship upgrade window asks for: the three materials of each track and the level bar's colours.

#include "engine/core/Math.h"

#include <cstddef>
#include <vector>

struct Item;

struct MiningUpgrade {
    /// Materials of every track, in display order.
    static constexpr std::size_t kTrackMaterials = 3;
    /// Fewest bar colours a table may give: one per ten levels up to level 89.
    static constexpr std::size_t kMinBarColors = 9;

    /// The engine's and the detector's materials; point into the item catalogue.
    std::vector<const Item*> engineItem;
    std::vector<const Item*> detectorItem;
    /// The level bar's colour per ten levels: entry 0 for levels 0 to 9, entry 1 for 10 to 19, ...
    std::vector<engine::Color> sliderBackgroundColor;
};
