#pragma once
// A line or block of text placed in the world, sorted with the sprites around it.

#include "engine/core/Math.h"
#include "engine/render/WorldRenderer.h"
#include "engine/text/TextStyle.h"

#include <string>

namespace engine {

/// Sizes follow the sprites' scale of 100 pixels per world unit: a `fontSize` of 36 is a font 0.36 world units
/// high, times `characterSize` and the object's vertical scale. `anchor` names the point of the text block that
/// sits at the object's position and lines the lines up (left, centre, right). The object's rotation is not
/// applied to text.
class TextMesh : public WorldRenderer {
public:
    std::string text;
    int fontSize = 36;
    float characterSize = 1.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;
    /// Reads markup (colours, bold) in the text; off for text from outside.
    bool richText = true;

    /// Font size in world units, the object's scale included.
    float WorldFontSize() const;
    /// The style the text is drawn in at `pixelsPerUnit` output pixels per world unit.
    TextStyle Style(float pixelsPerUnit) const;

    void Draw(RenderContext& context, const Camera& camera) override;
};

} // namespace engine
