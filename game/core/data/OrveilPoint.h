#pragma once
// The strike points on the home star at which enemy missiles aim and lasers strike.

#include "engine/core/Math.h"

#include <vector>

struct OrveilPoint {
    /// World points; the laser ship picks among the first 18, so there are at least 18.
    std::vector<engine::Vector2> starPoint;
};
