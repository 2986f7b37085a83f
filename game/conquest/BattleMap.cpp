/*
 * Plays a travelling wave over two tile lists by running two tasks side by side: one raises the
 * pairs in list order, the other follows and lowers them. The direction comes only from the order
 * of the lists, which ReverseLists flips and isAnimationCheck remembers, so TileAnimationStart and
 * TileAnimationEnd reverse first when the lists face the wrong way.
 */
#include "game/conquest/BattleMap.h"

#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {
constexpr float kRise = 0.5f;
constexpr float kMoveSeconds = 0.3f;
// Just longer than the 0.3 s rise: pair 5 starts up at about 0.05 s, arrives at 0.35 s and is sent
// down at 0.39 s, so a tile's two tweens do not overlap.
constexpr float kDownDelaySeconds = 0.34f;
constexpr float kStepSeconds = 0.01f;
} // namespace

void BattleMap::Step(std::vector<engine::Ref<engine::Transform>>& list, std::size_t i,
    void (BattleMap::*move)(engine::Transform&), BattleMap& self)
{
    // An index past the end of the shorter list, or a tile that is gone, is skipped.
    if (i < list.size() && list[i]) {
        (self.*move)(*list[i]);
    }
}

engine::Task<void> BattleMap::TileAnimationUp()
{
    for (std::size_t i = 0; i < tileUpData.size(); ++i) {
        Step(tileUpData, i, &BattleMap::TileAnimationControllUp, *this);
        Step(tileDownData, i, &BattleMap::TileAnimationControllUp, *this);
        co_await engine::Wait(kStepSeconds);
    }
}

engine::Task<void> BattleMap::TileAnimationDown()
{
    co_await engine::Wait(kDownDelaySeconds);
    for (std::size_t i = 0; i < tileDownData.size(); ++i) {
        Step(tileUpData, i, &BattleMap::TileAnimationControllDown, *this);
        Step(tileDownData, i, &BattleMap::TileAnimationControllDown, *this);
        co_await engine::Wait(kStepSeconds);
    }
}

void BattleMap::TileAnimationControllUp(engine::Transform& tile)
{
    engine::Tweens::LocalMoveY(tile, tile.Position().y + kRise, kMoveSeconds);
}

void BattleMap::TileAnimationControllDown(engine::Transform& tile)
{
    engine::Tweens::LocalMoveY(tile, tile.Position().y - kRise, kMoveSeconds);
}

void BattleMap::ReverseLists()
{
    std::reverse(tileUpData.begin(), tileUpData.end());
    std::reverse(tileDownData.begin(), tileDownData.end());
}

void BattleMap::TileAnimationStart()
{
    if (isAnimationCheck) {
        ReverseLists();
    }
    TileAnimationUp().Forget();
    TileAnimationDown().Forget();
    isAnimationCheck = false;
}

engine::Task<void> BattleMap::TileAnimationEnd()
{
    if (!isAnimationCheck) {
        ReverseLists();
    }
    co_await engine::WhenAll(TileAnimationUp(), TileAnimationDown());
    isAnimationCheck = true;
}

void BattleMap::DeclareOperations(engine::OperationTable& table)
{
    table.Add("TileAnimationStart", [this] { TileAnimationStart(); });
}
