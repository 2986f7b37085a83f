/*
 * Switches a room's person on by a roll when the room is enabled, then off and on as a collider
 * tagged camCollider enters and leaves its trigger.
 */
#include "game/base/CenterRoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"

void CenterRoom::OnEnable()
{
    // A roll of 0 leaves the person's active state as it stands.
    if (person && engine::Random::Current().Range(0, 4) != 0) {
        person->SetActive(true);
    }
}

void CenterRoom::OnTriggerEnter2D(engine::Collider2D& other)
{
    if (person && other.gameObject().CompareTag("camCollider")) {
        person->SetActive(false);
    }
}

void CenterRoom::OnTriggerExit2D(engine::Collider2D& other)
{
    if (person && other.gameObject().CompareTag("camCollider")) {
        person->SetActive(true);
    }
}
