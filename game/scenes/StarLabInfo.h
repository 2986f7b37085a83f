#pragma once
// The star lab's information display and its window: the placed weapons' upgraded values, the star's power with
// the lab's materials, and the mining ships.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace StarLabInfo {

/// Builds the tappable display "InfoDisplay" at `displayPosition` in the lab and its window under `canvas` (the
/// lab's screen canvas), hidden.
void Build(engine::Transform& canvas, engine::Vector3 displayPosition);

} // namespace StarLabInfo
