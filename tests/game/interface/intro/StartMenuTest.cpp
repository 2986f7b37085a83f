/*
 * Exercises the settings window of the hub's start menu: opening it, changing language and volume,
 * closing it with a save, and quitting. GameSettingMenu takes the menu lock only when its opening
 * tween has finished. GameMenuClose saves first, then folds the window and releases the lock.
 * Saving asks a host for the time, so a test that closes or exits scripts the answer with
 * AnswerTime, whose delay decides how long the save stays under way.
 */
#include "game/interface/intro/StartMenu.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The same string is used to script answers, to count requests and as DataManager's url, so the
// three have to match.
constexpr const char* kTimeHost = "https://time-one.test/";

// The booted game with its start-up load finished and the settings window of the hub's start menu.
class StartMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        menu = StartMenu::Live();
        ASSERT_NE(menu, nullptr);
        window = menu->soundSettingWindow.Get();
        ASSERT_NE(window, nullptr);
        // The save asks this host for the time; each test scripts how it answers.
        DataManager::Instance().url = kTimeHost;
        // With the reload list emptied, kTimeHost is the only address set up here, which lets the
        // tests read its request count as the number of saves.
        DataManager::Instance().urlReload.clear();
    }

    GameManager& hub() { return game.Hub(); }
    // Finds a control by object name and returns its component. ASSERT macros need a function
    // returning void, so the lookup uses EXPECT and prints the name.
    template <class T> T& Control(const char* name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    void OpenAndWait()
    {
        menu->GameSettingMenu();
        // The extra 0.1 s goes past the end of the tween, so the menu lock is already held when
        // this returns.
        game.RunFor(StartMenu::windowTweenSeconds + 0.1);
    }
    // The time is carried in the Date header. A longer delayFrames holds back the answer and with
    // it the save that is waiting for it.
    void AnswerTime(int delayFrames = 1)
    {
        game.http().Script(
            kTimeHost, engine::FakeHttpClient::Ok({{"Date", "Sat, 31 Jan 2026 08:26:00 GMT"}}), delayFrames);
    }
    fs::path File(const char* name) const { return game.dataDir().path() / name; }

    support::GameHarness game;
    StartMenu* menu = nullptr;
    engine::GameObject* window = nullptr;
};

} // namespace

TEST_F(StartMenuTest, OpeningClosesTheRegisteredWindowTurnsOnTheStoredLanguageAndLocksOnlyOnceOpen)
{
    engine::GameObject& inventory = *hub().inventoryObj;
    inventory.SetActive(true);
    inventory.transform().localScale = {1.0f, 1.0f, 1.0f};
    // Registers the inventory as the open menu, giving GameSettingMenu a window that it has to
    // close first.
    hub().OpenMenuCheck(Util::OpenMenuList::Inventory, &inventory, false);
    // Index 3 corresponds to the es toggle, as index 2 does to kr in the next test.
    hub().UserLocalization(3);
    std::vector<bool> moves;
    hub().starMoveUi.Add([&moves](bool show) { moves.push_back(show); });

    menu->GameSettingMenu();
    EXPECT_EQ(hub().menuList, Util::OpenMenuList::None) << "the inventory's registration is cleared";
    EXPECT_TRUE(menu->es->isOn());
    EXPECT_FALSE(menu->en->isOn());
    EXPECT_TRUE(menu->blockImage->activeSelf());
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(moves, (std::vector<bool>{false})) << "the camera bar hides";
    // The samples at 0.3 s and 0.6 s lie on either side of the tween's end, so the lock is seen
    // free and then taken.
    game.RunFor(0.3);
    EXPECT_FALSE(hub().isOpenMenu) << "the lock waits for the opening to finish";
    game.RunFor(0.3);
    EXPECT_TRUE(hub().isOpenMenu);
    EXPECT_FLOAT_EQ(window->transform().localScale.y, 1.0f);
    EXPECT_FALSE(inventory.activeSelf()) << "the inventory closed";

    // Open, the window refuses to open again (the lock is its own).
    moves.clear();
    menu->GameSettingMenu();
    // The camera bar would be told to hide again if the second call got past the lock.
    EXPECT_TRUE(moves.empty());
}

TEST_F(StartMenuTest, AStoredLanguageThatIsNoneOfTheFourLeavesTheTogglesAsTheyWere)
{
    // Korean is selected through the normal path first, so a toggle left alone can be told from
    // one reset to English.
    hub().UserLocalization(2);
    OpenAndWait();
    ASSERT_TRUE(menu->kr->isOn());
    menu->GameMenuClose();
    // The close has to finish its save before the window can open again, and without an answer the
    // save would still be waiting for the time.
    AnswerTime();
    game.RunFor(1.0);
    // Written straight to the field, because the case needs a stored text that matches none of the
    // toggles.
    hub().userLanguage = "Klingon (tlh)";
    OpenAndWait();
    EXPECT_TRUE(menu->kr->isOn());
    EXPECT_FALSE(menu->en->isOn() || menu->ja->isOn() || menu->es->isOn());
    EXPECT_EQ(hub().userLanguage, "Klingon (tlh)");
}

TEST_F(StartMenuTest, SlidersAndTogglesChangeTheSettingsAtOnceAndTheSlidersShowTheStoredVolumes)
{
    hub().SoundValue(0.5f, 0.5f);
    OpenAndWait();
    auto& fx = Control<engine::Slider>("FxSoundSlider");
    auto& bg = Control<engine::Slider>("BgSoundSlider");
    EXPECT_FLOAT_EQ(fx.value(), 0.5f);
    // Only one slider moves at a time, from a common 0.5, so a handler that wrote the wrong volume
    // or both of them would be caught.
    fx.SetValue(0.25f);
    EXPECT_FLOAT_EQ(hub().fxSound, 0.25f);
    EXPECT_FLOAT_EQ(hub().bgSound, 0.5f);
    bg.SetValue(0.6f);
    EXPECT_FLOAT_EQ(hub().fxSound, 0.25f);
    EXPECT_FLOAT_EQ(hub().bgSound, 0.6f);

    // Each toggle selects its own language; the group keeps only the last one on.
    struct Row {
        const char* toggle;
        const char* language;
    };
    // English comes last, after Spanish has been turned on, so its toggle is certain to be off and
    // setting it is a real change.
    for (const Row& row : {Row{"KoreanToggle", "Korean (ko)"}, Row{"JapaneseToggle", "Japanese (ja)"},
             Row{"SpanishToggle", "Spanish (es)"}, Row{"EnglishToggle", "English (en)"}}) {
        Control<engine::Toggle>(row.toggle).SetIsOn(true);
        EXPECT_EQ(hub().userLanguage, row.language) << row.toggle;
        int on = 0;
        for (const engine::Toggle* t : {menu->en.Get(), menu->ja.Get(), menu->kr.Get(), menu->es.Get()}) {
            on += t->isOn() ? 1 : 0;
        }
        EXPECT_EQ(on, 1) << row.toggle;
    }

    // Changed elsewhere while the window is closed, the volumes show when the sliders appear again.
    menu->GameMenuClose();
    AnswerTime();
    game.RunFor(1.0);
    ASSERT_FALSE(window->activeSelf());
    // The hidden window keeps its sliders, so the references fx and bg still hold. They must pick
    // up the new volumes when the window is shown again.
    hub().SoundValue(0.8f, 0.1f);
    OpenAndWait();
    EXPECT_FLOAT_EQ(fx.value(), 0.8f);
    EXPECT_FLOAT_EQ(bg.value(), 0.1f);
}

TEST_F(StartMenuTest, CloseWaitsForASlowSaveWithTheWindowShownThenFoldsIt)
{
    OpenAndWait();
    std::vector<bool> moves;
    hub().starMoveUi.Add([&moves](bool show) { moves.push_back(show); });
    // Long enough to look inside the save: the checks after half of it, 10 frames, run while the
    // answer is still outstanding.
    constexpr int kSaveFrames = 20;
    AnswerTime(kSaveFrames);
    // With the old file gone, its reappearance marks the moment the save has written it.
    fs::remove(File("database.json"));

    menu->GameMenuClose();
    EXPECT_TRUE(menu->isClickedCheck);
    // isClickedCheck is already set and makes this press do nothing. The request count at the end
    // would otherwise be 2.
    menu->GameMenuClose(); // a second press while the close is under way
    game.Step(kSaveFrames / 2);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FLOAT_EQ(window->transform().localScale.y, 1.0f) << "the window stays open while the game saves";
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(fs::exists(File("database.json")));

    ASSERT_TRUE(game.RunUntil([&] { return fs::exists(File("database.json")); }, 3.0));
    // The close carries on from the finished save in a later frame, so two frames pass before the
    // bar is checked.
    game.Step(2);
    EXPECT_EQ(moves, (std::vector<bool>{true})) << "the camera bar shows as the window starts to fold";
    EXPECT_TRUE(hub().isOpenMenu) << "locked until the window has folded";
    game.RunFor(StartMenu::windowTweenSeconds + 0.05);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(menu->blockImage->activeSelf());
    EXPECT_FALSE(menu->isClickedCheck);
    EXPECT_FALSE(hub().isOpenMenu);
    EXPECT_EQ(game.http().RequestCount(kTimeHost), 1) << "the second press saved nothing more";
}

TEST_F(StartMenuTest, ExitQuitsOnlyAfterASuccessfulSaveAndIgnoresASecondPressDuringIt)
{
    OpenAndWait();
    // A folder where the inventory file goes makes that write, and so the save, fail.
    fs::create_directory(File("inventory.json"));
    // Five frames of delay keep the first save running while the second press arrives.
    AnswerTime(5);
    menu->GameExitMenu();
    menu->GameExitMenu();
    EXPECT_TRUE(menu->isExiting());
    // A failed save clears the exiting state as well, which is what allows the later press to try
    // again.
    ASSERT_TRUE(game.RunUntil([&] { return !menu->isExiting(); }, 3.0));
    EXPECT_FALSE(game.app().isQuitRequested()) << "a failed save does not quit";
    EXPECT_EQ(game.http().RequestCount(kTimeHost), 1);
    EXPECT_TRUE(window->activeSelf()) << "nothing is closed by the exit";

    // The folder is empty, so remove can delete it and the next save can write a file under that
    // name.
    fs::remove(File("inventory.json"));
    AnswerTime();
    menu->GameExitMenu();
    ASSERT_TRUE(game.RunUntil([&] { return game.app().isQuitRequested(); }, 3.0));
    // A plain existence check would also accept a folder, so the test asks for a regular file.
    EXPECT_TRUE(fs::is_regular_file(File("inventory.json")));
}

TEST_F(StartMenuTest, WithoutACameraMenuTheWindowOpensAndClosesWithoutTheEmptySlot)
{
    // States the precondition: with a subscriber in the slot, the test would pass without reaching
    // the case it is about.
    ASSERT_TRUE(hub().starMoveUi.IsEmpty());
    OpenAndWait();
    AnswerTime();
    menu->GameMenuClose();
    // 1.5 s covers the save, with its answer one frame away, and the folding after it.
    game.RunFor(1.5);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(hub().isOpenMenu);
    EXPECT_EQ(game.log().Count("Fault"), 0);
}
