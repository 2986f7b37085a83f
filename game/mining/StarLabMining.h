#pragma once
// The information window's block of mining ships: one icon per bought ship, up to six.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"

#include <vector>

class MiningShipItem;

class StarLabMining : public engine::Component {
public:
    /// The sprite of a bought ship's icon in `iconAtlas`.
    static constexpr const char* shipIcon = "ship_count";

    engine::SpriteAtlas iconAtlas;
    std::vector<engine::Ref<MiningShipItem>> shipItem;

    /// Gives icon i the ship icon and record i of the saved ships; icons without a ship stay as they are. Ships
    /// beyond the icons are logged and not shown.
    void MiningShipDataInit();
};
