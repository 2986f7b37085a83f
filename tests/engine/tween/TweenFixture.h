#pragma once
// A tween manager of its own for each test, made current, stepped by hand in fixed 0.02 s frames.

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/TaskServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tweentest {

inline constexpr float kFrame = 0.02f;

class TweenFixture : public ::testing::Test {
public:
    TweenFixture() { engine::TweenManager::SetCurrent(&tweens); }
    ~TweenFixture() override { engine::TweenManager::SetCurrent(nullptr); }

protected:
    /// Runs `frames` frames of 0.02 s real time at `timeScale`.
    void Step(int frames = 1, float timeScale = 1.0f)
    {
        for (int i = 0; i < frames; ++i) {
            tweens.Update(kFrame * timeScale, kFrame);
        }
    }

    /// Frames of 0.02 s until `seconds` have passed: the frame on which a tween of that length ends.
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kFrame - 1e-4)); }

    support::TaskServices services; // awaiters released by a tween's end resume through the scheduler
    engine::TweenManager tweens;
};

/// A float target that counts its writes.
struct FloatTarget {
    float value = 0.0f;
    int writes = 0;

    engine::Tween To(float end, float seconds, const void* key = nullptr, engine::LifeToken link = {})
    {
        return engine::Tweens::To<float>([this] { return value; },
            [this](float v) {
                value = v;
                ++writes;
            },
            end, seconds, key, std::move(link));
    }
};

} // namespace tweentest
