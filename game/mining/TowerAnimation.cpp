#include "game/mining/TowerAnimation.h"

// `EndSignal` is defined beside the lab it reports to (StarLabManager.cpp), so that the tower needs nothing of the
// lab's header and the lab may include this one.

void TowerAnimation::UpperTowerAnimation() { towerAnim->SetTrigger(playTrigger); }

void TowerAnimation::DeclareOperations(engine::OperationTable& table)
{
    table.Add("EndSignal", [this] { EndSignal(); });
}
