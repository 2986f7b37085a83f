/*
 * Answers questions about one atlas by passing its name to the current Renderer's art index. The
 * object stores only the name, so answers follow the art root in use at the time of the call.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/Renderer.h"

#include <fmt/format.h>

namespace engine {

// An empty name returns false before the current renderer is asked for.
bool SpriteAtlas::IsValid() const { return !name_.empty() && Renderer::Current().art().HasAtlas(name_); }

bool SpriteAtlas::Contains(std::string_view sprite) const
{
    return Renderer::Current().art().AtlasContains(name_, sprite);
}

std::string SpriteAtlas::GetSprite(std::string_view sprite) const
{
    if (Contains(sprite)) {
        return std::string(sprite);
    }
    // Separates a missing atlas from a missing sprite; the first is keyed by atlas alone, so many
    // lookups in it give one warning.
    if (!IsValid()) {
        Renderer::WarnOnce(fmt::format("atlas:{}", name_),
            fmt::format("Sprite atlas '{}' does not exist (no folder of that name in the art folder)", name_));
    } else {
        Renderer::WarnOnce(fmt::format("atlas:{}:{}", name_, sprite),
            fmt::format("Sprite atlas '{}' has no sprite '{}'", name_, sprite));
    }
    return {};
}

int SpriteAtlas::spriteCount() const { return static_cast<int>(Renderer::Current().art().AtlasSprites(name_).size()); }

std::vector<std::string> SpriteAtlas::GetSpriteNames() const { return Renderer::Current().art().AtlasSprites(name_); }

} // namespace engine
