/*
 * Keeps one queue of ready ships per entry of ObjectShipPool, indexed by the ship kind's number.
 * Start subscribes the return handler and fills the queues; PoolList takes from the front,
 * ReturnPool adds to the back, and an empty queue is refilled on demand.
 */
#include "game/defence/SpawnManager.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

engine::Delegate<void(Util::EnemyShipType, engine::GameObject*)> SpawnManager::actionReturn{"actionReturn"};

void SpawnManager::Start()
{
    actionReturn.Add(
        [this](Util::EnemyShipType typeNo, engine::GameObject* ship) { ReturnPool(typeNo, ship); }, this, Life());
    ObjectPoolCreate();
}

// actionReturn is static and outlives this object, so the handler is removed with the same key
// that Start added it under.
void SpawnManager::OnDisable() { actionReturn.RemoveByKey(this); }

void SpawnManager::ObjectPoolCreate()
{
    enemyShipPool.clear();
    madeCounts_.clear();
    growthCount_ = 0;
    for (const ObjectInfo& info : ObjectShipPool) {
        enemyShipPool.push_back(InFunction::InsertQueue(info, enemyPoolParent));
        madeCounts_.push_back(static_cast<int>(enemyShipPool.back().size()));
    }
}

engine::GameObject* SpawnManager::PoolList(Util::EnemyShipType typeNo)
{
    const auto entry = static_cast<size_t>(typeNo);
    if (entry >= enemyShipPool.size()) {
        engine::RaiseFault(fmt::format("SpawnManager: no ship queue for kind {}", static_cast<int>(typeNo)));
    }
    PoolQueue& queue = enemyShipPool[entry];
    // Ships destroyed while queued leave empty references, which are dropped before the queue is
    // judged empty.
    while (!queue.empty() && !queue.front()) {
        queue.pop_front();
    }
    if (queue.empty()) {
        queue = InFunction::InsertOneQueue(ObjectShipPool[entry], enemyPoolParent);
        ++growthCount_;
        engine::Log::Info("Pool grew: SpawnManager entry {} now {}", entry, ++madeCounts_[entry]);
    }
    g = queue.front().Get();
    queue.pop_front();
    return g;
}

void SpawnManager::ReturnPool(Util::EnemyShipType typeNo, engine::GameObject* ship)
{
    const auto entry = static_cast<size_t>(typeNo);
    // A null or dying ship or an unknown kind is ignored; a negative kind becomes a huge size_t
    // and fails the same range test.
    if (ship == nullptr || ship->IsDestroying() || entry >= enemyShipPool.size()) {
        return;
    }
    enemyShipPool[entry].emplace_back(ship);
}

int SpawnManager::MadeCount(Util::EnemyShipType typeNo) const
{
    const auto entry = static_cast<size_t>(typeNo);
    return entry < madeCounts_.size() ? madeCounts_[entry] : 0;
}
