#pragma once
// The boot scene: its logo plays, a status line appears, and the title scene loads, in 1.5 s of game time.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/tasks/Routine.h"

#include <string_view>

class MainLoading : public engine::Component {
public:
    /// The scene the boot leads to.
    static constexpr std::string_view nextScene = "IntroScene";
    /// The status line's text; it is only shown (no update check runs).
    static constexpr std::string_view statusText = "Check For Updates";

    /// The logo's animation; its bool "isPlay" starts it.
    engine::Ref<engine::Animator> animator;
    /// The logo, hidden until the first step.
    engine::Ref<engine::GameObject> mainObj;
    /// The status line, hidden until the second step.
    engine::Ref<engine::TextMesh> systemText;

    /// Loads the title scene in place of the boot scene.
    void LoadNextScene();

protected:
    void Start() override;

private:
    engine::Routine BootSequence();
};
