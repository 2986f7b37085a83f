#pragma once
// The conquest battle's pooled homing missile: launched on an impulse along its nose, it steps forward every
// frame and, once past the homing line, turns its nose towards its target until it hits the enemy ship or the
// arena's edge.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Routine.h"

class BattleMissile : public engine::Component {
public:
    /// Where every missile of the battle scene goes back to, unless it was taken from another entry.
    static constexpr int kPoolEntry = 2;

    engine::Ref<engine::Rigidbody2D> rigid;
    /// The exhaust trail, shown once the missile homes.
    engine::Ref<engine::GameObject> spray;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Launch impulse and flight step, world units per second.
    float speed = 1.5f;
    /// The homing line: the missile turns only at world x at or below it.
    float x = 12.0f;
    float damage = 0.0f;
    engine::Ref<engine::Transform> target;
    /// The explosion last taken.
    engine::Ref<engine::GameObject> explosion;
    /// In flight.
    bool isAttackMissile = false;

    /// Launches the missile from `_point` at `_target`.
    void SetMissileData(engine::Vector2 _point, engine::Transform* _target, float _damage);
    /// The enemy-pool entry the missile was taken from, where it goes back.
    void TakenFrom(int entry) { returnEntry_ = entry; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    /// Every frame while in flight: home when past the line, then step along the nose.
    engine::Routine MissileFlight();
    void FlightStep(float frameSeconds);
    void MissileReturn();

    int returnEntry_ = kPoolEntry;
    bool isReturned_ = true;
};
