#pragma once
// A routine made once and started and stopped many times: a stop holds it where it is, a start goes on from there.

#include "engine/core/Lifetime.h"
#include "engine/tasks/PromiseBase.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/WaitForSeconds.h"

#include <coroutine>
#include <type_traits>
#include <utility>

namespace engine {

class ResumableRoutine;

/// Promise of ResumableRoutine. The frame belongs to the ResumableRoutine object, never to the scheduler: ending a
/// run (a stop, the owner's death) only drops the pending wait.
class ResumableRoutinePromise final : public PromiseBase {
    /// Wraps the time and frame waits the body awaits: marks the body as suspended, and drops a wait registered by
    /// a body that was stopped while it ran.
    class Step {
    public:
        Step(ScheduledWait inner, ResumableRoutinePromise* promise)
            : inner_(inner)
            , promise_(promise)
        {
        }
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<ResumableRoutinePromise> awaiting)
        {
            promise_->isExecuting_ = false;
            inner_.await_suspend(awaiting);
            if (!promise_->isRunning_) {
                promise_->DropWait();
            }
        }
        void await_resume() const noexcept { promise_->isExecuting_ = true; }

    private:
        ScheduledWait inner_;
        ResumableRoutinePromise* promise_;
    };

public:
    ResumableRoutine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept
    {
        isExecuting_ = false;
        isRunning_ = false;
        return {};
    }
    void return_void() const noexcept { }
    void unhandled_exception() noexcept;

    /// Only plain waits (Wait, WaitRealtime, NextFrame): they are what a stop can take back.
    template <class Awaitable> Step await_transform(Awaitable&& awaitable)
    {
        using Inner = std::remove_cvref_t<decltype(detail::AwaiterOf(std::forward<Awaitable>(awaitable)))>;
        static_assert(std::is_same_v<Inner, ScheduledWait>,
            "a resumable routine awaits time and frame waits only; a stop could not take back any other wait");
        return Step{detail::AwaiterOf(std::forward<Awaitable>(awaitable)), this};
    }

    bool ShouldEnd() const override { return !isRunning_ || !IsLive(owner_); }
    void End() override { isRunning_ = false; }
    void RequestEnd() override { isRunning_ = false; }

private:
    friend class ResumableRoutine;

    LifeToken owner_;
    bool isRunning_ = false;
    bool isExecuting_ = false;
};

/// A routine written as `engine::ResumableRoutine Fire() { for (;;) { co_await engine::Wait(0.3f); Shoot(); } }`
/// and kept in a member. It is made once: Start runs it up to its next wait and lets the scheduler go on with it;
/// Stop holds it where it is, with its locals. A start after a stop, or while a wait is pending, ends that wait and
/// goes on from there at once. It never resumes once its owner is dead, nor after it has returned. Main thread only.
class [[nodiscard]] ResumableRoutine {
public:
    using promise_type = ResumableRoutinePromise;

    ResumableRoutine() = default;
    ResumableRoutine(ResumableRoutine&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }
    ResumableRoutine& operator=(ResumableRoutine&& other) noexcept;
    ResumableRoutine(const ResumableRoutine&) = delete;
    ResumableRoutine& operator=(const ResumableRoutine&) = delete;
    ~ResumableRoutine();

    /// Runs (or goes on with) the routine on behalf of `owner`, at once, up to its next wait. Harmless for an empty
    /// or finished routine or a dead owner; while the routine itself is running it only keeps it running.
    void Start(LifeToken owner);
    /// Holds the routine where it is: a pending wait is dropped, and a routine that stops itself goes no further
    /// than its next wait. Harmless when it is not running.
    void Stop();
    /// Started and neither stopped nor finished.
    bool IsRunning() const { return handle_ && handle_.promise().isRunning_; }
    bool IsDone() const { return !handle_ || handle_.done(); }

private:
    friend class ResumableRoutinePromise;
    explicit ResumableRoutine(std::coroutine_handle<ResumableRoutinePromise> handle)
        : handle_(handle)
    {
    }

    std::coroutine_handle<ResumableRoutinePromise> handle_;
};

} // namespace engine
