#pragma once
// Draws text with the game's font into a drawing pass: the one text path of interface and world text.

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <string_view>

namespace engine {

/// Keeps the laid-out blocks and the glyph-run textures it made, per SDL renderer; the textures of a
/// renderer go when the current Renderer reports that target released (after a screenshot, at shutdown).
/// A caller drawing into an SDL renderer of its own calls Release before destroying it. Main thread only.
class TextRenderer {
public:
    /// Draws `text` inside `box` (output pixels), aligned by `style.alignment`, wrapped at the box's width
    /// when `style.wrap`. Lines past the box are drawn too (text overflows vertically, as labels do).
    static void Draw(RenderContext& context, std::string_view text, const SDL_FRect& box, const TextStyle& style);
    /// Draws `text` unwrapped so that the point of its block named by `style.alignment` lies at `point`
    /// (output pixels): MiddleCenter centres it there, UpperLeft hangs it below and to the right.
    static void DrawAt(RenderContext& context, std::string_view text, Vector2 point, const TextStyle& style);
    /// The block `text` makes in `style`, wrapped at `maxWidth` pixels (0 or less: no wrapping).
    static TextBlock Layout(std::string_view text, const TextStyle& style, float maxWidth);
    /// Width and height in pixels of that block.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
    /// Destroys every texture made for `renderer`.
    static void Release(SDL_Renderer* renderer);
};

} // namespace engine
