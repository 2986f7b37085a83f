#pragma once
// A button that leads to another scene (the way home from every scene but the title).

#include "engine/core/Component.h"
#include "game/core/Util.h"

#include <string>

class SceneMove : public engine::Component {
public:
    /// The scene the button leads to.
    Util::MoveScenes moveScenes = Util::MoveScenes::MainScene;
    /// The active scene's name at the last press.
    std::string sceneName;

    /// The button's handler: refused under the menu lock; leaving the mineral space restarts background mining
    /// before the scene changes.
    void StarObjectClick();
    /// What a press does, for any caller that moves as a scene button does (the script's `scene` step): false,
    /// and nothing happens, under the menu lock.
    static bool MoveTo(Util::MoveScenes to);
};
