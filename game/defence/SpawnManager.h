#pragma once
// The main scene's enemy ships, one queue of inactive ships per kind; ships hand themselves back through
// `actionReturn`.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "game/core/InFunction.h"
#include "game/core/ObjectInfo.h"
#include "game/core/Util.h"

#include <vector>

class SpawnManager : public engine::Component {
public:
    /// One entry per ship kind, in `Util::EnemyShipType` order.
    std::vector<ObjectInfo> ObjectShipPool;
    /// Parent of every ship instance.
    engine::Transform* enemyPoolParent = nullptr;
    /// One queue per entry of `ObjectShipPool`, same index.
    std::vector<PoolQueue> enemyShipPool;
    /// The slot through which a ship goes back to its queue.
    static engine::Delegate<void(Util::EnemyShipType, engine::GameObject*)> actionReturn;
    engine::GameObject* g = nullptr;

    /// An inactive ship of `typeNo`; an empty queue is first replaced by one holding a new ship (logged).
    engine::GameObject* PoolList(Util::EnemyShipType typeNo);
    /// Puts `ship` at the back of its kind's queue; it neither activates nor deactivates it.
    void ReturnPool(Util::EnemyShipType typeNo, engine::GameObject* ship);
    /// Fills the queues from `ObjectShipPool`.
    void ObjectPoolCreate();

    /// Ships of `typeNo` made so far, at the fill and by growth.
    int MadeCount(Util::EnemyShipType typeNo) const;
    /// Times a queue ran dry and a ship was made during play.
    int GrowthCount() const { return growthCount_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::vector<int> madeCounts_;
    int growthCount_ = 0;
};
