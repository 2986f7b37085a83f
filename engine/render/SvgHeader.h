#pragma once
// The size an SVG file declares in its root element, read without rasterising the file.

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the root `<svg>` element says about its size. `size` is the viewBox's width and height when the
/// file has a usable viewBox, else its width and height attributes converted to pixels at 96 per inch.
struct SvgHeader {
    Vector2 size;
    std::optional<Vector2> viewBox; ///< width and height of the viewBox
    std::optional<Vector2> declaredPixels; ///< width and height attributes, in pixels
    /// A caption the rasteriser draws over the picture, centred, in the game font (our rasteriser draws no
    /// `<text>` elements): the root's `data-text`, with `data-text-size` (viewBox units, default 24) and
    /// `data-text-color` ("#RRGGBB" or "#RRGGBBAA", default white). XML entities in the text are decoded.
    std::optional<std::string> text;
    float textSize = 24.0f;
    Color textColor = Color::white();

    /// Reads the header of SVG text; nullopt when there is no `<svg>` element or neither a viewBox nor both
    /// width and height in absolute units. `problem` (when given) receives why.
    static std::optional<SvgHeader> Parse(std::string_view text, std::string* problem = nullptr);
    /// Reads the beginning of `file` and parses it; logs one line naming the file when it has no usable size.
    static std::optional<SvgHeader> Read(const std::filesystem::path& file);

    /// An SVG length ("24", "24px", "18pt", "1in", "2.5mm") in pixels; nullopt for relative units ("%", "em").
    static std::optional<float> LengthInPixels(std::string_view length);
    /// A colour "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); nullopt when it does not parse.
    static std::optional<Color> ParseColor(std::string_view code);
};

} // namespace engine
