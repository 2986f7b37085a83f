#pragma once
// The mineral space's mother ship. Only the refresh of the mined-items list and the upgrade window's provider are
// reached from elsewhere so far; the list only logs until the mother ship itself is built.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

class MotherShipManager : public engine::Component {
public:
    /// Hands out the mining-ship upgrade window while a mother ship exists.
    static engine::Delegate<engine::GameObject*()> upgradeViewObject;

    /// Rebuilds the mined-items list from the minerals delivered so far.
    void MiningItemCard();
};
