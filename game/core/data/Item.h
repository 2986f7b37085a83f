#pragma once
// One entry of the item catalogue: what an item is called, looks like, is worth and how often it is drawn.

#include "game/core/Util.h"

#include <cstdint>
#include <string>

struct Item {
    /// Unique key; the form in which save files store the item.
    std::string itemID;
    /// Sprite name of the icon.
    std::string itemImage;
    /// "Item Table" key of the name.
    std::string itemName;
    Util::MineralType itemtype = Util::MineralType::Mineral;
    /// What the item raises when it is an `Upgrade` item.
    Util::UpgradeType upgradeType = Util::UpgradeType::None;
    /// Sell price of one unit, in gold.
    int64_t itemGold = 0;
    /// Relative weight wherever items are drawn at random; 0 is never drawn in practice.
    float chance = 0.0f;
};
