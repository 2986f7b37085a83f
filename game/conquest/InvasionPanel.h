#pragma once
// Switches the conquest scene between its hub view and its star map. Only the switch is reached from elsewhere so
// far, and it only logs until the star map itself is built.

#include "engine/core/Component.h"

class InvasionPanel : public engine::Component {
public:
    /// true opens the star map, false returns to the hub view.
    void OpenInvasion(bool isOpen);
};
