#pragma once
// The player's ship in a conquest battle: arms its weapons from the conquest stats, restarts each one as it
// reloads while the fight runs, and takes enemy bullets and beam ticks on the player's bar.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "game/core/interfaces/IDamage.h"

#include <array>
#include <vector>

struct DefenseTower;
class BattleSystem;
class IWeaponSeize;

class BattlePlayer : public engine::Component, public IDamage {
public:
    engine::Ref<BattleSystem> battleSystem;
    /// What the player's weapons aim at: the enemy ship.
    engine::Ref<engine::Transform> target;
    /// Base values of the player's weapons: [0] gun, [1] missile, [2] laser (table records).
    std::array<const DefenseTower*, 3> weaponValue{};
    /// The objects carrying the ship's weapons, in firing-list order.
    std::vector<engine::Ref<engine::GameObject>> weaponObject;
    /// The weapons, built at start from weaponObject.
    std::vector<IWeaponSeize*> shipWeapon;
    /// An enemy beam touches the ship.
    bool isLaserAttackCheck = false;

    /// Every hit through IDamage is an enemy bullet: it costs the battle's bulletDamage, whatever `_damage` says.
    void Damage(float _damage) override;
    /// While the fight runs, starts every idle weapon; after it, switches every weapon off.
    void WeaponReload();
    /// Waits until the fight runs, then WeaponReload.
    engine::Task<void> BattleReady();
    /// Waits for the conquest stats, arms the weapons, then BattleReady.
    engine::Task<void> PlayerInit();
    /// One laserDamage tick at once and every 0.1 s while an enemy beam touches the ship.
    engine::Routine LaserDamage();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    float WeaponDamage(const IWeaponSeize& weapon) const;
    bool isLaserLoopRunning_ = false;
};
