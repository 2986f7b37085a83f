/*
 * A resumable routine, created in Awake, waits and fires in a loop; starting and stopping it
 * switches the gun on and off. Each shot takes a shell from the hub's pool, loads it with the
 * tower's values plus the upgrade bonuses, and lets it go at the muzzle.
 */
#include "game/defence/VulcanGun.h"

#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/DefenseTower.h"
#include "game/defence/BulletControll.h"
#include "game/defence/UpgradeBonus.h"

namespace {
constexpr int kVulcanShellEntry = 1;
}

void VulcanGun::Awake() { gunFire = Fire(); }

void VulcanGun::OnDisable() { gunFire.Stop(); }

void VulcanGun::FireVulcanGun(int index)
{
    gunIndex = index;
    StartFire();
}

void VulcanGun::StopVulcanGun() { gunFire.Stop(); }

void VulcanGun::StartFire()
{
    // A gun in an inactive hierarchy stays silent.
    if (gameObject().activeInHierarchy()) {
        gunFire.Start(Life());
    }
}

engine::ResumableRoutine VulcanGun::Fire()
{
    for (;;) {
        co_await Util::DELAY03;
        FireOnce();
    }
}

void VulcanGun::FireOnce()
{
    GameManager& hub = GameManager::Instance();
    hub.PlaySound(static_cast<int>(Util::SoundName::VulcanGun));
    engine::GameObject* shell = hub.objectPool.Invoke("fx", kVulcanShellEntry);
    bullet = shell;
    if (shell == nullptr) {
        return;
    }
    // Without an item the shell keeps the damage and speed it already has.
    if (auto* control = shell->GetComponent<BulletControll>(); control != nullptr && item != nullptr) {
        control->bulletDamage = item->towerDamage + UpgradeBonus::Of(gunIndex, 0);
        control->bulletSpeed = item->bulletSpeed + UpgradeBonus::Of(gunIndex, 3);
    }
    shell->transform().SetPosition(transform().Position());
    shell->transform().SetEulerAngles({0.0f, 0.0f, transform().EulerAngles().z});
    shell->SetActive(true);
}
