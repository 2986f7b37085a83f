/*
 * Offers the prize to the inventory first, turns what did not fit into gold, and reports to the
 * link last, whether or not anything was placed.
 */
#include "game/conquest/PrizePayment.h"

#include "engine/core/Log.h"
#include "game/conquest/BattleSystemLink.h"
#include "game/core/GameManager.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"

#include <cstdint>
#include <limits>

namespace PrizePayment {

void Pay(const Item* prize, int count, BattleSystemLink& link)
{
    GameManager& hub = GameManager::Instance();
    int notPlaced = 0;
    if (!hub.inventory->AddItem(prize, count, &notPlaced) && prize != nullptr && notPlaced > 0) {
        const int64_t each = prize->itemGold;
        // Dividing before multiplying keeps the product from overflowing; notPlaced > 0 rules out
        // a division by zero. With itemGold 50 and 3 not placed, 150 gold is paid.
        const int64_t limit = std::numeric_limits<int64_t>::max() / notPlaced;
        const int64_t gold = each > limit ? std::numeric_limits<int64_t>::max() : each * notPlaced;
        engine::Log::Info(
            "Reward: the inventory could not take {} of \"{}\"; paid {} gold instead", notPlaced, prize->itemID, gold);
        hub.GoldAdd(gold, false);
    }
    link.PrizePaid();
}

} // namespace PrizePayment
