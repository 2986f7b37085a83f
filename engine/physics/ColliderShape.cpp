/*
 * Holds one collider's geometry as Box2D child shapes already in world space and answers point,
 * overlap, ray and nearest-point queries on it. ShapePose::Of folds the transform chain into one
 * affine map, collider code applies that map to its corners, and the Add methods store the results
 * and let Grow widen the box. Most distance tests go through Distance, which measures the gap
 * between two proxies with their radii taken off. Because the children are baked, a moved object
 * needs Clear and a rebuild with a new pose.
 */
#include "engine/physics/ColliderShape.h"

#include "engine/core/Transform.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Gaps up to about 1.2e-6 units count as touching, which absorbs float rounding when two borders
// just meet.
constexpr float kOverlapTolerance = 10.0f * b2_epsilon;
// Compared with twice the area, so the real floor is 5e-11 square units.
constexpr float kMinPolygonArea = 1e-10f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

const b2Transform& Identity()
{
    static const b2Transform identity = [] {
        b2Transform xf;
        xf.SetIdentity();
        return xf;
    }();
    return identity;
}

// Radii are subtracted from the gap, which bottoms out at zero, so overlapping shapes report 0 and
// not a depth. b2Distance reads the cache count on entry; zero makes it start from a fresh
// simplex.
b2DistanceOutput Distance(const b2DistanceProxy& a, const b2DistanceProxy& b)
{
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = Identity();
    input.transformB = Identity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

// The proxy points at the shape's own vertices and does not copy them, so the shape must outlive
// it.
b2DistanceProxy ProxyOf(const b2Shape& shape)
{
    b2DistanceProxy proxy;
    proxy.Set(&shape, 0);
    return proxy;
}

b2DistanceProxy PointProxy(b2Vec2 point)
{
    b2DistanceProxy proxy;
    proxy.m_buffer[0] = point;
    proxy.m_vertices = proxy.m_buffer;
    proxy.m_count = 1;
    proxy.m_radius = 0.0f;
    return proxy;
}

} // namespace

// Walks from the object up to the root, putting each parent's matrix in front of what has been
// gathered. A child at local (1, 0) under a parent at (5, 0), turned 90 degrees with scale 2, gets
// tx = 0 * 1 + 5 = 5 and ty = 2 * 1 + 0 = 2.
ShapePose ShapePose::Of(const Transform& transform)
{
    // The same composition as the Transform's own world matrix, kept here so a collider reads it in one walk.
    ShapePose pose;
    bool first = true;
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        const float rad = t->localEulerAngles.z * Deg2Rad;
        const float cs = rad == 0.0f ? 1.0f : std::cos(rad);
        const float sn = rad == 0.0f ? 0.0f : std::sin(rad);
        const float la = cs * t->localScale.x;
        const float lb = -sn * t->localScale.y;
        const float lc = sn * t->localScale.x;
        const float ld = cs * t->localScale.y;
        const float ltx = t->localPosition.x;
        const float lty = t->localPosition.y;
        if (first) {
            pose.a = la;
            pose.b = lb;
            pose.c = lc;
            pose.d = ld;
            pose.tx = ltx;
            pose.ty = lty;
            pose.scaleX = t->localScale.x;
            pose.scaleY = t->localScale.y;
            first = false;
            continue;
        }
        // A separate result is needed because the old entries of pose are read more than once;
        // pose.a feeds both r.a and r.c.
        ShapePose r;
        r.a = la * pose.a + lb * pose.c;
        r.b = la * pose.b + lb * pose.d;
        r.c = lc * pose.a + ld * pose.c;
        r.d = lc * pose.b + ld * pose.d;
        r.tx = la * pose.tx + lb * pose.ty + ltx;
        r.ty = lc * pose.tx + ld * pose.ty + lty;
        // The scales multiply axis by axis and ignore rotation; they feed RadiusScale, not the
        // matrix.
        r.scaleX = pose.scaleX * t->localScale.x;
        r.scaleY = pose.scaleY * t->localScale.y;
        pose = r;
    }
    return pose;
}

// Round parts stay round under uneven scale by taking the larger axis; scale (-2, 1) gives 2.
float ShapePose::RadiusScale() const { return std::max(std::fabs(scaleX), std::fabs(scaleY)); }

void ColliderShape::Clear()
{
    children_.clear();
    aabb_.lowerBound.SetZero();
    aabb_.upperBound.SetZero();
}

const b2Shape& ColliderShape::AsShape(const Child& child)
{
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, child);
}

// Must run after the child is appended: a size of 1 marks the first child, whose box replaces the
// point box left by Clear instead of being joined with it.
void ColliderShape::Grow(const b2Shape& shape)
{
    b2AABB box;
    shape.ComputeAABB(&box, Identity(), 0);
    if (children_.size() == 1) {
        aabb_ = box;
    } else {
        aabb_.Combine(box);
    }
}

void ColliderShape::AddCircle(Vector2 center, float radius)
{
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::fabs(radius);
    children_.emplace_back(circle);
    Grow(std::get<b2CircleShape>(children_.back()));
}

// Rejects corner counts Box2D cannot store and flat outlines, then copies the corners
// counter-clockwise with outward normals. The caller must pass a convex outline with its corners
// in order.
void ColliderShape::AddPolygon(std::span<const Vector2> corners)
{
    const int count = static_cast<int>(corners.size());
    if (count < 3 || count > b2_maxPolygonVertices) {
        return;
    }
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector2 p = corners[static_cast<size_t>(i)];
        const Vector2 q = corners[static_cast<size_t>((i + 1) % count)];
        // Shoelace sum: the square (0, 0), (1, 0), (1, 1), (0, 1) gives 0 + 1 + 1 + 0 = 2, twice
        // its area, and the reverse order gives -2.
        twiceArea += p.x * q.y - q.x * p.y;
    }
    if (std::fabs(twiceArea) < kMinPolygonArea) {
        return;
    }
    // Built by hand rather than through the hull builder, which welds small polygons into a fallback box.
    b2PolygonShape polygon;
    polygon.m_count = count;
    // Drops the thin skin Box2D gives polygons by default, so the tests use the exact corners.
    polygon.m_radius = 0.0f;
    b2Vec2 centroid(0.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        // A mirrored transform turns the winding around; Box2D wants it counter-clockwise.
        const int from = twiceArea > 0.0f ? i : count - 1 - i;
        polygon.m_vertices[i] = ToB2(corners[static_cast<size_t>(from)]);
        centroid += polygon.m_vertices[i];
    }
    for (int i = 0; i < count; ++i) {
        const b2Vec2 edge = polygon.m_vertices[(i + 1) % count] - polygon.m_vertices[i];
        // Crossing with 1 turns the edge clockwise, which is outward for this winding: the bottom
        // edge (1, 0) gives (0, -1).
        polygon.m_normals[i] = b2Cross(edge, 1.0f);
        polygon.m_normals[i].Normalize();
    }
    polygon.m_centroid = (1.0f / static_cast<float>(count)) * centroid;
    children_.emplace_back(polygon);
    Grow(std::get<b2PolygonShape>(children_.back()));
}

void ColliderShape::AddEdge(Vector2 from, Vector2 to, float radius)
{
    // The length is squared here, so segments shorter than 1e-7 units count as points.
    if ((to - from).SqrMagnitude() < 1e-14f) {
        // A point with no radius has nothing to touch; with a radius it is a disc.
        if (std::fabs(radius) > 0.0f) {
            AddCircle(from, radius);
        }
        return;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(from), ToB2(to));
    edge.m_radius = std::fabs(radius);
    children_.emplace_back(edge);
    Grow(std::get<b2EdgeShape>(children_.back()));
}

bool ColliderShape::Contains(Vector2 point) const
{
    const b2Vec2 p = ToB2(point);
    for (const Child& child : children_) {
        if (const auto* polygon = std::get_if<b2PolygonShape>(&child)) {
            if (polygon->TestPoint(Identity(), p)) {
                return true;
            }
            continue;
        }
        // Circles and edges: within the radius of the core point or segment, border included.
        const b2DistanceOutput out = Distance(PointProxy(p), ProxyOf(AsShape(child)));
        if (out.distance <= kOverlapTolerance) {
            return true;
        }
    }
    return false;
}

// Stops at the first touching pair, so the point comes from that pair and not from the deepest
// one; it is left unwritten when nothing touches.
bool ColliderShape::Overlaps(const ColliderShape& other, Vector2* contactPoint) const
{
    for (const Child& mine : children_) {
        const b2DistanceProxy a = ProxyOf(AsShape(mine));
        for (const Child& theirs : other.children_) {
            const b2DistanceOutput out = Distance(a, ProxyOf(AsShape(theirs)));
            if (out.distance < kOverlapTolerance) {
                if (contactPoint != nullptr) {
                    *contactPoint = FromB2(out.pointA);
                }
                return true;
            }
        }
    }
    return false;
}

// The other shape must already be in world space, since it is measured at identity.
bool ColliderShape::Overlaps(const b2Shape& other) const
{
    const b2DistanceProxy theirs = ProxyOf(other);
    for (const Child& mine : children_) {
        if (Distance(ProxyOf(AsShape(mine)), theirs).distance < kOverlapTolerance) {
            return true;
        }
    }
    return false;
}

bool ColliderShape::RayCast(const b2RayCastInput& input, b2RayCastOutput& output) const
{
    bool hit = false;
    b2RayCastInput clipped = input;
    for (const Child& child : children_) {
        b2RayCastOutput out;
        if (AsShape(child).RayCast(&out, clipped, Identity(), 0)) {
            hit = true;
            output = out;
            // Shortening the ray to this hit lets later children report only hits that are no
            // farther, so output ends as the nearest one.
            clipped.maxFraction = out.fraction;
        }
    }
    return hit;
}

Vector2 ColliderShape::ClosestPoint(Vector2 point) const
{
    if (children_.empty() || Contains(point)) {
        return point;
    }
    const b2DistanceProxy p = PointProxy(ToB2(point));
    float best = std::numeric_limits<float>::max();
    Vector2 nearest = point;
    for (const Child& child : children_) {
        const b2DistanceOutput out = Distance(p, ProxyOf(AsShape(child)));
        if (out.distance < best) {
            best = out.distance;
            // pointB lies on the child because the query point went in as proxy A.
            nearest = FromB2(out.pointB);
        }
    }
    return nearest;
}

} // namespace engine
