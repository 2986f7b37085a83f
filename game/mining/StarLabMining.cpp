/*
 * Copies the saved mining ships onto the icons in order, all with one shared sprite.
 */
#include "game/mining/StarLabMining.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/mining/MiningShipItem.h"

void StarLabMining::MiningShipDataInit()
{
    const std::vector<MiningJsonData>& ships = DataManager::Instance().miningJsonData;
    if (ships.size() > shipItem.size()) {
        engine::Log::Warn("StarLabMining: {} mining ships are saved and {} are shown", ships.size(), shipItem.size());
    }
    const std::string icon = iconAtlas.GetSprite(shipIcon);
    // The shorter list ends the loop: with 8 ships and 6 icons, records 0 to 5 are shown.
    for (std::size_t i = 0; i < ships.size() && i < shipItem.size(); ++i) {
        shipItem[i]->MiningShipInit(ships[i], icon);
    }
}
