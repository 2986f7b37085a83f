#pragma once
// Sets of object layers (0 to 31) as the bit masks that queries take.

#include <initializer_list>

namespace engine {

/// A mask converts to and from its `int` bits, so fields may hold either.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits)
        : value(bits)
    {
    } // NOLINT: masks are written as plain ints in scene data
    constexpr operator int() const { return value; } // NOLINT

    /// The mask holding each listed layer number; a number outside 0 to 31 is logged and left out.
    static int GetMask(std::initializer_list<int> layers);
    /// True when `layer` (0 to 31) is in `mask`; a layer outside that range is in no mask.
    static constexpr bool Contains(int mask, int layer)
    {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> static_cast<unsigned>(layer)) & 1u) != 0;
    }
};

} // namespace engine
