#pragma once
// A mining-ship type sold by the mother ship.

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

struct MiningItem {
    /// Ship type id, saved with every bought ship.
    std::string itemID;
    /// Name of the ship's sprite in the shop's atlas.
    std::string itemImage;
    /// "miningA" sends the ship to the first meteor, anything else to the second.
    std::string itemName;
    /// World units per second.
    float itemSpeed = 0.0f;
    /// Seconds of work at the meteor and at the mother ship, before detector upgrades.
    float miningSpeed = 0.0f;
    /// Trip target; only its x is used.
    engine::Vector2 movePoint;
    engine::Vector2 startPoint;
    /// Purchase price in gold.
    int64_t itemGold = 0;
};
