#pragma once
// Test fixture for routines and tasks: a clock stepped by hand in fixed 0.02 s frames and a fresh scheduler.

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {

/// Frame 1 has begun when a test starts; code in the test body runs like Update, before that frame's Tick.
class TaskFrames : public ::testing::Test {
public:
    TaskFrames()
    {
        Clock::SetCurrent(&clock);
        Scheduler::SetCurrent(&scheduler);
        clock.BeginFrame(kFrameSeconds);
    }
    ~TaskFrames() override
    {
        Scheduler::SetCurrent(nullptr);
        Clock::SetCurrent(nullptr);
    }

protected:
    static constexpr float kFrameSeconds = 0.02f;

    /// Starts the next frame; what the test does next runs like Update, before the frame's Tick.
    void BeginFrame() { clock.BeginFrame(kFrameSeconds); }
    /// The frame's step 5.
    void Tick() { scheduler.Tick(); }
    /// Runs `frames` whole frames, each a new frame followed by its Tick.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            BeginFrame();
            Tick();
        }
    }
    std::int64_t Frame() const { return clock.frameCount; }

    Clock clock;
    Scheduler scheduler; // destroyed first, ending whatever a test left waiting
};

/// An owner that tests can kill without destroying it.
class FakeOwner : public LifeOwner {
public:
    void Die() { MarkDead(); }
};

/// A local of a coroutine that counts its destruction, to see that a frame was destroyed.
class DestroyCounter {
public:
    explicit DestroyCounter(int& count)
        : count_(count)
    {
    }
    DestroyCounter(const DestroyCounter&) = delete;
    DestroyCounter& operator=(const DestroyCounter&) = delete;
    ~DestroyCounter() { ++count_; }

private:
    int& count_;
};

} // namespace engine
