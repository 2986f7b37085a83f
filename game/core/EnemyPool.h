#pragma once
// The scene's pool of enemy-side objects (shots, hit effects, explosions, robot missiles), reached through the
// hub's `enemyPool` and `returnEnemyPool` slots.

#include "engine/core/Component.h"
#include "game/core/ObjectInfo.h"
#include "game/core/PoolList.h"

#include <vector>

class EnemyPool : public engine::Component {
public:
    std::vector<ObjectInfo> enemyObjects;
    engine::Transform* tfPoolParent = nullptr;
    ::PoolList enemyPoolList{"EnemyPool"};

    /// The handler of `enemyPool`.
    engine::GameObject* PoolList(int _index);
    /// The handler of `returnEnemyPool`: moves the object back under `tfPoolParent`, then queues it.
    void ReturnPool(int _index, engine::GameObject* _poolObject);
    /// Fills the list.
    void EnemyObjectPool();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isSubscribed_ = false;
};
