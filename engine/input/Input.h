#pragma once
// The primary pointer (mouse button 0 or the first touch) as the game reads it each frame.

#include "engine/core/Math.h"

#include <cstdint>
#include <deque>

union SDL_Event;

namespace engine {

/// Screen positions are pixels of the output with (0, 0) at the top-left corner and y down, the same
/// space as Camera's screen points. Events arrive between frames (from the window, or injected by
/// tests) and take effect at the next frame's input step; a press and its release never land in the
/// same frame, so every press is seen down for at least one frame.
class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The running application's input; raises a Fault when none runs.
    static Input& Current();
    /// The current input, or nullptr.
    static Input* TryCurrent();
    static void SetCurrent(Input* input);

    // Reads in the engine's usual names; `button` 0 is the primary pointer, other buttons read as up.

    /// The primary pointer went down this frame.
    static bool GetMouseButtonDown(int button);
    /// The primary pointer is down this frame (also in the frame it went down).
    static bool GetMouseButton(int button);
    /// The primary pointer went up this frame.
    static bool GetMouseButtonUp(int button);
    /// Pointer position in screen pixels (y down); the last known one while nothing is pressed.
    static Vector2 mousePosition();
    /// Fingers on a touch screen right now; 0 with a mouse.
    static int touchCount();

    bool isPressedThisFrame() const { return isPressedThisFrame_; }
    bool isHeld() const { return isHeld_; }
    bool isReleasedThisFrame() const { return isReleasedThisFrame_; }
    Vector2 position() const { return position_; }
    /// Movement of the pointer during the last frame, in screen pixels.
    Vector2 delta() const { return delta_; }
    int touches() const { return touchCount_; }

    /// Queues a press of the primary pointer at `screen`, seen from the next frame on.
    void InjectPress(Vector2 screen);
    void InjectRelease(Vector2 screen);
    void InjectMove(Vector2 screen);
    /// Whether events wait to be applied by a later frame step.
    bool hasQueuedEvents() const { return !pending_.empty(); }

    /// Hands one SDL event to the current input (mouse button 0 and motion, fingers, the loss of the
    /// window's focus, which lets a held mouse go); others are ignored. Window coordinates are converted
    /// to output pixels. Does nothing without a current input.
    static void Feed(const SDL_Event& event);

    /// Frame step: applies the queued events and works out this frame's pressed, held and released state.
    void BeginFrame();
    /// Forgets every queued event and releases the pointer silently (a lost window focus, a new scene in tests).
    void Reset();

private:
    enum class Kind { Press, Release, Move };
    struct Pending {
        Kind kind;
        Vector2 position;
    };

    void Queue(Kind kind, Vector2 screen);
    void FeedEvent(const SDL_Event& event);

    std::deque<Pending> pending_;
    Vector2 position_{};
    Vector2 delta_{};
    bool isHeld_ = false;
    bool isPressedThisFrame_ = false;
    bool isReleasedThisFrame_ = false;
    bool queuedHeld_ = false; ///< whether the pointer is down once every queued event is applied
    // The finger that drives the primary pointer, while one does.
    bool isFingerPrimary_ = false;
    std::int64_t primaryFinger_ = 0;
    int touchCount_ = 0;
};

} // namespace engine
