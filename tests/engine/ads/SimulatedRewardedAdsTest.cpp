/*
 * Takes the simulated rewarded ads from loading to reward, close or failure inside an engine
 * harness. The fixture sets an ad length of 5 s, LoadAd hands a test a loaded ad, and the test
 * then shows it and runs the harness past the moments that matter. Results come through callbacks
 * in later frames, so the counters they raise are compared after a step or a run, with the ad's
 * card, found by name, as the visible sign.
 */
#include "engine/ads/SimulatedRewardedAds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

Settings AdSettings(float seconds)
{
    Settings settings;
    settings.simulatedAdSeconds = seconds;
    return settings;
}

class SimulatedAds : public testing::Test {
protected:
    SimulatedAds()
        : h(1234, AdSettings(5.0f))
    {
        h.LoadScene("Empty", [](Scene&) {});
    }

    /// Loads an ad for `unit` and runs until the load has ended (at most 2 s).
    std::shared_ptr<RewardedAd> LoadAd(const std::string& unit = "unit-1")
    {
        bool isDone = false;
        std::shared_ptr<RewardedAd> loaded;
        ads().Load(unit, AdRequest{{"game"}}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            isDone = true;
            loaded = std::move(ad);
            lastError = std::move(error);
        });
        // The callback comes frames later and writes to the locals above, so the harness has to
        // run here before the result can be returned.
        EXPECT_TRUE(h.RunUntil([&] { return isDone; }, 2.0));
        return loaded;
    }

    RewardedAds& ads() { return h.app().ads; }
    // Null while no ad is on screen; looked up again at each call because closing an ad removes
    // its card.
    static GameObject* Card() { return GameObject::Find(SimulatedRewardedAds::kCardName); }

    support::EngineHarness h;
    // Error of the latest LoadAd; a load that reports none empties it.
    std::optional<AdError> lastError;
};

TEST_F(SimulatedAds, InitialisingCompletesAtTheNextFrame)
{
    EXPECT_EQ(&RewardedAds::Current(), &h.app().ads);
    bool isReady = false;
    ads().Initialize([&] { isReady = true; });
    EXPECT_FALSE(isReady) << "never in the frame of the call";
    h.Step();
    EXPECT_TRUE(isReady);
}

TEST_F(SimulatedAds, ALoadGivesAnAdHalfASecondLaterOnlyWithAnAdUnitId)
{
    bool isDone = false;
    ads().Load("unit-1", AdRequest{},
        [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) { isDone = ad != nullptr && !error; });
    // 0.46 s is still short of the half second; 0.06 s more makes 0.52 s, just past it.
    h.RunFor(0.46);
    EXPECT_FALSE(isDone);
    h.RunFor(0.06);
    EXPECT_TRUE(isDone);

    // A failed load still calls back, with a null ad and an error, so the wait in LoadAd ends
    // normally.
    EXPECT_EQ(LoadAd(""), nullptr);
    ASSERT_TRUE(lastError.has_value());
    EXPECT_EQ(lastError->message, "no ad unit id is set");
}

TEST_F(SimulatedAds, AShownAdCoversEverythingForItsSecondsOfRealTimeThenRewardsAndCloses)
{
    std::shared_ptr<RewardedAd> ad = LoadAd();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->CanShowAd());
    int rewards = 0;
    int closes = 0;
    // The order is checked inside the close handler, since afterwards both counts are 1 whichever
    // came first.
    ad->OnAdFullScreenContentClosed.Add([&] {
        EXPECT_EQ(rewards, 1) << "the reward comes before the close";
        ++closes;
    });
    h.clock().timeScale = 2.0f; // double speed does not shorten the ad
    ad->Show([&](const AdReward&) { ++rewards; });
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    GameObject* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_GT(card->GetComponent<Canvas>()->sortingOrder, 10000);
    EXPECT_NE(GameObject::Find(SimulatedRewardedAds::kCloseName), nullptr);

    h.RunFor(1.1);
    // 3.9 of the 5 s remain, and the countdown rounds up to 4.
    const Text* countdown = GameObject::Find("Countdown")->GetComponent<Text>();
    EXPECT_EQ(countdown->text(), "Reward in 4 s");
    // 4.9 s in all: still no reward, where scaled time would have ended the ad after 2.5 s.
    h.RunFor(3.8);
    EXPECT_EQ(rewards, 0);
    EXPECT_NE(Card(), nullptr);
    h.RunFor(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Card(), nullptr);
    // Longer than a whole ad, so a reward or close given twice would show in the counts.
    h.RunFor(6.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(SimulatedAds, TheCloseButtonEndsTheAdWithoutAReward)
{
    std::shared_ptr<RewardedAd> ad = LoadAd();
    ASSERT_NE(ad, nullptr);
    int rewards = 0;
    int closes = 0;
    ad->OnAdFullScreenContentClosed.Add([&] { ++closes; });
    ad->Show([&](const AdReward&) { ++rewards; });
    h.RunFor(1.0);
    ASSERT_TRUE(GameObject::Find(SimulatedRewardedAds::kCloseName)->GetComponent<Button>()->Click());
    h.Step();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Card(), nullptr);
    // Runs past the 5 s at which the reward would have been due.
    h.RunFor(6.0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(SimulatedAds, ASpentOrDestroyedAdFailsToShow)
{
    std::shared_ptr<RewardedAd> ad = LoadAd();
    ASSERT_NE(ad, nullptr);
    int fails = 0;
    ad->OnAdFullScreenContentFailed.Add([&](const AdError&) { ++fails; });
    ad->Show([](const AdReward&) {});
    ad->Show([](const AdReward&) { ADD_FAILURE() << "a second show must not reward"; });
    h.Step();
    EXPECT_EQ(fails, 1);
    // Closes the first ad, so that the card found below belongs to the other one.
    ASSERT_TRUE(GameObject::Find(SimulatedRewardedAds::kCloseName)->GetComponent<Button>()->Click());
    h.Step();
    ASSERT_EQ(Card(), nullptr);

    std::shared_ptr<RewardedAd> other = LoadAd();
    ASSERT_NE(other, nullptr);
    int rewards = 0;
    other->Show([&](const AdReward&) { ++rewards; });
    ASSERT_NE(Card(), nullptr);
    other->Destroy();
    h.Step();
    EXPECT_EQ(Card(), nullptr) << "destroying an ad takes its card away";
    h.RunFor(6.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(other->CanShowAd());
}

} // namespace
} // namespace engine
