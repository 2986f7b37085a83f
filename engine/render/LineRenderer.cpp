#include "engine/render/LineRenderer.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A sharp turn would stretch a mitred joint far past the line; beyond this many half-widths it is cut.
constexpr float kMiterLimit = 3.0f;

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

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
    std::vector<SDL_Vertex> edges;
    edges.reserve(points.size() * 2);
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
        const SDL_Color colour = Draw2D::ToSdl(Color::Lerp(startColor, endColor, t));
        const Vector2 left = points[i] + offset;
        const Vector2 right = points[i] - offset;
        edges.push_back(SDL_Vertex{SDL_FPoint{left.x, left.y}, colour, SDL_FPoint{0, 0}});
        edges.push_back(SDL_Vertex{SDL_FPoint{right.x, right.y}, colour, SDL_FPoint{0, 0}});
    }
    std::vector<SDL_Vertex> triangles;
    triangles.reserve((n - 1) * 6);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const SDL_Vertex& a = edges[2 * i];
        const SDL_Vertex& b = edges[2 * i + 1];
        const SDL_Vertex& c = edges[2 * i + 2];
        const SDL_Vertex& d = edges[2 * i + 3];
        triangles.insert(triangles.end(), {a, b, c, b, d, c});
    }
    Draw2D::Triangles(context, triangles, Material::BlendMode(material));
}

} // namespace engine
