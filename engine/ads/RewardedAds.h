#pragma once
// The rewarded-advertisement service the game talks to: initialise, load an ad for an ad unit, show it for a
// reward, destroy it. On the desktop a simulated service stands in for the mobile SDK; tests use a scripted one.

#include "engine/core/Delegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a load asks for besides the ad unit.
struct AdRequest {
    std::vector<std::string> keywords;
};

/// Why a load, or the opening of an ad, failed.
struct AdError {
    std::string message;
};

/// What the player earned by watching an ad to its end.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

/// One loaded rewarded ad. It can be shown once: CanShowAd is false from its Show on. Its events and callbacks
/// are raised on the main loop, at a frame later than the call that caused them.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    RewardedAd() = default;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    /// True while the ad is loaded, not yet shown and not destroyed.
    virtual bool CanShowAd() const = 0;
    /// Shows the ad full screen. `onUserEarnedReward` is called when the player has earned the reward (at most
    /// once); OnAdFullScreenContentClosed follows when the ad goes away. An ad that cannot be shown raises
    /// OnAdFullScreenContentFailed instead.
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward) = 0;
    /// Releases the ad; it raises nothing more and cannot be shown. Safe to call twice.
    virtual void Destroy() = 0;

    Delegate<void()> OnAdFullScreenContentClosed{"OnAdFullScreenContentClosed"};
    Delegate<void(const AdError&)> OnAdFullScreenContentFailed{"OnAdFullScreenContentFailed"};
};

/// Called when a load ends: the ad, or no ad and the error.
using AdLoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

/// The advertising service. Every callback runs on the main loop at a later frame than its call. Main thread only.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    /// Asks that ad events be raised on the main loop. Ours always are; kept so the game reads as on a phone.
    virtual void SetRaiseAdEventsOnMainLoop(bool isMainLoop) = 0;
    /// Starts the service; `onComplete` runs once it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// Loads a rewarded ad for `adUnitId`; `onLoaded` receives it, or an error when there is none.
    virtual void Load(const std::string& adUnitId, const AdRequest& request, AdLoadCallback onLoaded) = 0;

    /// The service game code uses: the one set by SetCurrent (the Application's, or a test's fake). Raises a
    /// Fault when none is set.
    static RewardedAds& Current();
    static void SetCurrent(RewardedAds* ads);

    /// Runs `call` at the next frame (after `realSeconds` of real time, when above 0) on the main loop, inside the
    /// fault boundary; dropped when `owner` has died by then.
    static void CallLater(std::function<void()> call, LifeToken owner, float realSeconds = 0.0f);
};

} // namespace engine
