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

/// Awaiter of WaitUntil: keeps the predicate in the waiting frame and is polled once per Tick. `isFromTemporary`
/// tells that the predicate was handed over as a temporary.
template <class Predicate, bool isFromTemporary = false> class WaitUntilAwaiter {
public:
    /// A predicate temporary with a destructor is torn down wrongly by g++ 12 when it is built in the co_await
    /// statement, so routines and tasks refuse to await this awaiter as a temporary (see engine/tasks/PromiseBase.h).
    static constexpr bool isFragileTemporary = isFromTemporary && !std::is_trivially_destructible_v<Predicate>;

    explicit WaitUntilAwaiter(Predicate predicate)
        : predicate_(std::move(predicate))
    {
    }

    bool await_ready() const noexcept { return false; }
    template <std::derived_from<PromiseBase> Promise> void await_suspend(std::coroutine_handle<Promise> awaiting)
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
/// Await from a Routine or Task on the main loop. In `co_await WaitUntil([...] { ... })` capture by reference
/// (`[&]`, `[&flag]`) or capture only plain values and pointers; see engine/tasks/PromiseBase.h for why.
template <class Predicate>
requires std::invocable < std::decay_t<Predicate>
& > WaitUntilAwaiter<std::decay_t<Predicate>, !std::is_lvalue_reference_v<Predicate>> WaitUntil(Predicate&& predicate)
{
    return WaitUntilAwaiter<std::decay_t<Predicate>, !std::is_lvalue_reference_v<Predicate>>{
        std::forward<Predicate>(predicate)};
}

} // namespace engine
