/*
 * Drives one pooled shell from activation to return. OnEnable resets it and sets it flying, the
 * trigger handler picks a direct hit, a splash or a plain return, and both kinds of hit end in
 * ExplosionEffect. The isEnded_ flag is shared by all these paths and blocks a second ending until
 * the next OnEnable.
 */
#include "game/defence/BulletControll.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IDamage.h"

#include <cmath>

// The distance includes the shell's z. At depth 2, a closest point 0.3 across and 0.4 up is
// sqrt(0.09 + 0.16 + 4), about 2.062 away, just past the 2.06 limit, so it takes half the damage.
float BulletControll::SplashFactor(float d)
{
    if (d <= 2.02f) {
        return 1.0f;
    }
    if (d <= 2.06f) {
        return 0.8f;
    }
    if (d <= 2.1f) {
        return 0.5f;
    }
    return 0.2f;
}

std::string_view BulletControll::SelectName(EnemySelect select)
{
    switch (select) {
    case EnemySelect::enemyWeapon:
        return "enemyWeapon";
    case EnemySelect::enemy:
        return "enemy";
    case EnemySelect::battleEnemy:
        return "battleEnemy";
    }
    return "";
}

void BulletControll::BulletDataGet(float inDamage, float inSpeed)
{
    bulletDamage = inDamage;
    bulletSpeed = inSpeed;
}

// Velocity is computed here once, so rotation and bulletSpeed must be set before activation; a
// later BulletDataGet changes the damage but not the flight. The colour reset undoes the
// transparency left by the previous explosion.
void BulletControll::OnEnable()
{
    isEnded_ = false;
    if (sprite) {
        sprite->color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
    if (rb) {
        const engine::Vector3 right = transform().Right();
        rb->velocity = engine::Vector2{right.x, right.y} * bulletSpeed;
    }
    isAttackCheck = true;
    if (circleCollider) {
        circleCollider->SetEnabled(false);
    }
}

void BulletControll::OnTriggerEnter2D(engine::Collider2D& other)
{
    // A shell that has ended acts no more, so it goes back to its pool once.
    if (isEnded_ || !gameObject().activeInHierarchy()) {
        return;
    }
    const std::string& tag = other.gameObject().tag;
    // With battleEnemy the "enemy" tag is tested directly, not through SelectName; other tags go
    // on to the checks below.
    if (enemySelect == EnemySelect::battleEnemy) {
        if (tag == "enemy") {
            DirectHit(other);
            return;
        }
    } else if (tag == SelectName(enemySelect)) {
        if (!isCannon) {
            DirectHit(other);
            return;
        }
        if (isAttackCheck) {
            // Cleared before the splash, so a further contact cannot deal it twice.
            isAttackCheck = false;
            SplashDamage();
            ExplosionEffect();
            return;
        }
    }
    if (tag == "battleShip") {
        DirectHit(other);
        return;
    }
    if (tag == "endLine") {
        // Leaving the field shows no explosion. The flag is set first, so another contact reported
        // before the next activation is ignored.
        isEnded_ = true;
        BackToPool();
    }
}

void BulletControll::DirectHit(engine::Collider2D& other)
{
    if (auto* target = other.gameObject().GetComponent<IDamage>()) {
        target->Damage(bulletDamage);
    }
    // Tested after Damage, so a shell that was switched off or ended during that call starts no
    // explosion.
    if (gameObject().activeInHierarchy() && !isEnded_) {
        ExplosionEffect();
    }
}

void BulletControll::SplashDamage()
{
    if (circleCollider) {
        circleCollider->SetEnabled(true);
    }
    const engine::Vector3 at = transform().Position();
    engine::Physics2D::OverlapCircleAll({at.x, at.y}, splashRange, splashHits_);
    for (engine::Collider2D* hit : splashHits_) {
        // The query can find the shell's own splash collider, enabled just above.
        if (hit == nullptr || hit == circleCollider.Get()) {
            continue;
        }
        auto* target = hit->gameObject().GetComponent<IDamage>();
        if (target == nullptr) {
            continue;
        }
        closestPoint = hit->ClosestPoint({at.x, at.y});
        const float dx = closestPoint.x - at.x;
        const float dy = closestPoint.y - at.y;
        distance = std::sqrt(dx * dx + dy * dy + at.z * at.z);
        damage = bulletDamage * SplashFactor(distance);
        // Other colliders with IDamage still overwrite closestPoint, distance and damage, but are
        // not hurt.
        if (hit->gameObject().tag == "enemy") {
            target->Damage(damage);
        }
    }
    if (circleCollider) {
        circleCollider->SetEnabled(false);
    }
}

void BulletControll::ExplosionEffect()
{
    if (isEnded_) {
        return;
    }
    isEnded_ = true;
    if (rb) {
        rb->velocity = {0.0f, 0.0f};
    }
    if (sprite) {
        // Made transparent rather than deactivated, because the object must stay active while
        // Explosion waits before BackToPool.
        sprite->color = {1.0f, 1.0f, 1.0f, 0.0f};
    }
    StartCoroutine(Explosion());
}

engine::Routine BulletControll::Explosion()
{
    ShowPooledEffect(effectIndex, transform().Position());
    co_await Util::DELAY02;
    BackToPool();
}

void BulletControll::BackToPool()
{
    if (rb) {
        rb->velocity = {0.0f, 0.0f};
    }
    GameManager& hub = GameManager::Instance();
    // Switched off before it is handed over, so the pool receives an inactive object. The selector
    // then decides which pool: battleEnemy shells go to the enemy pool, the rest to the "fx"
    // group.
    gameObject().SetActive(false);
    if (enemySelect == EnemySelect::battleEnemy) {
        hub.returnEnemyPool.Invoke(objectIndex, &gameObject());
    } else {
        hub.returnPool.Invoke("fx", objectIndex, &gameObject());
    }
}
