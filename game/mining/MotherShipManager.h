#pragma once
// The mineral space's mother ship. Only the refresh of the mined-items list is reached from elsewhere so far, and
// it only logs until the mother ship itself is built.

#include "engine/core/Component.h"

class MotherShipManager : public engine::Component {
public:
    /// Rebuilds the mined-items list from the minerals delivered so far.
    void MiningItemCard();
};
