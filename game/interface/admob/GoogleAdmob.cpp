/*
 * AdmobAddGold puts an offer on the banner, and a coroutine withdraws it after about ten seconds
 * or when an attack stage begins. A tap plays the one ad held in memory, and GrantReward pays what
 * was offered. Setting GameManager's isAdmobState to true is how an offer's end arms the next one.
 * Loading runs alongside: a spent or failed ad is replaced through LoadRewardedAd, and
 * loadGeneration_ tells the current request's answer from an older one.
 */
#include "game/interface/admob/GoogleAdmob.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/interface/admob/TwoSpeedTime.h"

#include <algorithm>
#include <utility>

void GoogleAdmob::Awake()
{
    const engine::Settings& settings = engine::Settings::Current();
    // A value set on the component wins; settings fill in only what is empty. This happens in
    // Awake because the load that Start sets off needs the id.
    if (quintabAdmobId.empty()) {
        quintabAdmobId = settings.adUnitId;
    }
    if (adKeyword.empty()) {
        adKeyword = settings.adKeyword;
    }
}

void GoogleAdmob::Start()
{
    engine::RewardedAds& ads = engine::RewardedAds::Current();
    ads.SetRaiseAdEventsOnMainLoop(true);
    const engine::Ref<GoogleAdmob> self(this);
    ads.Initialize([self] {
        if (self) {
            self->LoadRewardedAd();
        }
    });
}

void GoogleAdmob::OnDestroy()
{
    if (_rewardedInterstitialAd) {
        _rewardedInterstitialAd->Destroy();
        _rewardedInterstitialAd.reset();
    }
}

std::string GoogleAdmob::GoldLabel(std::int64_t amount)
{
    return amount >= 1'000'000'000 ? GeneralMethod::FormatNumber(amount) : GameManager::GoldTextConvert(amount);
}

// The size drops as the figure grows: 25,000,000 gets 32 and 250,000,000 gets 28. From
// 1,000,000,000 GoldLabel switches to FormatNumber, and the size returns to 36.
float GoogleAdmob::GoldFontSize(std::int64_t amount)
{
    if (amount >= 1'000'000'000) {
        return 36.0f;
    }
    if (amount >= 100'000'000) {
        return 28.0f;
    }
    if (amount >= 10'000'000) {
        return 32.0f;
    }
    return 36.0f;
}

void GoogleAdmob::SlideBanner(float y)
{
    engine::RectTransform& view = *admobView;
    // One slide at a time: a slide out that is still running must not hide the next offer's banner.
    engine::TweenManager::Current().Kill(&view);
    engine::Tweens::AnchorPosY(view, y, 1.0f);
}

void GoogleAdmob::AdmobAddGold(std::int64_t _gold, bool _isSpeedCheck)
{
    isSpeedCheck = _isSpeedCheck;
    admobView->gameObject().SetActive(true);
    SlideBanner(kShownY);
    if (isSpeedCheck) {
        goldText->gameObject().SetActive(false);
        speedAdmob->SetActive(true);
    } else {
        speedAdmob->SetActive(false);
        goldText->gameObject().SetActive(true);
        // The fraction is cut off before multiplying: at stage 3 a draw of 620.7 adds 3 times 620,
        // or 1,860, to _gold. Without a DataManager the stage counts as 0 and the offer is _gold
        // alone.
        const float factor = engine::Random::Current().Range(500.0f, static_cast<float>(addGold));
        const std::int64_t stage = DataManager::HasInstance() ? DataManager::Instance().stageIndex : 0;
        gold = _gold + stage * static_cast<std::int64_t>(factor);
        goldText->fontSize = GoldFontSize(gold);
        goldText->SetText(GoldLabel(gold));
    }
    engine::Log::Info("Ad offer: {}", isSpeedCheck ? std::string("double speed") : "gold " + std::to_string(gold));
    isTapArmed_ = true;
    // The previous offer's countdown has to stop, or it would withdraw this banner early.
    StopCoroutine(check_);
    check_ = StartCoroutine(ClcikAdmobChcke());
}

engine::Routine GoogleAdmob::ClcikAdmobChcke()
{
    int timeCheck = 0;
    bool isRestartAdmob = false;
    do {
        co_await engine::Wait(1.0f);
        if (GameManager::Instance().isAttackStage) {
            isRestartAdmob = true;
            // A value of 9 or more ends the loop after the increment below; 11 becomes 12.
            timeCheck = 11;
            AdmobViewHide();
        }
        timeCheck += 1;
    } while (timeCheck < 10);
    // A banner taken away by a tap is normally inactive by now, and then arming the next offer is
    // left to the ad's outcome.
    if (admobView && admobView->gameObject().activeSelf()) {
        isRestartAdmob = true;
        AdmobViewHide();
    }
    if (isRestartAdmob) {
        GameManager::Instance().isAdmobState = true;
    }
}

void GoogleAdmob::AdmobViewHide()
{
    engine::RectTransform& view = *admobView;
    engine::TweenManager::Current().Kill(&view);
    const engine::Ref<engine::RectTransform> banner(view);
    engine::Tweens::AnchorPosY(view, kHiddenY, 1.0f).OnComplete([banner] {
        if (banner) {
            banner->gameObject().SetActive(false);
        }
    });
}

void GoogleAdmob::ShowRewardedInterstitialAd()
{
    AdmobViewHide();
    // The banner is still on screen while it slides out; this flag lets one offer play at most one
    // ad.
    if (!isTapArmed_) {
        return;
    }
    isTapArmed_ = false;
    const std::shared_ptr<engine::RewardedAd> ad = _rewardedInterstitialAd;
    if (ad && ad->CanShowAd()) {
        // The reward is the offer that was tapped, whatever the banner shows by the time it is earned.
        const bool isSpeed = isSpeedCheck;
        const std::int64_t amount = gold;
        isRewardEarned_ = false;
        const engine::Ref<GoogleAdmob> self(this);
        // Shared with the callback, so a reward reported twice for one showing is paid once.
        auto isPaid = std::make_shared<bool>(false);
        ad->Show([self, isSpeed, amount, isPaid](const engine::AdReward&) {
            if (!self || *isPaid) {
                return;
            }
            *isPaid = true;
            self->isRewardEarned_ = true;
            self->GrantReward(isSpeed, amount);
        });
        return;
    }
    engine::Log::Info("Rewarded ad: none ready to show; the next offer is armed");
    GameManager::Instance().isAdmobState = true;
}

void GoogleAdmob::GrantReward(bool isSpeed, std::int64_t amount)
{
    GameManager& hub = GameManager::Instance();
    engine::Log::Info("Ad reward: {}", isSpeed ? std::string("double speed") : "gold " + std::to_string(amount));
    if (isSpeed) {
        hub.isSpeedState = true;
        speedTime->SpeedUpStart();
    } else {
        hub.GoldAdd(amount, true);
    }
    // The next offer and the next ad both wait for this coroutine's 3 seconds.
    StartCoroutine(ReLoadRewardedAd());
}

engine::Routine GoogleAdmob::ReLoadRewardedAd()
{
    co_await engine::Wait(3.0f);
    GameManager::Instance().isAdmobState = true;
    LoadRewardedAd();
}

void GoogleAdmob::LoadRewardedAd()
{
    // A pending retry is dropped, since this load does its work.
    StopCoroutine(retry_);
    retry_ = {};
    if (_rewardedInterstitialAd) {
        _rewardedInterstitialAd->Destroy();
        _rewardedInterstitialAd.reset();
    }
    engine::AdRequest request;
    if (!adKeyword.empty()) {
        request.keywords.push_back(adKeyword);
    }
    // If load 5 starts while load 4 is pending, OnAdLoaded sees 4 against 5 and destroys the late
    // ad.
    const int generation = ++loadGeneration_;
    const engine::Ref<GoogleAdmob> self(this);
    engine::RewardedAds::Current().Load(quintabAdmobId, request,
        [self, generation](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
            if (!self) {
                // With the component gone nothing here would own the ad, so it is destroyed at
                // once.
                if (ad) {
                    ad->Destroy();
                }
                return;
            }
            self->OnAdLoaded(generation, std::move(ad), std::move(error));
        });
}

void GoogleAdmob::OnAdLoaded(
    int generation, std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error)
{
    if (generation != loadGeneration_) {
        // A later load replaced this one.
        if (ad) {
            ad->Destroy();
        }
        return;
    }
    if (error || !ad) {
        engine::Log::Warn("{}{}", kLoadErrorText, error ? error->message : std::string("no ad"));
        // Failures in a row use entries 0, 1, 2 and then 2 again; a successful load starts over at
        // 0.
        const int step = std::min(failedLoads_, 2);
        ++failedLoads_;
        retry_ = StartCoroutine(RetryLoad(kRetrySeconds[step]));
        return;
    }
    failedLoads_ = 0;
    _rewardedInterstitialAd = ad;
    // A plain pointer, used only for comparison: a shared one inside the ad's own callbacks would
    // keep the ad alive.
    const engine::RewardedAd* held = ad.get();
    ad->OnAdFullScreenContentClosed.Add([this, held] { OnAdClosed(held); }, this, Life());
    ad->OnAdFullScreenContentFailed.Add([this, held](const engine::AdError&) { OnAdFailedToShow(held); }, this, Life());
}

void GoogleAdmob::OnAdClosed(const engine::RewardedAd* ad)
{
    if (ad != _rewardedInterstitialAd.get() || isRewardEarned_) {
        // After a reward the reload follows it.
        return;
    }
    // Closed before its reward: the spent ad goes, a new one loads, and the next offer can play it.
    engine::Log::Info("Rewarded ad closed without a reward; the next offer is armed");
    GameManager::Instance().isAdmobState = true;
    LoadRewardedAd();
}

void GoogleAdmob::OnAdFailedToShow(const engine::RewardedAd* ad)
{
    // Events from an ad already replaced are ignored, so they cannot trigger a second load.
    if (ad != _rewardedInterstitialAd.get()) {
        return;
    }
    engine::Log::Warn("Rewarded ad failed to show; loading another");
    GameManager::Instance().isAdmobState = true;
    LoadRewardedAd();
}

engine::Routine GoogleAdmob::RetryLoad(float seconds)
{
    co_await engine::Wait(seconds);
    // Cleared first, or LoadRewardedAd would stop the coroutine it is running in.
    retry_ = {};
    LoadRewardedAd();
}
