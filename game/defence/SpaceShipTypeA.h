#pragma once
// Prototype ship: flies left to x 14.5, then shows its missile object once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpaceShipTypeA : public engine::Component {
public:
    engine::Ref<engine::GameObject> missilObject;
    static constexpr float speed = 1.2f;
    static constexpr float targetPoint = -1.0f;
    bool isMoveCheck = true;
    bool isMissilOpen = false;

protected:
    void Update() override;
};
