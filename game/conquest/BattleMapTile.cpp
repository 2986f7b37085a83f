/*
 * Starts a short bounce when a collider tagged "range" leaves the tile, with isAnimation turning
 * away further exits until the bounce ends.
 */
#include "game/conquest/BattleMapTile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kDip = 0.5f;
constexpr float kMoveSeconds = 0.3f;
} // namespace

void BattleMapTile::OnTriggerExit2D(engine::Collider2D& other)
{
    if (other.gameObject().CompareTag("range") && !isAnimation) {
        TileAnimation().Forget();
    }
}

engine::Task<void> BattleMapTile::TileAnimation()
{
    isAnimation = true;
    co_await engine::Tweens::MoveY(transform(), transform().Position().y - kDip, kMoveSeconds).AwaitCompletion();
    // The height is read again after the dip has finished: a tile at 2.0 goes to 1.5, then back to
    // 2.0.
    co_await engine::Tweens::MoveY(transform(), transform().Position().y + kDip, kMoveSeconds).AwaitCompletion();
    isAnimation = false;
}
