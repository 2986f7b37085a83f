/*
 * Checks the HUD's HP bar in the booted game: the hooks that set and lower its value, the blend of
 * its fill colour, and the toggles for the help window and the notice board. Values arrive through
 * the static hooks setHpValue and hpDamage, which reach a bar only while it is enabled. Both
 * toggles share the flag isHelpBoxCheck and do nothing while the hub's isOpenMenu is set. A window
 * is shown at once but hidden only after its closing tween, so the tests run time forward before
 * checking the end state.
 */
#include "game/interface/hud/HpBar.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/interface/CoverView.h"
#include "game/interface/help/HelpBox.h"
#include "game/interface/notice/NoticeReader.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr engine::Color kFull{0.25f, 0.9f, 0.55f, 1.0f};

// Compares with a small tolerance because blended channels come from float arithmetic. The text in
// what tells the calls apart, since every failure is reported from inside this helper.
void ExpectColor(engine::Color actual, engine::Color expected, const std::string& what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// The booted game with the HUD's own HP bar, help window and notice board.
class HpBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        bar = engine::FindObjectOfType<HpBar>();
        ASSERT_NE(bar, nullptr);
        // Both windows are taken from the bar's own references, so the tests watch the same
        // objects that its toggles act on.
        help = bar->helpBox.Get();
        notice = bar->notice.Get();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(notice, nullptr);
    }

    bool HelpShown() const { return help->gameObject().activeSelf(); }
    bool CoverShown() const { return bar->backgroundCover->activeSelf(); }
    bool NoticeShown() const { return notice->gameObject().activeSelf(); }
    float HelpScaleX() const { return help->transform().localScale.x; }
    // The notice scales an inner board while its outer object is shown and hidden. The help window
    // does both on one object, so the two helpers read different transforms.
    float BoardScaleX() const { return notice->noticeBoard->transform().localScale.x; }

    support::GameHarness game;
    HpBar* bar = nullptr;
    HelpBox* help = nullptr;
    NoticeReader* notice = nullptr;
};

} // namespace

TEST_F(HpBarTest, TheHudBarServesBothHooksAndFollowsDamageToItsMinimum)
{
    GameManager& hub = game.Hub();
    EXPECT_EQ(engine::FindObjectsOfType<HpBar>().size(), 1u) << "one bar for the whole run";
    // The hooks are static and outlive any one game, so a subscription left by an earlier test
    // would show here as a count above 1.
    EXPECT_EQ(HpBar::hpDamage.Count(), 1);
    EXPECT_EQ(HpBar::setHpValue.Count(), 1);

    HpBar::setHpValue.Invoke(120.0f);
    EXPECT_FLOAT_EQ(bar->slider->maxValue, 120.0f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 120.0f);
    // One call sets the slider and the hub together; damage to the bar later leaves the hub's
    // maxHP alone.
    EXPECT_FLOAT_EQ(hub.maxHP, 120.0f);
    EXPECT_FLOAT_EQ(hub.nowHP, 120.0f);
    ExpectColor(bar->fill->color, kFull, "green when full");

    HpBar::hpDamage.Invoke(90.0f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 30.0f);
    // 120 - 90 leaves 30, a quarter of the maximum and so halfway from red at 0 to amber at a
    // half. Red 0.93 and 1.0 give 0.965, green 0.22 and 0.78 give 0.5, blue 0.25 and 0.2 give
    // 0.225.
    ExpectColor(bar->fill->color, {0.965f, 0.5f, 0.225f, 1.0f}, "between red and amber with a quarter left");

    // Unclamped, this would take the value from 30 to -470.
    HpBar::hpDamage.Invoke(500.0f);
    EXPECT_FLOAT_EQ(bar->slider->value(), bar->slider->minValue) << "damage beyond the bar stops at its minimum";
    ExpectColor(bar->fill->color, {0.93f, 0.22f, 0.25f, 1.0f}, "red when empty");
    EXPECT_FLOAT_EQ(hub.maxHP, 120.0f) << "damage to the bar does not touch the star's maximum";

    HpBar::setHpValue.Invoke(80.0f);
    EXPECT_FLOAT_EQ(bar->slider->value(), 80.0f) << "a new maximum refills the bar";
    ExpectColor(bar->fill->color, kFull, "green again");
    HpBar::hpDamage.Invoke(40.0f);
    // 80 - 40 is exactly half of the new maximum, the point where the two blends meet, so the
    // colour is pure amber.
    ExpectColor(bar->fill->color, {1.0f, 0.78f, 0.2f, 1.0f}, "amber at half");
}

// Disabling the bar empties both hooks, but callers see different results: damage without a bar
// passes silently, while a maximum without one is logged.
TEST_F(HpBarTest, HooksReachABarExactlyWhileItIsEnabled)
{
    GameManager& hub = game.Hub();
    HpBar::setHpValue.Invoke(100.0f);
    const int errorsBefore = game.log().CountAtLeast(engine::LogLevel::Error);
    bar->SetEnabled(false);
    EXPECT_TRUE(HpBar::hpDamage.IsEmpty());
    EXPECT_TRUE(HpBar::setHpValue.IsEmpty());

    EXPECT_NO_THROW(HpBar::hpDamage.Invoke(40.0f)) << "damage with no bar does nothing";
    EXPECT_FLOAT_EQ(bar->slider->value(), 100.0f);
    EXPECT_EQ(game.log().CountAtLeast(engine::LogLevel::Error), errorsBefore);

    EXPECT_NO_THROW(HpBar::setHpValue.Invoke(300.0f));
    EXPECT_EQ(game.log().Count("HpBar.setHpValue: no HP bar is enabled"), 1) << "a lost maximum is an error";
    EXPECT_FLOAT_EQ(hub.maxHP, 100.0f) << "and changes nothing";

    bar->SetEnabled(true);
    HpBar::hpDamage.Invoke(40.0f);
    // 100 - 40 gives 60. The damage sent while the bar was disabled is not made up for later, or
    // the value would be 20.
    EXPECT_FLOAT_EQ(bar->slider->value(), 60.0f);
    EXPECT_EQ(HpBar::hpDamage.Count(), 1) << "enabled again, subscribed once";

    engine::Destroy(bar->gameObject());
    game.Step();
    EXPECT_TRUE(HpBar::hpDamage.IsEmpty()) << "a destroyed bar leaves both hooks";
    EXPECT_TRUE(HpBar::setHpValue.IsEmpty());
}

TEST_F(HpBarTest, HelpOpensOnTheTabOfTheSceneAndClosesAfterItsTween)
{
    // One opening of the help window: the tab selected before, the tab and beforeIndex expected
    // after, and whether the tab switch runs at all.
    struct Case {
        const char* scene;
        int startIndex;
        int expectedIndex;
        int expectedBefore;
        bool isTabChanged;
    };
    // Three scene names choose a tab: MainScene 0, MineralSpace 1 and StarBase 2. The other names
    // keep the current one. In the first row the window starts on tab 2, so opening it in
    // MainScene gives index 0 and beforeIndex 2.
    const Case cases[] = {
        {"MainScene", 2, 0, 2, true},
        {"MineralSpace", 0, 1, 0, true},
        {"StarBase", 1, 2, 1, true},
        {"MineralSpace", 1, 1, 7, true}, // the same tab: beforeIndex kept, the tab shown again
        {"StarLab", 1, 1, 7, false},
        {"Seize", 2, 2, 7, false},
        {"BattlePlay", 0, 0, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Only the name is changed and no scene is loaded, since the choice of tab depends on this
        // string.
        game.Hub().nowSceneName = c.scene;
        help->index = c.startIndex;
        // 7 is not a valid tab index, so finding it afterwards proves that beforeIndex was not
        // written.
        help->beforeIndex = 7;
        // The window shows the page of its selected tab; a run of ChangeTab closes it and opens the new one.
        for (int i = 0; i < 3; ++i) {
            help->content[static_cast<size_t>(i)]->SetActive(i == c.startIndex);
            // With the sprites cleared, "Tab Open" can only have been set by the opening under
            // test.
            help->tabMenu[static_cast<size_t>(i)]->sprite.clear();
        }

        bar->HelpBox();
        EXPECT_TRUE(bar->isHelpBoxCheck);
        EXPECT_EQ(help->index, c.expectedIndex);
        EXPECT_EQ(help->beforeIndex, c.expectedBefore);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(help->content[i]->activeSelf(), i == c.expectedIndex) << "page " << i;
        }
        EXPECT_EQ(help->tabMenu[static_cast<size_t>(c.expectedIndex)]->sprite, c.isTabChanged ? "Tab Open" : "")
            << "the tab is drawn open again only when the switch ran";
        EXPECT_TRUE(HelpShown());
        EXPECT_TRUE(CoverShown());
        EXPECT_FALSE(game.Hub().isOpenMenu) << "opening does not take the menu lock";
        EXPECT_EQ(game.Hub().menuList, Util::OpenMenuList::None);
        game.RunFor(0.52);
        EXPECT_FLOAT_EQ(HelpScaleX(), 1.0f);

        // Unfolded by hand so that the final check has something to detect: closing the window
        // must bring its y scale back to 0.
        help->upgradeItemInfo->transform().localScale = {1.0f, 1.0f, 1.0f};
        bar->HelpBox();
        EXPECT_FALSE(bar->isHelpBoxCheck);
        // 0.46 s and then 0.06 s straddle the end of the closing tween, so the window is seen both
        // just before and just after it is hidden.
        game.RunFor(0.46);
        EXPECT_TRUE(HelpShown()) << "hidden only when the close ends";
        game.RunFor(0.06);
        EXPECT_FLOAT_EQ(HelpScaleX(), 0.0f);
        EXPECT_FALSE(HelpShown());
        EXPECT_FALSE(CoverShown());
        EXPECT_EQ(help->upgradeItemInfo->transform().localScale, (engine::Vector3{1.0f, 0.0f, 1.0f}));
    }
}

TEST_F(HpBarTest, NoticeOpensTheReaderFirstAndHidesItAfterTheClose)
{
    bar->NoticeBox();
    EXPECT_TRUE(bar->isHelpBoxCheck);
    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(HelpShown());
    game.RunFor(0.42);
    EXPECT_FLOAT_EQ(BoardScaleX(), 1.0f);

    bar->NoticeBox();
    EXPECT_FALSE(bar->isHelpBoxCheck);
    // The same pair of samples as for the help window, with a shorter tween: the board is still
    // shown at 0.36 s and gone by 0.42 s.
    game.RunFor(0.36);
    EXPECT_TRUE(NoticeShown());
    game.RunFor(0.06);
    EXPECT_FLOAT_EQ(BoardScaleX(), 0.0f);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(HpBarTest, TogglesUnderTheMenuLockChangeNothing)
{
    game.Hub().nowSceneName = "MineralSpace";
    game.Hub().isOpenMenu = true;
    bar->HelpBox();
    bar->NoticeBox();
    game.RunFor(0.6);
    EXPECT_FALSE(bar->isHelpBoxCheck);
    EXPECT_FALSE(HelpShown());
    EXPECT_FALSE(CoverShown());
    EXPECT_FALSE(NoticeShown());
    // MineralSpace would have selected tab 1, so an index of 0 shows that the lock is checked
    // before the tab is chosen.
    EXPECT_EQ(help->index, 0);

    game.Hub().isOpenMenu = false;
    bar->HelpBox();
    game.RunFor(0.6);
    // The lock is taken only after the window has fully opened, so this press tests the closing
    // path alone.
    game.Hub().isOpenMenu = true;
    bar->HelpBox();
    game.RunFor(0.6);
    EXPECT_TRUE(bar->isHelpBoxCheck) << "nor can an open window be closed under the lock";
    EXPECT_TRUE(HelpShown());
}

// isHelpBoxCheck records that something is open but not which window. Whichever button is pressed
// next reads it and runs its own window's closing path.
TEST_F(HpBarTest, TheSharedFlagLetsTheOtherButtonRunTheClosingPath)
{
    // Help open, then the notice button: the notice board closes (though it was never open), help stays.
    bar->HelpBox();
    game.RunFor(0.6);
    bar->NoticeBox();
    EXPECT_FALSE(bar->isHelpBoxCheck);
    EXPECT_FALSE(NoticeShown());
    game.RunFor(0.45);
    EXPECT_FALSE(NoticeShown());
    // The closing tween still runs on the hidden board and leaves it folded, while the help
    // window's scale is not touched.
    EXPECT_FLOAT_EQ(BoardScaleX(), 0.0f);
    EXPECT_TRUE(HelpShown()) << "the help window stays open";
    EXPECT_FLOAT_EQ(HelpScaleX(), 1.0f);

    // The next help tap opens again.
    game.Hub().nowSceneName = "StarBase";
    bar->HelpBox();
    EXPECT_TRUE(bar->isHelpBoxCheck);
    EXPECT_EQ(help->index, 2) << "the tab is chosen again";
    game.RunFor(0.6);
    EXPECT_TRUE(HelpShown());

    // Swapped: close help by its own button, open the notice board, then the help button closes help's path.
    bar->HelpBox();
    game.RunFor(0.6);
    ASSERT_FALSE(HelpShown());
    bar->NoticeBox();
    game.RunFor(0.45);
    ASSERT_TRUE(NoticeShown());
    bar->HelpBox();
    EXPECT_FALSE(bar->isHelpBoxCheck);
    game.RunFor(0.6);
    EXPECT_FALSE(HelpShown());
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(NoticeShown()) << "the notice board stays open";
    bar->NoticeBox();
    EXPECT_TRUE(bar->isHelpBoxCheck) << "and its own button runs its opening path";
    EXPECT_TRUE(NoticeShown());
}

TEST_F(HpBarTest, ReopeningDuringTheCloseKeepsTheWindowUp)
{
    bar->HelpBox();
    game.RunFor(0.6);
    bar->HelpBox();
    // 0.2 s is well inside the closing tween. The hide waiting at its end must not take effect
    // after the reopening, or the window would vanish while the flag says it is open.
    game.RunFor(0.2);
    bar->HelpBox();
    game.RunFor(0.6);
    EXPECT_TRUE(bar->isHelpBoxCheck);
    EXPECT_TRUE(HelpShown());
    EXPECT_TRUE(CoverShown());
    EXPECT_FLOAT_EQ(HelpScaleX(), 1.0f);

    // Closing help first puts the shared flag back to false, so the next NoticeBox call opens the
    // board.
    bar->HelpBox(); // close help
    game.RunFor(0.6);
    bar->NoticeBox();
    game.RunFor(0.5);
    bar->NoticeBox();
    game.RunFor(0.2);
    bar->NoticeBox();
    game.RunFor(0.5);
    EXPECT_TRUE(NoticeShown());
    EXPECT_FLOAT_EQ(BoardScaleX(), 1.0f);
}

TEST_F(HpBarTest, TheHudButtonsAndTheCoverAreBoundToTheToggles)
{
    auto* helpButton = engine::GameObject::Find("HelpButton");
    auto* noticeButton = engine::GameObject::Find("NoticeButton");
    ASSERT_NE(helpButton, nullptr);
    ASSERT_NE(noticeButton, nullptr);
    ASSERT_TRUE(helpButton->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(HelpShown());
    game.RunFor(0.6);
    auto* cover = bar->backgroundCover->GetComponent<CoverView>();
    ASSERT_NE(cover, nullptr);
    engine::PointerEventData tap;
    cover->OnPointerClick(tap);
    game.RunFor(0.6);
    EXPECT_FALSE(HelpShown()) << "a tap on the cover closes the window";
    // The tap on the cover went through the same toggle and reset the shared flag. Had it only
    // hidden the window, this click would run the closing path and the board would stay hidden.
    ASSERT_TRUE(noticeButton->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(NoticeShown());
}
