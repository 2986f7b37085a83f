/*
 * Lends enemies out by entry index and takes them back, serving callers through two delegates on
 * the GameManager hub. Awake fills the list, while OnEnable and OnDisable attach and detach the
 * delegates.
 */
#include "game/core/EnemyPool.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

engine::GameObject* EnemyPool::PoolList(int _index) { return enemyPoolList.Take(_index); }

void EnemyPool::ReturnPool(int _index, engine::GameObject* _poolObject)
{
    // Nothing is reparented while the object or the pool itself is being destroyed.
    if (_poolObject == nullptr || _poolObject->IsDestroying() || gameObject().IsDestroying()) {
        return;
    }
    // Checked first: moving a stranger under the pool's inactive parent would hide it from its own scene.
    if (!enemyPoolList.Accepts(*_poolObject)) {
        return;
    }
    _poolObject->transform().SetParent(tfPoolParent);
    enemyPoolList.Return(_index, *_poolObject);
}

void EnemyPool::EnemyObjectPool() { enemyPoolList.Fill(enemyObjects, tfPoolParent); }

void EnemyPool::Awake() { EnemyObjectPool(); }

void EnemyPool::OnEnable()
{
    GameManager& hub = GameManager::Instance();
    // One occupied delegate is enough to refuse both, so lending and returning stay with the same
    // pool.
    if (!hub.enemyPool.IsEmpty() || !hub.returnEnemyPool.IsEmpty()) {
        engine::Log::Error("EnemyPool on '{}' not subscribed: another pool already serves the hub", gameObject().name);
        return;
    }
    hub.enemyPool.Add([this](int entry) { return PoolList(entry); }, this, Life());
    hub.returnEnemyPool.Add([this](int entry, engine::GameObject* object) { ReturnPool(entry, object); }, this, Life());
    isSubscribed_ = true;
}

void EnemyPool::OnDisable()
{
    // A pool that was refused has nothing to remove, and the hub is touched only while it exists.
    if (isSubscribed_ && GameManager::HasInstance()) {
        GameManager::Instance().enemyPool.RemoveByKey(this);
        GameManager::Instance().returnEnemyPool.RemoveByKey(this);
    }
    isSubscribed_ = false;
}
