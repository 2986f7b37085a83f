#pragma once
// One tile of the battle arena: it dips and comes back up when a shot has passed over it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"

class BattleMapTile : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    /// The tile is bouncing.
    bool isAnimation = false;

    /// Down 0.5 in 0.3 s, then up 0.5 from there in 0.3 s (world heights, game time).
    engine::Task<void> TileAnimation();
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
