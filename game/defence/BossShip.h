#pragma once
// The missile attack of the large ship and the boss.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/defence/IEnemyShipType.h"

class EnemyShipBase;

class BossShip : public engine::Component, public IEnemyShipType {
public:
    engine::Ref<EnemyShipBase> enemyShipBase;
    engine::GameObject* g = nullptr;

    engine::Routine EnemyShipAttack() override;
    engine::GameObject* EnemyPoolObject() override { return g; }
    engine::RoutineHandle DamageState() override { return {}; }

protected:
    void OnDisable() override;

private:
    /// The missile taken and placed but not yet launched.
    engine::Ref<engine::GameObject> pending_;
    int pendingIndex_ = 0;
};
