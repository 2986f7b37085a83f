#pragma once
// Stands in for a scene's own manager until that scene's content is built: once the scene has started, it ends
// the loading screen.

#include "engine/core/Component.h"

class SceneReady : public engine::Component {
protected:
    /// Runs when the whole new scene has woken, before its first update: the scene is ready to be seen.
    void Start() override;
};
