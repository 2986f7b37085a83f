#include "engine/render/LineRenderer.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A sharp turn would stretch a mitred joint far past the line; beyond this many half-widths it is cut.
constexpr float kMiterLimit = 3.0f;

// A tiny sprite on a long line would make thousands of pieces; past this many a tile is lengthened.
constexpr float kMaxTiles = 4096.0f;

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

/// The two edge points of the strip at one line point, the colour there and how far along the line it lies.
struct EdgePair {
    Vector2 top; ///< on the line's left seen from the first point, where the sprite's top edge runs
    Vector2 bottom;
    Color colour;
    float along = 0.0f; ///< pixels from the first point
};

SDL_Vertex Vertex(Vector2 at, Color colour, float u, float v)
{
    return SDL_Vertex{SDL_FPoint{at.x, at.y}, Draw2D::ToSdl(colour), SDL_FPoint{u, v}};
}

/// Adds the quad of the strip between fractions `fa` and `fb` of the way from `a` to `b`, with texture
/// coordinates `ua` to `ub` along it.
void AppendPiece(
    std::vector<SDL_Vertex>& triangles, const EdgePair& a, const EdgePair& b, float fa, float fb, float ua, float ub)
{
    const SDL_Vertex topA = Vertex(Vector2::Lerp(a.top, b.top, fa), Color::Lerp(a.colour, b.colour, fa), ua, 0.0f);
    const SDL_Vertex bottomA
        = Vertex(Vector2::Lerp(a.bottom, b.bottom, fa), Color::Lerp(a.colour, b.colour, fa), ua, 1.0f);
    const SDL_Vertex topB = Vertex(Vector2::Lerp(a.top, b.top, fb), Color::Lerp(a.colour, b.colour, fb), ub, 0.0f);
    const SDL_Vertex bottomB
        = Vertex(Vector2::Lerp(a.bottom, b.bottom, fb), Color::Lerp(a.colour, b.colour, fb), ub, 1.0f);
    triangles.insert(triangles.end(), {topA, bottomA, topB, bottomA, bottomB, topB});
}

} // namespace

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index < 0 || index >= positionCount()) {
        RaiseFault(
            fmt::format("line point {} is outside the {} points of '{}'", index, positionCount(), gameObject().name));
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount()) {
        RaiseFault(
            fmt::format("line point {} is outside the {} points of '{}'", index, positionCount(), gameObject().name));
    }
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const
{
    if (useWorldSpace) {
        return positions_;
    }
    std::vector<Vector3> world;
    world.reserve(positions_.size());
    for (const Vector3& p : positions_) {
        world.push_back(transform().TransformPoint(p));
    }
    return world;
}

Bounds LineRenderer::bounds() const
{
    const std::vector<Vector3> points = WorldPositions();
    if (points.empty()) {
        return WorldRenderer::bounds();
    }
    Vector3 lo = points.front();
    Vector3 hi = points.front();
    for (const Vector3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    return Bounds::FromMinMax(lo - Vector3{pad, pad, 0}, hi + Vector3{pad, pad, 0});
}

void LineRenderer::Draw(RenderContext& context, const Camera& camera)
{
    // Points in pixels, with repeats dropped: a zero-length segment has no direction.
    std::vector<Vector2> points;
    for (const Vector3& p : WorldPositions()) {
        const Vector2 screen = camera.WorldToScreenPoint(p).xy();
        if (points.empty() || (screen - points.back()).SqrMagnitude() > 1e-6f) {
            points.push_back(screen);
        }
    }
    if (loop && points.size() > 2 && (points.front() - points.back()).SqrMagnitude() > 1e-6f) {
        points.push_back(points.front());
    }
    if (points.size() < 2) {
        return;
    }
    const bool closed = loop && points.size() > 3;

    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector2::Distance(points[i - 1], points[i]);
    }
    const float total = std::max(along.back(), 1e-6f);
    const float ppu = camera.PixelsPerUnit();

    // Two edge points per line point, pushed out along the mitred normal.
    std::vector<EdgePair> edges;
    edges.reserve(points.size());
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 before;
        Vector2 after;
        if (i > 0) {
            before = (points[i] - points[i - 1]).Normalized();
        } else if (closed) {
            before = (points[0] - points[n - 2]).Normalized();
        }
        if (i + 1 < n) {
            after = (points[i + 1] - points[i]).Normalized();
        } else if (closed) {
            after = (points[1] - points[0]).Normalized();
        }
        if (before.SqrMagnitude() == 0.0f) {
            before = after;
        }
        if (after.SqrMagnitude() == 0.0f) {
            after = before;
        }
        const Vector2 normal = Perpendicular(before);
        Vector2 miter = Perpendicular((before + after).Normalized());
        if (miter.SqrMagnitude() == 0.0f) {
            miter = normal; // the line turns straight back
        }
        const float t = along[i] / total;
        const float halfWidth = 0.5f * Mathf::Lerp(startWidth, endWidth, t) * ppu;
        const float cosine = std::max(Vector2::Dot(miter, normal), 1.0f / kMiterLimit);
        const Vector2 offset = miter * (halfWidth / cosine);
        // Screen y is down, so the perpendicular points to the line's right: the top edge is the other side.
        edges.push_back(
            EdgePair{points[i] - offset, points[i] + offset, Color::Lerp(startColor, endColor, t), along[i]});
    }

    std::vector<SDL_Vertex> triangles;
    const SDL_BlendMode blend = Material::BlendMode(material);
    if (sprite.empty()) {
        triangles.reserve((n - 1) * 6);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            AppendPiece(triangles, edges[i], edges[i + 1], 0.0f, 1.0f, 0.0f, 0.0f);
        }
        Draw2D::Triangles(context, triangles, blend);
        return;
    }

    Renderer& renderer = Renderer::Current();
    const std::string_view drawn
        = renderer.HasSprite(sprite) ? std::string_view(sprite) : SpriteRenderer::missingSprite;
    if (drawn != sprite) {
        renderer.SpriteSize(sprite); // logs the missing name once
    }
    const Vector2 natural = renderer.SpriteSize(drawn);
    if (natural.x <= 0.0f || natural.y <= 0.0f) {
        return;
    }
    // Pixels of line covered by one copy of the sprite.
    float tilePixels = total;
    if (textureMode == LineTextureMode::Tile) {
        tilePixels = std::max({natural.x / SpriteRenderer::pixelsPerUnit * ppu, total / kMaxTiles, 1.0f});
    }
    const float widthPixels = std::max(startWidth, endWidth) * ppu;
    SDL_Texture* texture = renderer.SpriteTexture(drawn, static_cast<int>(std::ceil(std::min(tilePixels, 2048.0f))),
        static_cast<int>(std::ceil(std::max(widthPixels, 1.0f))));
    if (texture == nullptr) {
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const EdgePair& a = edges[i];
        const EdgePair& b = edges[i + 1];
        const float u0 = a.along / tilePixels;
        const float u1 = b.along / tilePixels;
        const float span = u1 - u0;
        // One piece per copy of the sprite the segment crosses, each mapping its share of that copy.
        float ua = u0;
        while (ua < u1) {
            const float tile = std::floor(ua);
            const float ub = std::min(u1, tile + 1.0f);
            AppendPiece(triangles, a, b, (ua - u0) / span, (ub - u0) / span, ua - tile, ub - tile);
            if (ub <= ua) {
                break; // no progress left at this magnitude
            }
            ua = ub;
        }
    }
    Draw2D::TexturedTriangles(context, texture, triangles, blend);
}

} // namespace engine
