#pragma once
// The conquest missile launcher: after a 2 s wind-up it launches one homing missile at the target, then reloads
// for 5 s and reports.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IWeaponSeize.h"

class SeizeMissile : public engine::Component, public IWeaponSeize {
public:
    Util::SeizeWeaponType weaponType = Util::SeizeWeaponType::Missile;
    /// Enemy-pool entry of the missile template.
    int poolIndex = 2;
    /// The cooldown icon; only the player's weapons have one.
    engine::Ref<engine::Image> fillImage;
    /// The missile last taken.
    engine::Ref<engine::GameObject> g;
    engine::Ref<engine::Transform> targetPos;
    float damage = 0.0f;
    bool isWeaponWait = false;
    bool isAttackEnd = false;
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
    /// One cycle: wind-up, launch, reload, report.
    engine::Routine Attack();

    bool isPoolEntryKnown_ = true;
};
