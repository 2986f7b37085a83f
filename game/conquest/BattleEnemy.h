#pragma once
// The attacked star's ship in a conquest battle: arms its gun and laser from the star's strength and restarts them
// as they reload while the fight runs; its hits go to the enemy's bar.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "game/core/interfaces/IDamage.h"

#include <vector>

class BattleSystem;
class IWeaponSeize;

class BattleEnemy : public engine::Component, public IDamage {
public:
    engine::Ref<BattleSystem> battleSystem;
    /// The player's ship.
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::GameObject>> weaponObject;
    std::vector<IWeaponSeize*> shipWeapon;

    void Damage(float _damage) override;
    void WeaponReload();
    engine::Task<void> BattleReady();

protected:
    void Start() override;
    void OnDisable() override;
};
