/*
 * Passes a finished reward game's prize to the prize view, and its payment to an optional
 * callback.
 */
#include "game/conquest/BattleSystemLink.h"

#include "game/conquest/PrizeItemView.h"

void BattleSystemLink::GameEventEnd(const Item* item, int count) { prizeItemView->PrizeItemViewInit(item, count); }

void BattleSystemLink::PrizePaid()
{
    if (prizePaid) {
        prizePaid();
    }
}
