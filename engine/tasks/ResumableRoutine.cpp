/*
 * Runs one coroutine frame in stretches: Start resumes it directly, its waits hand it to the
 * scheduler, and Stop drops the wait but keeps the frame for the next Start.
 */
#include "engine/tasks/ResumableRoutine.h"

#include "engine/core/Fault.h"

namespace engine {

ResumableRoutine ResumableRoutinePromise::get_return_object() noexcept
{
    const auto handle = std::coroutine_handle<ResumableRoutinePromise>::from_promise(*this);
    handle_ = handle;
    return ResumableRoutine{handle};
}

void ResumableRoutinePromise::unhandled_exception() noexcept
{
    try {
        ReportFault("routine", std::current_exception());
    } catch (...) {
        // Logging itself failed; the routine still ends.
    }
}

ResumableRoutine& ResumableRoutine::operator=(ResumableRoutine&& other) noexcept
{
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

ResumableRoutine::~ResumableRoutine()
{
    if (handle_) {
        // The promise's own destructor drops a pending wait.
        handle_.destroy();
    }
}

void ResumableRoutine::Start(LifeToken owner)
{
    // A refused start changes nothing: the previous owner and any pending wait stay.
    if (!handle_ || handle_.done() || !IsLive(owner)) {
        return;
    }
    ResumableRoutinePromise& promise = handle_.promise();
    promise.owner_ = std::move(owner);
    promise.isRunning_ = true;
    // Reached when the body starts itself; resuming a running coroutine is undefined, but
    // isRunning_ above already cancels an earlier Stop.
    if (promise.isExecuting_) {
        return;
    }
    promise.DropWait();
    // The first resume passes through no Step, so the flag is set here.
    promise.isExecuting_ = true;
    const auto frame = handle_;
    Guard("routine", [frame] { frame.resume(); });
}

void ResumableRoutine::Stop()
{
    if (!handle_) {
        return;
    }
    ResumableRoutinePromise& promise = handle_.promise();
    promise.isRunning_ = false;
    // A running body has no wait yet; Step drops its next one on finding isRunning_ false.
    if (!promise.isExecuting_) {
        promise.DropWait();
    }
}

} // namespace engine
