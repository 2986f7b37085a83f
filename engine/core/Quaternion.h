#pragma once
// A rotation as a unit quaternion, with the blends a 2D game needs for turning about z on the shortest way.

#include "engine/core/Math.h"

namespace engine {

/// Components (x, y, z, w); a rotation of `a` degrees about z is (0, 0, sin(a/2), cos(a/2)). q and -q are the same
/// rotation: the blends take whichever sign gives the shorter way, so 350 degrees to 10 degrees passes 0.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// A turn of `degrees` about z (counter-clockwise with y up).
    static Quaternion AngleZ(float degrees);
    /// The turn about z that takes the x axis onto `direction`; the identity for a zero direction.
    static Quaternion LookRotation2D(Vector2 direction);

    /// Applies `o` first, then this rotation.
    Quaternion operator*(const Quaternion& o) const;
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// The same rotation at unit length; the identity for a zero quaternion.
    Quaternion Normalized() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// Heading of the turned x axis in degrees, in [0, 360): the z angle of a rotation about z.
    float EulerZ() const;
    /// Turns `v` in the xy plane.
    Vector2 Rotate(Vector2 v) const;

    /// Normalised linear blend on the shortest way, `t` clamped to [0, 1]; t = 0 gives `a`, t = 1 gives `b`.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Spherical blend on the shortest way at an even angular speed, `t` clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// The angle in degrees (0 to 180) between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Turns `from` towards `to` by at most `maxDegrees` on the shortest way, never past `to`; a negative step
    /// counts as 0.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

} // namespace engine
