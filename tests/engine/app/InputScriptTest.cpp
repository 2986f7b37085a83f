#include "engine/app/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ScriptStep;

TEST(InputScript, ParsesEveryStepAndReportsBadLinesWithTheirNumbers)
{
    const auto parse = engine::ParseInputScript(R"(# a comment
wait 0.5
tap 640 360
tapworld -1.5 2
click StartButton
screenshot out/main shot.png
log reached the menu

quit
wait
tap 1
jump 3
wait -1
click
)");
    ASSERT_EQ(parse.steps.size(), 7u);
    EXPECT_EQ(parse.steps[0].kind, ScriptStep::Kind::Wait);
    EXPECT_FLOAT_EQ(parse.steps[0].seconds, 0.5f);
    EXPECT_EQ(parse.steps[1].point, (engine::Vector2{640, 360}));
    EXPECT_EQ(parse.steps[2].kind, ScriptStep::Kind::TapWorld);
    EXPECT_EQ(parse.steps[2].point, (engine::Vector2{-1.5f, 2}));
    EXPECT_EQ(parse.steps[3].text, "StartButton");
    EXPECT_EQ(parse.steps[4].text, "out/main shot.png");
    EXPECT_EQ(parse.steps[6].kind, ScriptStep::Kind::Quit);
    ASSERT_EQ(parse.errors.size(), 5u);
    EXPECT_EQ(parse.errors[0].rfind("line 10:", 0), 0u) << parse.errors[0];
    EXPECT_NE(parse.errors[2].find("unknown step 'jump'"), std::string::npos);
}

TEST(InputScript, PlaysStepsFrameByFrameAndWaitsWholeFrames)
{
    const auto parse = engine::ParseInputScript("tap 1 2\nwait 0.1\nclick Missing\nclick Play\nquit\n");
    std::vector<std::string> done;
    engine::ScriptActions actions;
    actions.tap = [&](engine::Vector2 p) { done.push_back("tap " + std::to_string(static_cast<int>(p.y))); };
    actions.click = [&](const std::string& name) {
        done.push_back("click " + name);
        return name == "Play";
    };
    actions.quit = [&] { done.push_back("quit"); };
    engine::InputScriptPlayer player(parse.steps, actions);

    int frames = 0;
    while (player.Advance(0.02f) && frames < 100) {
        ++frames;
    }
    EXPECT_EQ(done, (std::vector<std::string>{"tap 2", "click Missing", "click Play", "quit"}));
    EXPECT_EQ(player.failures(), 1);
    // tap (frame 1), the wait of 0.1 s (5 frames), then one frame per click and the quit.
    EXPECT_EQ(frames, 1 + 5 + 2);
}

TEST(InputScript, ADragPressesMovesEvenlyOnceAFrameAndReleasesAtItsEnd)
{
    const auto parse = engine::ParseInputScript("drag 100 50 200 50 0.1\nlog after\ndrag 1 2 3\ndrag 1 2 3 4 0\n");
    ASSERT_EQ(parse.steps.size(), 2u);
    EXPECT_EQ(parse.steps[0].kind, ScriptStep::Kind::Drag);
    EXPECT_EQ(parse.steps[0].to, (engine::Vector2{200, 50}));
    ASSERT_EQ(parse.errors.size(), 2u);

    std::vector<std::string> done;
    auto record = [&](const char* what) {
        return [&done, what](engine::Vector2 p) { done.push_back(what + std::to_string(static_cast<int>(p.x))); };
    };
    engine::ScriptActions actions;
    actions.press = record("press ");
    actions.move = record("move ");
    actions.release = record("release ");
    engine::InputScriptPlayer player(parse.steps, actions);
    int frames = 0;
    while (player.Advance(0.02f) && frames < 100) {
        ++frames;
    }
    // The press has a frame of its own, then 0.1 s of moves (5 frames), the last one with the release; the log step
    // after it waits for the next frame, which ends the script.
    EXPECT_EQ(done,
        (std::vector<std::string>{
            "press 100", "move 120", "move 140", "move 160", "move 180", "move 200", "release 200"}));
    EXPECT_EQ(frames, 1 + 5);
}
