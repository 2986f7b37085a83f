#pragma once
// Double speed: twenty minutes during which defence waves run at time scale 2, counted down on a badge, then three
// minutes in which only gold is offered.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/ui/Text.h"

class TwoSpeedTime : public engine::Component {
public:
    /// The countdown, "mm:ss".
    engine::Ref<engine::Text> timeText;
    /// The badge that carries it (GeneralMethod::speedCountView).
    engine::Ref<engine::GameObject> mainBody;
    /// Seconds of double speed.
    int speedUpDuration = 1200;
    /// Seconds left.
    int timeDuration = 0;
    /// Seconds of game time after the countdown during which only gold is offered.
    static constexpr float kCoolDownSeconds = 180.0f;

    /// Starts double speed and its countdown, replacing a countdown already running. The badge shows while the
    /// player is in MainScene. Each step lasts one real second whether the time scale is 1 or 2.
    void SpeedUpStart();

private:
    engine::Routine SpeedCountdown();

    engine::RoutineHandle countdown_;
};
