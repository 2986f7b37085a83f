/*
 * Resolves a sprite name to something drawable, works out its size and centre in local units, and
 * hands the texture to Draw2D. DrawSize and CentreOffset feed both bounds and Draw, so the box and
 * the picture agree. Their results stay unscaled: the object's transform adds the scale later, in
 * LocalRectBounds for the box and in Draw for the pixels.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string_view SpriteRenderer::DrawnSprite() const
{
    Renderer& renderer = Renderer::Current();
    if (renderer.HasSprite(sprite)) {
        return sprite;
    }
    renderer.SpriteSize(sprite); // logs the missing name once
    return missingSprite;
}

Vector2 SpriteRenderer::DrawSize() const
{
    if (size.x > 0.0f && size.y > 0.0f) {
        return size;
    }
    // An empty name has to stop here, before DrawnSprite could swap in the placeholder's size.
    if (sprite.empty()) {
        return {};
    }
    return Renderer::Current().SpriteSize(DrawnSprite()) / pixelsPerUnit;
}

Vector2 SpriteRenderer::CentreOffset(Vector2 drawSize) const
{
    // With pivot (0, 0) and a 2 x 1 size the centre lies at (1, 0.5); flipX moves it to (-1, 0.5).
    Vector2 offset{(0.5f - pivot.x) * drawSize.x, (0.5f - pivot.y) * drawSize.y};
    // A flip mirrors the sprite about its pivot, as if its local x (or y) axis were reversed.
    if (flipX) {
        offset.x = -offset.x;
    }
    if (flipY) {
        offset.y = -offset.y;
    }
    return offset;
}

Bounds SpriteRenderer::bounds() const
{
    const Vector2 drawSize = DrawSize();
    if (drawSize.x <= 0.0f || drawSize.y <= 0.0f) {
        return WorldRenderer::bounds();
    }
    const Vector2 c = CentreOffset(drawSize);
    const Vector2 h = drawSize * 0.5f;
    return LocalRectBounds({c.x - h.x, c.y - h.y}, {c.x + h.x, c.y + h.y});
}

void SpriteRenderer::Draw(RenderContext& context, const Camera& camera)
{
    if (sprite.empty() || color.a <= 0.0f) {
        return;
    }
    const std::string_view drawn = DrawnSprite();
    const Vector2 drawSize = DrawSize();
    const Vector3 scale = transform().LossyScale();
    const float ppu = camera.PixelsPerUnit();
    const Vector2 pixels{drawSize.x * std::fabs(scale.x) * ppu, drawSize.y * std::fabs(scale.y) * ppu};
    if (pixels.x < 0.5f || pixels.y < 0.5f) {
        return;
    }
    const Vector3 centre = camera.WorldToScreenPoint(transform().TransformPoint(CentreOffset(drawSize)));
    // Half the diagonal is the radius of a circle that holds the sprite at any rotation: 30 x 40
    // pixels give 25.
    if (!Draw2D::IsOnScreen(context, centre.xy(), 0.5f * std::hypot(pixels.x, pixels.y))) {
        return;
    }
    SDL_Texture* texture = Renderer::Current().SpriteTexture(
        drawn, static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)));
    if (texture == nullptr) {
        return;
    }
    // The pixel size was built from absolute scales, so a negative scale has to arrive here as a
    // flip; together with a set flip flag the two cancel.
    Draw2D::Texture(context, texture, centre.xy(), pixels, -transform().EulerAngles().z, flipX != (scale.x < 0.0f),
        flipY != (scale.y < 0.0f), color, Material::BlendMode(material));
}

} // namespace engine
