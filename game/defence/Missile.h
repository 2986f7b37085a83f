#pragma once
// A homing enemy missile: dropped or pushed out of its ship, it arms, steers to a strike point on the star and can
// be shot down for gold.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/data/EnemyWeapon.h"
#include "game/core/data/OrveilPoint.h"
#include "game/core/interfaces/IDamage.h"

class Missile : public engine::Component, public IDamage {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::BoxCollider2D> box;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> spraying;
    const EnemyWeapon* item = nullptr;
    const OrveilPoint* myPoint = nullptr;
    engine::Vector2 target{};
    float currentHp = 0.0f;
    engine::Vector2 orgPosition{};
    float targetPoint = -1.0f;
    /// Speed ramp state and current speed; kept by the object across uses.
    float lerpSpeed = 0.0f;
    float value = 0.0f;
    bool isPlay = false;
    bool isPositionCheck = false;
    bool isCollision = false;
    engine::GameObject* explosion = nullptr;
    float missileDamage = 0.0f;
    int poolIndex = 0;

    /// Shoot-down: at 0 HP the missile pays its gold and explodes.
    void Damage(float _damage) override;
    /// Ends the missile as a hit on the star (true) or a shoot-down (false).
    void LastTime(bool isTargetCheck);
    void MissileValue(float missileDamage, int poolIndex);
    void LayerOrder(int layer);

protected:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void MissileReturn();
    void ShowExplosion();
};
