#include "game/core/CamCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/WorldRenderer.h"

void CamCollider::OnTriggerEnter2D(engine::Collider2D& other) { ShowRenderers(other, false); }

void CamCollider::OnTriggerExit2D(engine::Collider2D& other) { ShowRenderers(other, true); }

void CamCollider::ShowRenderers(engine::Collider2D& other, bool isShown)
{
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag("camCollider") && !object.CompareTag("person")) {
        return;
    }
    // Only what is drawn goes: the object keeps its colliders and behaviour, so the zone does not flicker.
    for (engine::WorldRenderer* renderer : object.GetComponentsInChildren<engine::WorldRenderer>(true)) {
        renderer->SetEnabled(isShown);
    }
}
