#pragma once
// A pooled shell of the cannon and the vulcan: it flies along its right axis, hits or splashes, shows its
// explosion and goes back to its pool, once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Routine.h"

#include <string_view>
#include <vector>

struct DefenseTower;

class BulletControll : public engine::Component {
public:
    enum class EnemySelect { enemyWeapon = 0, enemy = 1, battleEnemy = 2 };

    engine::Ref<engine::Rigidbody2D> rb;
    /// Not read.
    const DefenseTower* bulletData = nullptr;
    /// The pool entry the shell returns to, and the effect-list entry of its explosion.
    int objectIndex = 0;
    int effectIndex = 0;
    EnemySelect enemySelect = EnemySelect::enemy;
    /// The splash collider, enabled only during a splash.
    engine::Ref<engine::CircleCollider2D> circleCollider;
    /// Splash damage instead of a direct hit.
    bool isCannon = false;
    engine::Ref<engine::SpriteRenderer> sprite;
    /// Not read.
    int towerName = 0;
    float bulletDamage = 0.0f;
    /// World units per second.
    float bulletSpeed = 0.0f;
    static constexpr float splashRange = 1.0f;
    engine::Vector2 closestPoint{};
    float distance = 0.0f;
    float damage = 0.0f;
    /// The shell has not yet splashed.
    bool isAttackCheck = false;

    /// The share of a splash's damage dealt at `distanceUnits` (measured with the shell's depth).
    static float SplashFactor(float distanceUnits);
    /// Name of an EnemySelect value, as the tags of its targets read.
    static std::string_view SelectName(EnemySelect select);

    void BulletDataGet(float inDamage, float inSpeed);
    /// Deals the splash around the shell to every collider tagged "enemy" with IDamage within splashRange.
    void SplashDamage();
    /// Ends the shell: its explosion, then back to its pool 0.2 s later.
    void ExplosionEffect();

    /// Whether the shell has ended and waits to go back to its pool.
    bool HasEnded() const { return isEnded_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnEnable() override;

private:
    void DirectHit(engine::Collider2D& other);
    engine::Routine Explosion();
    void BackToPool();

    bool isEnded_ = false;
    /// The colliders of the last splash; kept so that a splash allocates nothing once it has grown.
    std::vector<engine::Collider2D*> splashHits_;
};
