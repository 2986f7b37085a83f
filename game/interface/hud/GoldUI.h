#pragma once
// A gold label that shows the player's gold again each time it becomes visible, shortly after it appears.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"

class GoldUI : public engine::Component {
public:
    /// The text element on this component's own object, looked up at start.
    engine::Ref<engine::Text> goldText;

    /// Seconds of game time between becoming visible and the refresh.
    static constexpr float refreshDelaySeconds = 0.7f;

    /// Writes the hub's gold into the label: "0" for 0 or less, else the grouped digits.
    void GoldText();

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine RefreshLater();
};
