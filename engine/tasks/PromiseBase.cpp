/*
 * Clears a coroutine's scheduler entry when its promise dies or its wait is dropped, so no Tick
 * reaches a destroyed frame.
 */
#include "engine/tasks/PromiseBase.h"

#include "engine/tasks/Scheduler.h"

namespace engine {

PromiseBase::~PromiseBase()
{
    if (waitScheduler_ != nullptr) {
        waitScheduler_->Remove(*this);
    }
}

void PromiseBase::DropWait() noexcept
{
    if (waitScheduler_ != nullptr) {
        waitScheduler_->Remove(*this);
    }
}

void PromiseBase::WaitToEnd() { Scheduler::Current().Enqueue(*this, WaitKind::Frame); }

} // namespace engine
