/*
 * Turns the mesh's size settings and the object's scale into a font size in output pixels and
 * draws the text at the object's projected position. Draw builds the style first, because its
 * pixel size decides whether anything is drawn.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include <cmath>

namespace engine {

float TextMesh::WorldFontSize() const
{
    // A fontSize of 36 with characterSize 2 and a vertical scale of 0.5 gives 36 / 100 * 2 * 0.5 =
    // 0.36 units; the absolute value keeps the size positive on a mirrored object.
    return static_cast<float>(fontSize) / SpriteRenderer::pixelsPerUnit * characterSize
        * std::fabs(transform().LossyScale().y);
}

TextStyle TextMesh::Style(float pixelsPerUnit) const
{
    TextStyle style;
    style.sizePixels = WorldFontSize() * pixelsPerUnit;
    style.color = color;
    style.bold = bold;
    style.alignment = anchor;
    style.richText = richText;
    style.wrap = false;
    return style;
}

void TextMesh::Draw(RenderContext& context, const Camera& camera)
{
    if (text.empty() || color.a <= 0.0f) {
        return;
    }
    const TextStyle style = Style(camera.PixelsPerUnit());
    if (style.sizePixels < 1.0f) {
        return;
    }
    TextRenderer::DrawAt(context, text, camera.WorldToScreenPoint(transform().Position()).xy(), style);
}

} // namespace engine
