#pragma once
// An ordered list of queues of inactive objects, one queue per template entry, that grows by one when a queue
// runs dry. Every instance remembers the entry it came from.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/InFunction.h"

#include <string>
#include <unordered_map>
#include <vector>

class PoolList {
public:
    /// `label` names the pool in log lines.
    explicit PoolList(std::string label)
        : label_(std::move(label))
    {
    }

    /// Fills one queue per entry of `templates`, each instance created inactive under `parent`.
    void Fill(const std::vector<ObjectInfo>& templates, engine::Transform* parent);
    bool IsFilled() const { return filled_; }
    int EntryCount() const { return static_cast<int>(queues_.size()); }
    /// Objects waiting in queue `entry` (for tests and diagnostics).
    int QueuedCount(int entry) const;
    /// Times a take found its queue empty and made one more object, over all entries since the last fill.
    int GrowthCount() const { return growthCount_; }
    /// Objects made for `entry`, at the fill and by growth.
    int MadeCount(int entry) const;

    /// The head of queue `entry`, after growing it by one when it is empty. A bad entry or a take before the
    /// pool is filled is a fault of the caller.
    engine::GameObject* Take(int entry);
    /// Queues `object` again at the tail of the entry it came from. An object the pool did not create, or that is
    /// already queued, is refused with a log line; returns whether it was queued.
    bool Return(int entry, engine::GameObject& object);
    /// Whether Return would queue `object`: the pool created it and it is out. A refusal is logged; nothing about
    /// the object changes either way, so a caller can check before it moves the object.
    bool Accepts(const engine::GameObject& object) const;

private:
    struct Origin {
        int entry;
        bool queued;
        engine::LifeToken life; // tells the instance apart from a later object at the same address
    };

    void CheckEntry(int entry) const;

    std::string label_;
    std::vector<ObjectInfo> templates_;
    engine::Transform* parent_ = nullptr;
    std::vector<PoolQueue> queues_;
    std::unordered_map<const engine::GameObject*, Origin> origins_;
    std::vector<int> madeCounts_;
    int growthCount_ = 0;
    bool filled_ = false;
};
