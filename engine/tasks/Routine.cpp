#include "engine/tasks/Routine.h"

#include "engine/core/Fault.h"
#include "engine/tasks/RoutineSet.h"

namespace engine {

RoutinePromise::~RoutinePromise()
{
    if (root_ == this) {
        LeaveSet();
    }
}

Routine RoutinePromise::get_return_object() noexcept
{
    const auto handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    handle_ = handle;
    return Routine{handle};
}

RoutinePromise::FinalAwaiter RoutinePromise::final_suspend() noexcept
{
    if (root_ == this) {
        LeaveSet();
    }
    return {this};
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept
{
    RoutinePromise& root = *promise->root_;
    RoutinePromise* parent = promise->continuation_;
    root.isExecuting_ = false;
    if (parent == nullptr) {
        // Ended while the awaiting routine was starting it; that one goes on from its await.
        return std::noop_coroutine();
    }
    if (root.ShouldEnd()) {
        parent->WaitToEnd();
        return std::noop_coroutine();
    }
    return parent->handle_;
}

void RoutinePromise::unhandled_exception() const noexcept
{
    try {
        ReportFault("routine", std::current_exception());
    } catch (...) {
        // Logging itself failed; the routine still ends.
    }
}

bool RoutinePromise::ShouldEnd() const { return root_->isStopRequested_ || !IsLive(root_->owner_); }

void RoutinePromise::End() { root_->Stop(); }

void RoutinePromise::RequestEnd()
{
    root_->LeaveSet();
    root_->isStopRequested_ = true;
    WaitToEnd();
}

void RoutinePromise::Stop()
{
    LeaveSet();
    if (isExecuting_) {
        // Destroying a frame that is on the call stack is not possible; RoutineStep ends it at its next wait.
        isStopRequested_ = true;
        return;
    }
    handle_.destroy();
}

void RoutinePromise::LeaveSet() noexcept
{
    if (set_ != nullptr) {
        set_->Forget(*this);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    // Either never started, or nested in the routine whose frame is being destroyed or that has moved on.
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::Awaiter::Nest(RoutinePromise& parent) const noexcept
{
    const std::coroutine_handle<RoutinePromise> child = routine_.handle_;
    child.promise().root_ = parent.root_;
    child.resume();
    if (!child.done()) {
        child.promise().continuation_ = &parent;
        return true;
    }
    if (parent.ShouldEnd()) {
        // The nested routine stopped the chain, or its owner died, while it ran.
        parent.WaitToEnd();
        return true;
    }
    return false;
}

} // namespace engine
