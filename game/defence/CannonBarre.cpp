/*
 * Aims a turret during battle. The hub's start and stop signals run BattleBegin and BattleEnd,
 * which switch a per-frame loop of AimStep on and off. AimStep turns towards the target, starts
 * the attack animation once aligned, and asks RestoreTarget for a new search when the target is
 * gone or has moved. The search runs beside the loop as its own task, and isSearchEnemy keeps
 * AimStep from starting a second one while it waits.
 */
#include "game/defence/CannonBarre.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/tasks/WaitForSeconds.h"
#include "game/core/GameManager.h"
#include "game/core/InFunction.h"
#include "game/core/Util.h"
#include "game/core/data/DefenseTower.h"
#include "game/defence/LaserGun.h"
#include "game/defence/UpgradeBonus.h"

#include <cmath>

// Compares whole degrees on a circle: 359.6 rounds to 360 and wraps to 0, so it matches 0.3, and
// -90 matches 270.
bool CannonBarre::IsAligned(float a, float b)
{
    const auto whole = [](float degrees) {
        const float rounded = std::nearbyint(degrees);
        float wrapped = std::fmod(rounded, 360.0f);
        if (wrapped < 0.0f) {
            wrapped += 360.0f;
        }
        return wrapped;
    };
    return whole(a) == whole(b);
}

void CannonBarre::Awake()
{
    // Only creates the loop; BattleBegin starts it.
    battlePlay = BattleEnable();
    if (item != nullptr) {
        shortestDistance = item->rangeRight;
    }
}

void CannonBarre::OnEnable()
{
    GameManager& hub = GameManager::Instance();
    playId_ = hub.attackPlay.Add([this] { BattleBegin(); }, this, Life());
    stopId_ = hub.attackStop.Add([this] { BattleEnd(); }, this, Life());
}

void CannonBarre::OnDisable()
{
    battlePlay.Stop();
    // The hub may already be gone at shutdown, and then there is nothing to unsubscribe from.
    if (GameManager::HasInstance()) {
        GameManager& hub = GameManager::Instance();
        hub.attackPlay.Remove(playId_);
        hub.attackStop.Remove(stopId_);
    }
}

void CannonBarre::BattleBegin()
{
    target = nullptr;
    if (anim) {
        anim->SetEnabled(true);
        anim->SetBool("isAttack", false);
    }
    RestoreTarget();
    if (gameObject().activeInHierarchy()) {
        battlePlay.Start(Life());
    }
}

void CannonBarre::BattleEnd()
{
    battlePlay.Stop();
    target = nullptr;
    isSearchEnemy = false;
    if (anim) {
        anim->SetEnabled(false);
    }
}

// The flag goes up before the task starts and comes down only after the task's last delay, which
// also limits how often AimStep can search.
void CannonBarre::RestoreTarget()
{
    isSearchEnemy = true;
    nearestEnemy = nullptr;
    UpdateTarget().Forget();
}

engine::Task<void> CannonBarre::UpdateTarget()
{
    GameManager& hub = GameManager::Instance();
    if (hub.enemyActive.empty()) {
        target = nullptr;
        co_await Util::DELAY03;
        isSearchEnemy = false;
        co_return;
    }
    if (UpgradeBonus::HasRows() && item != nullptr) {
        // Serves as both range limit and best distance so far. With range 5 and bonus 1 the limit
        // is 6: a ship at exactly 6 is refused, one at 4 is taken, and a second at 4 does not
        // replace it.
        shortestDistance = item->rangeRight + UpgradeBonus::Of(Tower(), 1);
    }
    const engine::Vector3 self = transform().Position();
    for (const auto& entry : hub.enemyActive) {
        engine::GameObject* ship = entry.Get();
        if (ship == nullptr || !ship->activeInHierarchy()) {
            continue;
        }
        distanceToEnemy = engine::Vector3::Distance(self, ship->transform().Position());
        // Ties keep the earlier ship.
        if (distanceToEnemy < shortestDistance) {
            shortestDistance = distanceToEnemy;
            nearestEnemy = ship;
        }
    }
    if (!nearestEnemy) {
        target = nullptr;
        if (anim) {
            anim->SetBool("isAttack", false);
        }
        co_await Util::DELAY03;
        isSearchEnemy = false;
        co_return;
    }
    // Recorded before the delay, so movement during the wait also counts as movement in AimStep.
    orgPosX = nearestEnemy->transform().Position().x;
    co_await Util::DELAY02;
    target = nearestEnemy;
    // Tested again because nearestEnemy can change during the wait, for instance when another
    // RestoreTarget clears it.
    if (target) {
        targetAngle = InFunction::RotationValue(target->transform().Position(), transform().Position());
        // The same angle in two forms: targetAngle steers the rotation, while targetPos is moved
        // out of the negatives, -90 becoming 270, for the alignment test.
        targetPos = targetAngle < 0.0f ? targetAngle + 360.0f : targetAngle;
    }
    co_await Util::DELAY03;
    isSearchEnemy = false;
}

void CannonBarre::TurnToRest()
{
    const bool isCannon = selectWeapon == SelectWeapon::cannon;
    // These bounds are quaternion z values, the sine of half the angle: 18 degrees gives sin 9 =
    // 0.156 and 10 degrees gives sin 5 = 0.087, each in the middle of its window. Inside the
    // window the barrel is left alone.
    const float low = isCannon ? 0.154f : 0.085f;
    const float high = isCannon ? 0.158f : 0.089f;
    const float rest = isCannon ? 18.0f : 10.0f;
    const engine::Quaternion current = transform().LocalRotation();
    if (current.z < low || current.z > high) {
        const float turn = item != nullptr ? item->turnSpeed : 0.0f;
        transform().SetLocalRotation(
            engine::Quaternion::Lerp(current, engine::Quaternion::AngleZ(rest), engine::Time::deltaTime() * turn));
    }
    if (!isCannon && laserGun) {
        laserGun->enemyPos = {0.0f, 0.0f};
    }
}

void CannonBarre::TargetModify()
{
    if (anim) {
        anim->SetBool("isAttack", false);
    }
    // Without an item the turn share is 0 and the barrel holds its angle. Otherwise each frame
    // covers a share of the remaining turn: speed 5 at 0.02 s gives a tenth.
    const float turn = item != nullptr ? item->turnSpeed : 0.0f;
    const engine::Quaternion next = engine::Quaternion::Lerp(
        transform().LocalRotation(), engine::Quaternion::AngleZ(targetAngle), engine::Time::deltaTime() * turn);
    // Kept in a field because AimStep compares rot.z with targetPos to decide whether to fire.
    rot = {0.0f, 0.0f, next.EulerZ()};
    transform().localEulerAngles = rot;
}

void CannonBarre::AimStep()
{
    if (!target) {
        TurnToRest();
        if (!isSearchEnemy) {
            RestoreTarget();
        }
        return;
    }
    if (!IsAligned(rot.z, targetPos)) {
        // A laser holds its angle while its beam is on; a cannon keeps turning regardless.
        const bool beamOn = laserGun && laserGun->IsBeamOn();
        if (selectWeapon == SelectWeapon::cannon || !beamOn) {
            TargetModify();
        }
        return;
    }
    const engine::Vector3 at = target->transform().Position();
    if (at.x != orgPosX && !isSearchEnemy) {
        // The ship moved since it was chosen: look again.
        RestoreTarget();
    }
    // Acts once per attack, as TargetModify clears the flag on the next turn. The laser gets its
    // aim point before the animation starts.
    if (anim && !anim->GetBool("isAttack")) {
        if (selectWeapon == SelectWeapon::laser && laserGun) {
            laserGun->enemyPos = {at.x, at.y};
        }
        anim->SetBool("isAttack", true);
    }
}

engine::ResumableRoutine CannonBarre::BattleEnable()
{
    // Has no exit of its own; BattleEnd or OnDisable stops it.
    for (;;) {
        AimStep();
        co_await engine::NextFrame();
    }
}
