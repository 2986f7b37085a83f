#pragma once
// The wave of rising and falling tiles that closes a conquest battle, run out from the arena's middle.

#include "engine/core/Component.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"

#include <vector>

class BattleMap : public engine::Component, public engine::INamedOperations {
public:
    /// Rows 0 to 9 and rows 10 to 19 of the arena, filled by the battle system in build order (the down list
    /// reversed).
    std::vector<engine::Ref<engine::Transform>> tileUpData;
    std::vector<engine::Ref<engine::Transform>> tileDownData;
    /// The lists are in middle-outward order.
    bool isAnimationCheck = false;

    /// Raise, and 0.34 s later lower, each pair of tiles, one pair per step.
    engine::Task<void> TileAnimationUp();
    engine::Task<void> TileAnimationDown();
    /// Tweens the tile's local height to its world height + 0.5 (Up) or - 0.5 (Down) in 0.3 s.
    void TileAnimationControllUp(engine::Transform& tile);
    void TileAnimationControllDown(engine::Transform& tile);
    /// Runs the wave from the edges inwards again, not awaited; for scene bindings.
    void TileAnimationStart();
    /// Runs the wave from the middle outwards and waits for its end.
    engine::Task<void> TileAnimationEnd();

    void DeclareOperations(engine::OperationTable& table) override;

private:
    void ReverseLists();
    static void Step(std::vector<engine::Ref<engine::Transform>>& list, std::size_t i,
        void (BattleMap::*move)(engine::Transform&), BattleMap& self);
};
