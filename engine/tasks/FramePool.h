#pragma once
// Recycles coroutine frames by size class, so routines and tasks started in a steady state allocate nothing.

#include <cstddef>

namespace engine {

/// Free lists of coroutine frames, one per 64-byte size class up to 2 KiB; larger frames come from the system.
/// Main thread only. Blocks are kept for reuse and never handed back to the system.
class FramePool {
public:
    /// Returns a block of at least `bytes`, reusing a freed block of the same class when there is one.
    static void* Allocate(std::size_t bytes);
    /// Takes back a block from Allocate; `bytes` is the size it was allocated with.
    static void Free(void* block, std::size_t bytes) noexcept;
    /// Blocks taken from the system so far; it stays flat once the pool is warm.
    static std::size_t SystemAllocations();
};

} // namespace engine
