#pragma once
// The aiming barrel of the cannon and the laser: during a wave it picks the nearest live ship within range,
// turns to it and, once aligned to the whole degree, lets its animator fire.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/ResumableRoutine.h"
#include "engine/tasks/Task.h"

struct DefenseTower;
class LaserGun;

class CannonBarre : public engine::Component {
public:
    enum class SelectWeapon { cannon = 0, laser = 1 };

    const DefenseTower* item = nullptr;
    /// Bool "isAttack" plays the firing animation.
    engine::Ref<engine::Animator> anim;
    SelectWeapon selectWeapon = SelectWeapon::cannon;
    engine::Ref<LaserGun> laserGun;
    /// The per-frame aiming routine, made once.
    engine::ResumableRoutine battlePlay;
    engine::Ref<engine::GameObject> nearestEnemy;
    float shortestDistance = 0.0f;
    engine::Ref<engine::GameObject> target;
    /// Euler angles as last set by a turn step, degrees in [0, 360).
    engine::Vector3 rot{};
    /// Direction to the target: degrees in (-180, 180], and the same in [0, 360).
    float targetAngle = 0.0f;
    float targetPos = 0.0f;
    float distanceToEnemy = 0.0f;
    bool isSearchEnemy = false;
    float orgPosX = 0.0f;
    static constexpr float enemySearchDelay = 0.3f;

    /// Whether two angles in degrees name the same whole degree: each rounded half to even, compared modulo 360.
    static bool IsAligned(float a, float b);

    void BattleBegin();
    void BattleEnd();
    void RestoreTarget();
    /// One search pass; runs to its end even when the wave ends meanwhile.
    engine::Task<void> UpdateTarget();
    /// One turn step towards the target.
    void TargetModify();
    /// The aiming routine: one step every frame until the battle ends.
    engine::ResumableRoutine BattleEnable();
    /// One frame of aiming; what BattleEnable runs.
    void AimStep();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The upgrade tower this barrel reads: 1 for the cannon, 2 for the laser.
    int Tower() const { return selectWeapon == SelectWeapon::cannon ? 1 : 2; }
    /// One step of the rest turn when the rotation has left its rest band.
    void TurnToRest();

    engine::DelegateId playId_;
    engine::DelegateId stopId_;
};
