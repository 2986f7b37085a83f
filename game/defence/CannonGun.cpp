/*
 * Takes a shell from the effect pool, loads it with the tower's values plus upgrade bonuses,
 * places it at the muzzle and activates it last, once its values and pose are set.
 */
#include "game/defence/CannonGun.h"

#include "game/core/GameManager.h"
#include "game/core/data/DefenseTower.h"
#include "game/defence/BulletControll.h"
#include "game/defence/UpgradeBonus.h"

namespace {
constexpr int kCannonShellEntry = 3;
}

void CannonGun::CannonFire(int weaponIndex)
{
    engine::GameObject* shell = GameManager::Instance().objectPool.Invoke("fx", kCannonShellEntry);
    bullet = shell;
    if (shell == nullptr) {
        return;
    }
    // Without a tower entry the shell still launches, with the damage and speed it already
    // carries.
    if (auto* control = shell->GetComponent<BulletControll>(); control != nullptr && item != nullptr) {
        control->bulletDamage = item->towerDamage + UpgradeBonus::Of(weaponIndex, 0);
        control->bulletSpeed = item->bulletSpeed + UpgradeBonus::Of(weaponIndex, 2);
    }
    shell->transform().SetPosition(transform().Position());
    shell->transform().SetEulerAngles({0.0f, 0.0f, transform().EulerAngles().z});
    shell->SetActive(true);
}
