#pragma once
// The pooled bullet of both ships' guns in the conquest battle: it flies along its right axis, hurts the other
// side's ship once and explodes, or ends quietly at the arena's edge.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class SeizeEnemyBullet : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    /// Its own enemy-pool entry.
    int objectIndex = 0;
    /// Enemy-pool entry of its explosion.
    int effectIndex = 0;
    float bulletDamage = 0.0f;
    /// World units per second.
    float bulletSpeed = 0.0f;
    /// Fired by the player.
    bool isPlayerCheck = false;

    void BulletDataInit(float _damage, float _speed, bool _isPlayerCheck);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnEnable() override;

private:
    void Explosion();
    /// Back to the pool, with the explosion's sound or without.
    void ReturnBullet(bool withSound);

    /// Set from the bullet's return until it is shown again: later contacts are ignored.
    bool isReturned_ = true;
};
