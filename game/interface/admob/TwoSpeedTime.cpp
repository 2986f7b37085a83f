/*
 * Sets the double-speed flags on the shared GameManager, then runs one coroutine that counts down,
 * clears isSpeedState, waits out the cool-down and clears isSpeedAdmobState.
 */
#include "game/interface/admob/TwoSpeedTime.h"

#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "game/core/GameManager.h"

#include <fmt/format.h>

void TwoSpeedTime::SpeedUpStart()
{
    GameManager& hub = GameManager::Instance();
    hub.isSpeedAdmobState = true;
    if (hub.nowSceneName == "MainScene") {
        mainBody->SetActive(true);
    }
    hub.isSpeedState = true;
    // One countdown at a time: a new reward starts the twenty minutes again.
    StopCoroutine(countdown_);
    // The handle covers the cool-down too, so a restart keeps the old run from clearing
    // isSpeedAdmobState.
    countdown_ = StartCoroutine(SpeedCountdown());
}

engine::Routine TwoSpeedTime::SpeedCountdown()
{
    timeDuration = speedUpDuration;
    // Zero is included, so 1200 gives 1201 steps, from "20:00" to "00:00".
    while (timeDuration >= 0) {
        timeText->SetText(fmt::format("{:02}:{:02}", timeDuration / 60, timeDuration % 60));
        timeDuration -= 1;
        co_await engine::Wait(engine::Time::timeScale() > 1.0f ? 2.0f : 1.0f);
    }
    GameManager& hub = GameManager::Instance();
    hub.isSpeedState = false;
    mainBody->SetActive(false);
    co_await engine::Wait(kCoolDownSeconds);
    GameManager::Instance().isSpeedAdmobState = false;
}
