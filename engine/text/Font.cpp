/*
 * Opens one font file at the sizes asked for and keeps each open face for reuse. Requests go
 * through a single shared table: it starts SDL_ttf on first need, looks for the size and weight,
 * and opens the file on a miss. A failed open is remembered, so later misses return null without
 * retrying or logging again until the path is set.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

/// Open faces by (pixel size, bold); closed when the process ends or the font file changes.
struct FontTable {
    std::filesystem::path file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::map<std::pair<int, bool>, TTF_Font*> faces;
    bool isInitialised = false;
    bool hasFailed = false;

    // Faces must close before TTF_Quit, which shuts down the library they belong to.
    ~FontTable()
    {
        CloseAll();
        if (isInitialised) {
            TTF_Quit();
        }
    }

    void CloseAll()
    {
        for (auto& [key, face] : faces) {
            TTF_CloseFont(face);
        }
        faces.clear();
    }

    bool Init()
    {
        if (isInitialised) {
            return true;
        }
        if (TTF_Init() != 0) {
            if (!hasFailed) {
                Log::Error("Text cannot be drawn: {}", TTF_GetError());
                hasFailed = true;
            }
            return false;
        }
        isInitialised = true;
        return true;
    }
};

FontTable& Table()
{
    static FontTable table;
    return table;
}

} // namespace

TTF_Font* Font::Get(int pixelSize, bool bold)
{
    FontTable& table = Table();
    if (!table.Init()) {
        return nullptr;
    }
    // Clamping comes before the key is built, so 600 and 512 share one face.
    const int size = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(size, bold);
    if (auto found = table.faces.find(key); found != table.faces.end()) {
        return found->second;
    }
    // Checked after the lookup, so faces already open stay usable when another size has failed.
    if (table.hasFailed) {
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFontIndex(table.file.string().c_str(), size, 0);
    if (face == nullptr) {
        Log::Error("The font {} cannot be opened: {}", table.file.string(), TTF_GetError());
        table.hasFailed = true;
        return nullptr;
    }
    if (bold) {
        TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    }
    table.faces.emplace(key, face);
    return face;
}

bool Font::IsAvailable() { return Get(16) != nullptr; }

bool Font::HasGlyph(char32_t codepoint)
{
    TTF_Font* face = Get(16);
    return face != nullptr && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codepoint)) != 0;
}

const std::filesystem::path& Font::path() { return Table().file; }

void Font::SetPath(std::filesystem::path file)
{
    FontTable& table = Table();
    // Pointers handed out earlier by Get dangle after this; callers must fetch them again.
    table.CloseAll();
    table.file = std::move(file);
    table.hasFailed = false;
}

} // namespace engine
