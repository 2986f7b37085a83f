#pragma once
// Values of one enemy ship kind before the stage bonuses.

#include "game/core/Util.h"

#include <cstdint>
#include <string>

struct EnemyShipData {
    /// Identifier; not read by the game logic.
    std::string enemyShipId;
    float enemyShipHp = 0.0f;
    /// World units per second.
    float enemyShipSpeed = 0.0f;
    /// Seconds between attacks.
    float delayTime = 0.0f;
    float enemyShipDamage = 0.0f;
    /// Gold paid when destroyed, before the stage bonus.
    int64_t enemyShipGold = 0;
    Util::EnemyShipType shipType = Util::EnemyShipType::small;
    /// Enemy-pool entry of the ship's shot.
    int32_t poolIndex = 0;
    /// Speed of its bullets, world units per second (bullet shots only).
    float bulletSpeed = 0.0f;
};
