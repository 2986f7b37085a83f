#pragma once
// Material variants of the world renderers, each a way of blending onto what is already drawn.

#include <SDL.h>

#include <string_view>

namespace engine {

/// "Default" (or empty) blends by alpha, "Additive" adds light (sparks), "Glow" adds light too (beams, shields,
/// explosions: what brightens what is under it), "Multiply" darkens by the colour, "Opaque" replaces. Any other
/// name logs once and blends like "Default".
struct Material {
    static SDL_BlendMode BlendMode(std::string_view material);
};

} // namespace engine
