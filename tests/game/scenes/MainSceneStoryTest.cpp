/*
 * Checks the story that plays when the main scene is first reached: its length, its captions and
 * that it does not play a second time. The fixture boots the game as a first launch and moves to
 * the main scene, so each test begins with the story just started. The first test steps to the
 * story's end, the second only measures caption texts, and the third leaves the scene and comes
 * back.
 */
#include "game/scenes/MainSceneStory.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/interface/intro/StartIntro.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

// The main scene reached from the title on a first launch: its story plays.
class MainSceneStoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.Hub().SceneMove(Util::MoveScenes::MainScene);
        ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::Current().GetActiveScene().name == "MainScene"; }));
        game.Step();
        intro = engine::FindObjectOfType<StartIntro>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use intro without a null check of their own.
        ASSERT_NE(intro, nullptr);
    }

    support::GameHarness game{"Boot", 1234, support::BootSequence::Held, support::Story::FirstLaunch};
    StartIntro* intro = nullptr;
};

} // namespace

TEST_F(MainSceneStoryTest, PlaysTwentyToFortySecondsWithEveryCaptionUpAtLeastThreeAndTheSlowPartAtHalfSpeed)
{
    ASSERT_TRUE(game.Hub().isTimelineCheck) << "the story plays on a first launch";
    engine::PlayableDirector& director = *intro->playable;
    EXPECT_TRUE(director.Bind().empty()) << "every track of the story is bound";
    const double start = engine::Time::time();
    std::map<std::string, double> shownAt;
    std::map<std::string, double> shownFor;
    float slowest = 1.0f;
    // The 60 second limit ends the loop if the flag never falls; the check against 40 then fails
    // instead of the test hanging.
    while (game.Hub().isTimelineCheck && engine::Time::time() - start < 60.0) {
        for (size_t i = 0; i < MainSceneStory::panels.size(); ++i) {
            const std::string name = "StoryCaption" + std::to_string(i + 1);
            engine::GameObject* caption = engine::GameObject::Find(name);
            const double now = engine::Time::time();
            // Only the first showing of a caption counts. One first seen at 4.0 and first found
            // gone at 7.5 gets 3.5 seconds, and a later showing changes neither map. Gone means
            // either not found or found but inactive.
            if (caption != nullptr && caption->activeInHierarchy() && !shownAt.contains(name)) {
                shownAt[name] = now;
            } else if ((caption == nullptr || !caption->activeInHierarchy()) && shownAt.contains(name)
                && !shownFor.contains(name)) {
                shownFor[name] = now - shownAt[name];
            }
        }
        // Sampled on each pass, because the slow clip blends in and only the lowest speed seen
        // shows its full effect.
        slowest = std::min(slowest, director.speed());
        game.Step();
    }
    const double length = engine::Time::time() - start;
    EXPECT_GE(length, 20.0);
    EXPECT_LE(length, 40.0);
    EXPECT_FLOAT_EQ(slowest, MainSceneStory::slowSpeed) << "the blended speed clip reaches its full speed";
    ASSERT_EQ(shownAt.size(), MainSceneStory::panels.size()) << "every caption was shown";
    for (const auto& [name, at] : shownAt) {
        // A caption still up when the loop ended has no entry in shownFor, so its time runs up to
        // now.
        const double seconds = shownFor.contains(name) ? shownFor[name] : engine::Time::time() - at;
        EXPECT_GE(seconds, 3.0) << name;
    }
    // The end signal restored the HUD and the scene's own canvas.
    EXPECT_TRUE(game.Hub().mainCanvas->enabled());
    EXPECT_TRUE(intro->gameUI->enabled());
    EXPECT_FALSE(intro->startTimeline->activeSelf());
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), 0);
}

TEST_F(MainSceneStoryTest, EveryCaptionFitsInTwoLinesAt1280x720InEveryLanguage)
{
    // At 1280x720 the canvas scaler draws the 1920x1080 layout at two thirds of its size.
    constexpr float kPixelsPerUnit = 1280.0f / 1920.0f;
    engine::Text probe;
    probe.fontSize = MainSceneStory::captionFontSize;
    const engine::TextStyle style = probe.StyleAt(kPixelsPerUnit);
    const float width = MainSceneStory::captionWidth * kPixelsPerUnit;
    engine::Localization& localization = engine::Localization::Current();
    for (int language = 0; language < 4; ++language) {
        for (const MainSceneStory::Panel& panel : MainSceneStory::panels) {
            const std::string text = localization.GetString(Util::uiTable, panel.captionKey, language);
            ASSERT_FALSE(text.empty());
            EXPECT_NE(text, panel.captionKey) << "language " << language << " has the caption";
            const float oneLine = engine::TextRenderer::Measure("Ag", style).y;
            const float height = engine::TextRenderer::Measure(text, style, width).y;
            // Rounding to the nearest whole line absorbs small differences in spacing: a ratio of
            // 2.4 counts as two lines and passes, 2.6 counts as three and fails.
            EXPECT_LE(std::lround(height / oneLine), 2) << "language " << language << ": " << text;
        }
    }
}

TEST_F(MainSceneStoryTest, TheNextStartGoesFromPlayToTheHudAtOnce)
{
    // The preference is already off right after SetUp, while the story still plays, so it does not
    // depend on the story reaching its end.
    ASSERT_EQ(engine::PlayerPrefs::Current().GetString(StartIntro::prefKey), "off");
    game.Hub().mainCanvas->SetEnabled(false); // as a new run's hub starts
    game.Hub().SceneMove(Util::MoveScenes::StarBase);
    // The active scene alone does not end the wait: the hub's change flag has to clear too before
    // the next move is asked for.
    ASSERT_TRUE(game.RunUntil([this] {
        return engine::SceneManager::Current().GetActiveScene().name == "StarBase" && !game.Hub().isSceneChangeCheck;
    }));
    game.Hub().SceneMove(Util::MoveScenes::MainScene);
    ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::Current().GetActiveScene().name == "MainScene"; }));
    game.Step(2);
    EXPECT_FALSE(game.Hub().isTimelineCheck);
    EXPECT_TRUE(game.Hub().mainCanvas->enabled());
    EXPECT_FALSE(engine::GameObject::Find("StartTimeline")) << "the story's canvas stays hidden";
}
