#pragma once
// The lab tower's rise after an upgrade: the animation starts on a trigger and its end event reports back to the
// lab, which holds further upgrades until then.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"

class StarLabManager;

class TowerAnimation : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<StarLabManager> labManager;
    engine::Ref<engine::Animator> towerAnim;

    /// The animator's trigger that plays the rise.
    static constexpr const char* playTrigger = "isPlay";

    /// Plays the rise.
    void UpperTowerAnimation();
    /// The rise's end event: tells the lab.
    void EndSignal();

    void DeclareOperations(engine::OperationTable& table) override;
};
