#pragma once
// The rewarded-ad banner: it slides into the HUD for one offer (gold or double speed), plays a rewarded ad when
// tapped and grants the reward the player earned. It lives on an object that stays active, so hiding the banner
// never stops its check.

#include "engine/ads/RewardedAds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/interfaces/IGoogleAdmob.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TwoSpeedTime;

class GoogleAdmob : public engine::Component, public IGoogleAdmob {
public:
    /// The banner's anchored Y when hidden (above the top edge) and when shown.
    static constexpr float kHiddenY = 0.0f;
    static constexpr float kShownY = -200.0f;
    /// Seconds of game time before a failed load is tried again: the first two retries, then every retry after.
    static constexpr float kRetrySeconds[] = {30.0f, 60.0f, 120.0f};
    static constexpr const char* kLoadErrorText = "rewarded interstitial ad failed to load an ad with error : ";

    /// The gold amount on the banner.
    engine::Ref<engine::Text> goldText;
    /// The double-speed art on the banner.
    engine::Ref<engine::GameObject> speedAdmob;
    engine::Ref<TwoSpeedTime> speedTime;
    /// The banner; it slides on its anchored Y position.
    engine::Ref<engine::RectTransform> admobView;
    /// The rewarded-ad unit; from the settings when left empty.
    std::string quintabAdmobId;
    /// The one keyword of every ad request; from the settings when left empty.
    std::string adKeyword;
    /// The ad held now, or none.
    std::shared_ptr<engine::RewardedAd> _rewardedInterstitialAd;
    /// Gold offered by the banner on screen.
    std::int64_t gold = 0;
    /// Upper bound of the random per-stage gold factor.
    std::int64_t addGold = 1001;
    /// The banner on screen offers double speed.
    bool isSpeedCheck = false;

    void AdmobAddGold(std::int64_t _gold, bool _isSpeedCheck) override;
    /// The banner's tap: the banner slides out, and the held ad plays when it can. Acts once per offer; a tap
    /// that shows no ad ends the offer and arms the next.
    void ShowRewardedInterstitialAd();
    /// The banner slides out in 1 s and is then hidden.
    void AdmobViewHide();
    /// Destroys the held ad, if any, and loads a new one. A failed load is logged and tried again later.
    void LoadRewardedAd();
    /// The banner check: withdraws a banner left alone for 10 s, or on screen when a wave starts, and arms the
    /// next offer.
    engine::Routine ClcikAdmobChcke();
    /// 3 s after a reward: offers are armed again and a new ad is loaded.
    engine::Routine ReLoadRewardedAd();

    /// The banner's gold text and font size for an amount.
    static std::string GoldLabel(std::int64_t amount);
    static float GoldFontSize(std::int64_t amount);
    /// Whether a tap now would act (an offer is on screen and has not been tapped).
    bool isTapArmed() const { return isTapArmed_; }
    /// Failed loads in a row since the last ad was held.
    int failedLoads() const { return failedLoads_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdLoaded(int generation, std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error);
    void GrantReward(bool isSpeed, std::int64_t amount);
    void OnAdClosed(const engine::RewardedAd* ad);
    void OnAdFailedToShow(const engine::RewardedAd* ad);
    engine::Routine RetryLoad(float seconds);
    void SlideBanner(float y);

    bool isTapArmed_ = false;
    bool isRewardEarned_ = false;
    int failedLoads_ = 0;
    int loadGeneration_ = 0;
    engine::RoutineHandle check_;
    engine::RoutineHandle retry_;
};
