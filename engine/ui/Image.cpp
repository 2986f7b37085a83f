#include "engine/ui/Image.h"

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasItem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Where a ray from the square's centre at `degrees` (counter-clockwise from +x) leaves the unit square.
Vector2 OnSquare(float degrees)
{
    const float r = degrees * Deg2Rad;
    const Vector2 d{std::cos(r), std::sin(r)};
    const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}

std::vector<Vector2> RadialFan(int origin, bool clockwise, float amount)
{
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    // The world's y is up, so a clockwise sweep on screen is a falling angle.
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    std::vector<Vector2> fan{{0.5f, 0.5f}, OnSquare(start)};
    // Steps small enough that each chord lies on one edge, plus the corners exactly.
    float done = 0.0f;
    while (done < sweep) {
        const float angle = start + sign * done;
        // Distance to the next corner (corners at 45 + 90k degrees) in the sweep direction.
        const float rel = std::fmod(std::fmod((angle - 45.0f) * sign, 90.0f) + 90.0f, 90.0f);
        float step = rel < 1e-4f ? 90.0f : 90.0f - rel;
        step = std::min(step, sweep - done);
        done += step;
        fan.push_back(OnSquare(start + sign * done));
    }
    return fan;
}

/// A textured rectangle that is not turned on screen: copied with the renderer's own clipping. The software
/// renderer's triangles read outside their texture when a corner lies past the edge of the target, so a picture
/// that fills the screen (or reaches past it) cannot go through SDL_RenderGeometry there.
void DrawAxisAligned(RenderContext& context, const CanvasItem& item, const UiRect& area,
    const std::vector<Vector2>& polygon, SDL_Texture* texture, SDL_Color color)
{
    Vector2 uvMin = polygon.front();
    Vector2 uvMax = polygon.front();
    for (const Vector2& uv : polygon) {
        uvMin = {std::min(uvMin.x, uv.x), std::min(uvMin.y, uv.y)};
        uvMax = {std::max(uvMax.x, uv.x), std::max(uvMax.y, uv.y)};
    }
    const Vector2 a = item.ToScreen({area.x + uvMin.x * area.width, area.y + uvMin.y * area.height});
    const Vector2 b = item.ToScreen({area.x + uvMax.x * area.width, area.y + uvMax.y * area.height});
    const SDL_FRect destination{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (destination.w <= 0.0f || destination.h <= 0.0f) {
        return; // turned edge-on: nothing to see
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // The texture's rows run top to bottom, the rectangle's v bottom to top.
    const SDL_Rect source{static_cast<int>(std::lround(uvMin.x * static_cast<float>(width))),
        static_cast<int>(std::lround((1.0f - uvMax.y) * static_cast<float>(height))),
        static_cast<int>(std::lround((uvMax.x - uvMin.x) * static_cast<float>(width))),
        static_cast<int>(std::lround((uvMax.y - uvMin.y) * static_cast<float>(height)))};
    if (source.w <= 0 || source.h <= 0) {
        return;
    }
    int flip = SDL_FLIP_NONE;
    if (item.unitX.x < 0.0f) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (item.unitY.y > 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(
        context.renderer, texture, &source, &destination, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

} // namespace

std::vector<Vector2> Image::FillPolygon() const
{
    const float a = Mathf::Clamp01(fillAmount);
    if (type != ImageType::Filled || a >= 1.0f) {
        return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    }
    if (a <= 0.0f) {
        return {};
    }
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        const float lo = fillOrigin == 1 ? 1.0f - a : 0.0f;
        const float hi = fillOrigin == 1 ? 1.0f : a;
        return {{lo, 0}, {lo, 1}, {hi, 1}, {hi, 0}};
    }
    case FillMethod::Vertical: {
        const float lo = fillOrigin == 1 ? 1.0f - a : 0.0f;
        const float hi = fillOrigin == 1 ? 1.0f : a;
        return {{0, lo}, {0, hi}, {1, hi}, {1, lo}};
    }
    case FillMethod::Radial360:
        return RadialFan(fillOrigin, fillClockwise, a);
    }
    return {};
}

void Image::Draw(RenderContext& context, const CanvasItem& item)
{
    const Color c = drawnColor();
    if (c.a <= 0.0f || context.renderer == nullptr) {
        return;
    }
    const std::vector<Vector2> polygon = FillPolygon();
    if (polygon.size() < 3) {
        return;
    }
    UiRect area = item.rect;
    SDL_Texture* texture = nullptr;
    if (!sprite.empty()) {
        Renderer* renderer = Renderer::TryCurrent();
        if (renderer == nullptr) {
            return;
        }
        if (preserveAspect) {
            const Vector2 natural = renderer->SpriteSize(sprite);
            if (natural.x > 0.0f && natural.y > 0.0f && area.width > 0.0f && area.height > 0.0f) {
                const float scale = std::min(area.width / natural.x, area.height / natural.y);
                const Vector2 size = natural * scale;
                area = {area.center().x - size.x * 0.5f, area.center().y - size.y * 0.5f, size.x, size.y};
            }
        }
        const float pixelW = item.unitX.Magnitude() * area.width;
        const float pixelH = item.unitY.Magnitude() * area.height;
        texture = renderer->SpriteTexture(
            sprite, static_cast<int>(std::lround(pixelW)), static_cast<int>(std::lround(pixelH)));
        if (texture == nullptr) {
            return; // missing art is logged once by the renderer
        }
    }
    const SDL_Color vertexColor{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    if (texture != nullptr && polygon.size() == 4 && item.unitX.y == 0.0f && item.unitY.x == 0.0f) {
        DrawAxisAligned(context, item, area, polygon, texture, vertexColor);
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const Vector2& uv : polygon) {
        const Vector2 p = item.ToScreen({area.x + uv.x * area.width, area.y + uv.y * area.height});
        vertices.push_back(SDL_Vertex{{p.x, p.y}, vertexColor, {uv.x, 1.0f - uv.y}});
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    if (texture != nullptr) {
        // Sprite textures are shared with the world's renderers, which tint through the texture.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(context.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
        static_cast<int>(indices.size()));
}

} // namespace engine
