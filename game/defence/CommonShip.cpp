/*
 * Runs the endless attack loop that EnemyShipBase starts and stops. A middleB ship only plays a
 * sound and triggers its animation here, and EnemyShipAnimationAttack launches the bullet from the
 * clip event; other ships launch a pooled bullet directly.
 */
#include "game/defence/CommonShip.h"

#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/defence/EnemyShipBase.h"
#include "game/defence/ShipBullet.h"

engine::Routine CommonShip::EnemyShipAttack()
{
    EnemyShipBase& ship = *enemyShipBase;
    GameManager& hub = GameManager::Instance();
    for (;;) {
        if (ship.shipType() == Util::EnemyShipType::middleB) {
            if (!ship.weaponValue) {
                // Built once: the shots of this object keep the damage of its first attack.
                ship.weaponValue = std::make_unique<WeaponValue>(
                    ship.point.at(0), ship.enemyValue.damage, ship.shipData->bulletSpeed, ship.shipData->poolIndex);
            }
            hub.soundPlay.Invoke("fx", static_cast<int>(Util::SoundName::EnemyShipAttackSound));
            if (ship.anim) {
                ship.anim->SetTrigger("isAttack");
            }
        } else if (hub.isAttackStage) {
            // Outside a wave the loop keeps turning but takes no bullet from the pool.
            g = hub.enemyPool.Invoke(ship.shipData->poolIndex);
            if (g != nullptr) {
                g->transform().SetPosition(ship.point.at(0)->Position());
                if (auto* bullet = g->GetComponent<ShipBullet>()) {
                    bullet->bulletDamage = ship.enemyValue.damage;
                    bullet->bulletSpeed = ship.shipData->bulletSpeed;
                    bullet->poolIndex = ship.shipData->poolIndex;
                    bullet->BulletShoot();
                }
            }
        }
        // The wait follows the shot, so the first attack comes at once and later ones are spaced
        // by the ship's delay.
        co_await ship.delayAttack;
    }
}
