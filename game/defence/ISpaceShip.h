#pragma once
// The prototype ship's interface; nothing calls it.

#include "game/core/Util.h"

class ISpaceShip {
public:
    virtual ~ISpaceShip() = default;
    virtual Util::EnemyShipType SpaceShipType() = 0;
    virtual void Damage(float damage) = 0;
};
