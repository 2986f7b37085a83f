/*
 * Steps the game through its start in simulated frames and checks what a player would see from the
 * boot scene, through the title sequence, to the first accepted press of Play. The first two tests
 * enter through Boot with its sequence running, and the last starts in IntroScene, so its first
 * press comes while the start-up load is still pending. Each test takes the live component from
 * the loaded scene and then steps until a state is seen or a time limit passes. Objects looked up
 * this way belong to their scene, so the order of stepping and reading matters around a scene
 * change.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneSoundPool.h"
#include "game/interface/intro/MainIntroMovie.h"
#include "game/interface/intro/MainLoading.h"
#include "game/interface/intro/StartMenu.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Reads the name afresh on each call, so a polling loop sees the change on the first frame after
// it.
std::string ActiveScene() { return engine::SceneManager::Current().GetActiveScene().name; }

} // namespace

// The loop only records when each step was first seen, and the times are compared afterwards. A
// step that never comes therefore fails as a missing value, because the loop gives up at 3 s,
// twice the last expected time.
TEST(BootScene, ShowsTheLogoAfterHalfASecondTheStatusAfterOneAndLoadsTheTitleAfterOneAndAHalf)
{
    support::GameHarness game("Boot", 1234, support::BootSequence::Runs);
    auto* loading = engine::FindObjectOfType<MainLoading>();
    ASSERT_NE(loading, nullptr);
    engine::GameObject* logo = loading->mainObj.Get();
    engine::TextMesh* status = loading->systemText.Get();
    engine::Animator* animator = loading->animator.Get();
    ASSERT_TRUE(logo != nullptr && status != nullptr && animator != nullptr);
    // Both must start hidden, or the first sighting in the loop would not mark a change.
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_FALSE(status->gameObject().activeSelf());

    // Frame by frame, the first time each step is seen, in seconds of game time since the scene's first frame.
    game.Step();
    const double start = engine::Time::time();
    std::optional<double> logoShown;
    std::optional<double> textShown;
    std::optional<double> titleLoaded;
    while (!titleLoaded && engine::Time::time() - start < 3.0) {
        const double now = engine::Time::time() - start;
        // The limit sits just under 0.5 s so that the frame at which the logo is due is left out:
        // with 0.02 s frames, 0.48 is still checked and 0.50 is not.
        if (now < 0.49 + 1e-6) {
            EXPECT_FALSE(logo->activeSelf()) << "at " << now;
        }
        if (!logoShown && logo->activeSelf()) {
            logoShown = now;
            // Read in the frame where the logo first shows, so the animation has to be switched on
            // together with the logo and not some frames later.
            EXPECT_TRUE(animator->GetBool("isPlay"));
            EXPECT_FALSE(status->gameObject().activeSelf());
        }
        if (!textShown && status->gameObject().activeSelf()) {
            textShown = now;
            EXPECT_EQ(status->text, "Check For Updates");
            EXPECT_EQ(ActiveScene(), "Boot");
        }
        // The step comes after the checks. When it brings in IntroScene the loop ends at once, so
        // the boot scene's logo and status are not read again after their scene has been left.
        game.Step();
        if (ActiveScene() == "IntroScene") {
            titleLoaded = engine::Time::time() - start;
        }
    }
    struct Row {
        const char* step;
        std::optional<double> seen;
        double expected;
    };
    // A wait ends on the first frame at or after its end: each step within one frame (0.02 s) of its time.
    for (const Row& row :
        {Row{"logo", logoShown, 0.5}, Row{"status", textShown, 1.0}, Row{"title", titleLoaded, 1.5}}) {
        // Has to stop the test here, since the next lines dereference the optional and an empty
        // one has no value to read.
        ASSERT_TRUE(row.seen.has_value()) << row.step;
        EXPECT_GE(*row.seen, row.expected - 1e-6) << row.step;
        // One 0.02 s frame plus 0.001 s for rounding: the logo, due at 0.5, may be seen up to
        // 0.521.
        EXPECT_LE(*row.seen, row.expected + 0.021) << row.step;
    }
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), 0);
}

TEST(TitleScene, TheSequenceEndsWithTheGateClosedTheRobotLandedAndTheStartTextBlinking)
{
    support::GameHarness game("Boot", 1234, support::BootSequence::Runs);
    ASSERT_TRUE(game.RunUntil([] { return ActiveScene() == "IntroScene"; }, 3.0));
    game.Step();
    auto* movie = engine::FindObjectOfType<MainIntroMovie>();
    ASSERT_NE(movie, nullptr);
    engine::GameObject& gate = *movie->gateObj;
    engine::GameObject& office = *movie->officeObj;
    engine::GameObject& robot = *movie->robotObj;
    EXPECT_FALSE(gate.activeSelf()) << "the gate waits for the scene's timeline";
    EXPECT_FALSE(robot.activeSelf());

    // The timeline's signal starts the sequence; the gate pops up, opens, and the still gate stands in for it.
    ASSERT_TRUE(game.RunUntil([&] { return gate.activeSelf(); }, 2.0));
    EXPECT_TRUE(office.activeSelf());
    // The robot's appearance marks the middle of the sequence, when the moving gate is hidden and
    // the still gates are shown. The two swap back by the end.
    ASSERT_TRUE(game.RunUntil([&] { return robot.activeSelf(); }, 2.0));
    EXPECT_FALSE(gate.activeSelf());
    for (const auto& still : movie->gateStillObj) {
        EXPECT_TRUE(still->activeSelf());
    }
    EXPECT_TRUE(movie->robotAnim->GetBool("isFly"));
    EXPECT_TRUE(movie->gateAnim->GetBool("isGateOpen"));
    // The gate is inactive by now but keeps its transform, so the scale still shows that the pop
    // ran to its end.
    EXPECT_FLOAT_EQ(gate.transform().localScale.x, MainIntroMovie::popScale);

    // Rising takes 1 s, landing 0.7 s.
    game.RunFor(2.0);
    // Rising and landing take 1.7 s together, so 2 s leaves 0.3 s for the swap back to the moving
    // gate.
    EXPECT_TRUE(gate.activeSelf());
    for (const auto& still : movie->gateStillObj) {
        EXPECT_FALSE(still->activeSelf());
    }
    EXPECT_FALSE(movie->gateAnim->GetBool("isGateOpen"));
    EXPECT_FALSE(movie->robotAnim->GetBool("isFly"));
    EXPECT_FLOAT_EQ(robot.transform().Position().y, MainIntroMovie::robotLandY);
    EXPECT_FLOAT_EQ(office.transform().localScale.x, MainIntroMovie::popScale);
    EXPECT_FLOAT_EQ(office.transform().localScale.y, MainIntroMovie::popScale);
    EXPECT_TRUE(movie->textAnimation.IsActive()) << "the start text keeps blinking";
    const float alpha = movie->textButton->color.a;
    game.RunFor(0.6);
    // Two samples 0.6 s apart must differ, which works only while 0.6 s is not a whole blink
    // period. The lower bound below allows 1e-5 for float rounding at the dimmest point.
    EXPECT_NE(movie->textButton->color.a, alpha);
    EXPECT_GE(movie->textButton->color.a, 0.2f - 1e-5f);

    // The title theme is the scene's own music 0, playing.
    auto* pool = engine::FindObjectOfType<SceneSoundPool>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->bgSounds.size(), 1u);
    EXPECT_EQ(pool->bgSounds[0].name, "title");
    EXPECT_TRUE(pool->bgSounds[0].source->isPlaying());
    EXPECT_TRUE(pool->bgSounds[0].source->loop);
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), 0);

    // Leaving the title stops the blink.
    engine::Tween blink = movie->textAnimation;
    game.Hub().SceneMove(Util::MoveScenes::MainScene);
    game.Step(3);
    EXPECT_FALSE(blink.IsActive());
}

TEST(TitleScene, PlayIsShownDisabledAndDoesNothingUntilTheStartUpLoadHasFinishedThenActsOnce)
{
    support::GameHarness game("IntroScene");
    game.Step();
    auto* play = engine::GameObject::Find("StartPlayButton");
    ASSERT_NE(play, nullptr);
    auto* button = play->GetComponent<engine::Button>();
    ASSERT_TRUE(DataManager::HasInstance());
    ASSERT_FALSE(DataManager::Instance().isLoadFinished()) << "the save files are still being read";
    EXPECT_FALSE(button->interactable);
    StartMenu* menu = StartMenu::Live();
    ASSERT_NE(menu, nullptr);
    // Calls the handler directly, past the disabled button, so this covers the handler's own check
    // for the load and not only the button's state.
    menu->GamePlayButton();
    game.Step(3);
    EXPECT_FALSE(game.Hub().isSceneChangeCheck);
    EXPECT_EQ(ActiveScene(), "IntroScene") << "a press during the load is ignored";
    EXPECT_FALSE(game.Hub().isAdmobState);

    ASSERT_TRUE(game.RunUntilLoaded());
    game.Step();
    EXPECT_TRUE(button->interactable);
    ASSERT_TRUE(button->Click());
    EXPECT_TRUE(game.Hub().isAdmobState);
    EXPECT_TRUE(game.Hub().isSceneChangeCheck);
    game.Step();
    EXPECT_FALSE(button->interactable) << "shown disabled once accepted";
    ASSERT_TRUE(game.RunUntil([] { return ActiveScene() == "MainScene"; }, 3.0));
    game.RunFor(1.0);
    // Taken a second after MainScene became active, so the load from the accepted press is already
    // counted and another one would raise the number.
    const int loads = game.log().Count("Scene 'MainScene' loaded");
    menu->GamePlayButton();
    game.RunFor(1.0);
    EXPECT_EQ(game.log().Count("Scene 'MainScene' loaded"), loads) << "Play acts on its first accepted press only";
}
