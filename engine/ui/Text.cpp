#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/CanvasLayout.h"

namespace engine {

TextStyle Text::StyleAt(float pixelsPerUnit) const
{
    TextStyle style;
    style.sizePixels = fontSize * pixelsPerUnit;
    style.color = drawnColor();
    style.bold = bold;
    style.alignment = alignment;
    style.richText = richText;
    style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

Vector2 Text::PreferredSize(float width) const
{
    return TextRenderer::Measure(text_, StyleAt(1.0f), horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0.0f);
}

float Text::preferredHeight() const { return PreferredSize(CanvasLayout::RectOf(gameObject()).width).y; }

void Text::Draw(RenderContext& context, const CanvasItem& item)
{
    if (text_.empty()) {
        return;
    }
    const float ppu = item.pixelsPerUnit > 0.0f ? item.pixelsPerUnit : 1.0f;
    TextStyle style = StyleAt(ppu);
    if (style.color.a <= 0.0f) {
        return;
    }
    // Laid out at the canvas's scale, then stretched by the element's own scale, so that a window
    // growing open does not reflow or re-rasterise its text every frame.
    style.scale = {item.unitX.Magnitude() / ppu, item.unitY.Magnitude() / ppu};
    style.scaleOrigin = item.origin;
    const UiRect& r = item.rect;
    const SDL_FRect box{item.origin.x + r.xMin() * ppu, item.origin.y - r.yMax() * ppu, r.width * ppu, r.height * ppu};
    const TextMaterial& look = TextMaterials::Find(material);
    // The underlay and the outline are copies of the text in their own colour, moved by canvas units that follow
    // the element's scale, drawn before the face.
    auto copyAt = [&](Vector2 offsetUnits, Color colour) {
        TextStyle copy = style;
        copy.color = {colour.r, colour.g, colour.b, colour.a * style.color.a};
        copy.singleColor = true;
        const Vector2 shift{offsetUnits.x * ppu * style.scale.x, -offsetUnits.y * ppu * style.scale.y};
        copy.scaleOrigin = style.scaleOrigin + shift;
        const SDL_FRect moved{box.x + shift.x, box.y + shift.y, box.w, box.h};
        TextRenderer::Draw(context, text_, moved, copy);
    };
    if (look.hasUnderlay()) {
        copyAt(look.underlayOffset, look.underlayColor);
    }
    if (look.hasOutline()) {
        const float w = look.outlineWidth;
        const float d = w * 0.7071f;
        for (const Vector2 offset : {Vector2{w, 0.0f}, Vector2{-w, 0.0f}, Vector2{0.0f, w}, Vector2{0.0f, -w},
                 Vector2{d, d}, Vector2{-d, d}, Vector2{d, -d}, Vector2{-d, -d}}) {
            copyAt(offset, look.outlineColor);
        }
    }
    style.color = Multiply(style.color, look.faceTint);
    TextRenderer::Draw(context, text_, box, style);
}

} // namespace engine
