/*
 * Moves the ship frame by frame, pausing while isTimelineCheck is set. Once x is 14.5 or less,
 * isMissilOpen passes control to the second block within the same frame, and both flags end up
 * false.
 */
#include "game/defence/SpaceShipTypeA.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"

void SpaceShipTypeA::Update()
{
    if (!GameManager::Instance().isTimelineCheck && isMoveCheck) {
        if (transform().Position().x > 14.5f) {
            transform().Translate(
                transform().Right() * (targetPoint * speed * engine::Time::deltaTime()), engine::Space::World);
        } else {
            isMoveCheck = false;
            isMissilOpen = true;
        }
    }
    if (isMissilOpen) {
        if (missilObject) {
            missilObject->SetActive(true);
        }
        isMissilOpen = false;
    }
}
