/*
 * Opens an SDL window with its renderer and turns SDL's event queue into a few flags for the
 * caller. The window and renderer pointers belong to the object from a successful open until its
 * destructor. Polling drains the queue and shows each event to the input code too, while
 * presenting fills the frame with one colour.
 */
#include "engine/app/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

// Each failure undoes what the earlier steps acquired, in reverse order, before returning null.
std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("The window could not be opened: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error("The window could not be opened: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        Log::Warn("No hardware renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error("No renderer could be created: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_DisableScreenSaver();
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window()
{
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    // SDL_Quit shuts down whatever SDL subsystems remain, so other users of SDL must be finished
    // by now.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
}

WindowEvents Window::PollEvents()
{
    // Flags add up over the whole queue, so one result can report both minimised and restored.
    WindowEvents events;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        Input::Feed(e); // pointer events; the rest are ignored there
        switch (e.type) {
        case SDL_QUIT:
            events.quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            events.minimised = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            events.restored = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                events.minimised = true;
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                events.restored = true;
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                events.quitRequested = true;
            }
            break;
        default:
            break;
        }
    }
    return events;
}

void Window::Present(Color background)
{
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps the cast within 0
    // to 255.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

// Measured in SDL window units, which can differ from renderer pixels on a high-DPI display.
int Window::width() const
{
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int Window::height() const
{
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

} // namespace engine
