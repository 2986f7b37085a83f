#pragma once
// The home star's HP bar as the rest of the game reaches it: two static hooks that every enabled bar handles.

#include "engine/core/Delegate.h"

class HpBar {
public:
    /// Raised by GameManager::HpControl with the damage the star took during a wave.
    inline static engine::Delegate<void(float damage)> hpDamage{"HpBar.hpDamage"};
    /// Raised with the star's maximum HP when a save is applied and at every wave reset.
    inline static engine::Delegate<void(float value)> setHpValue{"HpBar.setHpValue"};
};
