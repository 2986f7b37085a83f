#pragma once
// A timed routine: a lazy coroutine that a RoutineSet runs on behalf of an owner and stops with it.

#include "engine/core/Lifetime.h"
#include "engine/tasks/PromiseBase.h"
#include "engine/tasks/Scheduler.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;
class RoutineSet;
template <class Inner> class RoutineStep;

/// Promise of Routine. A started routine and the routines nested in it form a chain; the first one (the root)
/// carries the owner, the set it runs in, and whether some frame of the chain is running right now.
class RoutinePromise final : public PromiseBase {
    struct InitialAwaiter {
        RoutinePromise* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { }
        void await_resume() const noexcept { promise->root_->isExecuting_ = true; }
    };

    struct FinalAwaiter {
        RoutinePromise* promise;
        /// A root frees its own frame; a nested routine stays until the awaiting one destroys it.
        bool await_ready() const noexcept { return promise->root_ == promise; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept { }
    };

public:
    RoutinePromise() = default;
    ~RoutinePromise() override;

    Routine get_return_object() noexcept;
    InitialAwaiter initial_suspend() noexcept { return {this}; }
    FinalAwaiter final_suspend() noexcept;
    void return_void() const noexcept { }
    void unhandled_exception() const noexcept;

    /// Every await in a routine goes through a RoutineStep, which knows when the chain runs and holds a stopped
    /// routine back from going on.
    template <class Awaitable> auto await_transform(Awaitable&& awaitable);

    bool ShouldEnd() const override;
    void End() override;
    void RequestEnd() override;

private:
    friend class Routine;
    friend class RoutineSet;
    template <class Inner> friend class RoutineStep;

    /// Root only: leaves the set and destroys the chain now, or at its next wait when a frame of it is running.
    void Stop();
    /// Root only: leaves the set the routine was started in, if it is still in one.
    void LeaveSet() noexcept;

    RoutinePromise* root_ = nullptr; // null until started
    RoutinePromise* continuation_ = nullptr; // the routine awaiting this nested one
    // The rest is used on the root only.
    RoutineSet* set_ = nullptr;
    // Neighbours in the set's list of running roots.
    RoutinePromise* prevInSet_ = nullptr;
    RoutinePromise* nextInSet_ = nullptr;
    std::uint64_t id_ = 0;
    LifeToken owner_;
    bool isExecuting_ = false;
    bool isStopRequested_ = false;
};

/// A timed routine, written as `engine::Routine Blink() { ...; co_await engine::Wait(1.0f); ... }`. It does
/// nothing until RoutineSet::Start runs it, or until another routine awaits it, which runs it nested: the awaiting
/// routine goes on when it ends, and stopping the outer one stops both. A fault escaping a routine is logged and
/// ends that routine only. A routine can await waits, Completions, Tasks and other Routines.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    /// Awaiter of a nested routine: starts it inside the awaiting routine.
    class Awaiter {
    public:
        explicit Awaiter(Routine& routine)
            : routine_(routine)
        {
        }
        bool await_ready() const noexcept { return !routine_.handle_ || routine_.handle_.done(); }
        template <class Promise> bool await_suspend(std::coroutine_handle<Promise> awaiting) const noexcept
        {
            static_assert(std::is_same_v<Promise, RoutinePromise>,
                "only a Routine can await a Routine; make the awaited one a Task instead");
            return Nest(awaiting.promise());
        }
        void await_resume() const noexcept { }

    private:
        /// Runs the nested routine up to its first wait; false when it ended without waiting.
        bool Nest(RoutinePromise& parent) const noexcept;
        Routine& routine_;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs this routine nested inside the awaiting routine.
    Awaiter operator co_await() & noexcept { return Awaiter{*this}; }
    Awaiter operator co_await() && noexcept { return Awaiter{*this}; }

private:
    friend class RoutinePromise;
    friend class RoutineSet;

    explicit Routine(std::coroutine_handle<RoutinePromise> handle)
        : handle_(handle)
    {
    }

    std::coroutine_handle<RoutinePromise> handle_;
};

/// Wraps each awaiter used inside a routine: marks the chain as running or suspended, and turns the wait of a
/// routine that was stopped while it ran into its end.
template <class Inner> class RoutineStep {
public:
    RoutineStep(Inner&& inner, RoutinePromise* promise)
        : inner_(std::move(inner))
        , promise_(promise)
    {
    }

    bool await_ready() { return !promise_->ShouldEnd() && inner_.await_ready(); }

    // Returns bool, never a handle to transfer to: without optimisation the compiler turns each transfer into a
    // nested call, and a loop over routines that end without waiting would use up the stack.
    bool await_suspend(std::coroutine_handle<RoutinePromise> awaiting)
    {
        promise_->root_->isExecuting_ = false;
        if (promise_->ShouldEnd()) {
            promise_->WaitToEnd();
            return true;
        }
        using Result = decltype(inner_.await_suspend(awaiting));
        static_assert(std::is_void_v<Result> || std::is_same_v<Result, bool>,
            "awaiters used in routines suspend with void or bool");
        if constexpr (std::is_void_v<Result>) {
            inner_.await_suspend(awaiting);
            return true;
        } else {
            return inner_.await_suspend(awaiting);
        }
    }

    decltype(auto) await_resume()
    {
        promise_->root_->isExecuting_ = true;
        return inner_.await_resume();
    }

private:
    Inner inner_;
    RoutinePromise* promise_;
};

template <class Awaitable> auto RoutinePromise::await_transform(Awaitable&& awaitable)
{
    static_assert(!detail::FragileTemporary<Awaitable>,
        "g++ 12 destroys this awaited temporary twice (see engine/tasks/PromiseBase.h): give the awaiter a "
        "constructor, or capture by reference in the WaitUntil predicate");
    using Inner = std::remove_cvref_t<decltype(detail::AwaiterOf(std::forward<Awaitable>(awaitable)))>;
    return RoutineStep<Inner>{Inner(detail::AwaiterOf(std::forward<Awaitable>(awaitable))), this};
}

} // namespace engine
