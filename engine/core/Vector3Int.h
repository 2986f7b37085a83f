#pragma once
// A point of whole numbers with depth: a grid cell, as tile maps and their records name one.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0)
        : x(x_)
        , y(y_)
        , z(z_)
    {
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
};

} // namespace engine

template <> struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept
    {
        // Packs the three numbers and mixes every bit into every other, so neighbouring cells spread over buckets.
        std::uint64_t k
            = static_cast<std::uint32_t>(v.x) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.y)) << 32;
        k ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.z)) * 0x9E3779B97F4A7C15ull;
        k = (k ^ (k >> 30)) * 0xBF58476D1CE4E5B9ull;
        k = (k ^ (k >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(k ^ (k >> 31));
    }
};
