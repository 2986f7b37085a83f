#pragma once
// Every sprite the game ships: the SVG files under the art folder, found by name, grouped by atlas folder.

#include "engine/core/Math.h"
#include "engine/render/SvgHeader.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sprite's name is its file name without folder or extension (`art/ui/Tab Open.svg` is "Tab Open");
/// names are unique across the folder. An atlas is a first-level folder of the art folder (`art/ui/**` is
/// the atlas "ui"). The folder is scanned on first use; sizes are read from each file's header once.
class ArtIndex {
public:
    /// `root` empty means `DataDir() / "art"`, resolved on first use.
    explicit ArtIndex(std::filesystem::path root = {});

    /// Points the index at another art folder; the next look-up scans it.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root();

    bool Has(std::string_view sprite);
    /// The SVG file of `sprite`, or nullopt.
    std::optional<std::filesystem::path> Find(std::string_view sprite);
    /// The size the sprite's SVG declares (its viewBox), or nullopt when missing or unreadable.
    std::optional<Vector2> Size(std::string_view sprite);

    bool HasAtlas(std::string_view atlas);
    /// Names of the sprites in `atlas`, sorted; empty when there is no such atlas.
    std::vector<std::string> AtlasSprites(std::string_view atlas);
    /// Whether `sprite` lies in the folder of `atlas`.
    bool AtlasContains(std::string_view atlas, std::string_view sprite);
    std::vector<std::string> AtlasNames();
    std::size_t spriteCount();

private:
    struct Entry {
        std::filesystem::path file;
        std::string atlas;
        bool isSizeRead = false;
        std::optional<Vector2> size;
    };

    void EnsureScanned();
    const Entry* FindEntry(std::string_view sprite);

    std::filesystem::path root_;
    bool isScanned_ = false;
    std::map<std::string, Entry, std::less<>> sprites_;
    std::map<std::string, std::vector<std::string>, std::less<>> atlases_;
};

} // namespace engine
