#include "engine/core/Context.h"

#include "engine/core/Fault.h"

namespace engine {
namespace {
Context* currentContext = nullptr;
} // namespace

Context::~Context()
{
    // A slot's end may read another slot (a hook list unhooking a handler), so the later ones go first.
    for (auto it = madeOrder_.rbegin(); it != madeOrder_.rend(); ++it) {
        slots_[*it].reset();
    }
}

Context& Context::Current(std::string_view wanted)
{
    if (currentContext == nullptr) {
        RaiseNotCurrent(wanted);
    }
    return *currentContext;
}

Context* Context::TryCurrent() { return currentContext; }

void Context::SetCurrent(Context* context) { currentContext = context; }

} // namespace engine
