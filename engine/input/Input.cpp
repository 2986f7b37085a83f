#include "engine/input/Input.h"

#include "engine/core/Fault.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

Input* currentInput = nullptr;

/// Output size in pixels of the window `windowId`, for the normalised finger coordinates.
Vector2 OutputSize(Uint32 windowId)
{
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) {
        return {1.0f, 1.0f};
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

/// Output pixels per window point of the window `windowId` (high-density displays report points).
Vector2 PixelScale(Uint32 windowId)
{
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 0;
    int h = 0;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &w, &h);
    }
    if (w <= 0 || h <= 0) {
        return {1.0f, 1.0f};
    }
    const Vector2 output = OutputSize(windowId);
    return {output.x / static_cast<float>(w), output.y / static_cast<float>(h)};
}

} // namespace

Input& Input::Current()
{
    if (currentInput == nullptr) {
        RaiseFault("no Input is running");
    }
    return *currentInput;
}

Input* Input::TryCurrent() { return currentInput; }

void Input::SetCurrent(Input* input) { currentInput = input; }

bool Input::GetMouseButtonDown(int button) { return button == 0 && Current().isPressedThisFrame_; }

bool Input::GetMouseButton(int button) { return button == 0 && Current().isHeld_; }

bool Input::GetMouseButtonUp(int button) { return button == 0 && Current().isReleasedThisFrame_; }

Vector2 Input::mousePosition() { return Current().position_; }

int Input::touchCount() { return Current().touchCount_; }

void Input::InjectPress(Vector2 screen) { Queue(Kind::Press, screen); }

void Input::InjectRelease(Vector2 screen) { Queue(Kind::Release, screen); }

void Input::InjectMove(Vector2 screen) { Queue(Kind::Move, screen); }

void Input::Queue(Kind kind, Vector2 screen)
{
    pending_.push_back(Pending{kind, screen});
    if (kind != Kind::Move) {
        queuedHeld_ = kind == Kind::Press;
    }
}

void Input::Feed(const SDL_Event& event)
{
    if (currentInput != nullptr) {
        currentInput->FeedEvent(event);
    }
}

void Input::FeedEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events too; the mouse copies SDL makes of them would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
            return;
        }
        const Vector2 scale = PixelScale(e.button.windowID);
        const Vector2 p{static_cast<float>(e.button.x) * scale.x, static_cast<float>(e.button.y) * scale.y};
        Queue(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, p);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID || isFingerPrimary_) {
            return;
        }
        const Vector2 scale = PixelScale(e.motion.windowID);
        Queue(Kind::Move, {static_cast<float>(e.motion.x) * scale.x, static_cast<float>(e.motion.y) * scale.y});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const Vector2 size = OutputSize(e.tfinger.windowID);
        const Vector2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
        const std::int64_t finger = e.tfinger.fingerId;
        if (e.type == SDL_FINGERDOWN) {
            ++touchCount_;
            if (!isFingerPrimary_ && !queuedHeld_) {
                isFingerPrimary_ = true;
                primaryFinger_ = finger;
                Queue(Kind::Press, p);
            }
        } else if (e.type == SDL_FINGERUP) {
            touchCount_ = std::max(0, touchCount_ - 1);
            if (isFingerPrimary_ && finger == primaryFinger_) {
                isFingerPrimary_ = false;
                Queue(Kind::Release, p);
            }
        } else if (isFingerPrimary_ && finger == primaryFinger_) {
            Queue(Kind::Move, p);
        }
        break;
    }
    case SDL_WINDOWEVENT:
        // A release that happens outside a window that lost the focus never arrives.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && queuedHeld_ && !isFingerPrimary_) {
            Queue(Kind::Release, pending_.empty() ? position_ : pending_.back().position);
        }
        break;
    default:
        break;
    }
}

void Input::BeginFrame()
{
    isPressedThisFrame_ = false;
    isReleasedThisFrame_ = false;
    const Vector2 before = position_;
    // Moves are taken until the first press or release; that one ends the frame's share, so a quick
    // click spread over one gap between frames still shows its press and its release in two frames.
    while (!pending_.empty()) {
        const Pending next = pending_.front();
        pending_.pop_front();
        position_ = next.position;
        if (next.kind == Kind::Press && !isHeld_) {
            isHeld_ = true;
            isPressedThisFrame_ = true;
            break;
        }
        if (next.kind == Kind::Release && isHeld_) {
            isHeld_ = false;
            isReleasedThisFrame_ = true;
            break;
        }
    }
    // The press frame's position is where the press happened, so no movement is reported for it.
    delta_ = isPressedThisFrame_ ? Vector2{} : position_ - before;
}

void Input::Reset()
{
    pending_.clear();
    isHeld_ = false;
    queuedHeld_ = false;
    isPressedThisFrame_ = false;
    isReleasedThisFrame_ = false;
    isFingerPrimary_ = false;
    delta_ = {};
    touchCount_ = 0;
}

} // namespace engine
