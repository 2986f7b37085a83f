/*
 * Stands in for an advertising service by answering each load and show with a scripted outcome.
 * Loads produce ads, or are held until the test completes them; a shown ad asks the service for
 * its outcome and then queues its own events. Callbacks go through CallLater, tied to the life of
 * the service or the ad, and the ad's events check its state again when they run.
 */
#include "support/FakeRewardedAds.h"

#include <utility>

namespace support {

FakeRewardedAds::Ad::Ad(FakeRewardedAds& service)
    : service_(&service)
    , serviceLife_(service.Life())
{
}

void FakeRewardedAds::Ad::Show(std::function<void(const engine::AdReward&)> onUserEarnedReward)
{
    // An ad is shared and can outlive the service, so the raw service pointer is used only while
    // the service's life lasts.
    if (!serviceLife_.expired()) {
        ++service_->shows;
        service_->lastShown_ = this;
    }
    // An ad that is not loaded still counts as a show, but it takes no scripted outcome from the
    // queue.
    if (state != State::Loaded) {
        FailToOpen();
        return;
    }
    state = State::Showing;
    onReward_ = std::move(onUserEarnedReward);
    switch (serviceLife_.expired() ? ShowOutcome::Hold : service_->NextShow()) {
    case ShowOutcome::Hold:
        break;
    case ShowOutcome::RewardThenClose:
        // The reward must be queued before the close, because closing spends the ad and clears the
        // callback, after which no reward is given.
        EarnReward();
        Close();
        break;
    case ShowOutcome::CloseWithoutReward:
        Close();
        break;
    case ShowOutcome::FailToOpen:
        // Spent at once, so CanShowAd is already false before the failure event arrives.
        state = State::Spent;
        FailToOpen();
        break;
    }
}

void FakeRewardedAds::Ad::EarnReward()
{
    engine::RewardedAds::CallLater(
        [this] {
            // Checked when the call runs, not when it is queued: an ad destroyed in between gives
            // no reward.
            if (state == State::Showing && onReward_) {
                ++rewardsGiven;
                onReward_(engine::AdReward{"coins", 1.0});
            }
        },
        Life());
}

void FakeRewardedAds::Ad::Close()
{
    engine::RewardedAds::CallLater(
        [this] {
            // Only a showing ad can close, so a second Close raises no second event.
            if (state != State::Showing) {
                return;
            }
            state = State::Spent;
            onReward_ = nullptr;
            OnAdFullScreenContentClosed.InvokeIfAny();
        },
        Life());
}

void FakeRewardedAds::Ad::FailToOpen()
{
    engine::RewardedAds::CallLater(
        [this] {
            if (state == State::Destroyed) {
                return;
            }
            state = State::Spent;
            OnAdFullScreenContentFailed.InvokeIfAny(engine::AdError{"the ad could not open"});
        },
        Life());
}

void FakeRewardedAds::Ad::Destroy()
{
    if (state == State::Destroyed) {
        return;
    }
    state = State::Destroyed;
    onReward_ = nullptr;
    if (!serviceLife_.expired()) {
        ++service_->destroys;
    }
}

void FakeRewardedAds::Initialize(std::function<void()> onComplete)
{
    ++initializeCalls;
    pendingInitialize_.push_back(std::move(onComplete));
    if (!isInitializeHeld) {
        CompleteInitialize();
    }
}

void FakeRewardedAds::CompleteInitialize()
{
    // Completes every waiting Initialize call, including several made while completion was held.
    for (auto& pending : pendingInitialize_) {
        CallLater(std::move(pending), Life());
    }
    pendingInitialize_.clear();
}

void FakeRewardedAds::Load(
    const std::string& adUnitId, const engine::AdRequest& request, engine::AdLoadCallback onLoaded)
{
    loads.push_back({adUnitId, request.keywords});
    switch (NextLoad()) {
    case LoadOutcome::Fill: {
        auto ad = std::make_shared<Ad>(*this);
        ads.push_back(ad);
        CallLater([onLoaded = std::move(onLoaded), ad] { onLoaded(ad, std::nullopt); }, Life());
        break;
    }
    case LoadOutcome::Error:
        // The error text is copied now, so a later change to errorText does not alter this answer.
        CallLater(
            [onLoaded = std::move(onLoaded), text = errorText] { onLoaded(nullptr, engine::AdError{text}); }, Life());
        break;
    case LoadOutcome::NoAd:
        CallLater([onLoaded = std::move(onLoaded)] { onLoaded(nullptr, std::nullopt); }, Life());
        break;
    case LoadOutcome::Hold:
        heldLoads_.push_back(std::move(onLoaded));
        break;
    }
}

void FakeRewardedAds::CompleteHeldLoad(bool isFilled)
{
    if (heldLoads_.empty()) {
        return;
    }
    // Held loads finish oldest first, one for each call.
    engine::AdLoadCallback onLoaded = std::move(heldLoads_.front());
    heldLoads_.pop_front();
    if (isFilled) {
        auto ad = std::make_shared<Ad>(*this);
        ads.push_back(ad);
        CallLater([onLoaded = std::move(onLoaded), ad] { onLoaded(ad, std::nullopt); }, Life());
    } else {
        CallLater(
            [onLoaded = std::move(onLoaded), text = errorText] { onLoaded(nullptr, engine::AdError{text}); }, Life());
    }
}

// Scripted outcomes are used up before the standing one: with a single Error scripted and Fill
// standing, the first load fails and the second is filled.
FakeRewardedAds::LoadOutcome FakeRewardedAds::NextLoad()
{
    if (!loadOnce_.empty()) {
        const LoadOutcome outcome = loadOnce_.front();
        loadOnce_.pop_front();
        return outcome;
    }
    return loadOutcome;
}

FakeRewardedAds::ShowOutcome FakeRewardedAds::NextShow()
{
    if (!showOnce_.empty()) {
        const ShowOutcome outcome = showOnce_.front();
        showOnce_.pop_front();
        return outcome;
    }
    return showOutcome;
}

} // namespace support
