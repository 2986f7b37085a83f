/*
 * Runs two independent searches from Update while the attack stage is on. RestoreTarget starts
 * UpdateTarget, which leaves its result in target and raises isGunFireCheck; Update then turns the
 * barrel and starts the gun, or drifts back to the rest angle when target is empty.
 * RestoreRobotTarget starts the RobotMissile routine, which picks a ship, takes a missile from the
 * enemy pool and hands it that ship. Each search is held off by its own flag, isSearchEnemy or
 * isRobotMissileCheck, raised before the start and lowered after a closing pause. BattleBegin
 * resets both flags for the new wave.
 */
#include "game/defence/GunBarre.h"

#include "engine/core/Time.h"
#include "engine/tasks/WaitForSeconds.h"
#include "game/core/GameManager.h"
#include "game/core/InFunction.h"
#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/data/DefenseTower.h"
#include "game/defence/CreateWeaponState.h"
#include "game/defence/RobotMissile.h"
#include "game/defence/UpgradeBonus.h"
#include "game/defence/VulcanGun.h"

#include <algorithm>

namespace {
constexpr int kVulcanTower = 0;
constexpr int kRobotTower = 3;
constexpr int kLauncherPart = 2;
} // namespace

float GunBarre::AimAngle(float rawAngle, float sideAngle)
{
    // A raw angle of 30 with an offset of 10 gives 20, -30 gives -20, and exactly 0 takes the
    // positive side and gives 10. A raw 80 with the same offset comes to 70 and is cut to 62.
    const float side = rawAngle > 0.0f ? -1.0f : 1.0f;
    return std::clamp(rawAngle + side * sideAngle, minAngle, maxAngle);
}

void GunBarre::OnEnable()
{
    GameManager& hub = GameManager::Instance();
    playId_ = hub.attackPlay.Add([this] { BattleBegin(); }, this, Life());
    stopId_ = hub.attackStop.Add([this] { BattleEnd(); }, this, Life());
}

void GunBarre::OnDisable()
{
    if (GameManager::HasInstance()) {
        GameManager& hub = GameManager::Instance();
        hub.attackPlay.Remove(playId_);
        hub.attackStop.Remove(stopId_);
    }
}

void GunBarre::BattleBegin()
{
    target = nullptr;
    isGunFireCheck = false;
    isSearchEnemy = false;
    // BattleEnd can stop the missile routine midway, which leaves this flag raised; without the
    // reset the robot would launch nothing in the next wave.
    isRobotMissileCheck = false;
}

void GunBarre::BattleEnd()
{
    StopAllCoroutines();
    if (gun) {
        gun->StopVulcanGun();
    }
}

bool GunBarre::IsLauncherShown() const
{
    if (!robot || robot->unit.size() <= static_cast<std::size_t>(kLauncherPart)) {
        return false;
    }
    const auto& launcher = robot->unit[static_cast<std::size_t>(kLauncherPart)];
    return launcher && launcher->activeSelf();
}

void GunBarre::Update()
{
    if (!GameManager::Instance().isAttackStage || item == nullptr) {
        return;
    }
    if (!isSearchEnemy) {
        RestoreTarget();
    }
    // Tested before the target check below, so the robot can launch at ships even when the gun
    // itself has no target.
    if (robot && !isRobotMissileCheck && IsLauncherShown()) {
        RestoreRobotTarget();
    }
    if (!target) {
        ReturnPosition();
        return;
    }
    angle = InFunction::RotationValue(target->transform().Position(), transform().Position());
    point = angle > 0.0f ? -1.0f : 1.0f;
    targetAngle = AimAngle(angle, isLetfRight ? item->gunAngleLeft : item->gunAngleRight);
    const float bonus = item->towerName == "Vulcan" ? UpgradeBonus::Of(kVulcanTower, 2) : 0.0f;
    currentRotation = transform().LocalRotation();
    targetRotation = engine::Quaternion::AngleZ(targetAngle);
    // The step is a share of the remaining turn: a 0.02 s frame with a turn speed of 5 covers 0.1
    // of it, so the barrel slows as it nears the aim.
    transform().SetLocalRotation(engine::Quaternion::Slerp(
        currentRotation, targetRotation, engine::Time::deltaTime() * (item->turnSpeed + bonus)));
    // Lowered once the gun is started, so StartFire runs once per accepted search and not every
    // frame.
    if (isGunFireCheck && gun) {
        // The robot's guns take tower 0's bonuses as well.
        gun->gunIndex = 0;
        gun->StartFire();
        isGunFireCheck = false;
    }
}

void GunBarre::RestoreTarget()
{
    // Raised before the task starts, otherwise the next Update would start another search beside
    // it.
    isSearchEnemy = true;
    nearestEnemy = nullptr;
    UpdateTarget().Forget();
}

engine::Task<void> GunBarre::UpdateTarget()
{
    if (item == nullptr) {
        co_await Util::DELAY05;
        isSearchEnemy = false;
        co_return;
    }
    shortestDistance = (isLetfRight ? item->rangeRight : item->rangeLeft)
        + (UpgradeBonus::HasRows() ? UpgradeBonus::Of(kVulcanTower, 1) : 0.0f);
    GameManager& hub = GameManager::Instance();
    // One entry a frame; the list may shrink or grow between frames, so the index is checked against its length
    // at every step.
    for (std::size_t i = 0; i < hub.enemyWeapon.size(); ++i) {
        engine::GameObject* missile = hub.enemyWeapon[i].Get();
        if (missile != nullptr && missile->activeInHierarchy()) {
            distanceToEnemy = engine::Vector3::Distance(transform().Position(), missile->transform().Position());
            // The limit shrinks with each find: after a missile at distance 3 is taken, one at 4
            // is passed over and one at 2 replaces it.
            if (distanceToEnemy < shortestDistance) {
                nearestEnemy = missile;
                shortestDistance = distanceToEnemy;
                if (gun) {
                    gun->StopVulcanGun();
                }
            }
        }
        co_await engine::NextFrame();
    }
    const float ownRange = isLetfRight ? item->rangeLeft : item->rangeRight;
    if (nearestEnemy && shortestDistance <= ownRange) {
        target = nearestEnemy;
        isGunFireCheck = true;
    } else {
        if (gun) {
            gun->StopVulcanGun();
        }
        target = nullptr;
    }
    // The flag stays up through this pause, which spaces the searches out even when the missile
    // list is empty.
    co_await Util::DELAY05;
    isSearchEnemy = false;
}

void GunBarre::RestoreRobotTarget()
{
    isRobotMissileCheck = true;
    isMissileAttackCheck = false;
    m_nearestEnemy = nullptr;
    StartCoroutine(RobotMissile());
}

engine::Routine GunBarre::RobotMissile()
{
    GameManager& hub = GameManager::Instance();
    // With no ship to scan, the routine still pauses before lowering the flag, or Update would
    // restart it every frame.
    if (hub.enemyActive.empty() || item == nullptr) {
        co_await Util::DELAY05;
        isRobotMissileCheck = false;
        co_return;
    }
    isMissileAttackCheck = false;
    m_shortestDistance = item->rangeRight + (UpgradeBonus::HasRows() ? UpgradeBonus::Of(kRobotTower, 1) : 0.0f);
    for (std::size_t i = 0; i < hub.enemyActive.size(); ++i) {
        engine::GameObject* ship = hub.enemyActive[i].Get();
        if (ship != nullptr && ship->activeInHierarchy()) {
            m_distanceToEnemy = engine::Vector3::Distance(transform().Position(), ship->transform().Position());
            if (m_distanceToEnemy < m_shortestDistance) {
                m_nearestEnemy = ship;
                m_shortestDistance = m_distanceToEnemy;
            }
        }
        co_await engine::NextFrame();
    }
    engine::GameObject* taken = nullptr;
    if (m_nearestEnemy && m_shortestDistance <= item->rangeRight && robot && hub.enemyPool) {
        // The one pool slot taken with a test: a scene without an enemy pool launches nothing.
        taken = hub.enemyPool.Invoke(::RobotMissile::kPoolEntry);
    }
    missileObject = taken;
    // The leading :: selects the class, since inside GunBarre the plain name means the member
    // routine.
    auto* missile = taken != nullptr ? taken->GetComponent<::RobotMissile>() : nullptr;
    if (missile == nullptr) {
        m_target = nullptr;
        isMissileAttackCheck = false;
        co_await Util::DELAY05;
        isRobotMissileCheck = false;
        co_return;
    }
    m_target = m_nearestEnemy;
    isMissileAttackCheck = true;
    taken->SetActive(true);
    const engine::Vector3 at = robot->transform().Position();
    const float robotDamage = robot->weapon != nullptr && robot->weapon->weaponValue != nullptr
        ? robot->weapon->weaponValue->turnSpeed
        : 0.0f;
    missile->SetMissileData(
        at.x - 0.26f, at.y + 0.205f, m_target.Get(), robotDamage + UpgradeBonus::Of(kRobotTower, 2));
    co_await Util::DELAY3;
    isRobotMissileCheck = false;
}

void GunBarre::ReturnPosition()
{
    const engine::Quaternion current = transform().LocalRotation();
    // The z of an 18 degree turn is sin(9 degrees), about 0.156, which lies inside this band.
    // Between roughly 16.7 and 18.1 degrees the barrel counts as home and is left alone.
    if (current.z < 0.145f || current.z > 0.157f) {
        const float turn = item != nullptr ? item->turnSpeed : 0.0f;
        transform().SetLocalRotation(
            engine::Quaternion::Lerp(current, engine::Quaternion::AngleZ(18.0f), engine::Time::deltaTime() * turn));
        rot = transform().localEulerAngles;
    }
}
