#pragma once
// The conquest laser: after its wind-up a beam from the muzzle to the target for 1 s, with a flash at its end,
// then a reload and a report. The player's beam hurts the enemy ship while it touches it.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IWeaponSeize.h"

#include <vector>

class SeizeLaser : public engine::Component, public IWeaponSeize {
public:
    Util::SeizeWeaponType weaponType = Util::SeizeWeaponType::Laser;
    /// The beam as drawn, in world space.
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// The beam's trigger, enabled only while the beam is on.
    engine::Ref<engine::EdgeCollider2D> laserCollider;
    /// Where the beam ends, relative to the target.
    engine::Vector2 laserLastPos{};
    /// Enemy-pool entry of the flash at the beam's end.
    int effectPoolIndex = 0;
    /// The object whose place the beam starts from, when not the laser itself.
    engine::Ref<engine::GameObject> laserPoint;
    /// The cooldown icon; only the player's weapons have one.
    engine::Ref<engine::Image> fillImage;
    /// The enemy ship's laser: picks the shorter reload.
    bool isEnemyCheck = false;
    /// The collider's two points, in the laser's own space.
    std::vector<engine::Vector2> edgePoint;
    float enemyAttackDeley = 3.9f;
    float playerAttackDeley = 4.0f;
    /// The flash last taken.
    engine::Ref<engine::GameObject> g;
    engine::Ref<engine::Transform> targetPos;
    /// Offset of the end flash from the beam's end.
    float x = 0.0f;
    float y = 0.0f;
    float damage = 0.0f;
    bool isWeaponWait = false;
    /// The beam touches an "enemy" target.
    bool isLaserDamageAttack = false;
    bool isAttackEnd = false;
    bool isPlayerCheck = false;
    engine::Delegate<void()> ReloadCheck{"ReloadCheck"};

    void WeaponDataInit(engine::Transform* _targetPos, float _damage, bool _isPlayerCheck) override;
    void WeaponAttack() override;
    void BattleEnd() override;
    bool WeaponWait() override { return isWeaponWait; }
    bool BattleEndCheck() override { return isAttackEnd; }
    Util::SeizeWeaponType WeaponType() override { return weaponType; }
    engine::DelegateId AddReloadCheck(std::function<void()> handler, const void* key) override;
    void RemoveReloadCheck(const void* key) override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// One cycle: wind-up, beam, reload, report.
    engine::Routine Attack();
    /// Hurts `target` at once and every 0.08 s while the beam touches it.
    engine::Routine LaserDamageAttack(engine::Ref<engine::GameObject> target);
    engine::Vector3 Muzzle() const;

    bool isPoolEntryKnown_ = true;
    /// A damage loop is running; a second contact joins it rather than starting another.
    bool isDamageLoopRunning_ = false;
};
