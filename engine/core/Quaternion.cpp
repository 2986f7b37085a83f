/*
 * Builds, combines and blends rotations held as quaternions. Angles are in degrees at the
 * interface and become half-angle radians inside. Lerp and Slerp first pass their target through
 * Nearest, which picks the sign for the shorter way. RotateTowards measures with Angle and turns
 * with Slerp, which hands very small arcs to Lerp.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// `b`, or the same rotation with its sign flipped when that lies nearer to `a`.
Quaternion Nearest(const Quaternion& a, const Quaternion& b)
{
    if (Quaternion::Dot(a, b) < 0.0f) {
        return {-b.x, -b.y, -b.z, -b.w};
    }
    return b;
}

} // namespace

Quaternion Quaternion::AngleZ(float degrees)
{
    const float half = 0.5f * degrees * Deg2Rad;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

Quaternion Quaternion::LookRotation2D(Vector2 direction)
{
    // atan2 needs no unit vector, so only a zero direction is special: (0, 2) gives 90 degrees.
    if (direction.SqrMagnitude() == 0.0f) {
        return identity();
    }
    return AngleZ(std::atan2(direction.y, direction.x) * Rad2Deg);
}

Quaternion Quaternion::operator*(const Quaternion& o) const
{
    // For two turns about z this adds their angles: 30 and 60 degrees make 90. The result is not
    // renormalised, so rounding can build up over long chains.
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
        w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    // Written as a negated comparison so that a NaN length also ends in the identity.
    if (!(length > 1e-12f)) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::EulerZ() const
{
    // The x axis turned by this rotation, seen from above.
    const float headingX = 1.0f - 2.0f * (y * y + z * z);
    const float headingY = 2.0f * (x * y + w * z);
    float degrees = std::atan2(headingY, headingX) * Rad2Deg;
    // atan2 gives -180 to 180; a turn of -90 degrees comes out as 270.
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // A tiny negative angle rounds up to 360, which is 0.
    return degrees >= 360.0f ? 0.0f : degrees;
}

Vector2 Quaternion::Rotate(Vector2 v) const
{
    const float radians = EulerZ() * Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    t = Mathf::Clamp01(t);
    // With the sign chosen this way, unit inputs never blend through zero, so normalising works.
    // From 350 to 10 degrees, t = 0.5 gives 0.
    const Quaternion near = Nearest(a, b);
    return Quaternion{
        a.x + (near.x - a.x) * t, a.y + (near.y - a.y) * t, a.z + (near.z - a.z) * t, a.w + (near.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    t = Mathf::Clamp01(t);
    const Quaternion near = Nearest(a, b);
    // Rounding can push the dot product of unit quaternions just above 1, where acos returns NaN.
    const float cosine = std::min(Dot(a, near), 1.0f);
    // Nearly the same rotation: the arc is a straight line and the sine below would vanish.
    if (cosine > 0.9995f) {
        return Lerp(a, near, t);
    }
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Quaternion{wa * a.x + wb * near.x, wa * a.y + wb * near.y, wa * a.z + wb * near.z, wa * a.w + wb * near.w}
        .Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The dot product is the cosine of half the angle, hence the factor 2 below. fabs makes q and
    // -q equal: 0 and 270 degrees are 90 apart.
    const float cosine = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(cosine) * Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Also prevents a division by zero below.
    if (angle <= 0.0f) {
        return to;
    }
    // Slerp clamps the fraction at 1, which stops the turn at `to`. From 350 to 10 degrees with a
    // step of 5, the fraction is 5 / 20 and the result 355.
    return Slerp(from, to, std::max(maxDegrees, 0.0f) / angle);
}

} // namespace engine
