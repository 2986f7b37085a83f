#pragma once
// The current stats of one enemy ship; not saved.

#include <cstdint>

struct ShipValue {
    float hp = 0.0f;
    /// Damage of one shot.
    float damage = 0.0f;
    /// Seconds between two attacks.
    float attackDelay = 0.0f;
    /// Not used.
    int64_t gold = 0;
    /// The ship is flying.
    bool isMoveingCheck = false;
};
