#include "game/mining/MiningShipUpgrade.h"

engine::Delegate<void()> MiningShipUpgrade::upgradeItemCheck{"MiningShipUpgrade.upgradeItemCheck"};
