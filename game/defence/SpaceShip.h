#pragma once
// Prototype ship that only names its kind and logs the damage it is told of.

#include "engine/core/Component.h"
#include "game/defence/ISpaceShip.h"

class SpaceShip : public engine::Component, public ISpaceShip {
public:
    Util::EnemyShipType type = Util::EnemyShipType::small;

    Util::EnemyShipType SpaceShipType() override { return type; }
    /// Writes the damage value to the log.
    void Damage(float damage) override;
};
