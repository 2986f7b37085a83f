/*
 * Fires the laser in cycles and deals the player's beam damage in a separate routine.
 * WeaponDataInit sets the target and side, and WeaponAttack starts Attack, which winds up, draws
 * the beam, enables its trigger and later reports through ReloadCheck. Trigger contacts start or
 * stop LaserDamageAttack by way of isLaserDamageAttack, while isDamageLoopRunning_ keeps that loop
 * single. BattleEnd raises isAttackEnd, which blocks new cycles, stops one still in its wind-up
 * and ends the damage loop at its next check.
 */
#include "game/conquest/SeizeLaser.h"

#include "engine/physics/Collider2D.h"
#include "engine/tasks/WaitForSeconds.h"
#include "game/conquest/SeizeLaserEffect.h"
#include "game/conquest/SeizeWeaponParts.h"
#include "game/core/GameManager.h"
#include "game/core/interfaces/IDamage.h"

namespace {

constexpr float kPlayerWindUpSeconds = 4.0f;
constexpr float kEnemyWindUpSeconds = 5.0f;
constexpr float kBeamSeconds = 1.0f;
constexpr float kIconSeconds = 8.95f;
constexpr float kDamageTickSeconds = 0.08f;
constexpr float kPlayerFlashAngle = -24.5f;
constexpr float kEnemyFlashAngle = 137.6f;

} // namespace

void SeizeLaser::Start()
{
    isPoolEntryKnown_ = SeizeWeaponParts::CheckEnemyPoolEntry(gameObject().name, "effectPoolIndex", effectPoolIndex);
    const engine::Vector3 start = laserPoint ? laserPoint->transform().localPosition : engine::Vector3{};
    // The first point is taken once from laserPoint's local position; Attack rewrites only the
    // second.
    edgePoint = {{start.x, start.y}, {0.0f, 0.0f}};
}

void SeizeLaser::OnDisable()
{
    // Routines end with the object; the damage loop must be free to start again when it comes back.
    isDamageLoopRunning_ = false;
    isLaserDamageAttack = false;
}

void SeizeLaser::WeaponDataInit(engine::Transform* _targetPos, float _damage, bool _isPlayerCheck)
{
    damage = _damage;
    isAttackEnd = false;
    isPlayerCheck = _isPlayerCheck;
    targetPos = SeizeWeaponParts::TransformRef(_targetPos);
    SeizeWeaponParts::IconClear(fillImage);
    // The flash offset is mirrored by side, because the two beams reach their targets from
    // opposite directions.
    if (isPlayerCheck) {
        x = 0.13f;
        y = -0.07f;
    } else {
        x = -0.091f;
        y = 0.065f;
    }
}

void SeizeLaser::WeaponAttack()
{
    if (isAttackEnd) {
        return;
    }
    isWeaponWait = true;
    StartCoroutine(Attack());
}

void SeizeLaser::BattleEnd()
{
    SeizeWeaponParts::IconFinish(fillImage);
    isAttackEnd = true;
}

engine::DelegateId SeizeLaser::AddReloadCheck(std::function<void()> handler, const void* key)
{
    return ReloadCheck.Add(std::move(handler), key);
}

void SeizeLaser::RemoveReloadCheck(const void* key) { ReloadCheck.RemoveByKey(key); }

engine::Vector3 SeizeLaser::Muzzle() const
{
    return laserPoint ? laserPoint->transform().Position() : transform().Position();
}

engine::Routine SeizeLaser::Attack()
{
    co_await engine::Wait(isPlayerCheck ? kPlayerWindUpSeconds : kEnemyWindUpSeconds);
    // A battle that ends during the wind-up stops the cycle before any sound, beam or report, and
    // isWeaponWait stays set.
    if (isAttackEnd) {
        co_return;
    }
    GameManager& hub = GameManager::Instance();
    hub.soundPlay.Invoke("fx", static_cast<int>(Util::SoundName::LaserAttack));

    const engine::Vector3 muzzle = Muzzle();
    // The aim is read once, so the beam does not follow a target that moves during its second.
    // With the target at (3, 2) and laserLastPos (0.5, -0.5) it ends at (3.5, 1.5). Without a
    // target, the offset is applied to the muzzle.
    const engine::Vector3 target = targetPos ? targetPos->Position() : muzzle;
    const engine::Vector3 end{target.x + laserLastPos.x, target.y + laserLastPos.y, 0.0f};
    if (lineRenderer) {
        lineRenderer->SetEnabled(true);
        lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(0, muzzle);
        lineRenderer->SetPosition(1, end);
    }
    // The line takes world positions but the collider takes local ones; an unconverted end would
    // misplace the trigger whenever the laser is away from the origin.
    const engine::Vector3 local = transform().InverseTransformPoint(end);
    // edgePoint is public and may have another size, so this makes index 1 valid before the write.
    edgePoint.resize(2);
    edgePoint[1] = {local.x, local.y};
    if (laserCollider) {
        // The points go in before the collider is enabled, so contacts are tested against this
        // beam and not the previous one.
        laserCollider->AssignPoints(edgePoint);
        laserCollider->SetEnabled(true);
    }
    SeizeWeaponParts::IconRun(fillImage, kIconSeconds);

    engine::GameObject* flash = isPoolEntryKnown_ && hub.enemyPool ? hub.enemyPool.Invoke(effectPoolIndex) : nullptr;
    g = flash;
    if (flash != nullptr) {
        if (auto* effect = flash->GetComponent<SeizeLaserEffect>()) {
            effect->EffectDataInit({target.x + laserLastPos.x + x, target.y + laserLastPos.y + y},
                isPlayerCheck ? kPlayerFlashAngle : kEnemyFlashAngle);
        }
        flash->SetActive(true);
    }

    co_await engine::Wait(kBeamSeconds);
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
        lineRenderer->SetPosition(1, Muzzle());
    }
    if (laserCollider) {
        laserCollider->SetEnabled(false); // every contact of the beam ends here
    }
    // With the default delays a player's cycle lasts 4 + 1 + 4 = 9 s and an enemy's 5 + 1 + 3.9 =
    // 9.9 s.
    co_await engine::Wait(isEnemyCheck ? enemyAttackDeley : playerAttackDeley);
    // Freed before the report, so a handler can start the next cycle from inside the call.
    isWeaponWait = false;
    ReloadCheck.InvokeIfAny();
}

void SeizeLaser::OnTriggerEnter2D(engine::Collider2D& other)
{
    // Only the player's beam hurts through its own contact; the enemy's beam is felt by the player's ship.
    if (!isPlayerCheck || !other.gameObject().CompareTag("enemy")
        || other.gameObject().GetComponent<IDamage>() == nullptr) {
        return;
    }
    // The beam can leave and touch again within one 0.08 s wait, while the old loop still sleeps.
    // Raising the flag lets that loop carry on; a second loop would double the damage.
    if (isDamageLoopRunning_) {
        isLaserDamageAttack = true;
        return;
    }
    StartCoroutine(LaserDamageAttack(&other.gameObject()));
}

void SeizeLaser::OnTriggerExit2D(engine::Collider2D& other)
{
    if (other.gameObject().CompareTag("enemy")) {
        // Only lowers the flag; the loop sees it when its wait ends and stops without another hit.
        isLaserDamageAttack = false;
    }
}

engine::Routine SeizeLaser::LaserDamageAttack(engine::Ref<engine::GameObject> target)
{
    isDamageLoopRunning_ = true;
    isLaserDamageAttack = true;
    while (isLaserDamageAttack && !isAttackEnd) {
        // Looked up again on each tick, because the target may go away during the wait; the loop
        // then ends.
        IDamage* hit = target ? target->GetComponent<IDamage>() : nullptr;
        if (hit == nullptr) {
            break;
        }
        // The damage is per tick, not per beam: contact through the full second gives at most 13
        // hits, at 0, 0.08 and so on to 0.96 s, so damage 2 adds up to 26.
        hit->Damage(damage);
        co_await engine::Wait(kDamageTickSeconds);
    }
    // Reached however the loop ends by itself; a routine cut off by disabling never gets here,
    // which is why OnDisable clears the flag too.
    isDamageLoopRunning_ = false;
}
