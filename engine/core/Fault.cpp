/*
 * Turns a caught exception into one error line, and raises the fault for a missing service.
 */
#include "engine/core/Fault.h"

namespace engine {

void ReportFault(std::string_view where, const std::exception_ptr& error)
{
    try {
        // Rethrowing gives access to the exception's type; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Fault in {}: {}", where, e.what());
    } catch (...) {
        Log::Error("Fault in {}: unknown exception", where);
    }
}

void RaiseNotCurrent(std::string_view service)
{
    RaiseFault(fmt::format("no {} is current: no Application runs", service));
}

} // namespace engine
