/*
 * Serves pooled objects to the rest of the game through two hub slots, one for taking and one for
 * returning. At start the pool subscribes to both slots and fills its two lists; when destroyed it
 * unsubscribes again. ShowPooledEffect is a client of the same path and goes through the hub, not
 * through a pool directly.
 */
#include "game/core/ObjectPool.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

engine::GameObject* ShowPooledEffect(int entry, engine::Vector3 position)
{
    engine::GameObject* effect = GameManager::Instance().objectPool.Invoke("fx", entry);
    if (effect != nullptr) {
        // Placed while still hidden, so the effect does not appear at the spot where it was last
        // used.
        effect->transform().SetPosition(position);
        effect->SetActive(true);
    }
    return effect;
}

engine::GameObject* ObjectPool::PoolList(const std::string& name, int _index) { return ListFor(name).Take(_index); }

void ObjectPool::ReturnPool(const std::string& name, int _index, engine::GameObject* _poolObject)
{
    // Objects that go down with their scene have nowhere to go back to.
    if (_poolObject == nullptr || _poolObject->IsDestroying() || gameObject().IsDestroying()) {
        return;
    }
    // Name and index choose the queue, so callers must pass the same pair the object was taken
    // with.
    ListFor(name).Return(_index, *_poolObject);
}

void ObjectPool::ObjectPoolCreate()
{
    effectList.Fill(effectObjects, effectPoolParent);
    gameObjectList.Fill(gameObjectPool, gamePoolParent);
}

void ObjectPool::Start()
{
    GameManager& hub = GameManager::Instance();
    // One occupied slot is enough to refuse both, so taking and returning cannot end up split
    // between two pools. The lists are filled either way.
    if (!hub.objectPool.IsEmpty() || !hub.returnPool.IsEmpty()) {
        engine::Log::Error("ObjectPool on '{}' not subscribed: another pool already serves the hub", gameObject().name);
    } else {
        hub.objectPool.Add([this](const std::string& name, int entry) { return PoolList(name, entry); }, this, Life());
        hub.returnPool.Add(
            [this](const std::string& name, int entry, engine::GameObject* object) { ReturnPool(name, entry, object); },
            this, Life());
        isSubscribed_ = true;
    }
    ObjectPoolCreate();
}

void ObjectPool::OnDestroy()
{
    // The hub may already be gone when the scene is torn down, and a pool that never subscribed
    // has nothing to remove.
    if (isSubscribed_ && GameManager::HasInstance()) {
        GameManager& hub = GameManager::Instance();
        hub.objectPool.RemoveByKey(this);
        hub.returnPool.RemoveByKey(this);
    }
    isSubscribed_ = false;
}
