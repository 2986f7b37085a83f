#include "game/mining/MiningShipDetails.h"

#include "game/core/LocalizeView.h"
#include "game/core/Util.h"

#include <fmt/format.h>

void MiningShipDetails::MiningShipDetailsInin(const MiningJsonData& miningData)
{
    shipName->LocalizeTextString(std::string(Util::uiTable), miningData.itemName);
    // The saved number counts from 0; the speeds are the ship type's own, not the upgraded ones.
    shipNo->SetText(fmt::format("Ship NO : <color=#89FF00>{0}</color>", miningData.shipNo));
    shipSpeed->SetText(fmt::format("Ship Speed : <color=#89FF00>{0}</color>", miningData.itemSpeed + 10.0f));
    miningSpeed->SetText(fmt::format("Mining Speed : <color=#89FF00>{0}</color>", miningData.miningSpeed));
}
