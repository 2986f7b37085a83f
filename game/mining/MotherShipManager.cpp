#include "game/mining/MotherShipManager.h"

#include "engine/core/Log.h"

engine::Delegate<engine::GameObject*()> MotherShipManager::upgradeViewObject{"MotherShipManager.upgradeViewObject"};

void MotherShipManager::MiningItemCard()
{
    engine::Log::Info("MotherShipManager: the mined-items list is not built yet");
}
