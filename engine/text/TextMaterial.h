#pragma once
// Looks for interface text that a label can switch between at run time: a tint of its face, an outline and an
// underlay (drop shadow), all in canvas units.

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

struct TextMaterial {
    std::string name;
    /// Multiplies the text's own colour.
    Color faceTint = Color::white();
    /// Drawn around every glyph, `outlineWidth` canvas units wide; none while the width is 0 or the colour clear.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;
    /// A copy of the text under it, moved by `underlayOffset` canvas units (y up); none while the colour is clear.
    Color underlayColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 underlayOffset{};

    bool hasOutline() const { return outlineWidth > 0.0f && outlineColor.a > 0.0f; }
    bool hasUnderlay() const { return underlayColor.a > 0.0f; }
};

/// The running game's text materials by name. "Default" (plain text) is always there; the game registers its own.
class TextMaterials {
public:
    static constexpr std::string_view defaultName = "Default";

    /// Adds a material, or replaces the one of the same name.
    static void Register(TextMaterial material);
    /// The material of that name; an unknown name logs once and gives "Default".
    static const TextMaterial& Find(std::string_view name);
    static bool Has(std::string_view name);
};

} // namespace engine
