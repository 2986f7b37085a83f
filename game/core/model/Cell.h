#pragma once
// A tile-map cell: three whole numbers, saved as {"x", "y", "z"}.

#include <cstdint>

struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    bool operator==(const Cell&) const = default;

    template <class V> void Visit(V&& v)
    {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};
