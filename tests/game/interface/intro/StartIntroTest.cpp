/*
 * Builds a scene with a short story timeline and checks when StartIntro plays it, what is hidden
 * meanwhile and how it ends. Load stores the preference, builds the scene and runs one frame, by
 * which time the intro has decided. A missing preference or "on" plays the story; other text leads
 * straight to the end state. ExpectPlaying and ExpectEnded describe the two states through the
 * story object, the hub's flag and the two canvases. The story ends through the signal to MovieOff
 * or through the director stopping.
 */
#include "game/interface/intro/StartIntro.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr double kStorySeconds = 2.0;

// The booted game (the hub's HUD canvas off, as at its creation), then a scene holding a two-second story whose
// timeline ends in a signal to MovieOff.
class StartIntroTest : public ::testing::Test {
protected:
    /// Sets the preference (nullopt removes it), then loads the story scene and runs its first frame.
    void Load(std::optional<std::string> preference, bool withEndSignal = true)
    {
        engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
        if (preference) {
            // Stored before the scene is loaded, because the intro reads the preference during the
            // scene's first frame.
            prefs.SetString(StartIntro::prefKey, *preference);
        } else {
            prefs.DeleteKey(StartIntro::prefKey);
        }
        auto timeline = std::make_shared<engine::TimelineAsset>("Story");
        timeline->fixedDuration = kStorySeconds;
        timeline->ActivationTrack("Panel").Clip(0.0, kStorySeconds);
        if (withEndSignal) {
            // With a length of 2.0 s the signal falls at 1.9 s, so MovieOff is reached before the
            // director comes to its own end.
            timeline->SignalTrack("End").Signal(kStorySeconds - 0.1, "MovieOff");
        }
        // Each load is a scene of its own: the harness keeps the first builder registered under a name.
        game.LoadScene("Story" + std::to_string(++loads), [&, timeline](engine::Scene&) {
            engine::GameObject& ui = engine::GameObject::Create("GameUI");
            gameUI = &ui.AddComponent<engine::Canvas>();
            ui.AddComponent<engine::RectTransform>();
            engine::GameObject& story = engine::GameObject::Create("StartTimeline");
            story.AddComponent<engine::Canvas>();
            story.AddComponent<engine::RectTransform>();
            panel = &engine::GameObject::Create("Panel", &story.transform());
            // The story object starts hidden, so finding it active later means that the intro
            // showed it.
            story.SetActive(false);
            engine::GameObject& directorObject = engine::GameObject::Create("StoryDirector");
            director = &directorObject.AddComponent<engine::PlayableDirector>();
            director->SetTimeline(timeline);
            // Tracks are bound by name: "Panel" gets the object its clip activates, and "End" gets
            // the object carrying StartIntro, which receives the signal.
            director->SetBinding("Panel", panel);
            director->SetBinding("End", &directorObject);
            intro = &directorObject.AddComponent<StartIntro>();
            // These references are set while the scene is being built, before the first frame in
            // which the intro uses them.
            intro->playable = director;
            intro->startTimeline = &story;
            intro->gameUI = gameUI;
            startTimeline = &story;
        });
        game.Step();
    }

    GameManager& hub() { return game.Hub(); }
    std::string StoredPreference() const
    {
        // The fallback text tells a removed key apart from the stored values that the tests use.
        return engine::PlayerPrefs::Current().GetString(StartIntro::prefKey, "(none)");
    }

    /// The story is playing with everything else hidden.
    void ExpectPlaying()
    {
        EXPECT_TRUE(director->isSetUp());
        EXPECT_TRUE(startTimeline->activeSelf());
        EXPECT_TRUE(hub().isTimelineCheck);
        EXPECT_FALSE(hub().mainCanvas->enabled()) << "the HUD stays off";
        EXPECT_FALSE(gameUI->enabled()) << "the scene's interface is hidden";
        EXPECT_TRUE(gameUI->gameObject().activeSelf()) << "hidden by its canvas, so its components keep running";
    }

    /// The story is over (or was never shown): the HUD and the scene's interface are back.
    void ExpectEnded()
    {
        EXPECT_FALSE(startTimeline->activeSelf());
        EXPECT_FALSE(hub().isTimelineCheck);
        EXPECT_TRUE(hub().mainCanvas->enabled());
        EXPECT_TRUE(gameUI->enabled());
    }

    support::GameHarness game;
    int loads = 0;
    engine::PlayableDirector* director = nullptr;
    StartIntro* intro = nullptr;
    engine::Canvas* gameUI = nullptr;
    engine::GameObject* startTimeline = nullptr;
    engine::GameObject* panel = nullptr;
};

} // namespace

TEST_F(StartIntroTest, TheStoryPlaysWhenThePreferenceIsAbsentOrExactlyOn)
{
    // The absent case must remove the key rather than skip writing it, since playing the story
    // stores "off".
    for (const std::optional<std::string>& preference :
        {std::optional<std::string>{}, std::optional<std::string>{"on"}}) {
        SCOPED_TRACE(preference.value_or("(absent)"));
        ASSERT_FALSE(hub().mainCanvas->enabled()) << "the hub starts with its HUD canvas off";
        Load(preference);
        EXPECT_EQ(intro->moviePlayCheck, "on");
        ExpectPlaying();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(StoredPreference(), "off") << "set as the story starts, so leaving during it skips it next time";

        // 2.0 - 0.3 gives 1.7 s, before the signal at 1.9 s. The next 0.4 s reaches 2.1 s, past
        // both the signal and the end of the timeline.
        game.RunFor(kStorySeconds - 0.3);
        ExpectPlaying();
        game.RunFor(0.4);
        ExpectEnded();
        EXPECT_FALSE(director->isSetUp());
        // The next pass asserts that this canvas is off, and ending the story has just turned it
        // on.
        hub().mainCanvas->SetEnabled(false); // as a new run's hub starts
    }
}

TEST_F(StartIntroTest, AnyOtherPreferenceSkipsTheStoryAndShowsTheHudAtOnce)
{
    // The comparison is exact: a capital letter or a leading space is enough to make the value
    // differ from "on".
    for (const char* preference : {"off", "On", "", "yes", " on"}) {
        SCOPED_TRACE(std::string("'") + preference + "'");
        hub().mainCanvas->SetEnabled(false);
        Load(std::string(preference));
        EXPECT_EQ(intro->moviePlayCheck, preference);
        ExpectEnded();
        EXPECT_FALSE(director->isSetUp()) << "the director never plays";
        EXPECT_EQ(StoredPreference(), preference) << "the preference is left as it was";
    }
}

// Ending has to be repeatable. The signal at 1.9 s and the timeline's end at 2.0 s both fall
// within the 2.2 s run, and MovieOff is then called twice more by hand.
TEST_F(StartIntroTest, MovieOffTwiceAndTheDirectorsStopAfterTheEndSignalLeaveTheSameEndState)
{
    Load("on");
    game.RunFor(kStorySeconds + 0.2); // the end signal, then the director's stop at the timeline's end
    ExpectEnded();
    intro->MovieOff();
    intro->MovieOff();
    ExpectEnded();
    EXPECT_EQ(game.log().Count("Fault"), 0);
}

TEST_F(StartIntroTest, ADirectorStoppedBeforeTheEndEndsTheStoryToo)
{
    Load("on");
    game.RunFor(0.5);
    ExpectPlaying();
    // No frame runs between the stop and the check, so the end state has to be in place when Stop
    // returns.
    director->Stop();
    ExpectEnded();
}

TEST_F(StartIntroTest, AStoryWithoutItsEndSignalIsReportedAtLoadAndStillEndsWithItsTimeline)
{
    Load("on", false);
    // Checked before time moves on, so the report belongs to the load and not to the story's end.
    EXPECT_EQ(game.log().Count("has no end signal to MovieOff"), 1);
    ExpectPlaying();
    // Without the signal at 1.9 s, the director's stop at 2.0 s is the only thing left to end the
    // story.
    game.RunFor(kStorySeconds + 0.1);
    ExpectEnded();
}

TEST_F(StartIntroTest, QuittingDuringTheStoryMeansTheNextStartSkipsIt)
{
    Load(std::nullopt);
    game.RunFor(0.5);
    ExpectPlaying();
    // The next run reads the file the preference was written to.
    engine::PlayerPrefs next(engine::PlayerPrefs::Current().file());
    EXPECT_EQ(next.GetString(StartIntro::prefKey, "on"), "off");
}
