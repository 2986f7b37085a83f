#pragma once
// One mining ship's upgrade card in the mother ship's list: the ship's type, number, meteor and its two upgraded
// values; a tap opens the upgrade window for the ship.

#include "engine/core/Component.h"

#include <memory>

struct MiningItem;
struct MiningJsonData;

class MiningUpgradeCard : public engine::Component {
public:
    /// The ship's record, shared with the ship and the upgrade window.
    std::shared_ptr<MiningJsonData> itemData;

    /// Fills the card for a ship of type `miningData` and binds its button.
    void SetData(const MiningItem* miningData, std::shared_ptr<MiningJsonData> itemData);
};
