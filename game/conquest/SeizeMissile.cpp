/*
 * Runs one launch cycle per WeaponAttack call, using the target and damage that WeaponDataInit
 * stored. isWeaponWait stays true through wind-up and reload, and the ReloadCheck handlers are
 * told when it clears; BattleEnd makes later attacks do nothing.
 */
#include "game/conquest/SeizeMissile.h"

#include "engine/tasks/WaitForSeconds.h"
#include "game/conquest/BattleMissile.h"
#include "game/conquest/SeizeWeaponParts.h"
#include "game/core/GameManager.h"

namespace {

constexpr float kWindUpSeconds = 2.0f;
constexpr float kIconSeconds = 6.95f;
constexpr float kReloadSeconds = 5.0f;

} // namespace

void SeizeMissile::Start()
{
    isPoolEntryKnown_ = SeizeWeaponParts::CheckEnemyPoolEntry(gameObject().name, "poolIndex", poolIndex);
}

void SeizeMissile::WeaponDataInit(engine::Transform* _targetPos, float _damage, bool)
{
    damage = _damage;
    isAttackEnd = false;
    targetPos = SeizeWeaponParts::TransformRef(_targetPos);
    SeizeWeaponParts::IconClear(fillImage);
}

void SeizeMissile::WeaponAttack()
{
    if (isAttackEnd) {
        return;
    }
    isWeaponWait = true;
    StartCoroutine(Attack());
}

void SeizeMissile::BattleEnd()
{
    SeizeWeaponParts::IconFinish(fillImage);
    isAttackEnd = true;
}

engine::DelegateId SeizeMissile::AddReloadCheck(std::function<void()> handler, const void* key)
{
    return ReloadCheck.Add(std::move(handler), key);
}

void SeizeMissile::RemoveReloadCheck(const void* key) { ReloadCheck.RemoveByKey(key); }

engine::Routine SeizeMissile::Attack()
{
    co_await engine::Wait(kWindUpSeconds);
    // The battle can end during the wind-up; no missile is taken from the pool then.
    if (isAttackEnd) {
        co_return;
    }
    GameManager& hub = GameManager::Instance();
    // Without a known entry, a bound pool or a free missile the launch is skipped, but the reload
    // and its report still follow.
    engine::GameObject* missile = isPoolEntryKnown_ && hub.enemyPool ? hub.enemyPool.Invoke(poolIndex) : nullptr;
    g = missile;
    if (missile != nullptr) {
        missile->SetActive(true);
        if (auto* flight = missile->GetComponent<BattleMissile>()) {
            const engine::Vector3 at = transform().Position();
            flight->TakenFrom(poolIndex);
            flight->SetMissileData({at.x, at.y}, targetPos.Get(), damage);
        }
    }
    // If the report starts the next cycle at once, the next launch comes 5 + 2 = 7 s from here,
    // and the icon is empty 0.05 s before it.
    SeizeWeaponParts::IconRun(fillImage, kIconSeconds);
    co_await engine::Wait(kReloadSeconds);
    // Cleared before the report, because ShipWeaponReload skips weapons that are still waiting.
    isWeaponWait = false;
    ReloadCheck.InvokeIfAny();
}
