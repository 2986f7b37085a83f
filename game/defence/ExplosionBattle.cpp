/*
 * Shows an explosion and runs its collider through a delayed shrink, then restores the starting
 * state for the next use.
 */
#include "game/defence/ExplosionBattle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

#include <algorithm>

void ExplosionBattle::DeclareOperations(engine::OperationTable& table)
{
    table.Add("ColliderRange", [this] { ColliderRange(); });
}

// Linear from 0.5 down to 0.1: t = 0.17 gives 0.3, and the clamp holds 0.1 from 0.34 on.
float ExplosionBattle::RadiusAt(float t) { return 0.5f - 0.4f * std::clamp(t / 0.34f, 0.0f, 1.0f); }

void ExplosionBattle::ColliderRange()
{
    body->SetActive(true);
    sprite->SetEnabled(true);
    StartCoroutine(Shrink());
}

engine::Routine ExplosionBattle::Shrink()
{
    float t = 0.0f;
    co_await engine::Wait(0.6f);
    // The collider stays off during the delay unless it was already enabled.
    colliderRadius->SetEnabled(true);
    while (t < 0.35f) {
        colliderRadius->SetRadius(RadiusAt(t));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (sprite->enabled()) {
        sprite->SetEnabled(false);
    }
    colliderRadius->SetEnabled(false);
    // Back to full size while disabled.
    colliderRadius->SetRadius(0.5f);
    body->SetActive(false);
}
