#pragma once
// Receives the cannon's firing clip event and fires the muzzle.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"

class CannonGun;

class CannonFire : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<CannonGun> gunFire;
    /// The row of DataManager::upgradeTM whose bonuses the shells take.
    int towerName = 1;

    /// The firing clip's event: sound 8, then one shell.
    void CannonAttack();
    void DeclareOperations(engine::OperationTable& table) override;
};
