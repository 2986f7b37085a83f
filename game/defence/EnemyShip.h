#pragma once
// The enemy ship of every kind: its stats for the stage, with a bonus that belongs to the ship object.

#include "game/defence/EnemyShipBase.h"

class EnemyShip : public EnemyShipBase {
public:
    void InitEnemyShipValue() override;
    void EnemyShipOn() override;

protected:
    void OnEnable() override;

private:
    /// Accumulated HP and damage bonus of this object, and the stage of its last activation; never reset.
    float hpMax = 0.0f;
    float damage = 0.0f;
    float value = 0.0f;
};
