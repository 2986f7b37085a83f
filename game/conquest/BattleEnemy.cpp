/*
 * Binds the enemy ship's weapons to the battle system, which acts as referee. Start collects the
 * usable weapons into shipWeapon, hooks WeaponReload to their reload signal and gives them target
 * and damage; BattleReady then holds the first volley until the referee's isBattleCheck turns
 * true. From there the reload callbacks keep calling WeaponReload, while hits taken go through
 * Damage to the referee's HpStateCheck.
 */
#include "game/conquest/BattleEnemy.h"

#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "game/conquest/BattleSystem.h"
#include "game/conquest/ShipWeaponReload.h"
#include "game/core/interfaces/IWeaponSeize.h"

void BattleEnemy::Start()
{
    const BattleSystem& referee = *battleSystem;
    for (std::size_t i = 0; i < weaponObject.size(); ++i) {
        IWeaponSeize* weapon = weaponObject[i] ? weaponObject[i]->GetComponent<IWeaponSeize>() : nullptr;
        if (weapon == nullptr) {
            engine::Log::Error("BattleEnemy: weapon object {} carries no conquest weapon; it is left out", i);
            continue;
        }
        // Damage is read from the referee once, here, so bulletDamage and laserDamage must hold
        // their final values before this runs.
        float damage = 0.0f;
        switch (weapon->WeaponType()) {
        case Util::SeizeWeaponType::Bullet:
            damage = referee.bulletDamage;
            break;
        case Util::SeizeWeaponType::Laser:
            damage = referee.laserDamage;
            break;
        case Util::SeizeWeaponType::Missile:
            // The enemy ship is built without a launcher; one placed on it anyway deals nothing.
            engine::Log::Warn("BattleEnemy: weapon object {} is a missile launcher, which the enemy does not use", i);
            break;
        }
        shipWeapon.push_back(weapon);
        // The key `this` lets OnDisable remove the callback again; the life check ignores a reload
        // signalled after this ship is gone.
        weapon->AddReloadCheck(
            [this, life = Life()] {
                if (engine::IsLive(life)) {
                    WeaponReload();
                }
            },
            this);
        weapon->WeaponDataInit(target.Get(), damage, false);
    }
    BattleReady().Forget();
}

engine::Task<void> BattleEnemy::BattleReady()
{
    co_await engine::WaitUntil([this] { return battleSystem->isBattleCheck; });
    WeaponReload();
}

void BattleEnemy::WeaponReload() { ShipWeaponReload(battleSystem->isBattleCheck, shipWeapon); }

void BattleEnemy::Damage(float _damage)
{
    BattleSystem& referee = *battleSystem;
    referee.HpStateCheck(*referee.enemySlider, *referee.enemySliderFillImage, _damage, false);
}

void BattleEnemy::OnDisable()
{
    for (auto& object : weaponObject) {
        if (object) {
            if (IWeaponSeize* weapon = object->GetComponent<IWeaponSeize>()) {
                weapon->RemoveReloadCheck(this);
            }
        }
    }
}
