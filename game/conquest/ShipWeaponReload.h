#pragma once
// What a battle ship does when one of its weapons reports that it has reloaded (and once when the battle begins).

#include "game/core/interfaces/IWeaponSeize.h"

#include <vector>

/// While the battle runs every idle weapon starts a cycle; after it, every weapon not yet ended is switched off.
inline void ShipWeaponReload(bool isBattleCheck, const std::vector<IWeaponSeize*>& shipWeapon)
{
    for (IWeaponSeize* weapon : shipWeapon) {
        if (isBattleCheck) {
            if (!weapon->WeaponWait()) {
                weapon->WeaponAttack();
            }
        } else if (!weapon->BattleEndCheck()) {
            weapon->BattleEnd();
        }
    }
}
