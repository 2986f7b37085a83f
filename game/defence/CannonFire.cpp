/*
 * Lets the firing clip call CannonAttack by name, which plays a sound and passes the upgrade row
 * to the muzzle, if one is set.
 */
#include "game/defence/CannonFire.h"

#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/defence/CannonGun.h"

void CannonFire::CannonAttack()
{
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::RoulettePlay));
    if (gunFire) {
        gunFire->CannonFire(towerName);
    }
}

void CannonFire::DeclareOperations(engine::OperationTable& table)
{
    table.Add("CannonAttack", [this] { CannonAttack(); });
}
