/*
 * A stateless strategy apart from the last bullet taken from the pool.
 */
#pragma once
// The bullet attack of the small and middle ships.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/defence/IEnemyShipType.h"

class EnemyShipBase;

class CommonShip : public engine::Component, public IEnemyShipType {
public:
    engine::Ref<EnemyShipBase> enemyShipBase;
    engine::GameObject* g = nullptr;

    engine::Routine EnemyShipAttack() override;
    engine::GameObject* EnemyPoolObject() override { return g; }
    // The empty handle makes EnemyShipBase::PoolReturn skip its damage routine and effect
    // clean-up.
    engine::RoutineHandle DamageState() override { return {}; }
};
