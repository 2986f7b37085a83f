#pragma once
// The conquest hub's small buttons: the two hint icons of the module window with their bubble, and the bottom
// icons (the way back to the home star).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "game/core/LocalizeView.h"

class SeizeButton : public engine::Component {
public:
    /// The hint bubble, opened and closed on its X scale.
    engine::Ref<engine::GameObject> hintBox;
    engine::Ref<LocalizeView> hintText;
    /// The running hint.
    engine::RoutineHandle hintBoxAnimation;

    static constexpr float hintSeconds = 4.0f;
    static constexpr float bubbleSeconds = 0.3f;

    /// Bound to the hint icons: 0 the damage hint, any other the shield hint. Shows it for 4 s.
    void HintIconButton(int i);
    /// Bound to the bottom icons: 0 goes back to the home star; other values do nothing.
    void BottomIcon(int i);

protected:
    void OnDisable() override;

private:
    engine::Routine HintRoutine(int i);
};
