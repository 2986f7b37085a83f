#pragma once
// A volcano on the home star that erupts at random: every 20 s, 4 chances in 15.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Tasks.h"

class Volcano : public engine::Component, public engine::INamedOperations {
public:
    engine::Ref<engine::Animator> anim;
    static constexpr engine::WaitForSeconds delayTime{20.0f};

    void PlayAnimation();
    /// Clip event at the eruption's end.
    void StopAnimation();
    /// Draws 0 to 14: true for 1, 4, 7 or 8.
    bool RandomCheck() const;
    /// Whether the draw `value` starts an eruption.
    static bool IsEruption(int value);

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Start() override;

private:
    engine::Routine EruptionLoop();
};
