#pragma once
// Resumes the routines and tasks whose wait is over, once a frame, each inside the fault boundary.

#include "engine/tasks/PromiseBase.h"

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Clock;

/// How a registered wait decides that it is over.
enum class WaitKind : std::uint8_t {
    Frame, ///< on the next frame
    Scaled, ///< on the first later frame whose scaled time reaches the end
    Realtime, ///< on the first later frame whose real time reaches the end
    Poll, ///< on the first later frame whose poll answers true (polled once per Tick)
    Signal, ///< at the first Tick whose poll answers true, in any frame
};

/// Answers whether a wait is over. `tick` is the serial of the running Tick (see Scheduler::TickCount).
using WaitPoll = bool (*)(void* data, std::uint64_t tick) noexcept;

/// The frame's step 5. Holds every suspended routine and task wait in registration order and resumes those that
/// are over. Waits compare against the clock of the frame: scaled ones against `Clock::time`, real ones against
/// `Clock::unscaledTime` (both taken at the start of the frame). A wait never resumes in the frame it began, and
/// anything registered during a Tick resumes at the earliest in the next frame's Tick. Main thread only.
class Scheduler {
public:
    Scheduler() = default;
    /// Ends every coroutine still waiting here (as if its owner had died), so no frame outlives the scheduler.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler that new waits register with (the running application's); raises a Fault when none is set.
    static Scheduler& Current();
    static void SetCurrent(Scheduler* scheduler);

    /// Resumes every coroutine whose wait is over and ends those whose owner died or that were cancelled.
    /// Call once per frame, after Clock::BeginFrame; never from inside a routine or task.
    void Tick();

    /// Number of coroutines waiting here (for tests and diagnostics).
    std::size_t PendingCount() const { return pendingCount_; }
    /// Number of Ticks begun so far; a Tick in progress is counted.
    std::uint64_t TickCount() const { return tickCount_; }

    /// Registers the suspended `waiter` until its wait is over; `seconds` is used by Scaled and Realtime waits,
    /// `poll` and `pollData` by Poll and Signal waits. Called by awaitables from await_suspend.
    void Enqueue(
        PromiseBase& waiter, WaitKind kind, float seconds = 0.0f, WaitPoll poll = nullptr, void* pollData = nullptr);
    /// Drops the pending wait of `waiter`, if it has one here. Safe at any time, also during Tick.
    void Remove(PromiseBase& waiter) noexcept;

private:
    struct Entry {
        PromiseBase* waiter; // null once removed
        WaitPoll poll;
        void* pollData;
        double until;
        std::int64_t frame; // frame in which the wait began
        WaitKind kind;
    };

    bool IsOver(const Entry& entry, const Clock& clock) const;
    void Unlink(std::size_t index) noexcept;
    void Keep(std::size_t index, std::size_t& kept) noexcept;

    std::vector<Entry> entries_;
    std::size_t pendingCount_ = 0;
    std::uint64_t tickCount_ = 0;
    bool isTicking_ = false;
};

/// Awaitable of a plain time or frame wait with the current scheduler; what Wait, WaitRealtime and NextFrame give.
class ScheduledWait {
public:
    constexpr ScheduledWait(WaitKind kind, float seconds)
        : kind_(kind)
        , seconds_(seconds)
    {
    }

    bool await_ready() const noexcept { return false; }
    template <std::derived_from<PromiseBase> Promise> void await_suspend(std::coroutine_handle<Promise> awaiting) const
    {
        Scheduler::Current().Enqueue(awaiting.promise(), kind_, seconds_);
    }
    void await_resume() const noexcept { }

private:
    WaitKind kind_;
    float seconds_;
};

} // namespace engine
