/*
 * Checks how a quit hold keeps Application::Run going after the quit notice. SlowQuitter takes a
 * hold during the notice, counts its updates from then on and lets go when its work is done, or
 * keeps holding when told to. The run tests use frames of a fixed length, so a run time maps to a
 * known frame number. The last test follows the hold count through moves, releases and destruction
 * without running a frame.
 */
#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Takes a hold when the quit notice comes and lets it go after `framesToFinish` more updates.
class SlowQuitter : public engine::Component {
public:
    int framesToFinish = 0;
    int updatesAfterQuit = 0;
    bool isReleaseSkipped = false;

    void OnApplicationQuit() override { hold = engine::Application::Current().HoldQuit(); }

protected:
    void Update() override
    {
        // Update also runs in the frames before the notice, when the hold is still empty.
        // Returning here keeps those frames, and the ones after the release, out of the count.
        if (!hold.isHeld()) {
            return;
        }
        ++updatesAfterQuit;
        // The counter has already gone up, so with framesToFinish at 6 the sixth counted update is
        // the one that releases.
        if (!isReleaseSkipped && updatesAfterQuit >= framesToFinish) {
            hold.Release();
        }
    }

private:
    engine::Application::QuitHold hold;
};

engine::ApplicationOptions Headless(float limitSeconds = 15.0f)
{
    engine::ApplicationOptions options;
    options.headless = true;
    // With frames of 0.02 s, Run(0.1) has 5 frames before the notice.
    options.fixedDeltaSeconds = 0.02f;
    options.quitHoldLimitSeconds = limitSeconds;
    return options;
}

TEST(ApplicationQuitHold, RunKeepsUpdatingAfterTheQuitNoticeUntilTheHoldIsReleased)
{
    engine::Application app(Headless());
    auto& quitter = engine::GameObject::Create("Quitter").AddComponent<SlowQuitter>();
    quitter.framesToFinish = 6;
    EXPECT_EQ(app.Run(0.1), 0);
    EXPECT_EQ(quitter.updatesAfterQuit, 6);
    EXPECT_EQ(app.quitHoldCount(), 0);
    // Five frames for the run itself, then the six that finished the held work.
    EXPECT_EQ(app.clock.frameCount, 11);
    EXPECT_EQ(app.quitNoticeFrame(), 5);
}

TEST(ApplicationQuitHold, RunWithoutHoldsEndsRightAfterTheQuitNotice)
{
    engine::Application app(Headless());
    EXPECT_EQ(app.Run(0.1), 0);
    EXPECT_EQ(app.clock.frameCount, 5);
}

TEST(ApplicationQuitHold, AHoldThatIsNeverReleasedEndsTheRunAtTheLimitWithAWarning)
{
    engine::LogCapture log;
    engine::Application app(Headless(0.25f));
    auto& quitter = engine::GameObject::Create("Quitter").AddComponent<SlowQuitter>();
    quitter.isReleaseSkipped = true;
    EXPECT_EQ(app.Run(0.04), 0);
    EXPECT_GT(quitter.updatesAfterQuit, 0);
    // The limit ends the run but does not release the hold, so it still counts.
    EXPECT_EQ(app.quitHoldCount(), 1);
    EXPECT_TRUE(log.Contains("unfinished"));
}

TEST(ApplicationQuitHold, HoldsCountUntilReleasedMovedOrDropped)
{
    engine::Application app(Headless());
    // The optional lets the test destroy this hold at a moment of its choosing.
    std::optional<engine::Application::QuitHold> first = app.HoldQuit();
    engine::Application::QuitHold second = app.HoldQuit();
    EXPECT_EQ(app.quitHoldCount(), 2);
    engine::Application::QuitHold moved = std::move(second);
    EXPECT_FALSE(second.isHeld()); // NOLINT: the moved-from hold is empty by contract
    EXPECT_TRUE(moved.isHeld());
    EXPECT_EQ(app.quitHoldCount(), 2) << "moving keeps the one hold";
    moved.Release();
    moved.Release();
    EXPECT_EQ(app.quitHoldCount(), 1) << "a second release does nothing";
    moved = app.HoldQuit();
    // The new hold brought the count to 2; taking over the first one drops the new one, which
    // leaves 1.
    moved = std::move(*first);
    EXPECT_EQ(app.quitHoldCount(), 1) << "assigning over a hold lets the old one go";
    // The optional still contains a hold, but an emptied one, so destroying it must not lower the
    // count again.
    first.reset();
    EXPECT_EQ(app.quitHoldCount(), 1);
}

} // namespace
