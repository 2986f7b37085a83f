#pragma once
// A line or block of interface text.

#include "engine/text/TextMaterial.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

/// Drawn in the game's font at `fontSize` canvas units, aligned in its rectangle; lines past the
/// rectangle's foot still draw. Markup (RichText) is read unless `richText` is off. The text follows the
/// scale of its transforms but not their turns.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    float fontSize = 36.0f;
    bool bold = false;
    /// Rich-text markup in the text is read as markup; switched off for text from outside.
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Wrap breaks lines at the rectangle's width; Overflow lets them run past it.
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// Distance between lines as a multiple of the font's own.
    float lineSpacing = 1.0f;
    /// The look of the text by name (see TextMaterials): its face tint, outline and underlay. Switch it at any time.
    std::string material{TextMaterials::defaultName};

    /// Size of the text in canvas units when wrapped at `width` units (0: unwrapped).
    Vector2 PreferredSize(float width = 0.0f) const;
    /// Height of the text wrapped at its rectangle's current width.
    float preferredHeight() const;

    /// The style drawn with at `pixelsPerUnit` output pixels per canvas unit.
    TextStyle StyleAt(float pixelsPerUnit) const;

    void Draw(RenderContext& context, const CanvasItem& item) override;

private:
    std::string text_;
};

} // namespace engine
