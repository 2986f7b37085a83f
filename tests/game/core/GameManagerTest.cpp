/*
 * Checks the hub's gold labels, weighted choice, wave damage, sound, locales and view tweens, and
 * its life as a single object across scene loads. Tests that need a live hub use HubScene: Load
 * registers a builder, loads the scene at once and attaches recorders, then the test steps frames
 * and reads labels, transforms and recorded calls. Creation effects are visible right after Load,
 * while start effects such as the camera search need one more step. The static helpers run from
 * tables without any scene.
 */
#include "game/core/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralMethod.h"
#include "game/interface/hud/HpBar.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sound = std::pair<std::string, int>;
using Sounds = std::vector<Sound>;

// The order matters, because UserLocalization takes an index into this list: 2 is Korean, 3 is
// Spanish and 4 is already out of range.
const std::vector<engine::Locale> kGameLocales
    = {{"English (en)", "en"}, {"Japanese (ja)", "ja"}, {"Korean (ko)", "ko"}, {"Spanish (es)", "es"}};

// Awaits a hub tween task from outside any component, so a test can read what it resolved to.
engine::Task<void> Keep(engine::Task<bool> task, std::optional<bool>& result) { result = co_await std::move(task); }

// Removes the grouping commas, so "1,000" gives 1000. std::stoll throws on text that does not
// start with a number, so the label must hold one before this is called.
int64_t LabelValue(const engine::Text& label)
{
    std::string digits = label.text();
    std::erase(digits, ',');
    return std::stoll(digits);
}

// Which scene the hub is loaded in, and whether it runs in test mode (started directly in a game scene).
struct HubOptions {
    std::string sceneName = "Boot";
    // Takes effect only together with another scene name, since the Boot builder passes false
    // whatever is set here.
    bool isGameTestCheck = false;
};

// The hub as the boot scene holds it: GameManager with its GeneralMethod, the HUD canvas with the two gold
// labels, a loading image, a status bar and the scene's camera. Sound requests are recorded.
class HubScene : public ::testing::Test {
protected:
    // Builds and loads the chosen scene, then hooks up the recorders. They can only be attached
    // once the hub exists, so sounds requested while the scene is being created are not in played
    // or stopped.
    void Load(const HubOptions& options = {})
    {
        if (!h.scenes().HasScene("Boot")) {
            h.scenes().Register("Boot", [this](engine::Scene&) { Build(false); });
        }
        // Copied so that the registered builder holds its own value and does not refer to options,
        // which may be a temporary of the caller.
        const bool isTest = options.isGameTestCheck;
        if (options.sceneName != "Boot") {
            h.scenes().Register(options.sceneName, [this, isTest](engine::Scene&) { Build(isTest); });
        }
        h.scenes().LoadSceneImmediate(options.sceneName);
        hub = &GameManager::Instance();
        hub->soundPlay.Add([this](const std::string& kind, int index) { played.emplace_back(kind, index); }, this);
        hub->soundStop.Add([this](const std::string& kind, int index) { stopped.emplace_back(kind, index); }, this);
        HpBar::hpDamage.Add([this](float damage) { hpDamage.push_back(damage); }, this);
    }

    // hpDamage is static and outlives the fixture. Without this removal the next test's damage
    // would call a lambda whose this is gone.
    void TearDown() override { HpBar::hpDamage.RemoveByKey(this); }

    // Makes the object tree by hand and wires the hub's fields after adding the component.
    // Creation still finds mainCanvas and hides it, so the hub's creation code runs after that
    // assignment and not inside AddComponent.
    void Build(bool isGameTestCheck)
    {
        engine::GameObject& root = engine::GameObject::Create("GameManager");
        GameManager& gm = root.AddComponent<GameManager>();
        gm.isGameTestCheck = isGameTestCheck;
        // Starts as true so that the first test can see the hub's start switch it off.
        gm.isSpeedState = true;
        engine::GameObject& general = engine::GameObject::Create("GeneralMethod", &root.transform());
        gm.generalMethod = &general.AddComponent<GeneralMethod>();
        gm.generalCalls = gm.generalMethod.Get();

        engine::GameObject& hud = engine::GameObject::Create("HUD", &root.transform());
        canvas = &hud.AddComponent<engine::Canvas>();
        gm.mainCanvas = canvas;
        goldLabel = &engine::GameObject::Create("GoldText", &hud.transform()).AddComponent<engine::Text>();
        inventoryGoldLabel
            = &engine::GameObject::Create("GoldInventoryText", &hud.transform()).AddComponent<engine::Text>();
        gm.goldText = goldLabel;
        gm.goldInventoryText = inventoryGoldLabel;
        stateUI = &engine::GameObject::Create("StateUI", &hud.transform());
        gm.stateUI = stateUI;
        window = &engine::GameObject::Create("Window", &hud.transform());

        engine::GameObject& loading = engine::GameObject::Create("Loading", &root.transform());
        loadingImage = &loading.AddComponent<engine::Image>();
        // An unusual colour, so that finding it in loadImageOrgColor proves it was read from this
        // image.
        loadingImage->color = engine::Color{0.1f, 0.2f, 0.3f, 1.0f};
        gm.loadingImage = &loading;
        gm.fadeInOutImage = {loadingImage};

        engine::GameObject& cam = engine::GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<engine::Camera>();
    }

    support::EngineHarness h;
    // Null until Load has run. This and the pointers below own nothing; they refer to scene
    // objects and are valid only while those objects live.
    GameManager* hub = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Text* goldLabel = nullptr;
    engine::Text* inventoryGoldLabel = nullptr;
    engine::GameObject* stateUI = nullptr;
    engine::GameObject* window = nullptr;
    engine::Image* loadingImage = nullptr;
    engine::Camera* camera = nullptr;
    Sounds played;
    Sounds stopped;
    std::vector<float> hpDamage;
};

using GameManagerHub = HubScene;

TEST_F(GameManagerHub, CreationHidesTheHudAndStartFindsTheCameraAndLoadingColour)
{
    // Any value other than 50 will do, so the 50 below must come from the hub. At 50 frames a
    // second one step lasts 0.02 s, the figure behind the step counts in these tests.
    engine::Application::SetTargetFrameRate(10);
    Load();
    EXPECT_EQ(engine::Application::targetFrameRate(), 50);
    EXPECT_FALSE(canvas->enabled()) << "the HUD stays hidden until the story intro ends";
    EXPECT_EQ(&hub->gameObject().scene(), &h.scenes().PersistentScene()) << "the hub survives scene loads";

    h.Step();
    EXPECT_EQ(hub->mainCamera.Get(), camera);
    EXPECT_EQ(hub->loadImageOrgColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_FALSE(hub->isSpeedState);
    EXPECT_FALSE(canvas->enabled()) << "outside test mode the start leaves the HUD alone";
    EXPECT_FALSE(hub->isAdmobState);
}

TEST_F(GameManagerHub, GoldAddBelowZeroShowsZeroAtOnceWithoutSound)
{
    Load();
    hub->GoldAdd(300, false);
    // Lets the half-second count-up finish first, so that no older tween can write to the labels
    // after the drop below zero.
    h.RunFor(0.6);
    ASSERT_EQ(goldLabel->text(), "300");

    // 300 - 500 would be -200; the total is held at 0 and the labels are written directly. Sound
    // is asked for here, yet none is played on this path.
    hub->GoldAdd(-500, true);
    EXPECT_EQ(hub->goldAmount, 0);
    EXPECT_EQ(goldLabel->text(), "0");
    EXPECT_EQ(inventoryGoldLabel->text(), "0");
    h.RunFor(0.6);
    EXPECT_EQ(goldLabel->text(), "0") << "no count-up runs towards a negative total";
    EXPECT_EQ(inventoryGoldLabel->text(), "0");
    EXPECT_TRUE(played.empty());
}

TEST_F(GameManagerHub, GoldAddCountsBothLabelsUpInHalfASecondWithTheCoinSound)
{
    Load();
    // LabelValue needs a number from the very first frame, so both labels are given one before the
    // count begins.
    goldLabel->SetText("0");
    inventoryGoldLabel->SetText("0");
    hub->GoldAdd(1000, true);
    EXPECT_EQ(hub->goldAmount, 1000) << "the total is stored at once, only the labels count";
    EXPECT_EQ(played, (Sounds{{"fx", 6}}));

    std::vector<int64_t> shown;
    for (int frame = 0; frame < 20; ++frame) { // 0.4 s
        h.Step();
        ASSERT_EQ(goldLabel->text(), inventoryGoldLabel->text());
        shown.push_back(LabelValue(*goldLabel));
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    const auto between = std::count_if(shown.begin(), shown.end(), [](int64_t v) { return v > 0 && v < 1000; });
    // 20 of the count's roughly 25 frames are sampled. Asking for 15 leaves room for early frames
    // that still round to 0.
    EXPECT_GE(between, 15) << "the labels pass through intermediate values";
    EXPECT_LT(shown.back(), 1000) << "the count-up lasts half a second";

    // 0.4 s and 0.12 s make 0.52 s, just past the end of the count.
    h.RunFor(0.12);
    EXPECT_EQ(goldLabel->text(), "1,000");
    EXPECT_EQ(inventoryGoldLabel->text(), "1,000");
}

// The first count ends at 0.5 s and the second, begun at 0.2 s, at about 0.7 s. Both write to the
// same labels, so the one that ends last must aim at the full total of 1,500, not at its own 500.
TEST_F(GameManagerHub, OverlappingCountUpsBothRunAndEndOnTheTotal)
{
    Load();
    hub->GoldAdd(1000, false);
    h.RunFor(0.2);
    hub->GoldAdd(500, false);
    EXPECT_EQ(hub->goldAmount, 1500);
    h.RunFor(0.6);
    EXPECT_EQ(goldLabel->text(), "1,500");
    EXPECT_EQ(inventoryGoldLabel->text(), "1,500");
}

// The rules in the table are: halves go to the even neighbour (2.5 to 2, 3.5 to 4), negatives and
// NaN show 0, and anything above the int64 range shows its maximum. Converting an out-of-range
// floating value to an integer is undefined in C++, so the limits have to be applied before the
// cast. The typed literals select the float, double, int32 and int64 arguments.
TEST(GameManagerText, GoldTextConvertRoundsHalvesToEvenAndGroupsByThree)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const struct {
        std::string text;
        std::string expected;
        const char* input;
    } cases[] = {
        {GameManager::GoldTextConvert(2.5), "2", "2.5"},
        {GameManager::GoldTextConvert(3.5), "4", "3.5"},
        {GameManager::GoldTextConvert(0.4), "0", "0.4"},
        {GameManager::GoldTextConvert(0.5f), "0", "0.5f"},
        {GameManager::GoldTextConvert(1234.5f), "1,234", "1234.5f"},
        {GameManager::GoldTextConvert(999.6), "1,000", "999.6"},
        {GameManager::GoldTextConvert(-0.4), "0", "-0.4"},
        {GameManager::GoldTextConvert(-3.5f), "0", "-3.5f"},
        {GameManager::GoldTextConvert(int32_t{-1}), "0", "-1"},
        {GameManager::GoldTextConvert(int32_t{0}), "0", "0"},
        {GameManager::GoldTextConvert(int32_t{7}), "7", "7"},
        {GameManager::GoldTextConvert(int32_t{999}), "999", "999"},
        {GameManager::GoldTextConvert(int32_t{1000}), "1,000", "1000"},
        {GameManager::GoldTextConvert(int32_t{12345}), "12,345", "12345"},
        {GameManager::GoldTextConvert(int32_t{2147483647}), "2,147,483,647", "int32 max"},
        {GameManager::GoldTextConvert(int64_t{123456789012}), "123,456,789,012", "123456789012"},
        {GameManager::GoldTextConvert(kMax), "9,223,372,036,854,775,807", "int64 max"},
        {GameManager::GoldTextConvert(std::numeric_limits<int64_t>::min()), "0", "int64 min"},
        {GameManager::GoldTextConvert(1e30f), "9,223,372,036,854,775,807", "1e30f"},
        {GameManager::GoldTextConvert(9.3e18), "9,223,372,036,854,775,807", "9.3e18"},
        {GameManager::GoldTextConvert(-1e30), "0", "-1e30"},
        {GameManager::GoldTextConvert(std::numeric_limits<double>::infinity()), "9,223,372,036,854,775,807", "inf"},
        {GameManager::GoldTextConvert(std::nan("")), "0", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected) << "GoldTextConvert(" << c.input << ")";
    }
}

// The uniform value is scaled by the sum of the weights, and the first index whose running sum is
// strictly greater wins. If no sum is greater, as with a uniform of 1 or with all weights zero,
// the last index is returned. An empty list gives -1, which callers must not use as an index.
TEST(GameManagerChoose, ChooseWithPicksTheFirstRunningSumAboveTheDraw)
{
    // The running sums are 45, 72, 95 and 100. A draw of 44.99 gives index 0, while exactly 45 is
    // not below the first sum and gives index 1; 100 exceeds nothing and falls back to index 3.
    const std::vector<float> ships{45, 27, 23, 5};
    const struct {
        std::vector<float> weights;
        float uniform;
        int expected;
    } cases[] = {
        {ships, 0.0f, 0},
        {ships, 44.99f / 100.0f, 0},
        {ships, 45.0f / 100.0f, 1},
        {ships, 71.9f / 100.0f, 1},
        {ships, 72.0f / 100.0f, 2},
        {ships, 95.0f / 100.0f, 3},
        {ships, 1.0f, 3},
        {{0, 0, 0}, 0.5f, 2},
        {{0, 0, 0}, 0.0f, 2},
        {{0, 5}, 0.0f, 1},
        {{5, 0, 5}, 0.5f, 2},
        {{40, 60}, 0.399f, 0},
        {{40, 60}, 0.4f, 1},
        {{}, 0.5f, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::ChooseWith(c.weights, c.uniform), c.expected)
            << "weights of size " << c.weights.size() << ", uniform " << c.uniform;
    }
}

// The strict comparison is what skips zeros: the running sums are 5, 5, 10, 10 and 11, so an entry
// of weight 0 repeats the sum before it and can never be the first one above the draw. The last
// weight is positive, so the draw at 1.0 also lands on a permitted index.
TEST(GameManagerChoose, AZeroWeightIsNeverPickedWhateverTheDraw)
{
    const std::vector<float> weights{5, 0, 5, 0, 1};
    for (int i = 0; i <= 1000; ++i) {
        const int picked = GameManager::ChooseWith(weights, static_cast<float>(i) / 1000.0f);
        ASSERT_TRUE(picked == 0 || picked == 2 || picked == 4) << "draw " << i << " picked " << picked;
    }
}

TEST_F(GameManagerHub, ChooseDrawsFromTheGameRandomSource)
{
    Load();
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 2000; ++i) {
        // The list is not empty, so Choose cannot return -1 here and the cast to an unsigned index
        // holds.
        ++counts[static_cast<size_t>(hub->Choose({30, 0, 70}))];
    }
    EXPECT_EQ(counts[1], 0);
    // About 600 and 1,400 picks are expected with a standard deviation near 20, so both bounds lie
    // almost ten deviations away and a chance failure is very unlikely.
    EXPECT_GT(counts[0], 400);
    EXPECT_GT(counts[2], 1200);
}

TEST_F(GameManagerHub, HpControlOutsideAWaveChangesNothing)
{
    Load();
    hub->SetStarHp(120);
    EXPECT_EQ(hub->maxHP, 120.0f);
    EXPECT_EQ(hub->nowHP, 120.0f);

    // More than the full 120, so damage that slipped past the isAttackStage check would show
    // clearly.
    hub->HpControl(500);
    EXPECT_EQ(hub->nowHP, 120.0f);
    EXPECT_TRUE(hpDamage.empty()) << "the HP bar is not reached";
    EXPECT_TRUE(stopped.empty());
}

TEST_F(GameManagerHub, HpControlReachingZeroLosesTheWaveAndStillFeedsTheHpBar)
{
    Load();
    hub->SetStarHp(120);
    hub->isAttackStage = true;

    hub->HpControl(20);
    EXPECT_EQ(hub->nowHP, 100.0f);
    EXPECT_TRUE(hub->isAttackStage);
    EXPECT_TRUE(stopped.empty());
    EXPECT_FALSE(h.log().Contains("Wave lost"));

    // Reaching exactly 0 already counts as a loss. This clears isAttackStage, and that flag is
    // what makes the later hit of 30 do nothing.
    hub->HpControl(100);
    EXPECT_FALSE(hub->isAttackStage);
    EXPECT_EQ(hub->nowHP, 0.0f);
    EXPECT_EQ(stopped, (Sounds{{"bg", 0}})) << "the battle music stops";
    EXPECT_TRUE(h.log().Contains("Wave lost at stage")) << "the lost wave's ending starts";
    EXPECT_EQ(hpDamage, (std::vector<float>{20, 100}));

    hub->HpControl(30);
    EXPECT_EQ(hub->nowHP, 0.0f) << "a hit after the loss does nothing";
    EXPECT_EQ(hpDamage.size(), 2u);
    EXPECT_EQ(stopped.size(), 1u);
}

// 10 - 25.5 would leave -15.5, so the hp is held at 0, but the bar is still sent the full 25.5 and
// not the 10 that were left.
TEST_F(GameManagerHub, HpControlOverkillClampsTheHpAtZero)
{
    Load();
    hub->SetStarHp(10);
    hub->isAttackStage = true;
    hub->HpControl(25.5f);
    EXPECT_EQ(hub->nowHP, 0.0f);
    EXPECT_FALSE(hub->isAttackStage);
    EXPECT_EQ(hpDamage, (std::vector<float>{25.5f}));
}

TEST_F(GameManagerHub, SoundValueStoresBothVolumesBeforeRaisingTheEvent)
{
    Load();
    std::vector<std::pair<float, float>> heard;
    // Reads the hub's fields during the call, so raising the event before storing the volumes
    // would record the old pair.
    hub->soundValueEvent.Add([&] { heard.emplace_back(hub->fxSound, hub->bgSound); });
    hub->SoundValue(0.25f, 0.75f);
    EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{0.25f, 0.75f}}));
}

TEST_F(GameManagerHub, CreationInstallsTheFourLocalesAndUserLocalizationStoresTheName)
{
    Load();
    const auto& available = engine::Localization::Current().AvailableLocales();
    ASSERT_EQ(available.size(), 4u);
    for (size_t i = 0; i < available.size(); ++i) {
        EXPECT_EQ(available[i].name, kGameLocales[i].name);
        EXPECT_EQ(available[i].code, kGameLocales[i].code);
    }

    hub->UserLocalization(2);
    EXPECT_EQ(hub->userLanguage, "Korean (ko)");
    EXPECT_EQ(engine::Localization::Current().SelectedIndex(), 2);
    hub->UserLocalization(static_cast<int>(Util::LocalizationSelect::Spanish));
    EXPECT_EQ(hub->userLanguage, "Spanish (es)");

    // An index past the end throws before the name is changed, so the previous language stays in
    // place.
    EXPECT_THROW(hub->UserLocalization(4), engine::Fault);
    EXPECT_EQ(hub->userLanguage, "Spanish (es)");
}

// The locales are installed before Load, so creation finds a filled list and must leave selection
// 1 alone.
TEST_F(GameManagerHub, CreationKeepsTheLocaleChosenBeforeWhenTheListIsAlreadyThere)
{
    h.app().localization.SetAvailableLocales(kGameLocales);
    h.app().localization.SelectLocale(1);
    Load();
    EXPECT_EQ(engine::Localization::Current().SelectedIndex(), 1);
}

// The first flag picks the axis, true for x and false for y, and the other axis keeps its value: y
// stays at 0.5 while x opens, then x stays at 1 while y closes. The second flag asks for the click
// sound, which is requested during the call itself, before any frame runs.
TEST_F(GameManagerHub, ScaleXYtweenViewResolvesTrueOnTheValueAfterItsDuration)
{
    Load();
    window->transform().localScale = {0.0f, 0.5f, 1.0f};
    std::optional<bool> result;
    Keep(hub->ScaleXYtweenView(window->transform(), 1.0f, 0.3f, true, true), result).Forget();
    EXPECT_EQ(played, (Sounds{{"fx", 4}}));

    // 14 steps are 0.28 s, just short of the 0.3 s duration.
    h.Step(14);
    EXPECT_FALSE(result.has_value());
    h.RunFor(0.2);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_EQ(window->transform().localScale, (engine::Vector3{1.0f, 0.5f, 1.0f}));

    std::optional<bool> closed;
    Keep(hub->ScaleXYtweenView(window->transform(), 0.0f, 0.3f, false, false), closed).Forget();
    h.RunFor(0.4);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(window->transform().localScale, (engine::Vector3{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(played.size(), 1u) << "no click sound when asked for none";
}

// The result depends on the whole view, not on the hub's own tween: x is done after 0.2 s, but the
// foreign y tween runs to 0.8 s. So nothing has resolved at 0.6 s, and true arrives by 0.9 s. A
// caller that awaits this can be held up by tweens it did not start.
TEST_F(GameManagerHub, ScaleXYtweenViewWaitsForEveryTweenOnTheView)
{
    Load();
    window->transform().localScale = {0.0f, 1.0f, 1.0f};
    engine::Tweens::ScaleY(window->transform(), 2.0f, 0.8f);
    std::optional<bool> result;
    Keep(hub->ScaleXYtweenView(window->transform(), 1.0f, 0.2f, true, false), result).Forget();
    h.RunFor(0.6);
    EXPECT_EQ(window->transform().localScale.x, 1.0f);
    EXPECT_FALSE(result.has_value()) << "another tween still runs on the view";
    h.RunFor(0.3);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(window->transform().localScale.y, 2.0f);
}

TEST_F(GameManagerHub, ClickTweenViewPulsesUpAndBackToItsOwnScale)
{
    Load();
    window->transform().localScale = {2.0f, 3.0f, 1.0f};
    std::optional<bool> result;
    Keep(hub->ClickTweenView(window->transform(), 0.1f), result).Forget();
    float peak = 0.0f;
    // 19 steps are 0.38 s, past the peak but before the pulse has ended; the further 0.1 s below
    // takes it over the end.
    for (int frame = 0; frame < 19; ++frame) {
        h.Step();
        peak = std::max(peak, window->transform().localScale.x);
    }
    EXPECT_FALSE(result.has_value());
    // Compared exactly, not within a tolerance, so the tween has to write its end value itself and
    // not a nearly equal interpolated one.
    EXPECT_EQ(peak, 2.1f) << "the first half lands exactly on the raised scale";
    h.RunFor(0.1);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_EQ(window->transform().localScale, (engine::Vector3{2.0f, 3.0f, 1.0f}));
}

// The task has to finish even when its view disappears, or the awaiting coroutine would hang.
// False tells the caller that the view is gone and must not be touched.
TEST_F(GameManagerHub, ClickTweenViewOnAViewDestroyedMidPulseResolvesFalse)
{
    Load();
    engine::GameObject& button = engine::GameObject::Create("Door");
    std::optional<bool> result;
    Keep(hub->ClickTweenView(button.transform(), 0.1f), result).Forget();
    h.Step(3);
    engine::Destroy(button);
    h.RunFor(0.6);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

TEST_F(GameManagerHub, UIcontrolShowsAndHidesTheStatusBar)
{
    Load();
    hub->UIcontrol(false);
    EXPECT_FALSE(stateUI->activeSelf());
    hub->UIcontrol(true);
    EXPECT_TRUE(stateUI->activeSelf());
}

// Disabling a hub stops every tween and drops the code listeners, as the next test shows. A copy
// that removes itself must not do that to the shared state, so a gold count, a window tween and a
// listener of each kind are all in progress before it appears.
TEST_F(GameManagerHub, ADuplicateInANewSceneRemovesItselfAndLeavesTheHubRunning)
{
    Load();
    hub->GoldAdd(700, false);
    hub->SoundValue(0.3f, 0.8f);
    h.RunFor(0.6);
    int sceneListenerCalls = 0;
    int codeListenerCalls = 0;
    hub->soundValueEvent.Add([&] { ++sceneListenerCalls; });
    hub->AddSoundValueListener([&] { ++codeListenerCalls; });

    hub->GoldAdd(300, false); // still counting when the duplicate goes
    window->transform().localScale = {0.0f, 1.0f, 1.0f};
    std::optional<bool> opened;
    Keep(hub->ScaleXYtweenView(window->transform(), 1.0f, 0.3f, true, false), opened).Forget();

    engine::Canvas* secondCanvas = nullptr;
    // A Ref turns false once its object is destroyed, which makes it possible to test for the
    // copy's end; a raw pointer would just dangle.
    engine::Ref<GameManager> duplicate;
    h.LoadScene("MainScene", [&](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create("GameManager");
        duplicate = &root.AddComponent<GameManager>();
        secondCanvas = &engine::GameObject::Create("HUD", &root.transform()).AddComponent<engine::Canvas>();
        duplicate->mainCanvas = secondCanvas;
    });
    EXPECT_EQ(&GameManager::Instance(), hub);
    // Has to be read before the next step, while the copy's objects still exist; secondCanvas is
    // not usable afterwards.
    EXPECT_FALSE(secondCanvas->enabled()) << "the copy applies the creation settings before it goes";
    h.Step();
    EXPECT_FALSE(duplicate) << "the copy destroyed itself";
    EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);

    EXPECT_EQ(&GameManager::Instance(), hub);
    EXPECT_EQ(hub->goldAmount, 1000);
    EXPECT_EQ(hub->fxSound, 0.3f);
    EXPECT_EQ(hub->bgSound, 0.8f);
    h.RunFor(0.6);
    // 700 + 300, reached by the count that was under way during the scene load.
    EXPECT_EQ(goldLabel->text(), "1,000") << "the running count-up survived";
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(window->transform().localScale.x, 1.0f) << "the running window tween survived";

    hub->SoundValue(0.5f, 0.5f);
    EXPECT_EQ(sceneListenerCalls, 1);
    EXPECT_EQ(codeListenerCalls, 1);
}

TEST_F(GameManagerHub, DisablingTheHubStopsEveryTweenAndDropsOnlyCodeListeners)
{
    Load();
    int sceneListenerCalls = 0;
    int codeListenerCalls = 0;
    hub->soundValueEvent.Add([&] { ++sceneListenerCalls; });
    hub->AddSoundValueListener([&] { ++codeListenerCalls; });
    engine::GameObject& other = engine::GameObject::Create("Elsewhere");
    // Belongs to an object unrelated to the hub, to show that the stop is global. The hub is
    // disabled before any frame runs, so the scale stays at exactly 1.
    engine::Tweens::ScaleX(other.transform(), 3.0f, 0.5f);

    hub->SetEnabled(false);
    h.RunFor(0.6);
    EXPECT_EQ(other.transform().localScale.x, 1.0f) << "every tween of the game stopped where it was";
    hub->SoundValue(0.1f, 0.2f);
    EXPECT_EQ(sceneListenerCalls, 1);
    EXPECT_EQ(codeListenerCalls, 0);
}

TEST_F(GameManagerHub, TestModeInAGameSceneShowsTheHudStartsOffersAndSearchesTheCameraAgain)
{
    Load({.sceneName = "MainScene", .isGameTestCheck = true});
    EXPECT_EQ(hub->nowSceneName, "MainScene");
    h.Step();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(hub->isAdmobState);
    EXPECT_TRUE(hub->generalMethod->isAdmobLoopRunning());
    EXPECT_EQ(hub->mainCamera.Get(), camera);

    // Leaves the hub's camera reference empty. The search is repeated at one-second intervals, so
    // it is still empty after 0.5 s and filled after 1.1 s.
    engine::Destroy(camera->gameObject());
    // Carries no MainCamera tag, so the repeated search can find a camera without it.
    engine::GameObject& next = engine::GameObject::Create("Camera B");
    engine::Camera& cameraB = next.AddComponent<engine::Camera>();
    h.RunFor(0.5);
    EXPECT_FALSE(hub->mainCamera) << "not searched again before one second";
    h.RunFor(0.6);
    EXPECT_EQ(hub->mainCamera.Get(), &cameraB);
}

TEST_F(GameManagerHub, TestModeInTheStarBaseHidesTheStatusBar)
{
    Load({.sceneName = "StarBase", .isGameTestCheck = true});
    EXPECT_FALSE(stateUI->activeSelf());
    // nowSceneName reads MainScene although the loaded scene is StarBase, so in test mode it does
    // not tell the two apart.
    EXPECT_EQ(hub->nowSceneName, "MainScene");
}

TEST_F(GameManagerHub, SingletonInstanceFaultsOnceTheHubIsGone)
{
    Load();
    EXPECT_TRUE(GameManager::HasInstance());
    engine::Destroy(hub->gameObject());
    // Destruction takes effect with the step. From then on Instance throws instead of returning
    // null, so code that may run without a hub has to ask HasInstance first.
    h.Step();
    EXPECT_FALSE(GameManager::HasInstance());
    EXPECT_THROW(GameManager::Instance(), engine::Fault);
}

} // namespace
