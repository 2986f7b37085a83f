#pragma once
// The conquest scene's star map. Only the closing of its information box is reached from elsewhere so far, and it
// only logs until the star map itself is built.

#include "engine/core/Component.h"

class InvasionControl : public engine::Component {
public:
    /// Closes the star map's information box.
    void UiBoxClose();
};
