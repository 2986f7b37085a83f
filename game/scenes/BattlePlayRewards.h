#pragma once
// The reward games of the battle scene: the prize wheel, the slot machine, their covers and the prize view, built
// hidden under the scene's canvas and wired to the scene's sound pool and the battle system's link.

#include "engine/core/GameObject.h"

class BattleSystemLink;
class PrizeItemView;
class RouletteCanvas;
class SceneSoundPool;
class SlotMachine;

namespace BattlePlayRewards {

/// Reels of the slot machine show this many candidates (one cell more for the wrap).
constexpr int kSlotCandidates = 10;
/// The wheel has this many cells.
constexpr int kWheelCells = 8;

struct Parts {
    RouletteCanvas* wheel = nullptr;
    SlotMachine* slotMachine = nullptr;
    PrizeItemView* prizeView = nullptr;
    BattleSystemLink* link = nullptr;
};

/// Gives the scene's sound pool the clips the games play by number: effect 0 the wheel's spin, effect 1 the reel
/// stop, music 0 the slot machine's tune. Call before the pool starts.
void AddSounds(SceneSoundPool& soundPool);

/// Builds the games under `canvas` (a screen canvas over the battle) and a BattleSystemLink on `battleSystem`.
/// Both game panels start hidden at scale 0, as the battle system expects before it scales one in; the prize view
/// starts hidden with its body at Y scale 0.
Parts Build(engine::Transform& canvas, engine::GameObject& battleSystem, SceneSoundPool& soundPool);

} // namespace BattlePlayRewards
