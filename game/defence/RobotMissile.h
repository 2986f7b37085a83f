#pragma once
// The robot weapon's pooled homing missile: it climbs, lights its exhaust, then steers towards its ship until it
// hits something that takes damage or leaves the field, and goes back to enemy-pool entry 7 once.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tasks/Routine.h"

class RobotMissile : public engine::Component {
public:
    static constexpr int kPoolEntry = 7;

    engine::Ref<engine::Rigidbody2D> rigid;
    /// The exhaust animator; trigger "isReady".
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> spray;
    static constexpr float speed = 2.5f;
    float damage = 0.0f;
    /// The launch height.
    float y = 0.0f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> explosion;
    /// Still climbing.
    bool isTarget = false;
    /// In flight.
    bool isAttackMissile = false;

    /// Launches the missile from (`point_x`, `point_y`) at the ship `inTarget`.
    void SetMissileData(float point_x, float point_y, engine::GameObject* inTarget, float inDamage);
    engine::Routine MissileAttack();
    void MissileReturn();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    /// Where the target stood last; a destroyed ship leaves the missile homing on it.
    engine::Vector2 lastTargetPos_{};
    bool isReturned_ = true;
};
