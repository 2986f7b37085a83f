/*
 * Answers two clip events of a pooled explosion, one for its sound and one for its return.
 */
#include "game/defence/ExplosionBullet.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void ExplosionBullet::DeclareOperations(engine::OperationTable& table)
{
    table.Add("AudioPlay", [this] { AudioPlay(); });
    table.Add("ExplosionReturnPool", [this] { ExplosionReturnPool(); });
}

void ExplosionBullet::AudioPlay() { GameManager::Instance().soundPlay.Invoke(soundType, soundIndex); }

void ExplosionBullet::ExplosionReturnPool()
{
    // Deactivated before the return, so the pool receives an inactive object; poolIndex must match
    // the entry it came from.
    gameObject().SetActive(false);
    GameManager& hub = GameManager::Instance();
    if (isEnemyPool) {
        hub.returnEnemyPool.Invoke(poolIndex, &gameObject());
    } else {
        hub.returnPool.Invoke("fx", poolIndex, &gameObject());
    }
}
