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
    root.setIndex_ = running_.size();
    running_.push_back(&root);
    const RoutineHandle handle{root.id_};
    Guard("routine", [frame] { frame.resume(); });
    return handle;
}

void RoutineSet::Stop(RoutineHandle handle)
{
    if (handle.IsEmpty()) {
        return;
    }
    for (RoutinePromise* root : running_) {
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
    while (!running_.empty()) {
        running_.back()->Stop();
    }
}

bool RoutineSet::IsRunning(RoutineHandle handle) const
{
    if (handle.IsEmpty()) {
        return false;
    }
    for (const RoutinePromise* root : running_) {
        if (root->id_ == handle.id_) {
            return true;
        }
    }
    return false;
}

void RoutineSet::Forget(RoutinePromise& root) noexcept
{
    RoutinePromise* last = running_.back();
    running_[root.setIndex_] = last;
    last->setIndex_ = root.setIndex_;
    running_.pop_back();
    root.set_ = nullptr;
}

} // namespace engine
