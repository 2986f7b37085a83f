/*
 * Creates world objects and sets their components for the scene builders. BuildExplosion combines
 * the sprite and animator helpers with an ExplosionBullet to fill a pool template's root object.
 */
#include "game/scenes/SceneWorld.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/defence/ExplosionBullet.h"

#include <string>

namespace SceneWorld {

engine::GameObject& Child(const char* name, engine::GameObject& parent, engine::Vector3 localPosition)
{
    engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
    child.transform().localPosition = localPosition;
    return child;
}

engine::SpriteRenderer& Sprite(engine::GameObject& object, const char* sprite, const char* layer, engine::Vector2 size,
    int order, const char* material)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.size = size;
    renderer.sortingOrder = order;
    // The null check is needed: a null pointer must not be assigned as a string.
    if (material != nullptr) {
        renderer.material = material;
    }
    return renderer;
}

engine::Animator& AddAnimator(engine::GameObject& object, const Controller& controller)
{
    auto& animator = object.AddComponent<engine::Animator>();
    // Errors are logged one by one and do not stop the build; the caller gets the animator either
    // way.
    for (const std::string& error : animator.SetController(controller)) {
        engine::Log::Error("{}: {}", object.name, error);
    }
    return animator;
}

void BuildExplosion(engine::GameObject& root, const Controller& controller, Util::SoundName sound, int poolIndex,
    bool isEnemyPool, float size, int order)
{
    // One number gives both sides, so the explosion is drawn square.
    Sprite(root, "explosion", "Effect", {size, size}, order);
    auto& explosion = root.AddComponent<ExplosionBullet>();
    explosion.soundType = "fx";
    explosion.soundIndex = static_cast<int>(sound);
    // Index and pool flag belong together: the same index in the other pool is a different entry.
    explosion.poolIndex = poolIndex;
    explosion.isEnemyPool = isEnemyPool;
    AddAnimator(root, controller);
}

} // namespace SceneWorld
