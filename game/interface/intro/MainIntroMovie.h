#pragma once
// The title scene: its music, and the short sequence its scene data starts: a gate and an office pop up, the gate
// opens, a robot flies out and lands, and the start button's text blinks.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/SceneSoundPool.h"

#include <vector>

class MainIntroMovie : public engine::Component, public engine::INamedOperations {
public:
    /// The animated gate and its animator (bool "isGateOpen").
    engine::Ref<engine::GameObject> gateObj;
    engine::Ref<engine::Animator> gateAnim;
    /// The still, opened gate shown while the robot flies out.
    std::vector<engine::Ref<engine::GameObject>> gateStillObj;
    /// The exploration office beside the gate.
    engine::Ref<engine::GameObject> officeObj;
    /// The gate's light decoration; scene data only.
    engine::Ref<engine::GameObject> gateDecorationObj;
    /// The robot and its animator (bool "isFly").
    engine::Ref<engine::GameObject> robotObj;
    engine::Ref<engine::Animator> robotAnim;
    /// The scene's sound pool; its music 0 is the title theme.
    engine::Ref<SceneSoundPool> soundPool;
    /// The start button's text and its running blink.
    engine::Ref<engine::Text> textButton;
    engine::Tween textAnimation;

    /// World y the robot rises to, and where it lands.
    static constexpr float robotRiseY = -1.56f;
    static constexpr float robotLandY = -2.34f;
    /// Scale the gate and the office pop up to.
    static constexpr float popScale = 1.4f;

    /// The sequence; bound to the scene's own timeline (no code calls it).
    void IntroAnimation();
    /// Pops `value` up to popScale in 0.4 s (OutBounce); the gate's (`isEndCheck`) completion opens it.
    void ScaleAnimation(engine::GameObject& value, bool isEndCheck);
    /// The start text's alpha goes to 0.2 in 1.5 s and back, endlessly.
    void TextAnimationStart();
    /// The robot flies out of the open gate and lands in front of it.
    engine::Routine RobotAnimation();

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine TitleMusic();
    void SetStillGate(bool shown);
};
