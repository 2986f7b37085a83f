/*
 * Creates the shared event and stamps its first Set with the tick count that awaiters compare
 * against.
 */
#include "engine/tasks/Completion.h"

namespace engine {

Completion Completion::Make() { return Completion{std::make_shared<State>()}; }

void Completion::Set()
{
    if (!state_ || state_->isSet) {
        return;
    }
    state_->isSet = true;
    // Set at count 7, it releases awaiters at tick 8, not 7.
    state_->setTick = Scheduler::Current().TickCount();
}

} // namespace engine
