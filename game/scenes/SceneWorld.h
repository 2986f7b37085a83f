#pragma once
// Small builders of world objects shared by the scene builders: children, sprites, animators and the pooled
// explosion effect.

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/Util.h"

#include <memory>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace SceneWorld {

using Controller = std::shared_ptr<const engine::AnimatorController>;

/// A child object of `parent` at `localPosition`.
engine::GameObject& Child(const char* name, engine::GameObject& parent, engine::Vector3 localPosition = {});
/// A sprite on `object` drawn at `size` world units on sorting layer `layer`; a null `material` keeps the default.
engine::SpriteRenderer& Sprite(engine::GameObject& object, const char* sprite, const char* layer, engine::Vector2 size,
    int order = 0, const char* material = nullptr);
/// An animator on `object` running `controller`; whatever the controller cannot bind is logged under the object.
engine::Animator& AddAnimator(engine::GameObject& object, const Controller& controller);
/// A pooled explosion: the "explosion" sprite, an `ExplosionBullet` that plays `sound` and goes back to pool entry
/// `poolIndex` (of the enemy pool when `isEnemyPool`), and its animator.
void BuildExplosion(engine::GameObject& root, const Controller& controller, Util::SoundName sound, int poolIndex,
    bool isEnemyPool, float size, int order);

} // namespace SceneWorld
