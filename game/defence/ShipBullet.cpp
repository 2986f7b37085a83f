/*
 * Launches a bullet and ends its flight once. BulletValue stores the stats and launches; touching
 * the Player tag shows a hit effect and passes the damage to HpControl, touching endLine just ends
 * the flight, and both return the bullet to its pool entry.
 */
#include "game/defence/ShipBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/core/interfaces/IDataMedium.h"

void ShipBullet::BulletValue(float _bulletDamage, float _bulletSpeed, int _poolIndex)
{
    bulletDamage = _bulletDamage;
    bulletSpeed = _bulletSpeed;
    poolIndex = _poolIndex;
    BulletShoot();
}

void ShipBullet::BulletShoot()
{
    // The tilt must be set before Right() is read below: at 25 degrees right is about (0.91,
    // 0.42), so its negative points left and down.
    transform().localEulerAngles = {0.0f, 0.0f, engine::Random::Current().Range(5.0f, 25.0f)};
    isEnded_ = false;
    gameObject().SetActive(true);
    const engine::Vector3 right = transform().Right();
    rb->velocity = engine::Vector2{-right.x, -right.y} * bulletSpeed;
}

// The first contact wins; a second one in the same flight gets false, so damage and pool return
// happen once. BulletShoot clears the flag for the next flight.
bool ShipBullet::End()
{
    if (isEnded_) {
        return false;
    }
    isEnded_ = true;
    rb->velocity = {};
    return true;
}

void ShipBullet::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (!gameObject().activeSelf()) {
        return;
    }
    GameManager& hub = GameManager::Instance();
    if (other.gameObject().CompareTag("Player")) {
        if (!End()) {
            return;
        }
        g = hub.enemyPool.Invoke(3);
        if (g != nullptr) {
            if (auto* medium = g->GetComponent<IDataMedium>()) {
                const engine::Vector3 position = transform().Position();
                medium->DataMedium({position.x, position.y});
            }
        }
        hub.HpControl(bulletDamage);
    } else if (other.gameObject().CompareTag("endLine")) {
        // A bullet that misses the shield ends at the field's edge instead of flying on for ever.
        if (!End()) {
            return;
        }
    } else {
        return;
    }
    gameObject().SetActive(false);
    hub.returnEnemyPool.Invoke(poolIndex, &gameObject());
}
