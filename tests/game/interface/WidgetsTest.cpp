/*
 * Exercises small interface widgets inside a running MainScene: a panel opened by tapping an
 * object, a tab bar, a worker's speech bubble, and the covers behind the help and notice windows.
 * Some widgets are built by the tests from bare objects, while the covers are the scene's own,
 * found through its HpBar. Most of the checks are about timing: input that comes while something
 * still moves or shows has to be dropped, and later input has to work again. Sounds are counted by
 * the recorder taken in SetUp.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/data/Item.h"
#include "game/interface/CoverView.h"
#include "game/interface/PlayerObject.h"
#include "game/interface/SpeechBubble.h"
#include "game/interface/TabMenu.h"
#include "game/interface/hud/HpBar.h"
#include "game/interface/notice/NoticeReader.h"
#include "game/mining/MotherShipManager.h"
#include "game/scenes/MineralSpaceScene.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts its own game in MainScene and waits 1.2 s after loading, so that the scene's
// opening is over before a widget is touched.
class Widgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.RunFor(1.2);
        recorder = engine::Audio::Current().recorder();
    }

    support::GameHarness game{"MainScene"};
    engine::NullAudio* recorder = nullptr;
};

TEST_F(Widgets, APanelObjectOpensAndClosesAndIgnoresTapsWhileItMoves)
{
    engine::GameObject& ship = engine::GameObject::Create("MotherShip");
    engine::GameObject& panel = engine::GameObject::Create("ShipPanel");
    // Starts closed: inactive and squeezed to an x scale of 0, from where the opening tween widens
    // it to 1.
    panel.transform().localScale = {0.0f, 1.0f, 1.0f};
    panel.SetActive(false);
    auto& object = ship.AddComponent<PlayerObject>();
    object.playerUI = &panel;
    game.Step();

    object.PlayerObjectClcik();
    // The times add up from the first tap: the second comes at 0.2 s, within the pulse, the third
    // at 0.55 s, when the panel is active but still widening. At 0.85 s the panel must be fully
    // open, which shows that neither extra tap turned it round.
    game.RunFor(0.2);
    object.PlayerObjectClcik(); // during the pulse
    game.RunFor(0.35);
    EXPECT_TRUE(panel.activeSelf());
    object.PlayerObjectClcik(); // during the panel's tween
    game.RunFor(0.3);
    EXPECT_TRUE(object.isOpenMenuCheck);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.0f);
    // The busy flag has to be down again here, or the closing tap below would be dropped too.
    EXPECT_FALSE(object.isButtonCheck);
    EXPECT_EQ(recorder->PlayCount("SpaceMenuOpen"), 1);

    object.PlayerObjectClcik();
    game.RunFor(0.8);
    EXPECT_FALSE(object.isOpenMenuCheck);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 1);
}

// Adds a bar of three tabs to the game. The lists of TabMenu run in parallel: index i means the
// same tab in content, tabMenu, titleText, localizes and titleKeyName, so they have to be filled
// together and in the same order.
class TabMenuTest : public Widgets {
protected:
    void SetUp() override
    {
        Widgets::SetUp();
        engine::GameObject& bar = engine::GameObject::Create("Tabs");
        tabs = &bar.AddComponent<TabMenu>();
        tabs->activeColor = {1, 1, 1, 1};
        tabs->inactiveColor = {0.5f, 0.5f, 0.5f, 1};
        tabs->textMaterial = {"Selected", "Plain"};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& page = engine::GameObject::Create("Page" + std::to_string(i));
            // The first page alone is visible, which matches the bar's starting index of 0.
            page.SetActive(i == 0);
            tabs->content.push_back(&page);
            engine::GameObject& tab = engine::GameObject::Create("Tab" + std::to_string(i));
            tabs->tabMenu.push_back(&tab.AddComponent<engine::Image>());
            engine::GameObject& title = engine::GameObject::Create("Title" + std::to_string(i), &tab.transform());
            tabs->titleText.push_back(&title.AddComponent<engine::Text>());
            tabs->localizes.push_back(&title.AddComponent<LocalizeView>());
            tabs->titleKeyName.push_back(i == 0 ? "meteor_a" : i == 1 ? "meteor_b" : "delete");
        }
        // The titles are looked up when the bar starts, so the lists must be complete before this
        // frame.
        game.Step();
    }

    // Writes the visible pages as one digit per tab, so "010" means that just the second page
    // shows. Two visible pages or none would be seen as well.
    std::string Pages() const
    {
        std::string shown;
        for (const auto& page : tabs->content) {
            shown += page->activeSelf() ? '1' : '0';
        }
        return shown;
    }

    TabMenu* tabs = nullptr;
};

TEST_F(TabMenuTest, PressesSwitchPagesAndTheSelectedTabReplaysTheLastSwitch)
{
    EXPECT_EQ(tabs->titleText[1]->text(), "Meteor B") << "titles bound at start";
    struct Press {
        int tab;
        const char* pages;
        int sounds;
    };
    // The sound counts are running totals. A press on the selected tab is not dropped: it repeats
    // the last switch and its sound, with the pages unchanged. The very first press has no switch
    // to repeat, so it stays silent.
    const Press presses[] = {
        {0, "100", 0}, // both indices 0 at start: nothing
        {1, "010", 1},
        {1, "010", 2}, // the selected tab again: the switch from 0 replays
        {2, "001", 3},
        {0, "100", 4},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.tab);
        tabs->TabMenuButton(p.tab);
        EXPECT_EQ(Pages(), p.pages);
        EXPECT_EQ(recorder->PlayCount("AddButtonSound"), p.sounds);
    }
    // The last press went from tab 2 to tab 0, so these two carry the new open and closed looks.
    EXPECT_EQ(tabs->tabMenu[0]->sprite, "Tab Open");
    EXPECT_EQ(tabs->tabMenu[2]->sprite, "Tab Close");
    EXPECT_EQ(tabs->tabMenu[2]->color, tabs->inactiveColor);
    EXPECT_TRUE(tabs->titleText[0]->bold);
    EXPECT_FALSE(tabs->titleText[2]->bold);
    EXPECT_EQ(tabs->titleText[0]->material, "Selected");
    EXPECT_EQ(tabs->titleText[2]->material, "Plain");
}

TEST_F(TabMenuTest, TheMineralSpacesBarRefreshesTheMinedListWhenShownAndOnItsThirdTab)
{
    // The template has to be registered before the manager is asked for rows, since
    // miningCardPrefab names it by its key.
    MineralSpaceScene::RegisterTemplates();
    auto& manager = engine::GameObject::Create("MotherShip").AddComponent<MotherShipManager>();
    manager.miningCardPrefab = std::string(MineralSpaceScene::minedRowTemplate);
    manager.miningContent = &manager.transform();
    tabs->motherShipManager = &manager;
    // Each refresh brings the list up to the minerals mined so far.
    std::vector<const Item*>& mined = game.Hub().generalMethod->miningItem;
    const Item* mineral = game.Hub().generalMethod->itmeTypeA.at(0);
    mined.push_back(mineral);
    // Switching the object off and on runs the same path as showing the bar, which must bring in
    // the first mineral.
    tabs->gameObject().SetActive(false);
    tabs->gameObject().SetActive(true);
    EXPECT_EQ(manager.miningItemIndex, 1);
    mined.push_back(mineral);
    tabs->TabMenuButton(1);
    // The second tab does not refresh, so the mineral added just before is still missing; the
    // third tab then takes the index to 2.
    EXPECT_EQ(manager.miningItemIndex, 1);
    tabs->TabMenuButton(2);
    EXPECT_EQ(manager.miningItemIndex, 2);
}

TEST_F(Widgets, ABubbleShowsOneRequestInSevenForFourSecondsAndIgnoresRequestsMeanwhile)
{
    engine::GameObject& worker = engine::GameObject::Create("Worker");
    engine::GameObject& bubbleCanvas = engine::GameObject::Create("Bubble", &worker.transform());
    auto& canvas = bubbleCanvas.AddComponent<engine::Canvas>();
    canvas.SetEnabled(false);
    engine::GameObject& text = engine::GameObject::Create("Text", &bubbleCanvas.transform());
    text.AddComponent<engine::Text>();
    auto& bubble = worker.AddComponent<SpeechBubble>();
    bubble.canvas = &canvas;
    bubble.localizeText = &text.AddComponent<LocalizeView>();
    game.Step();

    // A fixed seed makes the count the same on each run.
    engine::Random::Current().Seed(99);
    int shows = 0;
    for (int i = 0; i < 7000; ++i) {
        bubble.BubleTextInit("3");
        if (canvas.enabled()) {
            ++shows;
            EXPECT_EQ(text.GetComponent<engine::Text>()->text(), "I need a coffee break.");
            // A shown line would block the following requests for four seconds. Stopping its
            // coroutine and switching the canvas off frees the bubble, so that all 7000 requests
            // get their own draw.
            bubble.StopAllCoroutines();
            canvas.SetEnabled(false);
        }
    }
    // 7000 / 7 = 1000 is expected. The standard deviation is about 29, so 120 allows roughly four
    // of them.
    EXPECT_NEAR(shows, 1000, 120) << "one request in seven on average";

    // A request may draw nothing, so it is repeated until the line appears.
    while (!canvas.enabled()) {
        bubble.BubleTextInit("0");
    }
    game.RunFor(3.9);
    // Fifty requests would miss a one-in-seven draw in a row less than once in a thousand tries,
    // so an unchanged text means that they were refused and not just unlucky.
    for (int i = 0; i < 50; ++i) {
        bubble.BubleTextInit("1");
    }
    EXPECT_EQ(text.GetComponent<engine::Text>()->text(), "Another day in the lab!") << "requests ignored meanwhile";
    game.RunFor(0.2);
    EXPECT_FALSE(canvas.enabled()) << "the line shows four seconds";

    // Disabled while a line shows: the canvas stays on and later requests are ignored until it is switched off.
    while (!canvas.enabled()) {
        bubble.BubleTextInit("0");
    }
    // Disabling the component ends the timer that would have hidden the line, so the canvas is
    // still on after 5 s. As the canvas being on is what blocks requests, enabling the component
    // again does not free the bubble.
    bubble.SetEnabled(false);
    game.RunFor(5.0);
    EXPECT_TRUE(canvas.enabled());
    bubble.SetEnabled(true);
    for (int i = 0; i < 50; ++i) {
        bubble.BubleTextInit("1");
    }
    EXPECT_EQ(text.GetComponent<engine::Text>()->text(), "Another day in the lab!");
}

TEST_F(Widgets, TheHelpCoverClosesTheWindowOnceUntilItIsShownAgain)
{
    GameManager& hub = game.Hub();
    auto* bar = engine::FindObjectOfType<HpBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->backgroundCover, nullptr);
    auto* cover = bar->backgroundCover->GetComponent<CoverView>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->hideObject.Get(), bar);
    engine::PointerEventData press;

    bar->HelpBox();
    game.RunFor(0.6);
    ASSERT_TRUE(bar->isHelpBoxCheck);
    cover->OnPointerClick(press);
    EXPECT_FALSE(bar->isHelpBoxCheck);
    // The window is still closing, so a second press must neither open it again nor start another
    // closing.
    cover->OnPointerClick(press); // before the window has closed
    EXPECT_FALSE(bar->isHelpBoxCheck);
    game.RunFor(0.6);
    EXPECT_FALSE(bar->backgroundCover->activeSelf());

    // Showing the window again has to arm the cover again; a cover that stayed spent would leave
    // the window open here.
    bar->HelpBox();
    game.RunFor(0.6);
    cover->OnPointerClick(press);
    EXPECT_FALSE(bar->isHelpBoxCheck) << "the cover takes a tap again once shown again";
    EXPECT_FALSE(hub.isOpenMenu);
}

TEST_F(Widgets, TheNoticeCoverSitsUnderTheBoardAndClosesIt)
{
    auto* bar = engine::FindObjectOfType<HpBar>();
    ASSERT_NE(bar, nullptr);
    engine::Transform& reader = bar->notice->transform();
    engine::Transform* coverObject = reader.Find("NoticeBackgroundCover");
    ASSERT_NE(coverObject, nullptr);
    // Siblings are drawn in index order, so the lower index puts the cover behind the board.
    EXPECT_LT(coverObject->GetSiblingIndex(), bar->notice->noticeBoard->transform().GetSiblingIndex())
        << "drawn under the board, so taps on the board do not close it";
    auto* cover = coverObject->gameObject().GetComponent<CoverView>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->coverType, CoverView::CoverType::NoticeBox);
    bar->NoticeBox();
    game.RunFor(0.5);
    ASSERT_TRUE(bar->isHelpBoxCheck);
    engine::PointerEventData press;
    cover->OnPointerClick(press);
    game.RunFor(0.5);
    // The notice window uses the same flag as the help window.
    EXPECT_FALSE(bar->isHelpBoxCheck);
    EXPECT_FALSE(bar->notice->gameObject().activeSelf());
}

} // namespace
