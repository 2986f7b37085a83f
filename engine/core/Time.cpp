#include "engine/core/Time.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {
Clock* currentClock = nullptr;
} // namespace

void Clock::BeginFrame(float realSeconds)
{
    if (!(realSeconds >= 0.0f) || !std::isfinite(realSeconds)) {
        realSeconds = 0.0f;
    }
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    // Like the frame's delta, the time counts up to the moment this frame began to be processed.
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
}

Clock& Clock::Current()
{
    if (currentClock == nullptr) {
        RaiseNotCurrent("Clock");
    }
    return *currentClock;
}

void Clock::SetCurrent(Clock* clock) { currentClock = clock; }

void Time::SetTimeScale(float scale)
{
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Warn("Time scale {} refused; it must be a finite value of 0 or more", scale);
        return;
    }
    Clock::Current().timeScale = scale;
}

} // namespace engine
