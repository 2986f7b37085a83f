#pragma once
// The scene's pool of effects and other short-lived objects, reached through the hub's `objectPool` and
// `returnPool` slots: "fx" selects the effect list, any other name the object list.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/ObjectInfo.h"
#include "game/core/PoolList.h"

#include <string>
#include <vector>

class ObjectPool : public engine::Component {
public:
    std::vector<ObjectInfo> effectObjects;
    std::vector<ObjectInfo> gameObjectPool;
    engine::Transform* effectPoolParent = nullptr;
    engine::Transform* gamePoolParent = nullptr;

    ::PoolList effectList{"ObjectPool effect list"};
    ::PoolList gameObjectList{"ObjectPool object list"};

    /// The handler of `objectPool`: takes entry `_index` of the list `name` selects.
    engine::GameObject* PoolList(const std::string& name, int _index);
    /// The handler of `returnPool`: queues the object again; its parent stays.
    void ReturnPool(const std::string& name, int _index, engine::GameObject* _poolObject);
    /// Fills both lists.
    void ObjectPoolCreate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ::PoolList& ListFor(const std::string& name) { return name == "fx" ? effectList : gameObjectList; }
    bool isSubscribed_ = false;
};

/// Takes entry `entry` of the effect list ("fx") through the hub's `objectPool`, puts it at `position` and shows
/// it; null when the list has none to give.
engine::GameObject* ShowPooledEffect(int entry, engine::Vector3 position);
