#pragma once
// The battle system's hand-over point for the reward games: they report their prize here once they have closed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

struct Item;
class PrizeItemView;

class BattleSystemLink : public engine::Component {
public:
    engine::Ref<PrizeItemView> prizeItemView;
    /// Set by the battle system: called in the step a reward game pays its prize, so that the won star is
    /// recorded together with the payment. May be left empty.
    std::function<void()> prizePaid;

    /// Shows the prize view for the game's prize.
    void GameEventEnd(const Item* item, int count);
    /// Called by a reward game at the moment it pays; raises `prizePaid` when it is set.
    void PrizePaid();
};
