#pragma once
// The beam attack of the bossB ship: a line to a strike point on the star that hurts it in ticks.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Tasks.h"
#include "game/defence/IEnemyShipType.h"

class EnemyShipBase;

class LaserShip : public engine::Component, public IEnemyShipType {
public:
    engine::Ref<EnemyShipBase> enemyShipBase;
    /// The beam-hit effect of the running cycle, or nullptr.
    engine::GameObject* g = nullptr;
    engine::WaitForSeconds laserEndTime{2.8f};
    float nowTime = 0.0f;
    float lastTime = 0.3f;
    engine::RoutineHandle laserAttackDamage;

    engine::Routine EnemyShipAttack() override;
    engine::GameObject* EnemyPoolObject() override { return g; }
    engine::RoutineHandle DamageState() override { return laserAttackDamage; }
    /// Hurts the star with the kind's base damage every 0.2 s while the frame times add up to `lastTime`.
    engine::Routine LaserDamage();

    /// The strike points a beam may aim at: the first 18 of the table.
    static constexpr int kAimPoints = 18;
};
