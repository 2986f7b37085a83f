#pragma once
// One gun of the vulcan or the robot weapon: during a wave it scans the enemy missiles, turns to the nearest one
// within its side's range and keeps its VulcanGun firing; the robot's linked gun also launches robot missiles at
// the nearest ship once the launcher part is shown.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

struct DefenseTower;
class VulcanGun;
class CreateWeaponState;

class GunBarre : public engine::Component {
public:
    engine::Ref<VulcanGun> gun;
    const DefenseTower* item = nullptr;
    /// True for the left gun, false for the right gun.
    bool isLetfRight = true;
    /// The robot weapon this gun launches missiles for; empty on every other gun.
    engine::Ref<CreateWeaponState> robot;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 rot{};
    engine::Quaternion currentRotation;
    engine::Quaternion targetRotation;
    /// The aim after the side's offset and the clamp, and the raw direction to the target, degrees.
    float targetAngle = 0.0f;
    float angle = 0.0f;
    /// A target was accepted; the gun starts firing on the next frame.
    bool isGunFireCheck = false;
    float point = 1.0f;
    float shortestDistance = 0.0f;
    engine::Ref<engine::GameObject> nearestEnemy;
    float distanceToEnemy = 0.0f;
    bool isSearchEnemy = false;
    engine::Ref<engine::GameObject> m_nearestEnemy;
    engine::Ref<engine::GameObject> missileObject;
    engine::Ref<engine::GameObject> m_target;
    float m_shortestDistance = 0.0f;
    float m_distanceToEnemy = 0.0f;
    bool isRobotMissileCheck = false;
    bool isMissileAttackCheck = false;
    static constexpr float enemySearchDelay = 0.5f;
    /// The aim never leaves this band, degrees.
    static constexpr float minAngle = -52.0f;
    static constexpr float maxAngle = 62.0f;

    /// The aim for a target seen at `rawAngle` degrees by a gun whose side offset is `sideAngle`: moved away from
    /// the x axis by the offset, then clamped to [minAngle, maxAngle].
    static float AimAngle(float rawAngle, float sideAngle);

    void BattleBegin();
    void BattleEnd();
    void RestoreTarget();
    /// One missile search: walks GameManager::enemyWeapon one entry a frame; runs to its end even after the wave.
    engine::Task<void> UpdateTarget();
    void RestoreRobotTarget();
    /// One robot missile cycle.
    engine::Routine RobotMissile();
    void ReturnPosition();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsLauncherShown() const;

    engine::DelegateId playId_;
    engine::DelegateId stopId_;
};
