#pragma once
// An explosion whose circle collider shrinks from 0.5 to 0.1 within 0.34 s after a 0.6 s delay.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Routine.h"

class ExplosionBattle : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::CircleCollider2D> colliderRadius;
    engine::Ref<engine::SpriteRenderer> sprite;

    /// Called from the scene data: shows the explosion and starts the shrinking of its collider.
    void ColliderRange();
    /// The collider's radius `t` seconds into the shrinking.
    static float RadiusAt(float t);

    void DeclareOperations(engine::OperationTable& table) override;

private:
    /// One shrinking; each call of ColliderRange runs its own.
    engine::Routine Shrink();
};
