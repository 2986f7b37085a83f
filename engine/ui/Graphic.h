#pragma once
// Base of what a canvas draws: a colour and whether it catches pointer hits.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    /// Whether the pointer hit test sees this element (and so whether it blocks world taps).
    bool raycastTarget = true;
};

} // namespace engine
