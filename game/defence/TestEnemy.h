#pragma once
// Test object with no behaviour of its own.

#include "engine/core/Component.h"

class TestEnemy : public engine::Component { };
