#pragma once
// Receives the laser's firing clip event and fires the beam.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"

class LaserGun;

class LaserFire : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<LaserGun> laserGun;

    /// The firing clip's event.
    void LaserAttack();
    void DeclareOperations(engine::OperationTable& table) override;
};
