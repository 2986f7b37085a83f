#pragma once
// One mining ship's icon in the star lab's information window; a tap shows the ship in the shared details pop-up.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/model/JsonData.h"

#include <optional>
#include <string>

class MiningShipDetails;

class MiningShipItem : public engine::Component {
public:
    static constexpr float detailsSeconds = 0.3f;
    /// How long the details stay after a tap, in real time.
    static constexpr float detailsShowSeconds = 3.0f;

    engine::Ref<engine::Image> itemImage;
    engine::Ref<MiningShipDetails> shipDetails;
    /// The ship shown; empty while the icon has no saved ship.
    std::optional<MiningJsonData> miningData;

    /// Shows `miningShipImage` and keeps a copy of the ship's record.
    void MiningShipInit(const MiningJsonData& data, const std::string& miningShipImage);
    /// The icon's tap: with a ship, unfolds the details pop-up for it and folds it again 3 s later (real time).
    void MiningShipInfoViewButton();
};
