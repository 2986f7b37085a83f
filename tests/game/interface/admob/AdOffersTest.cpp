/*
 * Tests the rewarded ad offers of MainScene from the loop that times them, through the banner and
 * the ad itself, to the gold or double speed they bring. A fake ad service records loads and
 * shows, and plays a scripted outcome for a tap. Three hub flags carry the state: isAdmobState
 * says whether the next offer may come, isSpeedState whether double speed runs, and
 * isSpeedAdmobState whether speed offers are held back. Offers follow game time while the
 * double-speed countdown follows real time, so tests use RunFor for the one and RunReal for the
 * other.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/defence/StageManager.h"
#include "game/interface/admob/GoogleAdmob.h"
#include "game/interface/admob/TwoSpeedTime.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Ads = support::FakeRewardedAds;

// Gives the service a unit and a keyword that the first test looks for in the recorded load.
engine::Settings AdSettings()
{
    engine::Settings settings;
    settings.adUnitId = "unit-from-settings";
    settings.adKeyword = "space";
    return settings;
}

// Runs `realSeconds` in frames of 0.1 s of real time (the double-speed countdown is long).
void RunReal(support::GameHarness& game, double realSeconds)
{
    // Adding one half rounds to the nearest frame. 89.7 s gives 897 frames even when the division
    // lands slightly below that, where plain truncation would lose one.
    const int frames = static_cast<int>(realSeconds / 0.1 + 0.5);
    for (int i = 0; i < frames; ++i) {
        game.app().Frame(0.1f);
    }
}

// MainScene started directly, as in test mode: the offer loop runs from the hub's start and offers are armed.
class AdOffers : public testing::Test {
protected:
    AdOffers()
        : game("MainScene", 1234, AdSettings())
    {
    }

    void SetUp() override
    {
        admob = engine::FindObjectOfType<GoogleAdmob>(true);
        speed = engine::FindObjectOfType<TwoSpeedTime>(true);
        ASSERT_NE(admob, nullptr);
        ASSERT_NE(speed, nullptr);
        ASSERT_TRUE(game.RunUntilLoaded());
    }

    GameManager& hub() { return game.Hub(); }
    GeneralMethod& general() { return *game.Hub().generalMethod; }
    engine::GameObject& banner() { return admob->admobView->gameObject(); }
    bool isBannerShown() { return banner().activeSelf(); }
    // Requires that the button takes the press, not that the press has an effect: repeated taps on
    // a used offer pass here and are ignored further on.
    void Tap() { ASSERT_TRUE(banner().GetComponent<engine::Button>()->Click()); }
    /// Runs until the banner is shown, at most `seconds`.
    bool RunUntilOffer(double seconds)
    {
        return game.RunUntil([this] { return isBannerShown(); }, seconds);
    }
    /// An offer made now by hand, once an ad is held.
    void Offer(bool isSpeed)
    {
        // A tap needs a loaded ad to show, and after an earlier show the replacement may still be
        // loading.
        ASSERT_TRUE(game.RunUntil([this] { return admob->_rewardedInterstitialAd != nullptr; }, 2.0));
        hub().isAdmobState = false; // as the offer loop does
        admob->AdmobAddGold(general().admobGold, isSpeed);
        // Covers the slide-in, so the banner is in place when a test taps it.
        game.RunFor(1.1);
    }

    support::GameHarness game;
    GoogleAdmob* admob = nullptr;
    TwoSpeedTime* speed = nullptr;
};

TEST_F(AdOffers, TheServiceStartsOnTheMainLoopAndLoadsForTheUnitAndKeywordOfTheSettings)
{
    Ads& ads = game.ads();
    EXPECT_TRUE(ads.isMainLoopAsked);
    EXPECT_EQ(ads.initializeCalls, 1);
    // One load at the start of the scene; later tests count their loads from this one.
    ASSERT_EQ(ads.loads.size(), 1u);
    EXPECT_EQ(ads.loads[0].adUnitId, "unit-from-settings");
    EXPECT_EQ(ads.loads[0].keywords, (std::vector<std::string>{"space"}));
    EXPECT_NE(admob->_rewardedInterstitialAd, nullptr);
    // The shared object reaches the ads through the interface, so the pointer is converted before
    // the comparison.
    EXPECT_EQ(general().admob.Get(), static_cast<IGoogleAdmob*>(admob));
    EXPECT_EQ(admob->gameObject().transform().parent(), &hub().transform()) << "on an object that stays active";
    EXPECT_EQ(speed->gameObject().transform().parent(), &hub().transform());
    EXPECT_EQ(speed->mainBody.Get(), general().speedCountView.Get());
    EXPECT_EQ(banner().name, "AdBanner");
}

TEST_F(AdOffers, NoOfferComesBefore188SecondsNorDuringAWaveNorWhileOffersAreDisarmed)
{
    // Loading has already used up some time, so the run is measured to the absolute time 187.9 s.
    // The offer then has 0.3 s to appear, which pins it to about 188 s.
    game.RunFor(187.9 - engine::Time::time());
    EXPECT_FALSE(isBannerShown());
    ASSERT_TRUE(RunUntilOffer(0.3)) << "at " << engine::Time::time();
    EXPECT_FALSE(hub().isAdmobState) << "the offer disarms the next";
    EXPECT_GT(admob->admobView->anchoredPosition.y, -50.0f) << "it slides in from the top";
    game.RunFor(1.05);
    EXPECT_FLOAT_EQ(admob->admobView->anchoredPosition.y, GoogleAdmob::kShownY);

    // Ignored for 10 s, it slides out and the offers are armed again; the next comes 3 minutes after this one.
    game.RunFor(10.0);
    EXPECT_FALSE(isBannerShown());
    EXPECT_TRUE(hub().isAdmobState);
    hub().isAttackStage = true;
    // Longer than the three minutes between offers, so one would have come if the wave did not
    // hold it back.
    game.RunFor(240.0);
    EXPECT_FALSE(isBannerShown()) << "no offer while a wave runs";
    hub().isAttackStage = false;
    // Disarmed in the same step in which the wave ends, so that no moment is left in which an
    // offer could slip through and the second obstacle is tested alone.
    hub().isAdmobState = false;
    game.RunFor(60.0);
    EXPECT_FALSE(isBannerShown()) << "no offer while disarmed";
    hub().isAdmobState = true;
    // Once both obstacles are gone the offer needs no new three-minute wait, just the next look of
    // the loop.
    EXPECT_TRUE(RunUntilOffer(8.1)) << "the loop looks every 8 s";
}

TEST_F(AdOffers, OneOfferLoopRunsHoweverOftenItIsStarted)
{
    general().StartAdmob(); // the hub's start in test mode started one already
    ASSERT_TRUE(general().isAdmobLoopRunning());
    // One loop offers at 188 s, takes the banner back 10 s later and waits 3 minutes; a second loop would offer again
    // as soon as the first had re-armed the offers.
    RunReal(game, 300.0);
    // With one loop the second offer is due three minutes after the first, at about 368 s, well
    // past the 300 s run here.
    EXPECT_EQ(game.log().Count("Ad offer:"), 1);
}

TEST_F(AdOffers, TheChoiceWeighsDoubleSpeedAtIndexZeroAndOffersOnlyGoldWhileItRunsOrCoolsDown)
{
    // With all the weight on index 0 the draw has to give double speed, whatever the random
    // numbers are.
    general().admobChoose = {1.0f, 0.0f};
    ASSERT_TRUE(RunUntilOffer(190.0));
    EXPECT_TRUE(admob->isSpeedCheck);
    EXPECT_EQ(general().choose, 0);
    EXPECT_TRUE(admob->speedAdmob->activeSelf());
    EXPECT_FALSE(admob->goldText->gameObject().activeSelf());

    // Ten seconds on show plus the slide-out, with some room to spare.
    game.RunFor(12.0);
    ASSERT_FALSE(isBannerShown());
    // Stands for double speed running or cooling down. The weights still favour index 0, so the
    // gold offer shows that this flag overrides the draw.
    hub().isSpeedAdmobState = true;
    ASSERT_TRUE(RunUntilOffer(190.0));
    EXPECT_FALSE(admob->isSpeedCheck);
    EXPECT_EQ(general().choose, 1);
    EXPECT_FALSE(admob->speedAdmob->activeSelf());
    EXPECT_TRUE(admob->goldText->gameObject().activeSelf());
}

TEST_F(AdOffers, GoldOffersGrowWithTheStageAndTheirTextAndFontFollowTheAmount)
{
    struct Case {
        std::int64_t amount;
        float fontSize;
        const char* text;
    };
    // The pairs sit on both sides of each limit. The font shrinks as digits are added, 36, 32 and
    // 28 for seven, eight and nine digits, and returns to 36 from one billion on, where the short
    // form with two decimals takes over.
    const Case cases[] = {
        {5'000, 36.0f, "5,000"},
        {9'999'999, 36.0f, "9,999,999"},
        {10'000'000, 32.0f, "10,000,000"},
        {99'999'999, 32.0f, "99,999,999"},
        {100'000'000, 28.0f, "100,000,000"},
        {999'999'999, 28.0f, "999,999,999"},
        {1'000'000'000, 36.0f, "1.00B"},
        {1'250'000'000'000, 36.0f, "1.25T"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GoogleAdmob::GoldFontSize(c.amount), c.fontSize) << c.amount;
        EXPECT_EQ(GoogleAdmob::GoldLabel(c.amount), c.text) << c.amount;
    }

    // The amount is the base of 5000 plus the stage times the factor. Stage 19,990 gives 5,000 +
    // 19,990 * 500 = 10,000,000, exactly the first amount in the smaller font. At stage 0 the
    // factor has no influence.
    struct Stage {
        int stageIndex;
        std::int64_t addGold;
        std::int64_t amount;
        float fontSize;
        const char* text;
    };
    // With addGold 501 the per-stage factor is 500 (501 only for a draw of exactly 501).
    const Stage stages[] = {
        {0, 1001, 5'000, 36.0f, "5,000"},
        {19'990, 501, 10'000'000, 32.0f, "10,000,000"},
        {199'990, 501, 100'000'000, 28.0f, "100,000,000"},
        {1'999'990, 501, 1'000'000'000, 36.0f, "1.00B"},
    };
    for (const Stage& s : stages) {
        DataManager::Instance().stageIndex = s.stageIndex;
        admob->addGold = s.addGold;
        admob->AdmobAddGold(5000, false);
        EXPECT_EQ(admob->gold, s.amount) << s.stageIndex;
        EXPECT_EQ(admob->goldText->text(), s.text) << s.stageIndex;
        EXPECT_EQ(admob->goldText->fontSize, s.fontSize) << s.stageIndex;
    }
    // With the wide range the factor varies, so 50 offers are held against its limits: from 5000 +
    // 3 * 500 = 6500 up to 5000 + 3 * 1001 = 8003.
    DataManager::Instance().stageIndex = 3;
    admob->addGold = 1001;
    for (int i = 0; i < 50; ++i) {
        admob->AdmobAddGold(5000, false);
        EXPECT_GE(admob->gold, 5000 + 3 * 500);
        EXPECT_LE(admob->gold, 5000 + 3 * 1001);
    }
}

TEST_F(AdOffers, AnEarnedGoldRewardPaysTheBannersAmountOnceAndReArmsThreeSecondsLater)
{
    DataManager::Instance().stageIndex = 2;
    Offer(false);
    // The amount depends on a draw, so it is read from the offer and the payment is compared with
    // it.
    const std::int64_t offered = admob->gold;
    const std::int64_t before = hub().goldAmount;
    // Hold keeps the ad open until the test earns the reward and closes it, which lets the gold be
    // checked between these steps.
    game.ads().ScriptShow(Ads::ShowOutcome::Hold);
    Tap();
    Tap(); // a second tap on the same offer does nothing more
    // The first two taps fall in the same frame, the third one frame later; one show is expected
    // for all of them.
    game.Step();
    Tap();
    EXPECT_EQ(game.ads().shows, 1);
    Ads::Ad* shown = game.ads().LastShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->CanShowAd());
    game.RunFor(1.1);
    EXPECT_FALSE(isBannerShown()) << "the tap slides the banner out";
    EXPECT_EQ(hub().goldAmount, before) << "nothing before the reward is earned";

    shown->EarnReward();
    // The service may report a reward twice; the gold must be paid a single time.
    shown->EarnReward();
    game.Step(2);
    EXPECT_EQ(hub().goldAmount, before + offered);
    shown->Close();
    const std::size_t loadsBefore = game.ads().loads.size();
    // Counted from the closing of the ad: at 2.8 s nothing has been armed or loaded, at 3.2 s both
    // have happened.
    game.RunFor(2.8);
    EXPECT_FALSE(hub().isAdmobState);
    EXPECT_EQ(game.ads().loads.size(), loadsBefore);
    game.RunFor(0.4);
    EXPECT_TRUE(hub().isAdmobState);
    EXPECT_EQ(game.ads().loads.size(), loadsBefore + 1);
    EXPECT_EQ(shown->state, Ads::Ad::State::Destroyed) << "the spent ad goes before the next load";
    EXPECT_EQ(hub().goldAmount, before + offered);
}

TEST_F(AdOffers, AnEarnedSpeedRewardStartsDoubleSpeedWithTheBadgeFrom2000)
{
    Offer(true);
    Tap();
    // Without a script the fake ad pays its reward, and a few frames are enough for it to arrive.
    game.Step(3);
    EXPECT_TRUE(hub().isSpeedState);
    EXPECT_TRUE(hub().isSpeedAdmobState);
    EXPECT_TRUE(general().speedCountView->activeSelf());
    EXPECT_EQ(speed->timeText->text(), "20:00");
    // One second later the badge has counted one step down from 1200 s.
    game.RunFor(1.0);
    EXPECT_EQ(speed->timeText->text(), "19:59");
}

// The reward reaches the battle: the main scene's next wave runs at double speed from the end of its intro, and
// its end goes back to normal speed.
TEST_F(AdOffers, ASpeedRewardRunsTheNextWaveAtDoubleSpeed)
{
    Offer(true);
    Tap();
    game.Step(3);
    ASSERT_TRUE(hub().isSpeedState);
    auto* stage = engine::FindObjectOfType<StageManager>();
    ASSERT_NE(stage, nullptr) << "the main scene's wave manager";
    // The wave is started once the menu lock is free.
    ASSERT_TRUE(game.RunUntil([this] { return !hub().isOpenMenu; }, 5.0));
    stage->AttackButton();
    ASSERT_TRUE(hub().isAttackStage);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the intro plays at normal speed";
    ASSERT_TRUE(game.RunUntil([] { return engine::Time::timeScale() == 2.0f; }, 3.0)) << "double speed after the intro";
    // No weapon stands on the nodes: the star falls and the wave ends, at normal speed again.
    hub().HpControl(1.0e9f);
    ASSERT_TRUE(game.RunUntil([this] { return !hub().isAttackStage; }, 10.0));
    // One more frame after the end of the wave, so that the time scale has been set back when it
    // is read.
    game.Step(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(hub().isSpeedState) << "the reward's countdown goes on for the waves after";
}

TEST_F(AdOffers, AnAdClosedWithoutARewardPaysNothingAndTheNextOfferPlaysAFreshAd)
{
    Offer(false);
    const std::int64_t before = hub().goldAmount;
    // Disarmed by hand, so the armed state seen after the tap has to come from the closed ad.
    hub().isAdmobState = false;
    game.ads().ScriptShow(Ads::ShowOutcome::CloseWithoutReward);
    Tap();
    game.Step(3);
    Ads::Ad* spent = game.ads().LastShown();
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->state, Ads::Ad::State::Destroyed);
    EXPECT_TRUE(hub().isAdmobState) << "offers come again";
    // The load at the start of the scene and the one replacing the spent ad.
    EXPECT_EQ(game.ads().loads.size(), 2u);

    Offer(false);
    // An ad can be shown once, so the second offer must hold a different one.
    ASSERT_NE(admob->_rewardedInterstitialAd.get(), spent);
    Tap();
    game.Step(3);
    EXPECT_EQ(game.ads().shows, 2);
    EXPECT_NE(game.ads().LastShown(), spent);
    game.RunFor(0.6);
    EXPECT_EQ(hub().goldAmount, before + admob->gold);
    EXPECT_EQ(game.ads().LastShown()->rewardsGiven, 1);
}

TEST_F(AdOffers, ATapWithNoAdOrAnAdThatFailsToOpenEndsTheOfferAndArmsTheNext)
{
    Offer(false);
    game.ads().ScriptShow(Ads::ShowOutcome::FailToOpen);
    hub().isAdmobState = false;
    Tap();
    game.Step(3);
    EXPECT_TRUE(hub().isAdmobState);
    EXPECT_EQ(game.ads().loads.size(), 2u) << "an ad that failed to open is replaced";

    // Leaves the banner without an ad behind it. The next tap has nothing to show and has to arm
    // the offers right away, with no frame in between.
    admob->_rewardedInterstitialAd->Destroy();
    admob->_rewardedInterstitialAd.reset();
    admob->AdmobAddGold(5000, false);
    hub().isAdmobState = false;
    Tap();
    EXPECT_TRUE(hub().isAdmobState);
    // The failed opening counts as a show; the tap without an ad adds none.
    EXPECT_EQ(game.ads().shows, 1);
    EXPECT_FALSE(game.log().Contains("Fault in"));
}

TEST_F(AdOffers, AFailedLoadIsLoggedAndTriedAgainAfter30Then60ThenEvery120Seconds)
{
    // The outcome is set before the load, as the load made here is the one that has to fail.
    game.ads().loadOutcome = Ads::LoadOutcome::Error;
    game.ads().errorText = "No fill";
    admob->LoadRewardedAd();
    const double start = engine::Time::time();
    game.Step(2);
    EXPECT_TRUE(game.log().Contains("rewarded interstitial ad failed to load an ad with error : No fill"));
    EXPECT_EQ(admob->_rewardedInterstitialAd, nullptr);
    // The waits add up from the failed load: retries come at 30, 90, 210 and 330 s. Each is
    // checked half a second before and after, so a wait that is too short fails as surely as one
    // that is too long. The third wait does not double again, since 120 s is the longest.
    struct Check {
        double at;
        std::size_t loads;
    };
    // One load at the start of the scene, then the one above.
    const Check checks[] = {{29.5, 2}, {30.5, 3}, {89.5, 3}, {90.5, 4}, {209.5, 4}, {210.5, 5}, {329.5, 5}, {330.5, 6}};
    for (const Check& c : checks) {
        // Runs to an absolute moment, so small overruns of earlier rows do not add up.
        game.RunFor(start + c.at - engine::Time::time());
        EXPECT_EQ(game.ads().loads.size(), c.loads) << "at " << c.at << " s";
    }
    game.ads().loadOutcome = Ads::LoadOutcome::Fill;
    // The next retry is due at 450 s and the clock stands at about 330.5 s, so this run just
    // includes it. A filled load also sets the count of failures back to 0.
    game.RunFor(120.0);
    EXPECT_NE(admob->_rewardedInterstitialAd, nullptr);
    EXPECT_EQ(admob->failedLoads(), 0);
    EXPECT_EQ(game.ads().loads.size(), 7u);
}

TEST_F(AdOffers, TheBannerCheckWithdrawsTheBannerWhenAWaveStartsOrInItsLastSecondAfterATap)
{
    Offer(false);
    // The banner is on show with the offers disarmed, so a true flag below can come from the
    // banner check alone.
    hub().isAdmobState = false;
    game.RunFor(2.0);
    hub().isAttackStage = true;
    game.RunFor(1.0);
    EXPECT_TRUE(hub().isAdmobState) << "a wave withdraws the banner within a second";
    game.RunFor(1.05);
    EXPECT_FALSE(isBannerShown());
    hub().isAttackStage = false;

    hub().isAdmobState = false;
    // The ad stays open and gives no result, so it cannot be what arms the offers in this second
    // part.
    game.ads().ScriptShow(Ads::ShowOutcome::Hold);
    admob->AdmobAddGold(5000, false);
    // The check ticks once a second. The tap at 9.5 s starts a slide-out of about a second, so the
    // tenth tick, at 10 s, still finds the banner active and arms the offers. At 10.05 s both can
    // be seen together.
    game.RunFor(9.5);
    Tap(); // shows the ad; the banner is still sliding out at the check's tenth tick
    EXPECT_EQ(game.ads().shows, 1);
    game.RunFor(0.55);
    EXPECT_TRUE(isBannerShown());
    EXPECT_TRUE(hub().isAdmobState);
}

TEST_F(AdOffers, TheCountdownLasts1201RealSecondsAtTimeScalesOneAndTwo)
{
    // The countdown must ignore the time scale, while the cooling down after it follows game time:
    // 180 real seconds at scale 1, but 90 at scale 2. Both passes use the same objects, so the
    // first has to end with its flags cleared.
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        game.clock().timeScale = scale;
        speed->SpeedUpStart();
        EXPECT_EQ(speed->timeText->text(), "20:00");
        RunReal(game, 60.05);
        EXPECT_EQ(speed->timeText->text(), "19:00");
        RunReal(game, 1140.0);
        // Counting from 1200 down to 0 with both ends shown takes 1201 steps, so at 1200 s the
        // badge reads zero while double speed is still on. It ends with the step after that.
        EXPECT_EQ(speed->timeText->text(), "00:00") << "shown at the 1,201st step";
        EXPECT_TRUE(hub().isSpeedState);
        EXPECT_TRUE(general().speedCountView->activeSelf());
        RunReal(game, 1.0);
        EXPECT_FALSE(hub().isSpeedState);
        EXPECT_FALSE(general().speedCountView->activeSelf());
        EXPECT_TRUE(hub().isSpeedAdmobState) << "three minutes of cooling down";
        // Stops shortly before the end of the cooling down; the half second that follows carries
        // the clock past it.
        RunReal(game, 180.0 / scale - 0.3);
        EXPECT_TRUE(hub().isSpeedAdmobState);
        RunReal(game, 0.5);
        EXPECT_FALSE(hub().isSpeedAdmobState);
    }
}

TEST_F(AdOffers, ANewRewardRestartsTheCountdownAndLeavingMainSceneHidesOnlyTheBadge)
{
    speed->SpeedUpStart();
    RunReal(game, 600.0);
    // Starts again in the middle of a running countdown, which has to replace the old one and not
    // add a second.
    speed->SpeedUpStart();
    EXPECT_EQ(speed->timeText->text(), "20:00");
    game.RunFor(5.0);
    hub().SceneMove(Util::MoveScenes::StarBase);
    ASSERT_TRUE(game.RunUntil([this] { return game.scenes().GetActiveScene().name == "StarBase"; }, 10.0));
    game.RunFor(2.0);
    EXPECT_FALSE(general().speedCountView->activeSelf());
    // Taken after the scene change, so the comparison measures just the three seconds spent in the
    // other scene.
    const int left = speed->timeDuration;
    game.RunFor(3.0);
    EXPECT_EQ(speed->timeDuration, left - 3) << "the countdown goes on away from MainScene";
    EXPECT_TRUE(hub().isSpeedState);
    hub().SceneMove(Util::MoveScenes::MainScene);
    ASSERT_TRUE(game.RunUntil([this] { return general().speedCountView->activeSelf(); }, 10.0));
    // More than 610 s have passed since the restart. The first countdown had about 601 s left at
    // that point, so if it still ran it would have ended double speed by now.
    RunReal(game, 1200.0 - 600.0);
    EXPECT_TRUE(hub().isSpeedState) << "the first countdown no longer runs";
    // This brings the total above 1300 s since the restart, past the 1201 steps of the second
    // countdown.
    RunReal(game, 700.0);
    EXPECT_FALSE(hub().isSpeedState);
}

} // namespace
