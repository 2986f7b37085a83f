/*
 * Runs an endless launch cycle: take a missile from the enemy pool, place and load it at a muzzle,
 * wait out the ship's attack delay, then activate it. Between placing and activation the missile
 * is held in pending_, which lets OnDisable hand it back if the ship goes away during the wait.
 */
#include "game/defence/BossShip.h"

#include "engine/tasks/Tasks.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/defence/EnemyShipBase.h"
#include "game/defence/Missile.h"

engine::Routine BossShip::EnemyShipAttack()
{
    EnemyShipBase& ship = *enemyShipBase;
    GameManager& hub = GameManager::Instance();
    const Util::EnemyShipType type = ship.shipType();
    int k = 0;
    for (;;) {
        g = hub.enemyPool.Invoke(ship.shipData->poolIndex);
        // An exhausted pool gives null; asking again once a frame keeps the loop from blocking the
        // game.
        while (g == nullptr) {
            co_await engine::NextFrame();
            g = hub.enemyPool.Invoke(ship.shipData->poolIndex);
        }
        // Only the boss rotates its muzzles, k running 0, 1, 2, 3, 0, so its ship needs four
        // points; any other type uses point 0.
        const size_t pointIndex = type == Util::EnemyShipType::boss ? static_cast<size_t>(k) : 0;
        g->transform().localPosition = ship.point.at(pointIndex)->Position();
        g->transform().localEulerAngles = {};
        auto* missile = g->GetComponent<Missile>();
        if (missile != nullptr) {
            missile->missileDamage = ship.enemyValue.damage;
            missile->poolIndex = ship.shipData->poolIndex;
        }
        // The trigger fires only while the flag is clear, and nothing in this loop clears it
        // again.
        if (type == Util::EnemyShipType::large) {
            if (!ship.isAnimationCheck) {
                ship.isAnimationCheck = true;
                if (ship.anim) {
                    ship.anim->SetTrigger("isAttack");
                }
            }
            if (missile != nullptr) {
                missile->LayerOrder(8);
            }
        } else if (type == Util::EnemyShipType::boss) {
            if (missile != nullptr) {
                // Muzzles 0 and 1 draw at order 23, muzzles 2 and 3 at 21.
                missile->LayerOrder(k < 2 ? 23 : 21);
            }
            k = k == 3 ? 0 : k + 1;
        }
        pending_ = g;
        pendingIndex_ = ship.shipData->poolIndex;
        co_await ship.delayAttack;
        // Given up before activation, so a launched missile is no longer this ship's to return.
        pending_ = {};
        g->SetActive(true);
        co_await engine::NextFrame();
    }
}

void BossShip::OnDisable()
{
    // A missile taken for the next launch goes back when the ship leaves the battle before launching it.
    if (pending_ && !pending_->activeSelf() && !pending_->IsDestroying() && GameManager::HasInstance()) {
        GameManager& hub = GameManager::Instance();
        if (!hub.returnEnemyPool.IsEmpty()) {
            hub.returnEnemyPool.Invoke(pendingIndex_, pending_.Get());
        }
    }
    pending_ = {};
}
