#pragma once
// The game's one typeface, covering Latin, Japanese and Korean, opened through SDL_ttf at the sizes drawn.

#include <filesystem>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Sizes are opened on first use and kept for the rest of the run; bold is SDL_ttf's emboldening of the
/// same face. Main thread only.
class Font {
public:
    /// The face at `pixelSize` (clamped to 1 to 512), regular or bold; nullptr (logged once) when the font
    /// file cannot be opened.
    static TTF_Font* Get(int pixelSize, bool bold = false);
    /// Whether the font file opens.
    static bool IsAvailable();
    /// Whether the face has a glyph for `codepoint` (false when the font is not available).
    static bool HasGlyph(char32_t codepoint);
    /// The font file in use: WenQuanYi Micro Hei from the system's fonts unless set.
    static const std::filesystem::path& path();
    /// Uses another font file from now on; the sizes opened so far are closed.
    static void SetPath(std::filesystem::path file);
};

} // namespace engine
