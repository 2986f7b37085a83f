/*
 * Awaits already started tasks in list order, holding back the first fault until the remaining
 * ones have ended too.
 */
#include "engine/tasks/WhenAll.h"

namespace engine {

Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    std::exception_ptr firstFault;
    for (Task<void>& task : tasks) {
        std::exception_ptr fault = co_await task.Settled();
        if (fault && !firstFault) {
            firstFault = std::move(fault);
        }
    }
    if (firstFault) {
        std::rethrow_exception(firstFault);
    }
}

} // namespace engine
