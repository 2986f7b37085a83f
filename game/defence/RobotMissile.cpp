/*
 * Flies one homing missile per launch. SetMissileData resets the body and flags and starts
 * MissileAttack, which waits out the climb and then steers frame by frame. A hit, the endLine or
 * the end of the attack stage leads to MissileReturn, which deactivates the missile and hands it
 * to the pool. isAttackMissile keeps the loop running, isTarget marks the climb and isReturned_
 * guards the return.
 */
#include "game/defence/RobotMissile.h"

#include "engine/tasks/WaitForSeconds.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IDamage.h"

void RobotMissile::SetMissileData(float point_x, float point_y, engine::GameObject* inTarget, float inDamage)
{
    y = point_y;
    transform().SetPosition({point_x, point_y, 0.0f});
    transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    target = inTarget;
    if (inTarget != nullptr) {
        const engine::Vector3 at = inTarget->transform().Position();
        lastTargetPos_ = {at.x, at.y};
    }
    isTarget = true;
    damage = inDamage;
    if (spray) {
        spray->SetActive(false);
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::RobotMissileLaunch));
    isAttackMissile = true;
    isReturned_ = false;
    // Steering leaves the body kinematic, so a reused missile is made dynamic again before the
    // impulse, and its motion is zeroed so the climb starts from rest.
    if (rigid) {
        rigid->SetKinematic(false);
        rigid->velocity = {0.0f, 0.0f};
        rigid->angularVelocity = 0.0f;
        rigid->AddForce({0.0f, 5.5f}, engine::ForceMode2D::Impulse);
    }
    StartCoroutine(MissileAttack());
}

engine::Routine RobotMissile::MissileAttack()
{
    while (isAttackMissile) {
        if (!GameManager::Instance().isAttackStage && gameObject().activeInHierarchy()) {
            MissileReturn();
            co_return;
        }
        // Launched at y 2, the missile waits here until it is above 2; isTarget is then cleared,
        // so a later dive below 2 does not stop the steering.
        if (transform().Position().y <= y && isTarget) {
            co_await engine::NextFrame();
            continue;
        }
        if (isTarget) {
            if (spray && !spray->activeSelf()) {
                spray->SetActive(true);
                if (anim) {
                    anim->SetTrigger("isReady");
                }
            }
            // From here the velocity is set by hand, so the body goes kinematic and gravity no
            // longer bends its path.
            if (rigid) {
                rigid->SetKinematic(true);
            }
            isTarget = false;
        }
        if (target) {
            const engine::Vector3 at = target->transform().Position();
            lastTargetPos_ = {at.x, at.y};
        }
        if (rigid) {
            const engine::Vector2 body = rigid->position();
            engine::Vector2 d = lastTargetPos_ - body;
            const float length = d.Magnitude();
            // On top of the target the direction becomes zero, which avoids a division by zero and
            // leaves the heading unchanged.
            d = length < 0.00001f ? engine::Vector2{0.0f, 0.0f} : d * (1.0f / length);
            const engine::Vector3 up = transform().Up();
            // The cross product of nose and direction sets the turn: nose (0, 1) with the target
            // at (1, 0) gives -100, at (-1, 0) +100, and 0 once lined up.
            rigid->angularVelocity = 100.0f * (up.x * d.y - up.y * d.x);
            rigid->velocity = engine::Vector2{up.x, up.y} * speed;
        }
        co_await engine::NextFrame();
    }
}

void RobotMissile::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (!isAttackMissile || isReturned_) {
        return;
    }
    if (auto* hit = other.gameObject().GetComponent<IDamage>()) {
        if (engine::GameObject* effect = ShowPooledEffect(0, transform().Position())) {
            explosion = effect;
        }
        // Cleared before Damage, so a contact raised during that call is ignored.
        isAttackMissile = false;
        hit->Damage(damage);
        MissileReturn();
        return;
    }
    if (other.gameObject().tag == "endLine") {
        isAttackMissile = false;
        MissileReturn();
    }
}

void RobotMissile::MissileReturn()
{
    // Back to the pool once, whichever of a hit, the field's edge or the wave's end comes first.
    if (isReturned_) {
        return;
    }
    isReturned_ = true;
    isAttackMissile = false;
    if (rigid) {
        rigid->velocity = {0.0f, 0.0f};
        rigid->angularVelocity = 0.0f;
    }
    gameObject().SetActive(false);
    GameManager& hub = GameManager::Instance();
    if (hub.returnEnemyPool) {
        hub.returnEnemyPool.Invoke(kPoolEntry, &gameObject());
    }
}
