#pragma once
// A one-shot event that routines and tasks await: a tween ending or being killed, a scene load, a web reply.

#include "engine/tasks/Scheduler.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <memory>

namespace engine {

/// Copyable handle to one shared event that happens at most once. Awaiting it when set continues at once;
/// otherwise the awaiter resumes at the scheduler's first Tick that begins after Set. Main thread only.
class Completion {
    struct State {
        bool isSet = false;
        std::uint64_t setTick = 0; // Ticks begun when Set was called
    };

public:
    /// Awaiter of a Completion; holds the event alive while a coroutine waits for it.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state)
            : state_(std::move(state))
        {
        }

        bool await_ready() const noexcept { return !state_ || state_->isSet; }
        template <std::derived_from<PromiseBase> Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) const
        {
            Scheduler::Current().Enqueue(awaiting.promise(), WaitKind::Signal, 0.0f, &IsOver, state_.get());
        }
        void await_resume() const noexcept { }

    private:
        static bool IsOver(void* state, std::uint64_t tick) noexcept
        {
            const auto& event = *static_cast<const State*>(state);
            return event.isSet && event.setTick < tick;
        }

        std::shared_ptr<State> state_;
    };

    /// An empty handle. It reads as set, so awaiting it never hangs; Set on it does nothing.
    Completion() = default;

    /// A new event that has not happened yet.
    static Completion Make();

    /// Marks the event as happened. Awaiters resume at the next Tick that begins after this call (this frame's
    /// Tick when called before it, the next frame's when called during or after it). Setting again does nothing.
    void Set();
    bool IsSet() const { return !state_ || state_->isSet; }

    Awaiter operator co_await() const noexcept { return Awaiter{state_}; }

private:
    explicit Completion(std::shared_ptr<State> state)
        : state_(std::move(state))
    {
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
