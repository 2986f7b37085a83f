/*
 * Tests the script parser and the player without a running game. ParseInputScript turns text into
 * steps and errors that carry line numbers, and the player runs the steps through callbacks in
 * ScriptActions, one Advance per frame. The tests fill in callbacks that record what they were
 * asked to do, then compare the record, the failure count and the number of frames. A failed step
 * is counted and logged, and the script goes on with the next one.
 */
#include "engine/app/InputScript.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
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
    // The comment and the blank line yield neither a step nor an error, and a bad line does not
    // stop the parser from reading on.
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
        // Returning false marks the step as failed, so Missing adds to the failures while Play
        // does not.
        return name == "Play";
    };
    actions.quit = [&] { done.push_back("quit"); };
    engine::InputScriptPlayer player(parse.steps, actions);

    int frames = 0;
    // The Advance that finishes the script returns false and is not counted, so the quit adds no
    // frame below. The cap of 100 ends the loop if the script never does.
    while (player.Advance(0.02f) && frames < 100) {
        ++frames;
    }
    EXPECT_EQ(done, (std::vector<std::string>{"tap 2", "click Missing", "click Play", "quit"}));
    EXPECT_EQ(player.failures(), 1);
    // tap (frame 1), the wait of 0.1 s (5 frames), then one frame per click and the quit.
    EXPECT_EQ(frames, 1 + 5 + 2);
}

TEST(InputScript, AStepAfterATapWaitsUntilTheInputHasAppliedIt)
{
    // The input applies one queued event a frame, as the real one applies a press and then its release.
    const auto parse = engine::ParseInputScript("tap 1 2\nclick Popup\ntap 3 4\ntap 5 6\nquit\n");
    std::vector<std::string> done;
    int queued = 0;
    engine::ScriptActions actions;
    actions.tap = [&](engine::Vector2 p) {
        done.push_back("tap " + std::to_string(static_cast<int>(p.y)));
        // A tap puts two events in the queue, a press and a release, and the loop below takes one
        // off per frame.
        queued += 2;
    };
    actions.inputPending = [&] { return queued > 0; };
    actions.click = [&](const std::string& name) {
        done.push_back("click " + name);
        // A click that ran too early would find the queue still filled and fail, which the failure
        // count would reveal.
        return queued == 0; // the tap's release has opened the pop-up
    };
    actions.quit = [&] { done.push_back("quit"); };
    engine::InputScriptPlayer player(parse.steps, actions);
    int frames = 0;
    while (player.Advance(0.02f) && frames < 100) {
        ++frames;
        // The input step comes after Advance within a frame. After the first tap the queue goes
        // from 2 to 1, the second frame only waits and empties it, and the click runs in the
        // third.
        queued = std::max(0, queued - 1); // the frame's input step
    }
    EXPECT_EQ(done, (std::vector<std::string>{"tap 2", "click Popup", "tap 4", "tap 6", "quit"}));
    EXPECT_EQ(player.failures(), 0);
    // Each tap's press and release take the frame of the tap and the next; the step after them runs a frame later.
    EXPECT_EQ(frames, 2 + 1 + 2 + 2);
}

TEST(InputScript, ADragPressesMovesEvenlyOnceAFrameAndReleasesAtItsEnd)
{
    const auto parse = engine::ParseInputScript("drag 100 50 200 50 0.1\nlog after\ndrag 1 2 3\ndrag 1 2 3 4 0\n");
    ASSERT_EQ(parse.steps.size(), 2u);
    EXPECT_EQ(parse.steps[0].kind, ScriptStep::Kind::Drag);
    EXPECT_EQ(parse.steps[0].to, (engine::Vector2{200, 50}));
    // One drag lacks a coordinate or its time, the other has a time of 0, which is refused because
    // the moves need time to spread over.
    ASSERT_EQ(parse.errors.size(), 2u);

    std::vector<std::string> done;
    auto record = [&](const char* what) {
        // The inner callback copies the pointer to the label and refers to `done`, so the labels
        // have to be string literals or live as long as the player.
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

namespace {

// One script line and the step it should give. Fields that a kind does not use stay empty or zero,
// and the test checks those too.
struct NameCase {
    const char* line;
    ScriptStep::Kind kind;
    const char* text;
    const char* argument;
    float number; ///< seconds, or the value of a slide
};

} // namespace

TEST(InputScript, NamedStepsTakeTheRestOfTheLineOrAllButItsLastWord)
{
    using Kind = ScriptStep::Kind;
    // A step with a single name takes all the words up to its number, so spaces need no quotes
    // there, and in "waitfor 7 1" the 7 is the name because only the last word is the time. With
    // two names in dragobject, a name that has spaces must be quoted. A slide accepts -3 because
    // the parser does not know the slider's range.
    const NameCase cases[] = {
        {"tapobject Main Camera", Kind::TapObject, "Main Camera", "", 0.0f},
        {"tapobject \"Main Camera\"", Kind::TapObject, "Main Camera", "", 0.0f},
        {"click  Sound Toggle ", Kind::Click, "Sound Toggle", "", 0.0f},
        {"logpos Player", Kind::LogPos, "Player", "", 0.0f},
        {"waitfor Boss Ship 2.5", Kind::WaitFor, "Boss Ship", "", 2.5f},
        {"waitfor 7 1", Kind::WaitFor, "7", "", 1.0f},
        {"slide BGM Slider 0.25", Kind::Slide, "BGM Slider", "", 0.25f},
        {"slide Volume -3", Kind::Slide, "Volume", "", -3.0f},
        {"dragobject Slot0 Slot1 0.4", Kind::DragObject, "Slot0", "Slot1", 0.4f},
        {"dragobject \"Slot 0\" Bin 1", Kind::DragObject, "Slot 0", "Bin", 1.0f},
        {"dragobject Bag \"Slot 12\" 0.5", Kind::DragObject, "Bag", "Slot 12", 0.5f},
    };
    for (const NameCase& c : cases) {
        const auto parse = engine::ParseInputScript(c.line);
        // The message after << is evaluated only when the assertion fails, so front() is not
        // called on an empty list.
        ASSERT_TRUE(parse.errors.empty()) << c.line << ": " << parse.errors.front();
        ASSERT_EQ(parse.steps.size(), 1u) << c.line;
        const ScriptStep& step = parse.steps[0];
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(step.text, c.text) << c.line;
        EXPECT_EQ(step.argument, c.argument) << c.line;
        // A slide keeps its number in `value`, while timed steps use `seconds`, which stays 0 for
        // kinds without a time.
        EXPECT_FLOAT_EQ(c.kind == Kind::Slide ? step.value : step.seconds, c.number) << c.line;
    }
}

TEST(InputScript, NamedStepsWithoutTheirNamesOrNumbersAreErrorsOfTheirLines)
{
    // The cases cover a missing or empty name, an unclosed quote, text stuck to a closing quote,
    // and a number that is missing, not numeric or out of range. "dragobject Slot 0 Slot 1 0.4"
    // fails because four unquoted words cannot be split into two names without guessing.
    const char* bad[] = {
        "tapobject",
        "logpos   ",
        "tapobject \"Main Camera",
        "tapobject \"\"",
        "waitfor Boss",
        "waitfor Boss soon",
        "waitfor Boss -1",
        "slide Volume",
        "slide Volume loud",
        "dragobject Slot 0 Slot 1 0.4",
        "dragobject Slot0 Slot1",
        "dragobject Slot0 Slot1 0",
        "dragobject \"Slot 0 Slot1 0.4",
        "dragobject \"Slot 0\"x Slot1 0.4",
    };
    for (const char* line : bad) {
        const auto parse = engine::ParseInputScript(line);
        // A bad line must yield exactly one error and no half-filled step.
        EXPECT_TRUE(parse.steps.empty()) << line;
        ASSERT_EQ(parse.errors.size(), 1u) << line;
        EXPECT_EQ(parse.errors[0].rfind("line 1:", 0), 0u) << parse.errors[0];
    }
}

namespace {

/// Actions that write what the script did, with objects that exist from a given frame on.
struct RecordingActions {
    std::vector<std::string> done;
    int frame = 0;
    // The default lies far beyond the length of the scripts played here, so the object counts as
    // never coming unless a test sets an earlier frame.
    int bossFromFrame = 1000;

    // The callbacks keep a pointer to this object, so it must stay where it is and outlive the
    // player that uses them. inputPending is left unset, so a tap takes one frame here and does
    // not hold up the next step.
    engine::ScriptActions Make()
    {
        engine::ScriptActions actions;
        auto record = [this](const char* what) {
            return [this, what](engine::Vector2 p) {
                done.push_back(
                    what + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
            };
        };
        actions.tap = record("tap ");
        actions.press = record("press ");
        actions.move = record("move ");
        actions.release = record("release ");
        // An empty result tells the player that the object cannot be found, which fails the step.
        actions.locate = [](const std::string& name) -> std::optional<engine::Vector2> {
            if (name == "Slot 0") {
                return engine::Vector2{100, 50};
            }
            if (name == "Bin") {
                return engine::Vector2{200, 50};
            }
            return std::nullopt;
        };
        // The answer depends on `frame`, which Play moves on, so an object can appear in the
        // middle of a script.
        actions.exists = [this](const std::string& name) { return name == "Boss Ship" && frame >= bossFromFrame; };
        actions.positions = [](const std::string& name) {
            if (name != "Rock") {
                return std::vector<engine::Vector3>{};
            }
            // -0.0001 rounds to zero at three decimals and would print with a minus sign if the
            // sign were kept; 1/3 checks the rounding.
            return std::vector<engine::Vector3>{{1.5f, -2.25f, 0.0f}, {-0.0001f, 1.0f / 3.0f, 12.0f}};
        };
        return actions;
    }

    /// Plays `player` to its end, one Advance per frame; returns the frames it took.
    int Play(engine::InputScriptPlayer& player)
    {
        frame = 0;
        // The frame number goes up after Advance, so the first call sees frame 0 and a call that
        // ends the script leaves the number as it was.
        while (player.Advance(0.02f) && frame < 1000) {
            ++frame;
        }
        return frame;
    }
};

} // namespace

TEST(InputScript, TapObjectAndDragObjectActAtTheObjectsPointsAndFailWhenOneIsNotThere)
{
    engine::LogCapture log;
    const auto parse = engine::ParseInputScript(
        "tapobject Slot 0\ntapobject Nowhere\ndragobject \"Slot 0\" Bin 0.04\ndragobject Bin Nowhere 0.04\n");
    ASSERT_TRUE(parse.errors.empty());
    RecordingActions recording;
    engine::InputScriptPlayer player(parse.steps, recording.Make());
    const int frames = recording.Play(player);
    // 0.04 s makes two frames of moves, through 150 to 200. No press at Bin appears, although Bin
    // exists: both ends of a drag are looked up before anything is pressed.
    EXPECT_EQ(recording.done,
        (std::vector<std::string>{"tap 100,50", "press 100,50", "move 150,50", "move 200,50", "release 200,50"}));
    EXPECT_EQ(player.failures(), 2);
    EXPECT_EQ(log.Count("step failed"), 2);
    EXPECT_TRUE(log.Contains("script line 2: step failed"));
    EXPECT_TRUE(log.Contains("script line 4: step failed"));
    // tap, the failed tap, the press and two frames of moves, then the failed drag.
    EXPECT_EQ(frames, 5);
}

TEST(InputScript, WaitForHoldsUntilTheObjectExistsOrItsTimeIsUp)
{
    engine::LogCapture log;
    // A time of 0 makes the last step look just once: it passes if the object is there and fails
    // at once if not.
    const auto parse = engine::ParseInputScript("waitfor Boss Ship 1\nlog boss is here\nwaitfor Boss Ship 0\n");
    ASSERT_TRUE(parse.errors.empty());

    // It comes at frame 30: the script goes on in that very frame.
    RecordingActions early;
    early.bossFromFrame = 30;
    engine::InputScriptPlayer found(parse.steps, early.Make());
    // The log step and the second waitfor run in the same Advance that found the object, so the
    // result is 30 and no frame is added for them.
    EXPECT_EQ(early.Play(found), 30);
    EXPECT_EQ(found.failures(), 0);
    EXPECT_TRUE(log.Contains("script: boss is here"));

    // It never comes: 1 s at 50 frames a second is 50 more frames, then the step fails and the next runs.
    log.Clear();
    RecordingActions never;
    engine::InputScriptPlayer missing(parse.steps, never.Make());
    EXPECT_EQ(never.Play(missing), 50);
    EXPECT_EQ(missing.failures(), 2) << "the timed-out hold and the hold of 0 s";
    EXPECT_TRUE(log.Contains("no active object named 'Boss Ship' after 1 s"));
    EXPECT_TRUE(log.Contains("script: boss is here")) << "a failed step does not end the script";
}

TEST(InputScript, LogPosWritesOneLineForEachObjectAndFailsForNone)
{
    engine::LogCapture log;
    const auto parse = engine::ParseInputScript("logpos Rock\nlogpos Pebble\n");
    RecordingActions recording;
    engine::InputScriptPlayer player(parse.steps, recording.Make());
    recording.Play(player);
    // Coordinates are written with three decimals, and each matching object gets its own line.
    EXPECT_TRUE(log.Contains("Script position Rock: 1.500 -2.250 0.000"));
    EXPECT_TRUE(log.Contains("Script position Rock: 0.000 0.333 12.000")) << "no -0.000";
    EXPECT_EQ(log.Count("Script position"), 2);
    EXPECT_EQ(player.failures(), 1);
    EXPECT_TRUE(log.Contains("no active object named 'Pebble'"));
}

TEST(InputScript, AStepThatFaultsCountsAsFailed)
{
    engine::LogCapture log;
    const auto parse = engine::ParseInputScript("click Broken\nquit\n");
    engine::ScriptActions actions;
    bool quit = false;
    // The player must catch the exception, log its text and count the step as failed, so that one
    // broken handler does not keep the script from reaching quit.
    actions.click = [](const std::string&) -> bool { throw std::runtime_error("the button's handler broke"); };
    actions.quit = [&] { quit = true; };
    engine::InputScriptPlayer player(parse.steps, actions);
    while (player.Advance(0.02f)) {
    }
    EXPECT_EQ(player.failures(), 1);
    EXPECT_TRUE(log.Contains("the button's handler broke"));
    EXPECT_TRUE(quit);
}
