#pragma once
// What the two prize wheels share: the weighted pick of a sector and the spin that slows onto it.

#include <vector>

struct Item;

namespace WheelSpin {

/// Sectors on a wheel, 45 degrees each.
constexpr int kSectors = 8;
/// Whole turns before the wheel settles.
constexpr float kTurns = 10.0f;
/// Within this many degrees of its target the wheel snaps onto it.
constexpr float kSnapDegrees = 5.0f;

/// A weighted pick over the candidates' chances (the hub's Choose); a pick past the last sector counts as 0.
int PickIndex(const std::vector<const Item*>& items);
/// The wheel's final z angle for sector `prizeIndex`: ten whole turns plus the middle of the sector.
float TargetAngle(int prizeIndex);
/// One frame of the approach: moves `value` towards `target` by the frame's share of what is left. Returns true,
/// with `value` set to `target`, once the wheel was already within the snap distance.
bool Step(float& value, float target, float frameSeconds);

} // namespace WheelSpin
