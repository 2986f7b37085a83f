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
    TextRenderer::Draw(context, text_, box, style);
}

} // namespace engine
