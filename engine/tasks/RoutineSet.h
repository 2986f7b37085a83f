#pragma once
// The routines one component runs, stopped together when it is disabled, deactivated or destroyed.

#include "engine/core/Lifetime.h"
#include "engine/tasks/Routine.h"

#include <cstddef>
#include <cstdint>

namespace engine {

/// Names a started routine so it can be stopped later. An empty or expired handle is harmless everywhere.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsEmpty() const { return id_ == 0; }
    explicit operator bool() const { return id_ != 0; }

private:
    friend class RoutineSet;
    explicit RoutineHandle(std::uint64_t id)
        : id_(id)
    {
    }

    std::uint64_t id_ = 0;
};

/// Owns the frames of the routines started through it. Stopping a routine destroys its frame, its locals and the
/// routines nested in it; destroying the set stops them all. Main thread only.
class RoutineSet {
public:
    RoutineSet() = default;
    ~RoutineSet() { StopAll(); }
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;

    /// Runs `routine` at once, up to its first wait, on behalf of `owner` (an empty token means no owner). The
    /// routine never resumes once its owner is dead. Starting for a dead owner runs nothing and gives an empty
    /// handle. Callable from anywhere on the main loop, also from inside a routine.
    RoutineHandle Start(Routine&& routine, LifeToken owner);
    /// Stops the routine and the routines nested in it: at once, or, when it is the one running (it stops itself
    /// or is stopped by a routine it awaits), it goes no further than its next wait. Harmless for an empty,
    /// expired or foreign handle.
    void Stop(RoutineHandle handle);
    /// Stops every routine of this set, as Stop does.
    void StopAll();

    std::size_t RunningCount() const { return runningCount_; }
    bool IsRunning(RoutineHandle handle) const;

private:
    friend class RoutinePromise;

    /// Removes a root that ends or is stopped; its frame is destroyed by the caller.
    void Forget(RoutinePromise& root) noexcept;

    // The running roots, oldest first, linked through their promises so that starting one allocates nothing.
    RoutinePromise* first_ = nullptr;
    RoutinePromise* last_ = nullptr;
    std::size_t runningCount_ = 0;
};

} // namespace engine
