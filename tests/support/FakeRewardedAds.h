#pragma once
// A scripted advertising service for tests: every load and show outcome on demand, every call recorded.

#include "engine/ads/RewardedAds.h"
#include "engine/core/Lifetime.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// Loads and shows end as scripted, one frame after the call (like the real service, never in the frame of the
/// call). One-shot outcomes go first, in order, then the standing one.
class FakeRewardedAds final : public engine::RewardedAds, public engine::LifeOwner {
public:
    enum class LoadOutcome { Fill, Error, NoAd, Hold };
    enum class ShowOutcome {
        Hold, ///< the ad stays on screen until the test calls EarnReward, Close or FailToOpen
        RewardThenClose,
        CloseWithoutReward,
        FailToOpen,
    };

    class Ad final : public engine::RewardedAd, public engine::LifeOwner {
    public:
        enum class State { Loaded, Showing, Spent, Destroyed };
        explicit Ad(FakeRewardedAds& service);

        bool CanShowAd() const override { return state == State::Loaded; }
        void Show(std::function<void(const engine::AdReward&)> onUserEarnedReward) override;
        void Destroy() override;

        /// Drive a held show: the reward callback; the closed event; the failed event.
        void EarnReward();
        void Close();
        void FailToOpen();

        State state = State::Loaded;
        int rewardsGiven = 0;

    private:
        FakeRewardedAds* service_;
        engine::WeakLife serviceLife_;
        std::function<void(const engine::AdReward&)> onReward_;
    };

    struct LoadCall {
        std::string adUnitId;
        std::vector<std::string> keywords;
    };

    /// Standing outcomes and the error text of a failed load.
    LoadOutcome loadOutcome = LoadOutcome::Fill;
    ShowOutcome showOutcome = ShowOutcome::RewardThenClose;
    std::string errorText = "No fill";
    /// Holds Initialize's completion until CompleteInitialize.
    bool isInitializeHeld = false;

    void ScriptLoad(LoadOutcome outcome) { loadOnce_.push_back(outcome); }
    void ScriptShow(ShowOutcome outcome) { showOnce_.push_back(outcome); }
    void CompleteInitialize();
    /// Ends the held loads in order with an ad (or with the error when `isFilled` is false).
    void CompleteHeldLoad(bool isFilled);

    void SetRaiseAdEventsOnMainLoop(bool isMainLoop) override { isMainLoopAsked = isMainLoop; }
    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& adUnitId, const engine::AdRequest& request, engine::AdLoadCallback onLoaded) override;

    // What the game asked for.
    bool isMainLoopAsked = false;
    int initializeCalls = 0;
    std::vector<LoadCall> loads;
    int shows = 0;
    int destroys = 0;
    /// Every ad handed out, in order.
    std::vector<std::shared_ptr<Ad>> ads;
    /// The ad shown last, or nullptr.
    Ad* LastShown() const { return lastShown_; }

private:
    LoadOutcome NextLoad();
    ShowOutcome NextShow();

    std::deque<LoadOutcome> loadOnce_;
    std::deque<ShowOutcome> showOnce_;
    std::vector<std::function<void()>> pendingInitialize_;
    std::deque<engine::AdLoadCallback> heldLoads_;
    Ad* lastShown_ = nullptr;
};

} // namespace support
