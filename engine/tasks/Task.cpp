#include "engine/tasks/Task.h"

#include "engine/core/Fault.h"

namespace engine {

TaskPromiseBase::~TaskPromiseBase()
{
    if (outcome_ == TaskOutcome::Faulted && !isFaultObserved_) {
        try {
            ReportFault("task", fault_);
        } catch (...) {
            // Logging itself failed; nothing more can be done in a destructor.
        }
    }
}

std::coroutine_handle<> TaskPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept
{
    PromiseBase* next = std::exchange(promise->continuation_, nullptr);
    if (next == nullptr) {
        return std::noop_coroutine();
    }
    if (next->ShouldEnd()) {
        // Ending it here could free this frame while it is still suspending; the next Tick does it.
        next->RequestEnd();
        return std::noop_coroutine();
    }
    return next->Handle();
}

void TaskPromiseBase::End()
{
    Finish(TaskOutcome::Cancelled);
    PromiseBase* next = std::exchange(continuation_, nullptr);
    if (refs_ == 0) {
        // Nobody holds it, so nobody awaits it either.
        handle_.destroy();
        return;
    }
    if (next != nullptr) {
        next->End();
    }
}

void TaskPromiseBase::RequestEnd()
{
    isEndRequested_ = true;
    WaitToEnd();
}

void TaskPromiseBase::Release() noexcept
{
    if (--refs_ == 0 && isFinished_) {
        handle_.destroy();
    }
}

} // namespace engine
