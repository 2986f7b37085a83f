#include "game/mining/MiningUpgradeCard.h"

#include "engine/core/Log.h"

void MiningUpgradeCard::SetData(const MiningItem*, std::shared_ptr<MiningJsonData> data)
{
    itemData = std::move(data);
    engine::Log::Info("MiningUpgradeCard: the upgrade card is not built yet");
}
