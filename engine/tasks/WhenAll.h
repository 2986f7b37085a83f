#pragma once
// Awaiting several tasks at once: `co_await engine::WhenAll(LoadA(), LoadB());`.

#include "engine/tasks/Task.h"

#include <exception>
#include <vector>

namespace engine {

/// Ends when every one of `tasks` has ended; then rethrows the first fault in argument order, if any. When one
/// of them is cancelled, the WhenAll ends as cancelled too (the others run on). Values stay in the tasks' own
/// results and are not returned. Call and await on the main loop.
template <class... T> Task<void> WhenAll(Task<T>... tasks)
{
    std::exception_ptr firstFault;
    const auto keepFirst = [&firstFault](std::exception_ptr fault) {
        if (fault && !firstFault) {
            firstFault = std::move(fault);
        }
    };
    (keepFirst(co_await tasks.Settled()), ...);
    if (firstFault) {
        std::rethrow_exception(firstFault);
    }
}

/// As WhenAll above, for a list of tasks; an empty list ends at once.
Task<void> WhenAll(std::vector<Task<void>> tasks);

} // namespace engine
