#pragma once
// How a piece of text is drawn: size, colour, weight, alignment, wrapping and markup.

#include "engine/core/Math.h"

namespace engine {

/// Where text sits in its box (or, for a point, which point of the text block is placed there).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0 for the left or upper edge, 0.5 for the middle, 1 for the right or lower edge.
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

struct TextStyle {
    float sizePixels = 36.0f; ///< font size in output pixels
    Color color = Color::white();
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Reads the markup of RichText; off for text from outside, which is shown as it stands.
    bool richText = true;
    /// Draws every glyph in `color`, markup colours too (an outline or a shadow of marked-up text).
    bool singleColor = false;
    /// Breaks lines that would pass the box's width (between words, or between CJK characters).
    bool wrap = true;
    /// Distance between baselines as a multiple of the font's own line distance.
    float lineSpacing = 1.0f;
    /// Stretch of the laid-out text about `scaleOrigin` (output pixels), for text under a scaled parent;
    /// the text is laid out at `sizePixels` first, so a scale animation does not reflow it.
    Vector2 scale{1.0f, 1.0f};
    Vector2 scaleOrigin{};
};

} // namespace engine
