#pragma once
// Breaks styled spans into lines that fit a width, and places every run on its line.

#include "engine/text/RichText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One piece of a line drawn in one style; `x` and `width` are pixels from the line's start.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f; ///< trailing spaces excluded
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0.0f; ///< widest line
    float height = 0.0f; ///< lines × line height
    float lineHeight = 0.0f;
};

/// Line breaking: a line feed always breaks; with a width, lines break at spaces (which are dropped at the
/// break) and between CJK ideographs or kana, and a word longer than the width breaks between characters.
/// Hangul breaks at spaces like Latin text.
class TextLayout {
public:
    /// Width in pixels of `text` drawn regular or bold.
    using Measure = std::function<float(std::string_view text, bool bold)>;

    /// `maxWidth` of 0 or less means no wrapping.
    static TextBlock Build(
        const std::vector<TextSpan>& spans, float maxWidth, float lineHeight, const Measure& measure);

    /// The code point starting at `text[i]`, moving `i` past it; invalid bytes read as themselves.
    static char32_t NextCodePoint(std::string_view text, size_t& i);
};

} // namespace engine
