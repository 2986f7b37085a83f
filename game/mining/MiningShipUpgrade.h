#pragma once
// The mining-ship upgrade window: a ship's engine and detector levels, their prices and materials.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

class MiningShipUpgrade : public engine::Component {
public:
    /// Invoked after every delivery of a mineral; the open window listens on it to re-check the materials.
    static engine::Delegate<void()> upgradeItemCheck;
};
