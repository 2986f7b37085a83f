#pragma once
// A named group of sprites, looked up by name: the SVG files of one first-level folder of the art folder.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `SpriteAtlas("ui")` is the folder data/art/ui (with its subfolders). A plain value: copy it freely.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string atlasName)
        : name_(std::move(atlasName))
    {
    }

    const std::string& name() const { return name_; }
    /// Whether the art folder has this atlas.
    bool IsValid() const;

    /// The name of the sprite `sprite` of this atlas, for a SpriteRenderer or an Image; empty, with one log
    /// line per name, when the atlas does not hold it.
    std::string GetSprite(std::string_view sprite) const;
    bool Contains(std::string_view sprite) const;
    int spriteCount() const;
    /// Every sprite of the atlas, sorted by name.
    std::vector<std::string> GetSpriteNames() const;

private:
    std::string name_;
};

} // namespace engine
