#pragma once
// The target a drawing pass paints into this frame.

#include <SDL.h>

namespace engine {

/// What a drawing pass gets each frame: the SDL renderer (hardware window or software surface) and the output size in
/// pixels.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    int width = 0; // pixels
    int height = 0; // pixels
};

} // namespace engine
