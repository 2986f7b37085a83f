#pragma once
// A room's researcher: shown three times out of four, hidden while a "camCollider" haze covers the room.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CenterRoom : public engine::Component {
public:
    engine::Ref<engine::GameObject> person;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnEnable() override;
};
