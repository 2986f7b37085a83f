#pragma once
// Counts the heap allocations of a benchmark program, so steady frames can be shown to make none.

#include <cstdint>

namespace bench {

/// Allocations made through operator new since the program started.
std::int64_t Allocations();

} // namespace bench
