#pragma once
// How a reward game pays its prize into the player's inventory.

struct Item;
class BattleSystemLink;

namespace PrizePayment {

/// Adds `count` of `prize` to the player's inventory. What the inventory cannot take (a full grid, a full stack)
/// is paid as the item's gold value instead and logged, so no prize is lost. Then tells `link` that the prize is
/// paid.
void Pay(const Item* prize, int count, BattleSystemLink& link);

} // namespace PrizePayment
