#pragma once
// Faults: errors that end the current step (a callback, a routine step, a handler) without ending the game.

#include "engine/core/Log.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Raised for misuse the game cannot go on with in this step: an empty handle, an empty delegate slot, a bad index.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

[[noreturn]] inline void RaiseFault(const std::string& what) { throw Fault(what); }

/// The fault of a service asked for while none is current: "no <service> is current: no Application runs".
[[noreturn]] void RaiseNotCurrent(std::string_view service);

/// Logs a fault caught at a step boundary. `where` names the step ("Update of Turret", "tween callback").
void ReportFault(std::string_view where, const std::exception_ptr& error);

/// Runs `step` inside the fault boundary: any exception is logged and ends only this step.
/// Returns false when the step faulted.
template <class F> bool Guard(std::string_view where, F&& step) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        ReportFault(where, std::current_exception());
        return false;
    }
}

} // namespace engine
