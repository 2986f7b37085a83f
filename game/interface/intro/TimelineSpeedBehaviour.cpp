/*
 * Refuses NaN, infinities, zero and negative speeds in one test.
 */
#include "game/interface/intro/TimelineSpeedBehaviour.h"

#include <cmath>

bool TimelineSpeedBehaviour::IsPlayable(float speed) { return std::isfinite(speed) && speed > 0.0f; }
