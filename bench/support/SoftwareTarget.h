/*
 * Builds an off-screen SDL surface, a software renderer on it, a texture cache and a render
 * context, each from the one before or from the renderer, and takes them down in reverse.
 */
#pragma once
// A 1280 x 720 software target, as screenshots draw into, for benchmarks that time drawing without a window.

#include "engine/render/RenderContext.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <memory>

namespace bench {

struct SoftwareTarget {
    SoftwareTarget()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32))
        , renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr)
        , cache(std::make_unique<engine::TextureCache>(renderer))
        , context{renderer, 1280, 720}
    {
    }
    ~SoftwareTarget()
    {
        // The cache was built on this renderer, so it goes while the renderer still exists; left
        // to member destruction it would outlive it.
        cache.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // Declared in build order, because each initialiser reads the members above it.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<engine::TextureCache> cache;
    engine::RenderContext context;
};

} // namespace bench
