/*
 * Turns engine colours and pixel geometry into SDL render calls. Texture and TexturedTriangles set
 * the colour, alpha and blend state of the texture before each draw, since that state persists on
 * the texture between calls. AppendDisc only adds vertices to the caller's list, so many discs can
 * go out in one Triangles call.
 */
#include "engine/render/Draw2D.h"

#include <algorithm>
#include <cmath>

namespace engine::Draw2D {

SDL_Color ToSdl(Color color)
{
    // Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 128
    // and 1.0 becomes 255.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void Texture(RenderContext& context, SDL_Texture* texture, Vector2 center, Vector2 size, float clockwiseDegrees,
    bool flipX, bool flipY, Color tint, SDL_BlendMode blend)
{
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, blend);
    const SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // The null source rectangle takes the whole texture, and the null pivot turns it about the
    // centre of dst.
    SDL_RenderCopyExF(
        context.renderer, texture, nullptr, &dst, clockwiseDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Triangles(RenderContext& context, const std::vector<SDL_Vertex>& vertices, SDL_BlendMode blend)
{
    if (vertices.size() < 3) {
        return;
    }
    // Geometry without a texture blends by the renderer's draw mode, which is put back to alpha
    // blending afterwards so that later untextured draws don't inherit this one.
    SDL_SetRenderDrawBlendMode(context.renderer, blend);
    SDL_RenderGeometry(context.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
}

void TexturedTriangles(
    RenderContext& context, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, SDL_BlendMode blend)
{
    if (vertices.size() < 3) {
        return;
    }
    // Textures are shared with the sprites, which leave their own tint on them.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderGeometry(context.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void AppendDisc(std::vector<SDL_Vertex>& vertices, Vector2 center, float radius, Color color)
{
    // Enough segments that the edge looks round at the size drawn, few for sparks.
    const int segments = std::clamp(static_cast<int>(radius * 0.8f), 8, 48);
    const SDL_Color c = ToSdl(color);
    const float step = 2.0f * 3.14159265f / static_cast<float>(segments);
    SDL_FPoint previous{center.x + radius, center.y};
    for (int i = 1; i <= segments; ++i) {
        const float angle = step * static_cast<float>(i);
        const SDL_FPoint next{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
        // Every segment adds its own centre, previous and next rim point, because the list is
        // drawn without indices; a disc of 24 segments adds 72 vertices.
        vertices.push_back(SDL_Vertex{SDL_FPoint{center.x, center.y}, c, SDL_FPoint{0, 0}});
        vertices.push_back(SDL_Vertex{previous, c, SDL_FPoint{0, 0}});
        vertices.push_back(SDL_Vertex{next, c, SDL_FPoint{0, 0}});
        previous = next;
    }
}

bool IsOnScreen(const RenderContext& context, Vector2 center, float radius)
{
    // Tests the square around the circle, so a shape just past a corner can still pass: centre
    // (-10, -10) with radius 12 does, though the corner is about 14.1 away.
    return center.x + radius >= 0.0f && center.y + radius >= 0.0f
        && center.x - radius <= static_cast<float>(context.width)
        && center.y - radius <= static_cast<float>(context.height);
}

} // namespace engine::Draw2D
