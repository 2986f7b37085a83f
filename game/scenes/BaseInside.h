#pragma once
// The star base's interior view: four floors stacked downwards, each with its workers between two walls, and the
// button back to the base. Also the base's button that leads inside.

#include "engine/core/Math.h"

namespace engine {
class Transform;
class Button;
} // namespace engine

namespace BaseInside {

/// The interior's floors, in order from the top; the tapped floor's object carries the name.
constexpr const char* kFloorNames[] = {"1", "2", "3", "4"};
/// Workers on each floor.
constexpr int kWorkersPerFloor = 2;

/// Builds the interior scene's content (the scene's camera and pool come first).
void Build();
/// Adds the "InsideButton" that loads the interior to a canvas of StarBase, at its left edge below the HUD's gold
/// label.
engine::Button& AddInsideButton(engine::Transform& canvas);
/// Adds the researcher of the room whose centre is `roomCentre` (world units): `CenterRoom` shows it three times out
/// of four and hides it under a "camCollider" haze.
void AddResearcher(engine::Vector3 roomCentre);

} // namespace BaseInside
