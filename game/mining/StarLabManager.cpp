#include "game/mining/StarLabManager.h"

#include "engine/core/Log.h"

void StarLabManager::BankStateMessage()
{
    engine::Log::Info("StarLabManager: the bank's purchase offer is not built yet");
}
