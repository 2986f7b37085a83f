#pragma once
// An asynchronous task: starts at once like an async call, and can be awaited for its value or fired and forgotten.

#include "engine/core/Fault.h"
#include "engine/core/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/PromiseBase.h"
#include "engine/tasks/Scheduler.h"

#include <cassert>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

template <class T> class Task;
template <class T> class TaskPromise;

namespace detail {

/// Awaits an awaiter that lives elsewhere (a named one, or the temporary of the co_await statement), so it is
/// used in place rather than copied into the frame.
template <class Awaiter> class AwaiterRef {
public:
    explicit AwaiterRef(Awaiter& awaiter) noexcept
        : awaiter_(&awaiter)
    {
    }

    decltype(auto) await_ready() { return awaiter_->await_ready(); }
    template <class Promise> decltype(auto) await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        return awaiter_->await_suspend(awaiting);
    }
    decltype(auto) await_resume() { return awaiter_->await_resume(); }

private:
    Awaiter* awaiter_;
};

} // namespace detail

/// How a task ended, or that it has not yet.
enum class TaskOutcome : std::uint8_t { Running, Succeeded, Faulted, Cancelled };

/// Untyped part of every task promise: owner, cancellation token, outcome, and the coroutine awaiting it.
/// The frame lives while a Task handle or an awaiter refers to it, and while it has not finished.
class TaskPromiseBase : public PromiseBase {
    struct InitialAwaiter {
        TaskPromiseBase* promise;
        /// A task whose owner is already dead, or whose token is already cancelled, does not run at all.
        bool await_ready() const noexcept { return !promise->ShouldEnd(); }
        void await_suspend(std::coroutine_handle<>) const noexcept { promise->Finish(TaskOutcome::Cancelled); }
        void await_resume() const noexcept { }
    };

    struct FinalAwaiter {
        TaskPromiseBase* promise;
        /// Nobody holds or awaits the task: its frame frees itself.
        bool await_ready() const noexcept { return promise->refs_ == 0; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() const noexcept { }
    };

public:
    TaskPromiseBase() = default;

    /// A member coroutine of a LifeOwner is owned by its object; a CancellationToken parameter cancels it.
    /// (Tested through pointers, since a lambda's own closure type is still incomplete inside its body.)
    template <class Self, class... Args>
    requires std::is_convertible_v < std::remove_cvref_t<Self>
    *,
        const LifeOwner* > explicit TaskPromiseBase(Self& self, Args&... args)
        : owner_(self.Life())
    {
        (TakeToken(args), ...);
    }

    /// Any other coroutine: a first parameter of type LifeToken is its owner; a CancellationToken parameter
    /// cancels it.
    template <class First, class... Args> explicit TaskPromiseBase(First& first, Args&... args)
    {
        if constexpr (std::is_same_v<std::remove_cv_t<First>, LifeToken>) {
            owner_ = first;
        }
        TakeToken(first);
        (TakeToken(args), ...);
    }

    InitialAwaiter initial_suspend() noexcept { return {this}; }
    FinalAwaiter final_suspend() noexcept
    {
        isFinished_ = true;
        return {this};
    }

    /// Awaits what `co_await awaitable` would without it, after refusing the temporaries that g++ 12 destroys
    /// twice (see engine/tasks/PromiseBase.h). A plain awaiter is used in place, never copied.
    template <class Awaitable> decltype(auto) await_transform(Awaitable&& awaitable)
    {
        static_assert(!detail::FragileTemporary<Awaitable>,
            "g++ 12 destroys this awaited temporary twice (see engine/tasks/PromiseBase.h): give the awaiter a "
            "constructor, or capture by reference in the WaitUntil predicate");
        if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
            return std::forward<Awaitable>(awaitable).operator co_await();
        } else {
            return detail::AwaiterRef<std::remove_reference_t<Awaitable>>{awaitable};
        }
    }

    void unhandled_exception() noexcept
    {
        fault_ = std::current_exception();
        outcome_ = TaskOutcome::Faulted;
    }

    bool ShouldEnd() const override { return isEndRequested_ || !IsLive(owner_) || cancel_.IsCancellationRequested(); }
    void End() override;
    void RequestEnd() override;

    TaskOutcome Outcome() const { return outcome_; }
    bool IsFinished() const { return isFinished_; }

    // Used by Task and its awaiters.
    void AddRef() noexcept { ++refs_; }
    /// Drops a reference; frees the frame when it was the last one and the task has finished.
    void Release() noexcept;
    void SetContinuation(PromiseBase* awaiting) noexcept
    {
        assert((continuation_ == nullptr || awaiting == nullptr) && "a task is awaited by one coroutine at a time");
        continuation_ = awaiting;
    }
    bool IsContinuation(const PromiseBase* awaiting) const noexcept { return continuation_ == awaiting; }
    /// The fault that ended the task, now seen by an awaiter (so it is not logged as unobserved).
    std::exception_ptr TakeFault() noexcept
    {
        isFaultObserved_ = true;
        return fault_;
    }

    /// Logs a fault that no awaiter saw: a forgotten task that faulted, or one dropped without being awaited.
    ~TaskPromiseBase() override;

protected:
    TaskOutcome outcome_ = TaskOutcome::Running;

private:
    template <class A> void TakeToken(A& arg)
    {
        if constexpr (std::is_same_v<std::remove_cv_t<A>, CancellationToken>) {
            cancel_ = arg;
        }
    }
    void Finish(TaskOutcome outcome) noexcept
    {
        outcome_ = outcome;
        isFinished_ = true;
    }

    PromiseBase* continuation_ = nullptr;
    int refs_ = 1; // the Task handle returned to the caller
    bool isFinished_ = false;
    bool isFaultObserved_ = false;
    bool isEndRequested_ = false;
    std::exception_ptr fault_;
    LifeToken owner_;
    CancellationToken cancel_;
};

/// Promise of Task<T>: adds the value.
template <class T> class TaskPromise final : public TaskPromiseBase {
public:
    using TaskPromiseBase::TaskPromiseBase;

    Task<T> get_return_object() noexcept;
    template <class U = T> void return_value(U&& value)
    {
        value_.emplace(std::forward<U>(value));
        outcome_ = TaskOutcome::Succeeded;
    }
    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

template <> class TaskPromise<void> final : public TaskPromiseBase {
public:
    using TaskPromiseBase::TaskPromiseBase;

    Task<void> get_return_object() noexcept;
    void return_void() noexcept { outcome_ = TaskOutcome::Succeeded; }
};

/// What awaiting a task gives: a reference to its value, the value moved out, or only the fault that ended it.
enum class TaskAwaitMode : std::uint8_t { Borrow, Take, Settle };

/// Awaiter of a Task: continues at once when the task has ended, else resumes when it does. Rethrows the fault
/// that ended it (except in Settle mode); a cancelled task ends the awaiting coroutine as cancelled too.
template <class T, TaskAwaitMode mode> class TaskAwaiter {
    using Result = std::conditional_t<mode == TaskAwaitMode::Settle, std::exception_ptr,
        std::conditional_t<std::is_void_v<T> || mode == TaskAwaitMode::Take, T, std::add_lvalue_reference_t<T>>>;

public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> task) noexcept
        : task_(task)
    {
        if (task_) {
            task_.promise().AddRef();
        }
    }
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : task_(std::exchange(other.task_, {}))
        , awaiting_(std::exchange(other.awaiting_, nullptr))
    {
    }
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter()
    {
        if (!task_) {
            return;
        }
        auto& task = task_.promise();
        // The awaiting frame is being destroyed while it waits: the task must not resume it.
        if (awaiting_ != nullptr && task.IsContinuation(awaiting_)) {
            task.SetContinuation(nullptr);
        }
        task.Release();
    }

    bool await_ready() const noexcept
    {
        return !task_ || (task_.promise().IsFinished() && task_.promise().Outcome() != TaskOutcome::Cancelled);
    }

    template <std::derived_from<PromiseBase> Promise> void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        auto& task = task_.promise();
        if (task.IsFinished()) {
            awaiting.promise().RequestEnd();
            return;
        }
        awaiting_ = &awaiting.promise();
        task.SetContinuation(awaiting_);
    }

    Result await_resume()
    {
        if (!task_) {
            throw Fault("an empty task was awaited");
        }
        auto& task = task_.promise();
        if constexpr (mode == TaskAwaitMode::Settle) {
            return task.Outcome() == TaskOutcome::Faulted ? task.TakeFault() : nullptr;
        } else {
            if (task.Outcome() == TaskOutcome::Faulted) {
                std::rethrow_exception(task.TakeFault());
            }
            if constexpr (mode == TaskAwaitMode::Take && !std::is_void_v<T>) {
                return std::move(task.Value());
            } else if constexpr (!std::is_void_v<T>) {
                return task.Value();
            }
        }
    }

private:
    std::coroutine_handle<TaskPromise<T>> task_;
    PromiseBase* awaiting_ = nullptr;
};

/// An asynchronous task, written as a coroutine returning `engine::Task<T>` (T may be void). It is eager: the
/// call runs it at once up to its first wait. Await it from another Task or a Routine for its value (a fault that
/// ended it is rethrown there), or call Forget to let it run on by itself (a fault is then logged).
///
/// Owner: a member coroutine of a class deriving from LifeOwner belongs to its object; any other coroutine may
/// take its owner as a first parameter of type LifeToken, or have none. A task whose owner has died never
/// resumes: at its next resumption point it ends quietly and its awaiters end as cancelled.
/// Cancellation: a parameter of type CancellationToken; once cancelled, the task ends the same way by the next
/// Tick. Lambdas are not members of their object: give them the owner's LifeToken as first parameter.
template <class T = void> class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "a Task gives a value; return a pointer or a handle instead");

public:
    using promise_type = TaskPromise<T>;

    /// An empty task; awaiting it raises a Fault.
    Task() = default;
    Task(Task&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    /// Dropping a running task lets it run on, as Forget does.
    ~Task() { Reset(); }

    /// Lets the task run on by itself; a fault that ends it is logged and ends only that task. Main loop only.
    void Forget() noexcept { Reset(); }

    /// True once the task has ended: with a value, a fault or a cancellation.
    bool IsDone() const noexcept { return handle_ && handle_.promise().IsFinished(); }
    bool IsCancelled() const noexcept { return IsDone() && handle_.promise().Outcome() == TaskOutcome::Cancelled; }
    bool IsFaulted() const noexcept { return IsDone() && handle_.promise().Outcome() == TaskOutcome::Faulted; }

    /// `co_await task` gives a reference to the value; `co_await std::move(task)` (or a temporary) moves it out.
    TaskAwaiter<T, TaskAwaitMode::Borrow> operator co_await() & noexcept
    {
        return TaskAwaiter<T, TaskAwaitMode::Borrow>{handle_};
    }
    TaskAwaiter<T, TaskAwaitMode::Take> operator co_await() && noexcept
    {
        return TaskAwaiter<T, TaskAwaitMode::Take>{handle_};
    }
    /// Awaits the end of the task without rethrowing: gives the fault that ended it, or null.
    TaskAwaiter<T, TaskAwaitMode::Settle> Settled() noexcept { return TaskAwaiter<T, TaskAwaitMode::Settle>{handle_}; }

private:
    friend class TaskPromise<T>;

    explicit Task(std::coroutine_handle<TaskPromise<T>> handle)
        : handle_(handle)
    {
    }
    void Reset() noexcept
    {
        if (handle_) {
            std::exchange(handle_, {}).promise().Release();
        }
    }

    std::coroutine_handle<TaskPromise<T>> handle_;
};

template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept
{
    const auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    handle_ = handle;
    return Task<T>{handle};
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    const auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    handle_ = handle;
    return Task<void>{handle};
}

} // namespace engine
