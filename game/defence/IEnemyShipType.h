#pragma once
// The attack style of an enemy ship: bullets, missiles or a beam.

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineSet.h"

class IEnemyShipType {
public:
    virtual ~IEnemyShipType() = default;
    /// The endless attack routine; the ship runs it from the moment it stops at its line.
    virtual engine::Routine EnemyShipAttack() = 0;
    /// The object the strategy last took from the enemy pool, or nullptr.
    virtual engine::GameObject* EnemyPoolObject() = 0;
    /// The running damage routine, or an empty handle when the strategy has none.
    virtual engine::RoutineHandle DamageState() = 0;
};
