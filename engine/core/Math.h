/*
 * Plain float types for points, directions and colours, plus scalar helpers, all defined in the
 * header. The operators take operands by value and return new values; only the compound
 * assignments change an object. Vector2 converts to Vector3 implicitly, so 2D results can be
 * passed on as 3D ones, and xy() goes back. None of the Lerp functions here clamps t, so callers
 * that need the range 0 to 1 pass t through Mathf::Clamp01 first.
 */
#pragma once
// Small value types of 2D space with depth: points, directions and colours.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
inline constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_)
        : x(x_)
        , y(y_)
    {
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of each component. Results of arithmetic can differ in the last bits, so
    // compare those with Mathf::Approximately per component.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, so it can be constexpr; compare it with a squared length, such as 25
    // for a distance of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const
    {
        const float m = Magnitude();
        // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing,
        // so the result is not always of unit length. (3, 4) has length 5 and gives (0.6, 0.8).
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        // A t outside 0 to 1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f)
        : x(x_)
        , y(y_)
        , z(z_)
    {
    }
    // Not explicit, so a Vector2 is accepted wherever a Vector3 is expected. Depth becomes 0, so
    // assigning a Vector2 to an existing Vector3 discards its z.
    constexpr Vector3(Vector2 v)
        : x(v.x)
        , y(v.y)
        , z(0.0f)
    {
    } // NOLINT: a 2D point converts like the engine it stands for

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const
    {
        const float m = Magnitude();
        // The length includes z, with the same cut-off to zero as in Vector2.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Multiplies component by component: (2, 3, 4) by (1, 0, 2) gives (2, 0, 8).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// Linear RGBA colour, each channel 0 to 1.
struct Color {
    // The defaults make a Color opaque white, not black.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Black with zero alpha, so a blend from clear() to white() passes through grey: t = 0.5 gives
    // 0.5 in all four channels.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
};

namespace Mathf {
// The upper bound is applied last, so it wins if the bounds are swapped: Clamp(5, 10, 0) gives 0.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b)
{
    // The tolerance is 1e-5 for values up to 1 in size and grows with the larger one beyond that:
    // near 1000 it is 0.01, so 1000 and 1000.005 count as equal.
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}
} // namespace Mathf

} // namespace engine
