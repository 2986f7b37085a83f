/*
 * Keeps one queue of idle objects per template entry, plus an origin table that decides which
 * objects may come back. Fill builds both, Take marks an object as out, and Return marks it queued
 * again and appends it to the queue it came from. Fill has to run before Take, because CheckEntry
 * raises a fault on an unfilled pool.
 */
#include "game/core/PoolList.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

void PoolList::Fill(const std::vector<ObjectInfo>& templates, engine::Transform* parent)
{
    templates_ = templates;
    parent_ = parent;
    // Objects handed out before a refill lose their origin record here, so Accepts refuses them
    // afterwards.
    queues_.clear();
    origins_.clear();
    madeCounts_.clear();
    growthCount_ = 0;
    for (size_t k = 0; k < templates_.size(); ++k) {
        PoolQueue queue = InFunction::InsertQueue(templates_[k], parent_);
        for (const auto& object : queue) {
            origins_[object.Get()] = Origin{static_cast<int>(k), true, object->Life()};
        }
        madeCounts_.push_back(static_cast<int>(queue.size()));
        queues_.push_back(std::move(queue));
    }
    filled_ = true;
}

int PoolList::QueuedCount(int entry) const
{
    CheckEntry(entry);
    return static_cast<int>(queues_[static_cast<size_t>(entry)].size());
}

// Taking an object does not lower this count: after a fill of 5 and two takes, QueuedCount gives 3
// and MadeCount still 5.
int PoolList::MadeCount(int entry) const
{
    CheckEntry(entry);
    return madeCounts_[static_cast<size_t>(entry)];
}

void PoolList::CheckEntry(int entry) const
{
    if (!filled_) {
        engine::RaiseFault(fmt::format("{}: taken from before it was filled", label_));
    }
    if (entry < 0 || entry >= static_cast<int>(queues_.size())) {
        engine::RaiseFault(fmt::format("{}: no entry {} (it has {})", label_, entry, queues_.size()));
    }
}

engine::GameObject* PoolList::Take(int entry)
{
    CheckEntry(entry);
    PoolQueue& queue = queues_[static_cast<size_t>(entry)];
    // An instance destroyed from outside cannot be handed out again.
    while (!queue.empty() && !queue.front()) {
        queue.pop_front();
    }
    if (queue.empty()) {
        queue = InFunction::InsertOneQueue(templates_[static_cast<size_t>(entry)], parent_);
        // A pool sized for the game never grows during play; each growth is a sizing fault worth seeing in the log.
        ++growthCount_;
        int& made = madeCounts_[static_cast<size_t>(entry)];
        ++made;
        engine::Log::Info("Pool grew: {} entry {} now {}", label_, entry, made);
    }
    engine::GameObject* object = queue.front().Get();
    queue.pop_front();
    // This also registers an object just made by growth, and overwrites any stale record left by a
    // dead object at the same address.
    origins_[object] = Origin{entry, false, object->Life()};
    return object;
}

bool PoolList::Accepts(const engine::GameObject& object) const
{
    const auto found = origins_.find(&object);
    if (found == origins_.end() || found->second.life != object.Life()) {
        engine::Log::Error("{}: refused '{}', which this pool did not create", label_, object.name);
        return false;
    }
    if (found->second.queued) {
        engine::Log::Error("{}: refused '{}', which is already back in the pool", label_, object.name);
        return false;
    }
    return true;
}

bool PoolList::Return(int entry, engine::GameObject& object)
{
    if (!Accepts(object)) {
        return false;
    }
    // Accepts has just found this record, so the lookup cannot miss.
    Origin& origin = origins_.at(&object);
    if (origin.entry != entry) {
        engine::Log::Warn("{}: '{}' came from entry {} and is returned there, not to entry {}", label_, object.name,
            origin.entry, entry);
    }
    origin.queued = true;
    // The recorded entry picks the queue; the caller's `entry` serves only the warning, which is
    // why it needs no range check.
    queues_[static_cast<size_t>(origin.entry)].emplace_back(&object);
    return true;
}
