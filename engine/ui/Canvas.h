#pragma once
// Root of a piece of user interface; whether it draws is separate from whether its object is active.

#include "engine/core/Component.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// A hidden canvas keeps its objects and components running; it only stops drawing and taking taps.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// Whether the canvas draws; the game switches a canvas off this way rather than deactivating it.
    bool isRendering() const { return enabled(); }
};

} // namespace engine
