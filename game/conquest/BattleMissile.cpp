/*
 * Flies a pooled missile from launch to return. SetMissileData resets the reused object, kicks it
 * off with an impulse and starts MissileFlight, which calls FlightStep once a frame while
 * isAttackMissile holds. A trigger contact with a damageable enemy or the end line clears that
 * flag and calls MissileReturn, which hides the object and gives it back to the pool; isReturned_
 * keeps this to once per launch.
 */
#include "game/conquest/BattleMissile.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/WaitForSeconds.h"
#include "game/conquest/SeizeWeaponParts.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IDamage.h"

#include <algorithm>

void BattleMissile::SetMissileData(engine::Vector2 _point, engine::Transform* _target, float _damage)
{
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(true);
    }
    if (rigid) {
        rigid->velocity = {0.0f, 0.0f};
    }
    transform().SetPosition({_point.x, _point.y, 0.0f});
    target = SeizeWeaponParts::TransformRef(_target);
    damage = _damage;
    if (spray) {
        spray->SetActive(false);
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::RobotMissileLaunch));
    isAttackMissile = true;
    isReturned_ = false;
    // The nose is the negative right axis, so the heading must be set before the impulse is
    // computed: at -20 degrees and speed 1.5 the impulse is about (-1.41, 0.51), left and slightly
    // up.
    transform().SetEulerAngles({0.0f, 0.0f, engine::Random::Current().Range(-35.0f, -5.0f)});
    if (rigid) {
        // A missile that homed on its last flight was left kinematic, and the launch impulse needs
        // a dynamic body.
        rigid->SetKinematic(false);
        const engine::Vector3 right = transform().Right();
        rigid->AddForce(engine::Vector2{-right.x, -right.y} * speed, engine::ForceMode2D::Impulse);
    }
    StartCoroutine(MissileFlight());
}

engine::Routine BattleMissile::MissileFlight()
{
    while (isAttackMissile) {
        FlightStep(engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}

void BattleMissile::FlightStep(float frameSeconds)
{
    if (transform().Position().x <= x) {
        if (rigid) {
            rigid->SetKinematic(true);
        }
        if (spray && !spray->activeSelf()) {
            spray->SetActive(true);
        }
        engine::Vector2 d{};
        if (target) {
            const engine::Vector3 from = transform().Position();
            const engine::Vector3 to = target->Position();
            const engine::Vector2 delta{to.x - from.x, to.y - from.y};
            const float distance = delta.Magnitude();
            d = distance <= 0.00001f ? engine::Vector2{} : delta * (1.0f / distance);
        }
        const engine::Vector3 right3 = transform().Right();
        const engine::Vector2 right{right3.x, right3.y};
        // Right is blended towards -d, since the nose points the other way; a 0.02 s frame covers
        // 4% of the gap, and the clamp stops a long frame from overshooting. With no target d is
        // zero, so right only shrinks and the heading stays.
        const engine::Vector2 turned = right + (-d - right) * std::clamp(2.0f * frameSeconds, 0.0f, 1.0f);
        // A zero vector has no direction, so the old heading is kept.
        if (turned.SqrMagnitude() > 0.0f) {
            transform().SetRight(turned);
        }
    }
    // The step is given in the missile's own axes, so it is turned by the heading once more: at heading θ it
    // points at 2θ + 180 degrees.
    const engine::Vector3 right = transform().Right();
    transform().Translate(engine::Vector3{-right.x, -right.y, 0.0f} * (speed * frameSeconds), engine::Space::Self);
}

void BattleMissile::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (isReturned_ || !isAttackMissile) {
        return;
    }
    engine::GameObject& hit = other.gameObject();
    if (hit.CompareTag("enemy")) {
        auto* ship = hit.GetComponent<IDamage>();
        if (ship == nullptr) {
            return;
        }
        if (engine::GameObject* effect = ShowPooledEffect(0, transform().Position())) {
            explosion = effect;
        }
        isAttackMissile = false;
        ship->Damage(damage);
        MissileReturn();
        return;
    }
    if (hit.CompareTag("endLine")) {
        isAttackMissile = false;
        MissileReturn();
    }
}

void BattleMissile::MissileReturn()
{
    if (isReturned_) {
        return;
    }
    isReturned_ = true;
    if (rigid) {
        rigid->velocity = {0.0f, 0.0f};
    }
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(false);
    }
    gameObject().SetActive(false);
    GameManager::Instance().returnEnemyPool.Invoke(returnEntry_, &gameObject());
}
