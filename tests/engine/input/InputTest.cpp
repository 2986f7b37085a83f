/*
 * Feeds pointer events in by two routes, the Inject calls and SDL events through Feed, and
 * compares what the pointer reads frame by frame. Events wait in a queue until the harness steps a
 * frame, and the static Input getters then report that frame's state. A press and its release are
 * spread over separate frames, so that code polling once per frame sees both.
 */
#include "engine/input/Input.h"

#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

using engine::Input;
using engine::Vector2;

/// What the primary pointer reads in one frame.
struct Frame {
    bool down;
    bool held;
    bool up;
    Vector2 position;
    bool operator==(const Frame&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints readable frames when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Frame& f)
{
    return out << (f.down ? "down " : "") << (f.held ? "held " : "") << (f.up ? "up " : "") << "@" << f.position.x
               << "," << f.position.y;
}

class InputTest : public ::testing::Test {
protected:
    // The step has to come before the reads, because queued events take effect only when a frame
    // runs. Each call uses up one frame, so a down or up flag can be seen by one call only.
    Frame Next()
    {
        h.Step();
        return {
            Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::mousePosition()};
    }
    Input& input() { return h.app().input; }

    support::EngineHarness h;
};

TEST_F(InputTest, InjectedPressHoldAndReleaseTakeEffectFrameByFrame)
{
    input().InjectPress({10, 20});
    EXPECT_FALSE(Input::GetMouseButton(0)) << "nothing changes before the next frame";
    EXPECT_EQ(Next(), (Frame{true, true, false, {10, 20}}));
    EXPECT_EQ(Next(), (Frame{false, true, false, {10, 20}}));
    input().InjectMove({30, 25});
    EXPECT_EQ(Next(), (Frame{false, true, false, {30, 25}}));
    // The delta is the movement since the previous frame: 30 - 10 and 25 - 20.
    EXPECT_EQ(input().delta(), (Vector2{20, 5}));
    input().InjectRelease({31, 25});
    EXPECT_EQ(Next(), (Frame{false, false, true, {31, 25}}));
    EXPECT_EQ(Next(), (Frame{false, false, false, {31, 25}}));
    EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "only the primary button is read";
}

// A frame stops taking events once it has a press or a release. The four events therefore need
// three frames: the press at (5, 5), the move together with the release at (6, 5), then the second
// press at (7, 5). If all were applied at once, the click would be lost to code that polls.
TEST_F(InputTest, AClickWithinOneFrameIsSeenDownThenUp)
{
    input().InjectPress({5, 5});
    input().InjectMove({6, 5});
    input().InjectRelease({6, 5});
    input().InjectPress({7, 5});
    EXPECT_EQ(Next(), (Frame{true, true, false, {5, 5}}));
    EXPECT_EQ(Next(), (Frame{false, false, true, {6, 5}}));
    EXPECT_EQ(Next(), (Frame{true, true, false, {7, 5}}));
}

// The second press still moves the pointer to (2, 2), but down stays false because the button
// never went up in between.
TEST_F(InputTest, ASecondPressWhileHeldIsNotANewPress)
{
    input().InjectPress({1, 1});
    Next();
    input().InjectPress({2, 2});
    EXPECT_EQ(Next(), (Frame{false, true, false, {2, 2}}));
}

// The defaults describe a left button event from an ordinary mouse. Tests override them for the
// events that must be ignored.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, and not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, WindowEventsFeedTheLeftButtonOnly)
{
    Input::Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));
    // SDL can mirror a touch as a mouse event marked with this id. Accepting it would count one
    // touch twice, as a finger and as a mouse.
    Input::Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Next().down) << "the right button, and mouse copies of touches, are not the pointer";
    Input::Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    EXPECT_EQ(Next(), (Frame{true, true, false, {100, 50}}));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 120;
    motion.motion.y = 60;
    Input::Feed(motion);
    Input::Feed(MouseButton(SDL_MOUSEBUTTONUP, 120, 60));
    EXPECT_EQ(Next(), (Frame{false, false, true, {120, 60}}));
}

// A button released outside the window may never be reported, so losing focus acts as a release at
// the last known position. Without it the button would read as held until the next click.
TEST_F(InputTest, LosingTheWindowFocusLetsAHeldMouseGo)
{
    Input::Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 40, 30));
    Next();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::Feed(focus);
    EXPECT_EQ(Next(), (Frame{false, false, true, {40, 30}}));
    Input::Feed(focus);
    EXPECT_EQ(Next(), (Frame{false, false, false, {40, 30}})) << "nothing to let go a second time";
}

TEST_F(InputTest, TheFirstFingerIsThePointerAndOthersOnlyCount)
{
    // Without a window the finger's share of the screen reads as pixels of a 1 x 1 output.
    Input::Feed(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    // The second finger raises the count to 2 but queues no press of its own, so both fingers are
    // taken in during one frame.
    Input::Feed(Finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f));
    EXPECT_EQ(Next(), (Frame{true, true, false, {0.25f, 0.5f}}));
    EXPECT_EQ(Input::touchCount(), 2);
    Input::Feed(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));
    Input::Feed(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_EQ(Next(), (Frame{false, true, false, {0.25f, 0.5f}})) << "the second finger does not move the pointer";
    // Only lifting finger 7, which began the press, releases the pointer.
    Input::Feed(Finger(SDL_FINGERUP, 7, 0.3f, 0.5f));
    EXPECT_EQ(Next(), (Frame{false, false, true, {0.3f, 0.5f}}));
    EXPECT_EQ(Input::touchCount(), 0);
}

// A press still in the queue must not surface in the frame after a reset.
TEST_F(InputTest, ResetForgetsQueuedEvents)
{
    input().InjectPress({1, 1});
    input().Reset();
    EXPECT_FALSE(Next().down);
}

} // namespace
