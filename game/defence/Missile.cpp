/*
 * Carries a pooled missile through one flight. OnEnable registers it in the hub's enemyWeapon
 * list, picks a strike point and lets physics move it; Update arms it after one unit of travel and
 * from then on moves it by hand, with a rising speed and, further out, a turn towards the target.
 * A hit, a shoot-down or the end of the wave closes the flight, and isCollision makes sure that
 * happens once. MissileReturn then takes it off the list and gives it back to the pool, so
 * MissileValue must have set the right pool index.
 */
#include "game/defence/Missile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"

#include <algorithm>
#include <cmath>

void Missile::MissileValue(float _missileDamage, int _poolIndex)
{
    missileDamage = _missileDamage;
    poolIndex = _poolIndex;
}

void Missile::LayerOrder(int layer)
{
    if (spriteRenderer) {
        spriteRenderer->sortingOrder = layer;
    }
}

void Missile::OnEnable()
{
    if (item == nullptr || myPoint == nullptr || myPoint->starPoint.empty()) {
        // Without its values or a point to aim at the missile cannot fly; it stays out of the battle.
        engine::Log::Error("Missile '{}' has no weapon values or strike points", gameObject().name);
        isCollision = true;
        gameObject().SetActive(false);
        return;
    }
    GameManager& hub = GameManager::Instance();
    // The guns find their targets through this list; MissileReturn removes the entry again.
    hub.enemyWeapon.emplace_back(&gameObject());
    currentHp = item->maxHp;
    const auto& points = myPoint->starPoint;
    target = points.at(static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int>(points.size()))));
    const engine::Vector3 position = transform().Position();
    orgPosition = {position.x, position.y};
    // The collider stays off until the missile is armed, so it cannot touch anything while it is
    // still leaving its ship.
    box->SetEnabled(false);
    isPlay = false;
    isPositionCheck = false;
    isCollision = false;
    // The last flight left the body Kinematic or Static, and neither would react to the push or
    // fall that starts this one.
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    rb->velocity = {};
    // This sign multiplies both the steering direction and the movement. For a target on the left
    // it is -1: the right axis turns away from the target and the step along it is negated.
    targetPoint = target.x > position.x ? 1.0f : -1.0f;
    if (item->weaponType == EnemyWeapon::WeaponType::ShipMissile) {
        rb->AddForce({-item->forceSpeed, 0.0f}, engine::ForceMode2D::Impulse);
    }
}

void Missile::Update()
{
    if (!GameManager::Instance().isAttackStage && gameObject().activeSelf()) {
        // The wave is over: the missile vanishes without damage, gold or explosion.
        isCollision = true;
        MissileReturn();
        return;
    }
    if (isCollision) {
        return;
    }
    const engine::Vector3 position = transform().Position();
    if (!isPositionCheck) {
        if (item->weaponType == EnemyWeapon::WeaponType::ShipMissile) {
            // A ship missile launched at x = 5 arms once it reaches x = 4; the other types arm
            // after falling one unit in y.
            if (position.x <= orgPosition.x - 1.0f) {
                rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
                rb->velocity = {};
                isPositionCheck = true;
            }
        } else if (position.y <= orgPosition.y - 1.0f) {
            rb->SetBodyType(engine::RigidbodyType2D::Static);
            isPositionCheck = true;
        }
        if (isPositionCheck) {
            isPlay = true;
            if (spraying) {
                spraying->SetActive(true);
            }
            box->SetEnabled(true);
        }
    }
    if (!isPlay) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Steering waits for two units of leftward travel from the start, so the missile first flies
    // on with the heading it had.
    if (position.x <= orgPosition.x - 2.0f) {
        engine::Vector2 d{target.x - position.x, target.y - position.y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A missile standing on its target has no direction; the zero vector avoids a division by
        // zero.
        d = length < 0.00001f ? engine::Vector2{} : engine::Vector2{d.x / length, d.y / length};
        const engine::Vector3 right3 = transform().Right();
        const engine::Vector2 right{right3.x, right3.y};
        // The share of the turn made this frame: 0.04 for a 0.02 s frame.
        const float t = std::clamp(2.0f * dt, 0.0f, 1.0f);
        const engine::Vector2 turned = right + (d * targetPoint - right) * t;
        if (turned.x != 0.0f || turned.y != 0.0f) {
            transform().SetRight(turned);
        }
    }
    if (value <= item->speed) {
        // Full speed is reached when the ramp passes 1, about 1.43 s at 0.7 per second.
        lerpSpeed = lerpSpeed + 0.7f * dt;
        value = std::clamp(lerpSpeed, 0.0f, 1.0f) * item->speed;
    }
    const engine::Vector3 right = transform().Right();
    transform().Translate(right * (targetPoint * value * dt), engine::Space::Self);
}

void Missile::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (isCollision || !other.gameObject().CompareTag("Player")) {
        return;
    }
    LastTime(true);
}

void Missile::LastTime(bool isTargetCheck)
{
    if (isCollision) {
        return;
    }
    // Set before anything is paid or hurt, so a second contact or shot in the same step finds the
    // missile already ended.
    isCollision = true;
    GameManager& hub = GameManager::Instance();
    if (isTargetCheck) {
        hub.HpControl(missileDamage);
    } else {
        box->SetEnabled(false);
        engine::Log::Debug("Missile '{}' shot down: pays {}", gameObject().name, item->goldPoint);
        hub.GoldAdd(item->goldPoint, true);
    }
    MissileReturn();
    ShowExplosion();
}

void Missile::Damage(float _damage)
{
    // A missile that has already ended pays nothing more, however many shots reach it in the same step.
    if (isCollision || !gameObject().activeSelf()) {
        return;
    }
    // With 10 HP, three shots of 4 leave 6, 2 and -2, and the third one ends the missile.
    currentHp = currentHp - _damage;
    if (currentHp <= 0.0f) {
        LastTime(false);
    }
}

void Missile::MissileReturn()
{
    GameManager& hub = GameManager::Instance();
    // Entries are matched by object, so every entry for this missile goes, wherever it stands in
    // the list.
    std::erase_if(hub.enemyWeapon,
        [this](const engine::Ref<engine::GameObject>& weapon) { return weapon.Get() == &gameObject(); });
    if (spraying) {
        spraying->SetActive(false);
    }
    gameObject().SetActive(false);
    hub.returnEnemyPool.Invoke(poolIndex, &gameObject());
}

void Missile::ShowExplosion() { explosion = ShowPooledEffect(0, transform().Position()); }
