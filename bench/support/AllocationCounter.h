#pragma once
// Counts the heap allocations of a benchmark program, so steady frames can be shown to make none.

#include <cstdint>

namespace bench {

/// Allocations made through any form of operator new (plain, array, aligned, nothrow) since the program started.
std::int64_t Allocations();

} // namespace bench
