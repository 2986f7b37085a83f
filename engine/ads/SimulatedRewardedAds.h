#pragma once
// The desktop stand-in for the mobile advertising SDK: loads succeed after half a second, and a shown ad is a
// full-screen card that counts down in real time, then grants its reward and closes.

#include "engine/ads/RewardedAds.h"
#include "engine/core/Lifetime.h"

#include <memory>
#include <string>

namespace engine {

/// Every load for a non-empty ad unit id gives an ad after kLoadSeconds of real time; an empty id fails at the next
/// frame. A show lays the card `SimulatedAd` over everything for Settings::simulatedAdSeconds of real time, with a
/// countdown and the button `SimulatedAdClose`, which closes the ad without a reward. The card survives scene loads.
class SimulatedRewardedAds final : public RewardedAds, public LifeOwner {
public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr std::string_view kCardName = "SimulatedAd";
    static constexpr std::string_view kCloseName = "SimulatedAdClose";

    void SetRaiseAdEventsOnMainLoop(bool isMainLoop) override;
    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& adUnitId, const AdRequest& request, AdLoadCallback onLoaded) override;
};

} // namespace engine
