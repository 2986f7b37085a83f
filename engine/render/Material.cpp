/*
 * Maps a material name to an SDL blend mode by exact, case-sensitive match.
 */
#include "engine/render/Material.h"

#include "engine/render/Renderer.h"

#include <fmt/format.h>

namespace engine {

SDL_BlendMode Material::BlendMode(std::string_view material)
{
    if (material.empty() || material == "Default") {
        return SDL_BLENDMODE_BLEND;
    }
    if (material == "Additive" || material == "Glow") {
        return SDL_BLENDMODE_ADD;
    }
    if (material == "Multiply") {
        return SDL_BLENDMODE_MOD;
    }
    if (material == "Opaque") {
        return SDL_BLENDMODE_NONE;
    }
    // The name is part of the warning key, so each unknown material is reported separately, not
    // just the first one met.
    Renderer::WarnOnce(fmt::format("material:{}", material),
        fmt::format("Material '{}' does not exist; drawn as 'Default'", material));
    return SDL_BLENDMODE_BLEND;
}

} // namespace engine
