// Counts, from outside the game, the heap allocations its main thread makes, for tests/e2e/steady_frame_allocs.sh.
//
// Preloaded (LD_PRELOAD) into a program and built without sanitizers. In a program built with AddressSanitizer
// (preloaded after the sanitizer's runtime) it counts through the sanitizer's allocation hook; otherwise its own
// malloc, calloc, realloc and aligned forms count and hand over to the C library's. operator new reaches malloc
// either way. At exit it writes "main <count> other <count>" to the file named by ORVEIL_ALLOC_COUNT_FILE.

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

std::atomic<long long> mainCount{0};
std::atomic<long long> otherCount{0};
pthread_t mainThread;
std::atomic<bool> isCounting{false};

void Count()
{
    if (!isCounting.load(std::memory_order_relaxed)) {
        return;
    }
    if (pthread_equal(pthread_self(), mainThread) != 0) {
        mainCount.fetch_add(1, std::memory_order_relaxed);
    } else {
        otherCount.fetch_add(1, std::memory_order_relaxed);
    }
}

void OnSanitizerMalloc(const volatile void* /*block*/, size_t /*size*/) { Count(); }
void OnSanitizerFree(const volatile void* /*block*/) { }

using InstallHooks = int (*)(void (*)(const volatile void*, size_t), void (*)(const volatile void*));

__attribute__((constructor)) void Start()
{
    mainThread = pthread_self();
    if (auto install
        = reinterpret_cast<InstallHooks>(dlsym(RTLD_DEFAULT, "__sanitizer_install_malloc_and_free_hooks"))) {
        install(&OnSanitizerMalloc, &OnSanitizerFree);
    }
    isCounting.store(true);
}

__attribute__((destructor)) void Finish()
{
    isCounting.store(false);
    const char* path = std::getenv("ORVEIL_ALLOC_COUNT_FILE");
    if (path == nullptr) {
        return;
    }
    char line[96];
    const int length = std::snprintf(line, sizeof line, "main %lld other %lld\n", mainCount.load(), otherCount.load());
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || length <= 0) {
        return;
    }
    [[maybe_unused]] const ssize_t written = write(fd, line, static_cast<size_t>(length));
    close(fd);
}

} // namespace

// Used only where no sanitizer runtime comes before this library; there, the runtime's own functions win.
extern "C" {

void* malloc(size_t size)
{
    Count();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size)
{
    Count();
    return __libc_realloc(block, size);
}

void* memalign(size_t alignment, size_t size)
{
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, size_t alignment, size_t size)
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    Count();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) {
        return ENOMEM;
    }
    *block = p;
    return 0;
}

} // extern "C"
