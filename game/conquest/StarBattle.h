#pragma once
// A marker on the star map's battle objects; it has no behaviour.

#include "engine/core/Component.h"

class StarBattle : public engine::Component {
public:
    /// Read by nothing.
    bool isTest = false;
};
