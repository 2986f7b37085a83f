#include "game/mining/MotherShipManager.h"

#include "engine/core/Log.h"

void MotherShipManager::MiningItemCard()
{
    engine::Log::Info("MotherShipManager: the mined-items list is not built yet");
}
