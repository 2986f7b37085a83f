#pragma once
// Shows a tap marker at every press of the pointer, over the interface or not.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ClcikPoint : public engine::Component {
public:
    /// The marker last taken from the pool.
    engine::Ref<engine::GameObject> point;
    /// World point of the last press.
    engine::Vector2 mousePoint{};

protected:
    void Update() override;
};
