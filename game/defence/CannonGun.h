#pragma once
// The cannon's muzzle: fires one pooled shell with the tower's damage and shell speed plus their bonuses.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct DefenseTower;

class CannonGun : public engine::Component {
public:
    const DefenseTower* item = nullptr;
    /// The shell fired last.
    engine::Ref<engine::GameObject> bullet;

    /// Fires one shell (effect-list entry 3) with the bonuses of upgrade tower `weaponIndex`.
    void CannonFire(int weaponIndex);
};
