#pragma once
// A wait for a condition: `co_await engine::WaitUntil([&] { return isLoaded; });`.

#include "engine/tasks/Scheduler.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

/// Awaiter of WaitUntil: keeps the predicate in the waiting frame and is polled once per Tick.
template <class Predicate>
class WaitUntilAwaiter {
public:
    explicit WaitUntilAwaiter(Predicate predicate) : predicate_(std::move(predicate)) {}

    bool await_ready() const noexcept { return false; }
    template <std::derived_from<PromiseBase> Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        Scheduler::Current().Enqueue(awaiting.promise(), WaitKind::Poll, 0.0f, &Poll, this);
    }
    /// A fault raised by the predicate surfaces here, inside the waiting coroutine, and ends it.
    void await_resume()
    {
        if (fault_) {
            std::rethrow_exception(std::exchange(fault_, nullptr));
        }
    }

private:
    static bool Poll(void* self, std::uint64_t /*tick*/) noexcept
    {
        auto& awaiter = *static_cast<WaitUntilAwaiter*>(self);
        try {
            return static_cast<bool>(awaiter.predicate_());
        } catch (...) {
            awaiter.fault_ = std::current_exception();
            return true;
        }
    }

    Predicate predicate_;
    std::exception_ptr fault_;
};

/// Waits until `predicate()` is true. It is first asked on the next frame's Tick (never in the current frame),
/// then once per Tick; the predicate is stored in the waiting frame, nothing is allocated per poll.
/// Await from a Routine or Task on the main loop.
template <class Predicate>
    requires std::invocable<std::decay_t<Predicate>&>
WaitUntilAwaiter<std::decay_t<Predicate>> WaitUntil(Predicate&& predicate)
{
    return WaitUntilAwaiter<std::decay_t<Predicate>>{std::forward<Predicate>(predicate)};
}

} // namespace engine
