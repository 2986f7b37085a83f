#pragma once
// The game clock: real and scaled frame time, the time scale and the frame count.

#include <cstdint>

namespace engine {

/// One clock per running application; `Time` reads the current one.
class Clock {
public:
    /// Fixed physics and logic step, in seconds of scaled time.
    static constexpr float fixedDeltaTime = 0.02f;

    float deltaTime = 0.0f; ///< scaled seconds of this frame
    float unscaledDeltaTime = 0.0f; ///< real seconds of this frame
    double time = 0.0; ///< scaled seconds since start, this frame's delta included
    double unscaledTime = 0.0; ///< real seconds since start, this frame's delta included
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;

    /// Starts a new frame that lasted `realSeconds` of real time.
    void BeginFrame(float realSeconds);

    /// The running application's clock; raises a Fault when none is set.
    static Clock& Current();
    static void SetCurrent(Clock* clock);
};

/// Read-only shortcuts to the current clock, named as game code reads them.
struct Time {
    static float deltaTime() { return Clock::Current().deltaTime; }
    static float unscaledDeltaTime() { return Clock::Current().unscaledDeltaTime; }
    static double time() { return Clock::Current().time; }
    static double unscaledTime() { return Clock::Current().unscaledTime; }
    static float timeScale() { return Clock::Current().timeScale; }
    static std::int64_t frameCount() { return Clock::Current().frameCount; }
    static float fixedDeltaTime() { return Clock::fixedDeltaTime; }
    /// Takes effect from the next frame's delta on.
    static void SetTimeScale(float scale);
};

} // namespace engine
