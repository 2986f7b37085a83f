/*
 * Turns each pair of neighbouring points into a screen-space rectangle of two triangles, gathers
 * them all in one vertex list and draws that list in a single untextured call.
 */
#include "engine/ui/UILineRenderer.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/CanvasItem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128. The
// clamp keeps the cast within a byte.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

void UILineRenderer::Draw(RenderContext& context, const CanvasItem& item)
{
    const Color c = drawnColor();
    if (points.size() < 2 || c.a <= 0.0f || context.renderer == nullptr) {
        return;
    }
    const SDL_Color vertexColor{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    // Under uneven scaling the longer unit vector sets the width: a thickness of 2 with units 1.5
    // and 1 long gives a half width of 1.5.
    const float halfWidth = 0.5f * lineThickness * std::max(item.unitX.Magnitude(), item.unitY.Magnitude());
    std::vector<SDL_Vertex> vertices;
    auto add = [&](Vector2 p) { vertices.push_back(SDL_Vertex{{p.x, p.y}, vertexColor, {0.0f, 0.0f}}); };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 a = item.ToScreen(points[i]);
        const Vector2 b = item.ToScreen(points[i + 1]);
        const Vector2 along = (b - a).Normalized();
        // Two points that coincide give no direction to widen, so the pair is skipped.
        if (along.SqrMagnitude() == 0.0f) {
            continue;
        }
        // Each segment runs half a width past its ends, so that joints show no notch.
        const Vector2 side = Vector2{-along.y, along.x} * halfWidth;
        const Vector2 a0 = a - along * halfWidth;
        const Vector2 b0 = b + along * halfWidth;
        add(a0 + side);
        add(b0 + side);
        add(b0 - side);
        add(a0 + side);
        add(b0 - side);
        add(a0 - side);
    }
    if (!vertices.empty()) {
        // Geometry without a texture uses the renderer's draw blend mode, so the vertex alpha
        // depends on this call.
        SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(context.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    }
}

} // namespace engine
