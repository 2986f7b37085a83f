/*
 * Turns the attack clip's event into a bullet, using the shot description that CommonShip builds
 * on the ship's first attack.
 */
#include "game/defence/EnemyShipAnimationAttack.h"

#include "game/core/GameManager.h"
#include "game/defence/EnemyShipBase.h"
#include "game/defence/ShipBullet.h"

void EnemyShipAnimationAttack::DeclareOperations(engine::OperationTable& table)
{
    table.Add("AttackAnimation", [this] { AttackAnimation(); });
}

void EnemyShipAnimationAttack::AttackAnimation()
{
    // The pointer is borrowed from the ship and kept after the first successful lookup; an event
    // that comes before the first attack fires nothing.
    if (value == nullptr) {
        value = enemyShipBase->AnimationAttack();
        if (value == nullptr) {
            return;
        }
    }
    g = GameManager::Instance().enemyPool.Invoke(value->index);
    if (g == nullptr) {
        return;
    }
    g->transform().SetPosition(value->pos->Position());
    if (auto* bullet = g->GetComponent<ShipBullet>()) {
        bullet->bulletDamage = value->damage;
        bullet->bulletSpeed = value->speed;
        bullet->poolIndex = value->index;
        bullet->BulletShoot();
    }
}
