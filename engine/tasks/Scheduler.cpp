#include "engine/tasks/Scheduler.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cassert>

namespace engine {
namespace {

Scheduler* currentScheduler = nullptr;

// Frame deltas are floats summed into a double, so fifty frames of 0.02 s add up to a hair under one second.
// A tenth of a millisecond of slack keeps that rounding from costing a whole frame.
constexpr double kTimeSlackSeconds = 1e-4;

} // namespace

Scheduler::~Scheduler()
{
    isTicking_ = true;
    // Ending a coroutine may register another wait here (a destructor of one of its locals), so the bound is
    // read again on every step.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        PromiseBase* waiter = entries_[i].waiter;
        if (waiter == nullptr) {
            continue;
        }
        Unlink(i);
        Guard("routine or task", [waiter] { waiter->End(); });
    }
    if (currentScheduler == this) {
        currentScheduler = nullptr;
    }
}

Scheduler& Scheduler::Current()
{
    if (currentScheduler == nullptr) {
        RaiseNotCurrent("Scheduler");
    }
    return *currentScheduler;
}

void Scheduler::SetCurrent(Scheduler* scheduler) { currentScheduler = scheduler; }

void Scheduler::Enqueue(PromiseBase& waiter, WaitKind kind, float seconds, WaitPoll poll, void* pollData)
{
    assert(waiter.waitScheduler_ == nullptr && "a coroutine waits for one thing at a time");
    if (waiter.waitScheduler_ != nullptr) {
        waiter.waitScheduler_->Remove(waiter);
    }
    const Clock& clock = Clock::Current();
    // Negative and NaN lengths count as zero: the wait still lasts until the next frame.
    const double length = seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    const double start = kind == WaitKind::Realtime ? clock.unscaledTime : clock.time;
    waiter.waitScheduler_ = this;
    waiter.waitIndex_ = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{&waiter, poll, pollData, start + length, clock.frameCount, kind});
    ++pendingCount_;
}

void Scheduler::Remove(PromiseBase& waiter) noexcept
{
    if (waiter.waitScheduler_ == this) {
        Unlink(waiter.waitIndex_);
    }
}

void Scheduler::Unlink(std::size_t index) noexcept
{
    PromiseBase* waiter = entries_[index].waiter;
    entries_[index].waiter = nullptr;
    waiter->waitScheduler_ = nullptr;
    --pendingCount_;
}

void Scheduler::Keep(std::size_t index, std::size_t& kept) noexcept
{
    if (entries_[index].waiter == nullptr) {
        return;
    }
    if (kept != index) {
        entries_[kept] = entries_[index];
    }
    entries_[kept].waiter->waitIndex_ = static_cast<std::uint32_t>(kept);
    ++kept;
}

bool Scheduler::IsOver(const Entry& entry, const Clock& clock) const
{
    if (entry.kind == WaitKind::Signal) {
        return entry.poll(entry.pollData, tickCount_);
    }
    if (clock.frameCount <= entry.frame) {
        return false;
    }
    switch (entry.kind) {
    case WaitKind::Frame:
        return true;
    case WaitKind::Scaled:
        return clock.time + kTimeSlackSeconds >= entry.until;
    case WaitKind::Realtime:
        return clock.unscaledTime + kTimeSlackSeconds >= entry.until;
    case WaitKind::Poll:
        return entry.poll(entry.pollData, tickCount_);
    case WaitKind::Signal:
        break;
    }
    return false;
}

void Scheduler::Tick()
{
    if (isTicking_) {
        Log::Error("Scheduler::Tick called while it is already running; ignored");
        return;
    }
    isTicking_ = true;
    ++tickCount_;
    const Clock& clock = Clock::Current();

    // Compacts in place: kept waits slide down in order, finished ones leave. Resumed code may remove any wait
    // or add new ones at the end; those are not looked at before the next Tick.
    const std::size_t scanned = entries_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < scanned; ++i) {
        const Entry entry = entries_[i];
        if (entry.waiter == nullptr) {
            continue;
        }
        const bool mustEnd = entry.waiter->ShouldEnd();
        const bool isOver = mustEnd || IsOver(entry, clock);
        // A poll runs game code, which may have stopped this very coroutine.
        if (entries_[i].waiter == nullptr) {
            continue;
        }
        if (!isOver) {
            Keep(i, kept);
            continue;
        }
        PromiseBase* waiter = entry.waiter;
        Unlink(i);
        if (mustEnd) {
            Guard("routine or task", [waiter] { waiter->End(); });
        } else {
            const std::coroutine_handle<> frame = waiter->Handle();
            Guard("routine or task", [frame] { frame.resume(); });
        }
    }
    for (std::size_t i = scanned; i < entries_.size(); ++i) {
        Keep(i, kept);
    }
    entries_.resize(kept);
    isTicking_ = false;
}

} // namespace engine
