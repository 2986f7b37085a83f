#pragma once
// A trigger zone that hides the objects tagged "camCollider" or "person" while they are inside it.

#include "engine/core/Component.h"

class CamCollider : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    static void ShowRenderers(engine::Collider2D& other, bool isShown);
};
