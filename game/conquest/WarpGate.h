#pragma once
// The warp gate: once its tap has played, it opens (or closes) the star map.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/interfaces/IClickJoin.h"

class InvasionPanel;

class WarpGate : public engine::Component, public IClickJoin {
public:
    engine::Ref<InvasionPanel> invasionPanel;
    /// true for a gate that opens the star map, false for one that closes it.
    bool isInvasion = true;

    void OpenUI() override;
};
