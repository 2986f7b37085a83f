/*
 * Registers the operation name "LaserAttack" and passes its call on to the linked laser gun.
 */
#include "game/defence/LaserFire.h"

#include "game/defence/LaserGun.h"

void LaserFire::LaserAttack()
{
    if (laserGun) {
        laserGun->LaserFire();
    }
}

void LaserFire::DeclareOperations(engine::OperationTable& table)
{
    table.Add("LaserAttack", [this] { LaserAttack(); });
}
