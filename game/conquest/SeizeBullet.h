#pragma once
// The conquest gun: after a 1 s wind-up it fires a burst of 11 pooled bullets, 0.1 s apart, then reloads and
// reports. Both ships carry one; the player's also drives a cooldown icon.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IWeaponSeize.h"

class SeizeBullet : public engine::Component, public IWeaponSeize {
public:
    Util::SeizeWeaponType weaponType = Util::SeizeWeaponType::Bullet;
    /// Enemy-pool entry of the bullet template.
    int poolIndex = 0;
    /// The cooldown icon; only the player's weapons have one.
    engine::Ref<engine::Image> fillImage;
    /// The enemy ship's gun: picks the shorter reload.
    bool isEnemyCheck = false;
    /// The bullet last taken.
    engine::Ref<engine::GameObject> g;
    float damage = 0.0f;
    /// Shots fired in this cycle.
    int index = 0;
    bool isWeaponWait = false;
    bool isAttackEnd = false;
    /// Fired by the player: picks the bullets' angles and whom they hurt.
    bool isPlayerCheck = false;
    float enemyAttackDeley = 1.9f;
    float playerAttackDeley = 2.0f;
    engine::Delegate<void()> ReloadCheck{"ReloadCheck"};

    void WeaponDataInit(engine::Transform* _targetPos, float _damage, bool _isPlayerCheck) override;
    void WeaponAttack() override;
    void BattleEnd() override;
    bool WeaponWait() override { return isWeaponWait; }
    bool BattleEndCheck() override { return isAttackEnd; }
    Util::SeizeWeaponType WeaponType() override { return weaponType; }
    engine::DelegateId AddReloadCheck(std::function<void()> handler, const void* key) override;
    void RemoveReloadCheck(const void* key) override;

protected:
    void Start() override;

private:
    /// One cycle: wind-up, burst, reload, report.
    engine::Routine Attack();
    void Fire();

    /// `poolIndex` named an entry of the scene's enemy pool at start.
    bool isPoolEntryKnown_ = true;
};
