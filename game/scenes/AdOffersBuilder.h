#pragma once
// Builds the rewarded-ad offers of the HUD: the banner, the double-speed badge, and the two components that run
// them on objects of the hub that stay active.

#include "engine/core/GameObject.h"

class GeneralMethod;
class GoogleAdmob;

namespace AdOffersBuilder {

/// The banner `AdBanner` and the badge `SpeedCountView` (both hidden) on `canvas`; GoogleAdmob and TwoSpeedTime
/// on objects under `hub`. Sets `general.admob` and `general.speedCountView`.
GoogleAdmob& Build(engine::Transform& hub, engine::Transform& canvas, GeneralMethod& general);

} // namespace AdOffersBuilder
