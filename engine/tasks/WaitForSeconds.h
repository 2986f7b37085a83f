#pragma once
// Time and frame waits that routines and tasks await: `co_await engine::Wait(0.5f);`.

#include "engine/tasks/Scheduler.h"

namespace engine {

/// A wait of fixed length in scaled game time. A plain value: one constant may be awaited any number of times,
/// by many routines at once, and each await waits its full length from the frame it begins in.
class WaitForSeconds {
public:
    constexpr explicit WaitForSeconds(float seconds)
        : seconds_(seconds)
    {
    }

    /// Length in scaled seconds.
    constexpr float Seconds() const { return seconds_; }
    ScheduledWait operator co_await() const noexcept { return {WaitKind::Scaled, seconds_}; }

private:
    float seconds_;
};

/// A wait of fixed length in real time, unaffected by the time scale (pause and double speed). A plain value,
/// like WaitForSeconds.
class WaitForSecondsRealtime {
public:
    constexpr explicit WaitForSecondsRealtime(float seconds)
        : seconds_(seconds)
    {
    }

    /// Length in real seconds.
    constexpr float Seconds() const { return seconds_; }
    ScheduledWait operator co_await() const noexcept { return {WaitKind::Realtime, seconds_}; }

private:
    float seconds_;
};

/// Waits `seconds` of scaled time; resumes on the first frame at or after the end, never in the current one.
/// Await from a Routine or Task on the main loop.
constexpr WaitForSeconds Wait(float seconds) { return WaitForSeconds{seconds}; }

/// Waits `seconds` of real time; resumes on the first frame at or after the end, never in the current one.
/// Await from a Routine or Task on the main loop.
constexpr WaitForSecondsRealtime WaitRealtime(float seconds) { return WaitForSecondsRealtime{seconds}; }

/// Waits for the next frame's Tick, whatever the time scale. Await from a Routine or Task on the main loop.
constexpr ScheduledWait NextFrame() { return {WaitKind::Frame, 0.0f}; }

} // namespace engine
