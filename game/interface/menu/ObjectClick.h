#pragma once
// A scene door in the world: a tap pulses it and loads its scene; its idle animation plays now and then.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/Util.h"

class ObjectClick : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The scene the door leads to.
    Util::MoveScenes moveScenes = Util::MoveScenes::MainScene;
    /// The object is a scene door; taps are ignored otherwise.
    bool isSceneCheck = false;
    /// The idle animation, fired by its trigger "isPlay" 5 s after start and then every 30 s; may be empty.
    engine::Ref<engine::Animator> anim;
    /// A tap has been taken: a door takes one tap in its scene's lifetime.
    bool isPreventDoubleClick = false;

    static constexpr float firstIdleSeconds = 5.0f;
    static constexpr float idleEverySeconds = 30.0f;

    /// Taken only while no menu holds the lock; plays sound 21, awaits the press pulse, then changes the scene.
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Routine IdleAnimation();
    engine::Routine Open();
};
