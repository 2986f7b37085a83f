/*
 * Carries a pooled bullet through one flight, from activation to its return. BulletDataInit and
 * the rotation come before activation, since OnEnable turns them into a velocity. A hit goes
 * through Explosion to ReturnBullet, while the end line calls ReturnBullet directly. isReturned_
 * allows one return per activation.
 */
#include "game/conquest/SeizeEnemyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IDamage.h"

void SeizeEnemyBullet::BulletDataInit(float _damage, float _speed, bool _isPlayerCheck)
{
    bulletDamage = _damage;
    bulletSpeed = _speed;
    isPlayerCheck = _isPlayerCheck;
}

void SeizeEnemyBullet::OnEnable()
{
    isReturned_ = false;
    if (rb) {
        const engine::Vector3 right = transform().Right();
        // A bullet turned to 150 degrees with speed 5 gets a velocity of about (-4.33, 2.5).
        rb->velocity = engine::Vector2{right.x, right.y} * bulletSpeed;
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::VulcanGun));
}

void SeizeEnemyBullet::OnTriggerEnter2D(engine::Collider2D& other)
{
    // A further contact can arrive after the hit that ended the flight; without this test it would
    // deal the damage again.
    if (isReturned_) {
        return;
    }
    engine::GameObject& hit = other.gameObject();
    if (hit.CompareTag(isPlayerCheck ? "enemy" : "battleShip")) {
        auto* target = hit.GetComponent<IDamage>();
        if (target == nullptr) {
            return; // no ship behind the tag: the bullet flies on
        }
        target->Damage(bulletDamage);
        Explosion();
        return;
    }
    if (hit.CompareTag("endLine")) {
        ReturnBullet(false);
    }
}

void SeizeEnemyBullet::Explosion()
{
    GameManager& hub = GameManager::Instance();
    if (engine::GameObject* effect = hub.enemyPool.Invoke(effectIndex)) {
        // The effect takes the bullet's position before ReturnBullet moves the bullet to the
        // origin.
        effect->transform().SetPosition(transform().Position());
        effect->SetActive(true);
    }
    ReturnBullet(true);
}

void SeizeEnemyBullet::ReturnBullet(bool withSound)
{
    if (isReturned_) {
        return;
    }
    isReturned_ = true;
    GameManager& hub = GameManager::Instance();
    if (withSound) {
        hub.PlaySound(static_cast<int>(Util::SoundName::ExplosionSamill));
    }
    if (rb) {
        rb->velocity = {0.0f, 0.0f};
    }
    transform().SetPosition({0.0f, 0.0f, 0.0f});
    gameObject().SetActive(false);
    // Handed back last, when the bullet is already stopped and inactive, so the pool receives it
    // ready for its next use.
    hub.returnEnemyPool.Invoke(objectIndex, &gameObject());
}
