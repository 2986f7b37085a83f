#pragma once
// Fires the shot of an animated ship from its attack animation's clip event.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"

class EnemyShipBase;
class WeaponValue;

class EnemyShipAnimationAttack : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<EnemyShipBase> enemyShipBase;
    WeaponValue* value = nullptr;
    engine::GameObject* g = nullptr;

    /// Clip event: one bullet from the ship's launch point.
    void AttackAnimation();
    void DeclareOperations(engine::OperationTable& table) override;
};
