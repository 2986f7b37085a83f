/*
 * Fires the gun in cycles that its owner asks for one at a time. WeaponDataInit prepares it for a
 * battle, WeaponAttack starts the Attack routine, and Attack calls Fire for each shot.
 * isWeaponWait is set when a cycle starts and cleared just before ReloadCheck reports the reload.
 * BattleEnd raises isAttackEnd, which refuses new cycles until the next WeaponDataInit and cuts a
 * running burst short after its current gap.
 */
#include "game/conquest/SeizeBullet.h"

#include "engine/core/Random.h"
#include "engine/tasks/WaitForSeconds.h"
#include "game/conquest/SeizeEnemyBullet.h"
#include "game/conquest/SeizeWeaponParts.h"
#include "game/core/GameManager.h"

namespace {

constexpr float kWindUpSeconds = 1.0f;
constexpr float kShotGapSeconds = 0.1f;
constexpr float kIconSeconds = 3.85f;
constexpr float kBulletSpeed = 5.0f;
/// The last value of `index` that fires again: 11 bullets in all.
constexpr int kLastShotIndex = 10;

} // namespace

void SeizeBullet::Start()
{
    isPoolEntryKnown_ = SeizeWeaponParts::CheckEnemyPoolEntry(gameObject().name, "poolIndex", poolIndex);
}

void SeizeBullet::WeaponDataInit(engine::Transform*, float _damage, bool _isPlayerCheck)
{
    damage = _damage;
    isAttackEnd = false;
    isPlayerCheck = _isPlayerCheck;
    SeizeWeaponParts::IconClear(fillImage);
}

void SeizeBullet::WeaponAttack()
{
    if (isAttackEnd) {
        return;
    }
    isWeaponWait = true;
    StartCoroutine(Attack());
}

void SeizeBullet::BattleEnd()
{
    SeizeWeaponParts::IconFinish(fillImage);
    isAttackEnd = true;
}

engine::DelegateId SeizeBullet::AddReloadCheck(std::function<void()> handler, const void* key)
{
    return ReloadCheck.Add(std::move(handler), key);
}

void SeizeBullet::RemoveReloadCheck(const void* key) { ReloadCheck.RemoveByKey(key); }

engine::Routine SeizeBullet::Attack()
{
    co_await engine::Wait(kWindUpSeconds);
    index = 0;
    SeizeWeaponParts::IconRun(fillImage, kIconSeconds);
    // Fire raises index from 0 to 11, and the test after shot 11 fails. The gap also follows the
    // last shot, so the burst takes about 1.1 s before the reload wait begins.
    do {
        Fire();
        co_await engine::Wait(kShotGapSeconds);
        if (isAttackEnd) {
            // Switched off mid-burst: no reload and no report; the weapon stays busy for good.
            co_return;
        }
    } while (index <= kLastShotIndex);
    co_await engine::Wait(isEnemyCheck ? enemyAttackDeley : playerAttackDeley);
    // Cleared before the report: a handler may call WeaponAttack at once, and clearing the flag
    // afterwards would undo the one set by that new cycle.
    isWeaponWait = false;
    ReloadCheck.InvokeIfAny();
}

void SeizeBullet::Fire()
{
    GameManager& hub = GameManager::Instance();
    engine::GameObject* bullet = isPoolEntryKnown_ && hub.enemyPool ? hub.enemyPool.Invoke(poolIndex) : nullptr;
    g = bullet;
    if (bullet != nullptr) {
        if (auto* shot = bullet->GetComponent<SeizeEnemyBullet>()) {
            // Speed and rotation must be in place before SetActive, because the bullet's OnEnable
            // computes its velocity from them.
            shot->BulletDataInit(damage, kBulletSpeed, isPlayerCheck);
        }
        bullet->transform().SetPosition(transform().Position());
        const float z = isPlayerCheck ? engine::Random::Current().Range(146.0f, 154.1f)
                                      : engine::Random::Current().Range(-22.4f, -17.2f);
        bullet->transform().SetEulerAngles({0.0f, 0.0f, z});
        bullet->SetActive(true);
    }
    // Counts the shot even when the pool gave no bullet; otherwise an empty pool would keep the
    // burst going.
    ++index;
}
