/*
 * Runs the player's side of the fight as a chain of tasks: Start launches PlayerInit, which waits
 * for the loaded stats, registers and arms the weapons, then leaves BattleReady waiting for
 * isBattleCheck before the first WeaponReload. Damage taken arrives two ways, through Damage for
 * single hits and through the laser triggers, which start and stop a tick loop; both end in the
 * battle system's HpStateCheck with the player's bar.
 */
#include "game/conquest/BattlePlayer.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/Tasks.h"
#include "game/conquest/BattleSystem.h"
#include "game/conquest/ShipWeaponReload.h"
#include "game/core/DataManager.h"
#include "game/core/data/DefenseTower.h"
#include "game/core/interfaces/IWeaponSeize.h"

void BattlePlayer::Start() { PlayerInit().Forget(); }

float BattlePlayer::WeaponDamage(const IWeaponSeize& weapon) const
{
    const SeizeUpgradeData& stats = DataManager::Instance().seizeUpgradeData;
    // An empty slot adds nothing, so a weapon without a table record still deals its upgrade
    // damage: gunDamage 4 with a towerDamage of 10 gives 14, and 4 without the record.
    auto base = [this](int slot) { return weaponValue[slot] != nullptr ? weaponValue[slot]->towerDamage : 0.0f; };
    switch (const_cast<IWeaponSeize&>(weapon).WeaponType()) {
    case Util::SeizeWeaponType::Bullet:
        return stats.gunDamage + base(0);
    case Util::SeizeWeaponType::Missile:
        return stats.missileDamage + base(1);
    case Util::SeizeWeaponType::Laser:
        return stats.laserDamage + base(2);
    }
    return 0.0f;
}

engine::Task<void> BattlePlayer::PlayerInit()
{
    co_await engine::WaitUntil([] { return DataManager::Instance().isLoadFinished(); });
    for (std::size_t i = 0; i < weaponObject.size(); ++i) {
        IWeaponSeize* weapon = weaponObject[i] ? weaponObject[i]->GetComponent<IWeaponSeize>() : nullptr;
        if (weapon == nullptr) {
            engine::Log::Error("BattlePlayer: weapon object {} carries no conquest weapon; it is left out", i);
            continue;
        }
        shipWeapon.push_back(weapon);
        weapon->AddReloadCheck(
            [this, life = Life()] {
                if (engine::IsLive(life)) {
                    WeaponReload();
                }
            },
            this);
        weapon->WeaponDataInit(target.Get(), WeaponDamage(*weapon), true);
    }
    BattleReady().Forget();
}

engine::Task<void> BattlePlayer::BattleReady()
{
    co_await engine::WaitUntil([this] { return battleSystem->isBattleCheck; });
    WeaponReload();
}

void BattlePlayer::WeaponReload() { ShipWeaponReload(battleSystem->isBattleCheck, shipWeapon); }

void BattlePlayer::Damage(float)
{
    BattleSystem& referee = *battleSystem;
    referee.HpStateCheck(*referee.playerSlider, *referee.playerSliderFillImage, referee.bulletDamage, true);
}

void BattlePlayer::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (!other.gameObject().CompareTag("laser")) {
        return;
    }
    isLaserAttackCheck = true;
    // One tick loop at a time: a beam that leaves and touches again within a tick keeps the running loop.
    if (!isLaserLoopRunning_) {
        StartCoroutine(LaserDamage());
    }
}

void BattlePlayer::OnTriggerExit2D(engine::Collider2D& other)
{
    if (other.gameObject().CompareTag("laser")) {
        isLaserAttackCheck = false;
    }
}

engine::Routine BattlePlayer::LaserDamage()
{
    isLaserLoopRunning_ = true;
    // The flag is looked at only between ticks: a touch of 0.25 s costs ticks at about 0, 0.1 and
    // 0.2 s, and the loop ends when it wakes at 0.3 s.
    while (isLaserAttackCheck) {
        BattleSystem& referee = *battleSystem;
        referee.HpStateCheck(*referee.playerSlider, *referee.playerSliderFillImage, referee.laserDamage, true);
        co_await engine::Wait(0.1f);
    }
    isLaserLoopRunning_ = false;
}

// Clearing the loop flag lets a later beam contact start a fresh loop; if it stayed true,
// OnTriggerEnter2D would not start one again. The weapons drop this ship's callback by the same
// key that registered it.
void BattlePlayer::OnDisable()
{
    // Disabling stops the tick loop with the object's routines.
    isLaserLoopRunning_ = false;
    for (auto& object : weaponObject) {
        if (object) {
            if (IWeaponSeize* weapon = object->GetComponent<IWeaponSeize>()) {
                weapon->RemoveReloadCheck(this);
            }
        }
    }
}
