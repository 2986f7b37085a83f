#include "engine/tasks/RoutineSet.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <utility>

namespace engine {
namespace {
// Ids are unique across every set, so a handle of another set never stops the wrong routine.
std::uint64_t lastRoutineId = 0;
} // namespace

RoutineHandle RoutineSet::Start(Routine&& routine, LifeToken owner)
{
    const auto frame = std::exchange(routine.handle_, {});
    if (!frame) {
        return {};
    }
    RoutinePromise& root = frame.promise();
    if (root.root_ != nullptr) {
        Log::Error("A routine that has already run cannot be started again");
        frame.destroy();
        return {};
    }
    if (!IsLive(owner)) {
        frame.destroy();
        return {};
    }
    root.root_ = &root;
    root.set_ = this;
    root.owner_ = std::move(owner);
    root.id_ = ++lastRoutineId;
    root.prevInSet_ = last_;
    root.nextInSet_ = nullptr;
    (last_ != nullptr ? last_->nextInSet_ : first_) = &root;
    last_ = &root;
    ++runningCount_;
    const RoutineHandle handle{root.id_};
    Guard("routine", [frame] { frame.resume(); });
    return handle;
}

void RoutineSet::Stop(RoutineHandle handle)
{
    if (handle.IsEmpty()) {
        return;
    }
    for (RoutinePromise* root = first_; root != nullptr; root = root->nextInSet_) {
        if (root->id_ == handle.id_) {
            root->Stop();
            return;
        }
    }
}

void RoutineSet::StopAll()
{
    // One at a time from the back: destroying a frame runs the destructors of its locals, which may start or
    // stop routines of this set.
    while (last_ != nullptr) {
        last_->Stop();
    }
}

bool RoutineSet::IsRunning(RoutineHandle handle) const
{
    if (handle.IsEmpty()) {
        return false;
    }
    for (const RoutinePromise* root = first_; root != nullptr; root = root->nextInSet_) {
        if (root->id_ == handle.id_) {
            return true;
        }
    }
    return false;
}

void RoutineSet::Forget(RoutinePromise& root) noexcept
{
    (root.prevInSet_ != nullptr ? root.prevInSet_->nextInSet_ : first_) = root.nextInSet_;
    (root.nextInSet_ != nullptr ? root.nextInSet_->prevInSet_ : last_) = root.prevInSet_;
    root.prevInSet_ = nullptr;
    root.nextInSet_ = nullptr;
    --runningCount_;
    root.set_ = nullptr;
}

} // namespace engine
