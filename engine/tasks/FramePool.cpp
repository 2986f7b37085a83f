/*
 * Recycles memory blocks through one free list per 64-byte size class, up to 2048 bytes; larger
 * requests go straight to operator new and delete. Free puts a block on the list that Allocate
 * takes from, so the size passed to Free must fall in the class it was allocated under. The lists
 * are plain globals, so calls must not overlap between threads.
 */
#include "engine/tasks/FramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ORVEIL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ORVEIL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ORVEIL_POISON(address, size) ((void)(address), (void)(size))
#define ORVEIL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClassCount = 32;

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClassCount> freeLists{};
std::size_t systemAllocations = 0;

// 1 to 64 bytes give class 0, 65 gives class 1, 2048 gives 31, the last pooled one.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGranule; }
std::size_t ClassBytes(std::size_t sizeClass) { return (sizeClass + 1) * kGranule; }

} // namespace

void* FramePool::Allocate(std::size_t bytes)
{
    const std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= kClassCount) {
        ++systemAllocations;
        return ::operator new(bytes);
    }
    if (FreeBlock* block = freeLists[sizeClass]) {
        // The caller will write the whole block, so all of it is opened again.
        ORVEIL_UNPOISON(block, ClassBytes(sizeClass));
        freeLists[sizeClass] = block->next;
        return block;
    }
    ++systemAllocations;
    // Allocates the full class size, since a later request of the same class may be larger than
    // this one.
    return ::operator new(ClassBytes(sizeClass));
}

void FramePool::Free(void* block, std::size_t bytes) noexcept
{
    if (block == nullptr) {
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    if (sizeClass >= kClassCount) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = freeLists[sizeClass];
    freeLists[sizeClass] = freed;
    // Only the link stays readable, so a frame used after it was freed still trips the address sanitizer,
    // and the leak checker can still follow the list.
    ORVEIL_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock), ClassBytes(sizeClass) - sizeof(FreeBlock));
}

std::size_t FramePool::SystemAllocations() { return systemAllocations; }

} // namespace engine
