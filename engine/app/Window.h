#pragma once
// The desktop window: an SDL window with a renderer, and the window events the game reacts to.

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// What the window reported since the last poll.
struct WindowEvents {
    bool quitRequested = false; ///< the player closed the window (the application's quit notice)
    bool minimised = false; ///< pause(true)
    bool restored = false; ///< pause(false)
};

class Window {
public:
    /// Opens a resizable window; returns nullptr (and logs why) when no display can be used.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowEvents PollEvents();
    /// Clears to `background`, then shows the frame.
    void Present(Color background);
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* handle() const { return window_; }
    int width() const;
    int height() const;

private:
    Window(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window)
        , renderer_(renderer)
    {
    }
    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

} // namespace engine
