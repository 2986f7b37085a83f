#pragma once
// A straight enemy bullet that flies left at a slant into the star's shield.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class ShipBullet : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::GameObject* g = nullptr;
    float bulletDamage = 0.0f;
    /// World units per second.
    float bulletSpeed = 0.0f;
    /// The enemy-pool entry it returns to.
    int poolIndex = 0;

    /// Tilts the bullet 5 to 25 degrees downwards, activates it and launches it to the left.
    void BulletShoot();
    void BulletValue(float bulletDamage, float bulletSpeed, int poolIndex);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    /// Stops the bullet and hands it back; false when it had already ended.
    bool End();

    bool isEnded_ = false;
};
