#pragma once
// A weapon of the conquest battle as its ship sees it: given a target and a damage, it runs one cycle per
// `WeaponAttack` and reports through `ReloadCheck` when it may fire again.

#include "engine/core/Delegate.h"
#include "game/core/Util.h"

#include <functional>

namespace engine {
class Transform;
}

class IWeaponSeize {
public:
    virtual ~IWeaponSeize() = default;
    /// Sets target, damage and side; clears the end flag and empties the weapon's icon.
    virtual void WeaponDataInit(engine::Transform* _targetPos, float _damage, bool _isPlayerCheck) = 0;
    /// Starts one cycle.
    virtual void WeaponAttack() = 0;
    /// Switches the weapon off for good.
    virtual void BattleEnd() = 0;
    /// A cycle is running.
    virtual bool WeaponWait() = 0;
    /// The weapon has been switched off.
    virtual bool BattleEndCheck() = 0;
    virtual Util::SeizeWeaponType WeaponType() = 0;
    /// Subscribes to and unsubscribes from the event raised when a cycle's reload wait is over; `key` is the
    /// subscriber (normally the ship), so it can leave without keeping the id.
    virtual engine::DelegateId AddReloadCheck(std::function<void()> handler, const void* key) = 0;
    virtual void RemoveReloadCheck(const void* key) = 0;
};
