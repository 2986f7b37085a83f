#pragma once
// The star lab's manager. Only the bank's purchase offer is reached from elsewhere so far, and it only logs
// until the star lab itself is built.

#include "engine/core/Component.h"

class StarLabManager : public engine::Component {
public:
    /// The offer to buy the bank, shown when the player taps the bank before owning it.
    void BankStateMessage();
};
