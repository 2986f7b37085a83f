/*
 * Computes a ship's stats on activation, then arms it through the base class.
 */
#include "game/defence/EnemyShip.h"

#include "game/core/DataManager.h"

void EnemyShip::OnEnable() { InitEnemyShipValue(); }

void EnemyShip::InitEnemyShipValue()
{
    const int stageIndex = DataManager::Instance().stageIndex;
    value = static_cast<float>(stageIndex);
    // The bonus grows on activations at every fifth stage: at stage 10 each adds 2 HP and 0.5
    // damage.
    if (stageIndex % 5 == 0) {
        hpMax = hpMax + value / 5.0f;
        damage = damage + 0.05f * value;
    }
    enemyValue.hp = shipData->enemyShipHp + hpMax;
    enemyValue.damage = shipData->enemyShipDamage + damage;
    enemyValue.attackDelay = shipData->delayTime;
    EnemyShipOn();
}

void EnemyShip::EnemyShipOn() { EnemyShipBase::EnemyShipOn(); }
