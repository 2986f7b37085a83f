#pragma once
// The part that routine and task promises share: the frame handle, the pending scheduler wait, how the scheduler
// asks a coroutine whether it must end, and which awaited temporaries are refused.
//
// Why some temporaries may not be built in a co_await statement: g++ 12 keeps every temporary of a statement that
// contains co_await in the coroutine frame, and when such a temporary initialises a member of an aggregate or a
// lambda capture, it builds it in a frame slot of its own, copies the bytes into the member and later destroys
// both. A lambda that captures a shared_ptr by value, or a brace-built awaiter struct that holds one, so drops the
// count once too often (at every optimisation level; clang does not do this). Objects built by a constructor call,
// by a function call, or named in an earlier statement are not affected. The await_transform of Routine and Task
// therefore refuses, at compile time, the two shapes it can see: an awaited aggregate temporary with a destructor
// (give the awaiter a constructor), and a WaitUntil built from a predicate temporary with a destructor (capture by
// reference: the frame outlives the wait). Such temporaries passed as an argument to an awaited call, or built
// anywhere else in the statement, cannot be seen from here and must be avoided the same way.

#include "engine/tasks/FramePool.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Scheduler;

namespace detail {

/// The awaiter behind `co_await awaitable`: its operator co_await when it has one, else the awaitable itself.
template <class Awaitable> decltype(auto) AwaiterOf(Awaitable&& awaitable)
{
    if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
        return std::forward<Awaitable>(awaitable).operator co_await();
    } else {
        return std::forward<Awaitable>(awaitable);
    }
}

/// An awaited operand (as deduced by a forwarding reference) that g++ 12 would destroy twice when it is built in the
/// co_await statement: a temporary aggregate with a destructor, or an awaitable that declares
/// `static constexpr bool isFragileTemporary = true` (WaitUntil from a predicate temporary).
template <class Awaitable>
concept FragileTemporary
    = !std::is_lvalue_reference_v<
          Awaitable> && ((std::is_aggregate_v<std::remove_cvref_t<Awaitable>> && !std::is_trivially_destructible_v<std::remove_cvref_t<Awaitable>>) || requires {
          requires std::remove_cvref_t<Awaitable>::isFragileTemporary;
      });

} // namespace detail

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
    /// Drops the pending wait, if there is one, so the scheduler never resumes it.
    void DropWait() noexcept;
    bool HasWait() const { return waitScheduler_ != nullptr; }

    std::coroutine_handle<> handle_;

private:
    friend class Scheduler;

    Scheduler* waitScheduler_ = nullptr;
    std::uint32_t waitIndex_ = 0;
};

} // namespace engine
