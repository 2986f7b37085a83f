#pragma once
// The star lab's shared pop-up with one mining ship's type, number and speeds; it unfolds on its Y scale.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/model/JsonData.h"

class LocalizeView;

class MiningShipDetails : public engine::Component {
public:
    engine::Ref<LocalizeView> shipName;
    engine::Ref<engine::Text> shipNo;
    engine::Ref<engine::Text> shipSpeed;
    engine::Ref<engine::Text> miningSpeed;

    /// Fills the three detail lines and the type name from the ship's record as saved.
    void MiningShipDetailsInin(const MiningJsonData& miningData);
};
