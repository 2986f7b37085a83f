#pragma once
// The part that routine and task promises share: the frame handle, the pending scheduler wait, and how the
// scheduler asks a coroutine whether it must end.

#include "engine/tasks/FramePool.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

class Scheduler;

/// Base of the promise types of Routine and Task. Awaitables and the scheduler talk to it; game code never does.
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    static void* operator new(std::size_t bytes) { return FramePool::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { FramePool::Free(frame, bytes); }

    /// True once the coroutine must not run again: its owner died, it was cancelled or it was stopped.
    virtual bool ShouldEnd() const = 0;
    /// Ends the coroutine without running any more of it. Called by the scheduler only, while the coroutine is
    /// suspended and registered nowhere.
    virtual void End() = 0;
    /// Asks for the coroutine to be ended by the scheduler's next Tick. Callable while it suspends (from an
    /// await_suspend); it is never resumed again.
    virtual void RequestEnd() = 0;

    std::coroutine_handle<> Handle() const { return handle_; }

    /// Drops a pending wait, so a frame destroyed while it waits is never resumed.
    virtual ~PromiseBase();

protected:

    /// Registers a wait with no condition; the next Tick sees ShouldEnd and ends the coroutine.
    void WaitToEnd();

    std::coroutine_handle<> handle_;

private:
    friend class Scheduler;

    Scheduler* waitScheduler_ = nullptr;
    std::uint32_t waitIndex_ = 0;
};

} // namespace engine
