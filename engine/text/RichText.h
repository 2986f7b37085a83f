#pragma once
// The markup subset of interface and world text: colour and bold tags, read into styled spans.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One stretch of text drawn in one style.
struct TextSpan {
    std::string text;
    std::optional<Color> color; ///< colour from markup; none means the text's own colour
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

/// Reads the tags <#RRGGBB>, <#RRGGBBAA>, <color=#RRGGBB>, <color=#RRGGBBAA> (the value may be quoted),
/// </color>, <b> and </b>, in any letter case. Colours nest: </color> goes back to the colour before.
/// A tag left open lasts to the end of the text, a closing tag with nothing open is dropped, and
/// anything else between angle brackets (another tag, a colour that does not parse) stays as text.
class RichText {
public:
    /// Splits `text` into spans in reading order; adjacent spans of one style are joined, empty ones left out.
    /// Without `markup` the whole text is one span, tags included, as for text that came from outside.
    static std::vector<TextSpan> Parse(std::string_view text, bool markup, bool bold = false);
    /// What a reader sees: the text with the markup taken out.
    static std::string Strip(std::string_view text);
    /// "RRGGBB" or "RRGGBBAA" in hexadecimal digits (no '#'); none for anything else.
    static std::optional<Color> ParseHexColor(std::string_view hex);
};

} // namespace engine
