/*
 * These tests drive the ship upgrade window the way a player does, through card taps and button
 * clicks in a running game, and then read the texts, colours, levels, gold, inventory and sounds
 * that result. The fixture builds a small scene with one window and two cards, and acts as the
 * provider that hands the window to a tapped card. A ship's level lives both in the record its
 * card holds and in the fleet list of the DataManager, so the tests look at both. Gold, materials
 * and levels are set before the window opens, unless a test is about changes made while it is
 * open.
 */
#include "game/mining/MiningShipUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/data/GameTables.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/model/JsonData.h"
#include "game/core/model/RecordJson.h"
#include "game/mining/MiningUpgradeCard.h"
#include "game/mining/MotherShipManager.h"
#include "game/scenes/MiningUpgradeView.h"
#include "game/scenes/SceneUi.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// These are the indexes that the hub's soundPlay event carries for the "fx" kind. The tests tell a
// paid upgrade, a button and a help icon apart by them.
constexpr int kUpgradeSound = 3;
constexpr int kButtonSound = 7;
constexpr int kIconSound = 14;

// Only the number and the two levels vary between records. The base speeds matter to the card
// test: at level 0 they are shown as "1.5" and "1".
std::shared_ptr<MiningJsonData> ShipRecord(int shipNo, float speedCount = 0.0f, float miningCount = 0.0f)
{
    auto record = std::make_shared<MiningJsonData>();
    record->itemID = "mining_ship_a";
    record->shipNo = shipNo;
    record->itemName = "miningA";
    record->itemSpeed = 1.5f;
    record->miningSpeed = 20.0f;
    record->speedCount = speedCount;
    record->miningCount = miningCount;
    return record;
}

// Awaits the task and puts its result in *out, so a test can start it with Forget() and poll
// has_value() while the game runs. The task is taken by value so that it lives in the coroutine's
// own frame. *out must outlive the wait.
template <class T> engine::Task<void> Keep(engine::Task<T> task, std::optional<T>* out)
{
    *out = co_await std::move(task);
}

// The booted hub with an upgrade window and two upgrade cards on a screen canvas, and the window handed out as the
// mother ship hands it out.
class MiningUpgradeTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so tests may use window, upgrade
    // and the cards without checking them.
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.LoadScene("UpgradeScene", [this](engine::Scene&) {
            engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
            cameraObject.AddComponent<engine::Camera>();
            engine::Canvas& canvas = SceneUi::SceneCanvas("MineralCanvas");
            window = &MiningUpgradeView::Build(canvas.transform());
            for (int i = 0; i < 2; ++i) {
                engine::GameObject& object = engine::Instantiate(
                    MiningUpgradeView::CardTemplate(), {.parent = &canvas.transform(), .active = true});
                cards.push_back(object.GetComponent<MiningUpgradeCard>());
            }
        });
        ASSERT_NE(window, nullptr);
        upgrade = window->GetComponent<MiningShipUpgrade>();
        ASSERT_NE(upgrade, nullptr);
        // Registered under the fixture's address as key, so TearDown can take out exactly this
        // entry.
        MotherShipManager::upgradeViewObject.Add([this] { return window; }, this);
        // Keeps the effect indexes in the order they were played. Other kinds of sound are
        // dropped, so they can't disturb SoundCount.
        game.Hub().soundPlay.Add(
            [this](const std::string& kind, int index) {
                if (kind == "fx") {
                    sounds.push_back(index);
                }
            },
            this);
        // The payment tests compare exact totals, so whatever the booted game holds has to go
        // first.
        EmptyInventory();
        record = ShipRecord(0);
        // The fleet list gets copies while card 0 shares `record`. A level written to one does not
        // show in the other unless the upgrade code writes both.
        DataManager::Instance().miningJsonData = {*record, *ShipRecord(1)};
        cards[0]->SetData(game.tables().FindMiningItem("mining_ship_a"), record);
        cards[1]->SetData(game.tables().FindMiningItem("mining_ship_a"), ShipRecord(1));
        game.Step();
    }

    void TearDown() override
    {
        // The event is static and its handler captures this fixture. Left in place, it would be
        // called by a later test after the fixture is gone.
        MotherShipManager::upgradeViewObject.RemoveByKey(this);
        game.Hub().soundPlay.RemoveByKey(this);
    }

    const GameTables& tables() { return game.tables(); }
    Inventory& inventory() { return *game.Hub().inventory; }
    const MiningUpgrade& materials() { return tables().miningUpgrade; }

    void EmptyInventory()
    {
        for (const Item& item : tables().items) {
            inventory().RemoveItem(&item, inventory().ItemTotal(&item));
        }
    }
    // A failed assertion leaves only this helper and marks the test as failed; the calling test
    // still goes on. The same holds for Open and Press.
    void Give(const Item* item, int count) { ASSERT_TRUE(inventory().AddItem(item, count)); }
    /// Every material of both tracks, `count` of each.
    void GiveAll(int count)
    {
        for (const Item* item : materials().engineItem) {
            Give(item, count);
        }
        for (const Item* item : materials().detectorItem) {
            Give(item, count);
        }
    }
    int Held(const Item* item) { return inventory().ItemTotal(item); }
    int SoundCount(int index) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), index)); }

    /// Taps card `index` and lets the window finish opening.
    void Open(int index = 0)
    {
        // The click only starts the opening. The 0.4 seconds let it finish, and the state check
        // stops a slower opening from passing unnoticed.
        cards[static_cast<std::size_t>(index)]->cardButton->Click();
        game.RunFor(0.4);
        ASSERT_EQ(upgrade->viewState(), MiningShipUpgrade::ViewState::Open);
    }
    void Close()
    {
        Press("UpgradeCloseButton");
        game.RunFor(0.4);
    }
    /// Clicks the named button as a player would, then lets a frame pass.
    void Press(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Click();
        game.Step();
    }
    // A shown cover marks a material of which the player holds less than the next level needs.
    bool CoverShown(const std::vector<engine::Ref<engine::Image>>& covers, std::size_t i)
    {
        return covers[i]->gameObject().activeSelf();
    }
    // Looks the expected text up in the current language, so the tests hold keys and not
    // translated words.
    std::string Localized(const char* table, const std::string& key)
    {
        return engine::Localization::Current().GetString(table, key);
    }

    support::GameHarness game;
    engine::GameObject* window = nullptr;
    MiningShipUpgrade* upgrade = nullptr;
    std::vector<MiningUpgradeCard*> cards;
    // The very object card 0 and the opened window work on: tests set its levels before Open and
    // read them back after a press.
    std::shared_ptr<MiningJsonData> record;
    std::vector<int> sounds;
};

// The texts expected when the engine track stands at `level`, for its button and for each of its
// three materials.
struct PriceCase {
    float level;
    const char* price;
    const char* need;
    // The detector stands one level higher, so that a mix-up of the tracks shows.
    const char* detectorPrice;
    const char* detectorNeed;
};

} // namespace

TEST_F(MiningUpgradeTest, PricesAndNeedsFollowEachTracksLevel)
{
    // The price is 5,000 times the next level, and the need grows by one every four levels. At
    // level 3 that is 4 x 5,000 = 20,000 and 3 / 4 + 1 = 1 of each material; at level 4 it is
    // 25,000 and 2. The cases sit on both sides of each such step.
    const std::array<PriceCase, 8> cases{{{0, "5,000", "1", "10,000", "1"}, {1, "10,000", "1", "15,000", "1"},
        {3, "20,000", "1", "25,000", "2"}, {4, "25,000", "2", "30,000", "2"}, {7, "40,000", "2", "45,000", "3"},
        {8, "45,000", "3", "50,000", "3"}, {11, "60,000", "3", "65,000", "4"}, {12, "65,000", "4", "70,000", "4"}}};
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.level);
        // The levels are set while the window is closed, since it is the opening that has to show
        // them. Close at the end of the round is needed too, because a card tap on an open window
        // is ignored.
        record->speedCount = c.level;
        record->miningCount = c.level + 1.0f;
        Open();
        EXPECT_EQ(upgrade->engineButton->text(), c.price);
        EXPECT_EQ(upgrade->detectorButton->text(), c.detectorPrice);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(upgrade->engineText[i]->text(), c.need);
            EXPECT_EQ(upgrade->detectorText[i]->text(), c.detectorNeed);
        }
        Close();
    }
}

TEST_F(MiningUpgradeTest, BarAndBadgeRunFromZeroToTwentyOneAcrossASaveAndLoad)
{
    // The supply has to last for 21 upgrades. If the steps of the price table go on unchanged,
    // they take 66 of each engine material and 5,000 x (1 + ... + 21) = 1,155,000 gold.
    GiveAll(200);
    game.Hub().goldAmount = 10'000'000;
    Open();
    // The badge splits the level into tens and units, with the tens coloured: level 9 reads 0 - 9,
    // level 10 reads 1 - 0 and level 21 reads 2 - 1.
    EXPECT_EQ(upgrade->engineCountValue->text(), "<#9FFF00>0</color> - 0");
    EXPECT_FALSE(upgrade->engineImage->gameObject().activeSelf()) << "no upgraded engine at level 0";
    // Each press is followed by a frame, which the button needs before it takes the next level's
    // price.
    const auto raise = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Press("EngineUpgradeButton");
        }
    };
    raise(1);
    EXPECT_TRUE(upgrade->engineImage->gameObject().activeSelf()) << "the upgraded engine shows from level 1";
    EXPECT_FLOAT_EQ(upgrade->engineSlider->fillAmount, 0.1f);
    raise(8);
    EXPECT_EQ(upgrade->engineCountValue->text(), "<#9FFF00>0</color> - 9");
    EXPECT_LT(upgrade->engineSlider->fillAmount, 1.0f);
    // The bar's colour is picked by the tens of the level: entry 0 at level 9, entry 1 at level 10
    // and entry 2 at level 21.
    EXPECT_EQ(upgrade->engineSlider->color, materials().sliderBackgroundColor[0]);
    raise(1);
    EXPECT_EQ(upgrade->engineCountValue->text(), "<#9FFF00>1</color> - 0");
    EXPECT_GT(upgrade->engineSlider->fillAmount, 1.0f) << "ten steps of 0.1 in single precision pass 1";
    EXPECT_EQ(upgrade->engineSlider->color, materials().sliderBackgroundColor[1]);
    EXPECT_EQ(upgrade->detectorCountValue->text(), "<#9FFF00>0</color> - 0") << "the detector is untouched";
    Close();

    // The level reaches the save file through the fleet list and comes back unchanged.
    std::optional<bool> saved;
    // Saving runs as a task, so the game has to be stepped until the result arrives.
    Keep(DataManager::Instance().SaveData(), &saved).Forget();
    ASSERT_TRUE(game.RunUntil([&] { return saved.has_value(); }));
    ASSERT_TRUE(*saved);
    // The outer optional says that the load has finished, the inner one whether it produced data.
    // Both are checked before the file is read.
    std::optional<std::optional<JsonData>> loaded;
    Keep(DataManager::Instance().DataFileLoad<JsonData>(game.dataDir().path() / "database.json"), &loaded).Forget();
    ASSERT_TRUE(game.RunUntil([&] { return loaded.has_value(); }));
    ASSERT_TRUE(loaded->has_value());
    const JsonData& file = **loaded;
    ASSERT_EQ(file.miningData.size(), 2u);
    // Ten presses were paid, and the entry for ship 0 is the first of the two.
    EXPECT_EQ(file.miningData[0].speedCount, 10.0f);
    EXPECT_EQ(file.miningData[0].speedUpgrade, record->speedUpgrade) << "the bar reads back to the same float";
    EXPECT_GT(file.miningData[0].speedUpgrade, 1.0f);

    // From here on the test works with a fresh record made from the file. The list and card 0 are
    // replaced as well, so that nothing from before the save can supply the level.
    record = std::make_shared<MiningJsonData>(file.miningData[0]);
    DataManager::Instance().miningJsonData = file.miningData;
    cards[0]->SetData(tables().FindMiningItem("mining_ship_a"), record);
    Open();
    EXPECT_EQ(upgrade->engineCountValue->text(), "<#9FFF00>1</color> - 0");
    EXPECT_GT(upgrade->engineSlider->fillAmount, 1.0f);
    // The step from 10 to 11 is taken on the loaded bar value, which is slightly above 1. The bar
    // must start over at 0.1 and not grow to 1.1.
    raise(1);
    EXPECT_EQ(upgrade->engineCountValue->text(), "<#9FFF00>1</color> - 1");
    EXPECT_FLOAT_EQ(upgrade->engineSlider->fillAmount, 0.1f) << "a full bar restarts at one tenth";
    // 11 + 9 = 20, the second full bar, which again ends slightly above 1.
    raise(9);
    EXPECT_EQ(upgrade->engineCountValue->text(), "<#9FFF00>2</color> - 0");
    EXPECT_GT(upgrade->engineSlider->fillAmount, 1.0f);
    raise(1);
    EXPECT_EQ(upgrade->engineCountValue->text(), "<#9FFF00>2</color> - 1");
    EXPECT_FLOAT_EQ(upgrade->engineSlider->fillAmount, 0.1f);
    EXPECT_EQ(upgrade->engineSlider->color, materials().sliderBackgroundColor[2]);
    EXPECT_EQ(record->speedCount, 21.0f);
    EXPECT_EQ(DataManager::Instance().miningJsonData[0].speedCount, 21.0f);
    EXPECT_EQ(DataManager::Instance().miningJsonData[1].speedCount, 0.0f) << "only this ship's entry changes";
}

// One engine purchase: the level before it, its price and need, what the player holds, and what
// the window should make of it.
struct PayCase {
    const char* name;
    float level;
    int64_t price;
    int need;
    std::array<int, 3> held;
    // The gold held beyond the price. With -1 at a price of 25,000 the player has 24,999.
    int64_t goldOverPrice;
    bool isPayable;
    // Covers speak of materials only, so a player who is just short of gold sees none.
    std::array<bool, 3> covered;
};

class MiningUpgradePayTable : public MiningUpgradeTest, public ::testing::WithParamInterface<PayCase> { };

TEST_P(MiningUpgradePayTable, OnlyAPayableTrackRisesAndPaysWhatItShowed)
{
    const PayCase& c = GetParam();
    record->speedCount = c.level;
    for (std::size_t i = 0; i < 3; ++i) {
        // Zero counts are skipped because Give asserts that AddItem succeeds.
        if (c.held[i] > 0) {
            Give(materials().engineItem[i], c.held[i]);
        }
    }
    const int64_t price = c.price;
    game.Hub().goldAmount = price + c.goldOverPrice;
    Open();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(CoverShown(upgrade->engineImageCover, i), c.covered[i]) << "material " << i;
    }
    EXPECT_EQ(upgrade->isEngineUpgrade, c.isPayable);
    // Entry 0 of buttonTextColor is the colour of a payable price, entry 1 that of one the player
    // can't pay.
    EXPECT_EQ(upgrade->engineButton->color, upgrade->buttonTextColor[c.isPayable ? 0 : 1]);
    const int need = c.need;

    Press("EngineUpgradeButton");
    game.RunFor(0.6); // the gold count-up and the picture's pulse
    if (c.isPayable) {
        // Exactly the shown price and need must go. In AllHeldAtLevelFour, 25,700 gold leaves 700,
        // and a holding of 3 with a need of 2 leaves 1.
        EXPECT_EQ(record->speedCount, c.level + 1.0f);
        EXPECT_EQ(game.Hub().goldAmount, c.goldOverPrice);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Held(materials().engineItem[i]), c.held[i] - need) << "material " << i;
        }
        EXPECT_EQ(SoundCount(kUpgradeSound), 1);
    } else {
        EXPECT_EQ(record->speedCount, c.level);
        EXPECT_EQ(game.Hub().goldAmount, price + c.goldOverPrice);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Held(materials().engineItem[i]), c.held[i]);
        }
        EXPECT_EQ(SoundCount(kUpgradeSound), 0) << "a refused press is silent";
    }
    // The fleet list held level 0 for this ship: it takes the new level only from an upgrade.
    EXPECT_EQ(DataManager::Instance().miningJsonData[0].speedCount, c.isPayable ? c.level + 1.0f : 0.0f);
}

// The names become part of the test names, where gtest takes only letters, digits and underscores.
// Besides the payable cases, each case lacks just one thing, so a refusal points to its cause.
INSTANTIATE_TEST_SUITE_P(Cases, MiningUpgradePayTable,
    ::testing::Values(PayCase{"AllHeld", 0, 5000, 1, {1, 1, 1}, 0, true, {false, false, false}},
        PayCase{"AllHeldAtLevelFour", 4, 25000, 2, {2, 3, 2}, 700, true, {false, false, false}},
        PayCase{"TwoOfThree", 0, 5000, 1, {1, 0, 1}, 100000, false, {false, true, false}},
        PayCase{"OneShort", 4, 25000, 2, {2, 2, 1}, 0, false, {false, false, true}},
        PayCase{"GoldOneShort", 4, 25000, 2, {2, 2, 2}, -1, false, {false, false, false}}),
    [](const ::testing::TestParamInfo<PayCase>& param) { return std::string(param.param.name); });

TEST_F(MiningUpgradeTest, GoldAndMaterialsSpentAfterOpeningAreCheckedAgainAtThePress)
{
    // One of each material and 5,000 gold pay for exactly one level at level 0, so losing a single
    // unit of either must matter.
    GiveAll(1);
    game.Hub().goldAmount = 5000;
    Open();
    ASSERT_TRUE(upgrade->isEngineUpgrade);
    game.Hub().GoldAdd(-1, false);
    // Lets the gold display finish counting before the press.
    game.RunFor(0.6);
    Press("EngineUpgradeButton");
    EXPECT_EQ(record->speedCount, 0.0f) << "4,999 gold does not buy a 5,000 level";
    EXPECT_EQ(game.Hub().goldAmount, 4999);
    EXPECT_EQ(upgrade->engineButton->color, upgrade->buttonTextColor[1]);

    // Gold is made plentiful so that the missing detector material alone can cause the next
    // refusal. The window isn't told of the removal, so the press itself must notice it and bring
    // up the cover.
    game.Hub().goldAmount = 100000;
    inventory().RemoveItem(materials().detectorItem[2], 1);
    Press("DetectorUpgradeButton");
    EXPECT_EQ(record->miningCount, 0.0f) << "a material sold after opening is missed at the press";
    EXPECT_TRUE(CoverShown(upgrade->detectorImageCover, 2));
}

TEST_F(MiningUpgradeTest, TwoPressesOnOneShownPriceRaiseOneLevel)
{
    GiveAll(10);
    game.Hub().goldAmount = 100000;
    Open();
    engine::Button* button = engine::GameObject::Find("EngineUpgradeButton")->GetComponent<engine::Button>();
    // Click is called directly because Press would let a frame pass between the two clicks. The
    // second click finds a price that has already been paid and must do nothing: 100,000 - 5,000 =
    // 95,000.
    button->Click();
    button->Click();
    EXPECT_EQ(record->speedCount, 1.0f);
    EXPECT_EQ(game.Hub().goldAmount, 95000);
    // This frame makes the button ready for the level 1 price of 10,000, which takes the gold from
    // 95,000 to 85,000.
    game.Step();
    // The next level's price is on the button now: the next press pays it without closing the window.
    button->Click();
    EXPECT_EQ(record->speedCount, 2.0f);
    EXPECT_EQ(game.Hub().goldAmount, 85000);
    EXPECT_EQ(Held(materials().engineItem[0]), 8);
    EXPECT_EQ(Held(materials().detectorItem[0]), 10);
}

TEST_F(MiningUpgradeTest, CardsShowTheirShipAndRefreshWhenTheWindowCloses)
{
    // Each level adds 0.1 to the shown value: speed 2.0 at level 3 reads 2.3, and a mining speed
    // of 20, shown as 1 at level 0, reads 1.5 at level 5. Ship numbers count from 0 but are shown
    // from 1.
    auto fast = ShipRecord(4, 3.0f, 5.0f);
    fast->itemSpeed = 2.0f;
    fast->miningSpeed = 20.0f;
    cards[1]->SetData(tables().FindMiningItem("mining_ship_b"), fast);
    game.Step();
    EXPECT_EQ(cards[1]->gameObject().name, "MiningUpgradeCard4");
    EXPECT_EQ(cards[1]->shipNo->text(), "No. 5");
    EXPECT_EQ(cards[1]->moveSpeed->text(), "2.3");
    EXPECT_EQ(cards[1]->miningSpeed->text(), "1.5");
    EXPECT_EQ(cards[1]->meteorText->GetComponent<engine::Text>()->text(), Localized("UI Table", "meteor_b"));
    EXPECT_EQ(cards[1]->titleText->GetComponent<engine::Text>()->text(), Localized("UI Table", "miningB"));
    EXPECT_EQ(cards[0]->meteorText->GetComponent<engine::Text>()->text(), Localized("UI Table", "meteor_a"));
    // Card 0 still shows its own ship, so filling card 1 has not touched it.
    EXPECT_EQ(cards[0]->moveSpeed->text(), "1.5");
    EXPECT_EQ(cards[0]->miningSpeed->text(), "1");

    GiveAll(5);
    game.Hub().goldAmount = 100000;
    Open();
    EXPECT_EQ(upgrade->noText->text(), "No. 1");
    Press("EngineUpgradeButton");
    EXPECT_EQ(cards[0]->moveSpeed->text(), "1.5") << "the card is rewritten when the window closes";
    Close();
    EXPECT_EQ(cards[0]->moveSpeed->text(), "1.6");
    EXPECT_EQ(cards[0]->miningSpeed->text(), "1");
}

TEST_F(MiningUpgradeTest, OpenWindowListensForDeliveriesUntilItCloses)
{
    Give(materials().engineItem[0], 1);
    Give(materials().engineItem[1], 1);
    game.Hub().goldAmount = 100000;
    EXPECT_TRUE(MiningShipUpgrade::upgradeItemCheck.IsEmpty());
    // Clicked directly and not through Open, because the menu lock and the listener must be there
    // at once, before the opening has finished.
    cards[0]->cardButton->Click();
    EXPECT_TRUE(game.Hub().isOpenMenu);
    EXPECT_EQ(MiningShipUpgrade::upgradeItemCheck.Count(), 1);
    game.RunFor(0.4);
    EXPECT_TRUE(upgrade->upgradeView[0]->activeSelf()) << "the cover shows once the window is open";
    ASSERT_TRUE(CoverShown(upgrade->engineImageCover, 2));
    ASSERT_FALSE(upgrade->isEngineUpgrade);

    // A ship delivers the missing mineral.
    Give(materials().engineItem[2], 1);
    // No ship flies in this scene, so the test raises the event itself. Adding the item alone
    // isn't what refreshes the window here.
    MiningShipUpgrade::upgradeItemCheck.Invoke();
    EXPECT_FALSE(CoverShown(upgrade->engineImageCover, 2));
    EXPECT_TRUE(upgrade->isEngineUpgrade);
    EXPECT_EQ(upgrade->engineButton->color, upgrade->buttonTextColor[0]);

    Press("UpgradeCloseButton");
    // The listener and the cover view go with the press, while the menu lock is checked again only
    // after the closing time has passed.
    EXPECT_TRUE(MiningShipUpgrade::upgradeItemCheck.IsEmpty());
    EXPECT_FALSE(upgrade->upgradeView[0]->activeSelf());
    EXPECT_TRUE(game.Hub().isOpenMenu) << "the lock holds until the window has closed";
    game.RunFor(0.4);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(game.Hub().isOpenMenu);
    EXPECT_EQ(SoundCount(kButtonSound), 2) << "one for the opening, one for the closing";
}

TEST_F(MiningUpgradeTest, CardTapWhileTheWindowIsOpenOrOpeningIsIgnored)
{
    cards[0]->cardButton->Click();
    game.Step();
    // The refused taps, in all three states, must leave no trace: the same ship, one listener and
    // one sound. A second listener would refresh the window twice for each delivery.
    cards[1]->cardButton->Click(); // while opening
    game.RunFor(0.4);
    cards[1]->cardButton->Click(); // while open
    game.Step();
    EXPECT_EQ(upgrade->noText->text(), "No. 1");
    EXPECT_EQ(upgrade->itemData, record);
    EXPECT_EQ(SoundCount(kButtonSound), 1);
    EXPECT_EQ(MiningShipUpgrade::upgradeItemCheck.Count(), 1);
    Press("UpgradeCloseButton");
    cards[1]->cardButton->Click(); // while closing
    game.RunFor(0.4);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(game.Hub().isOpenMenu);
    cards[1]->cardButton->Click();
    game.RunFor(0.4);
    EXPECT_EQ(upgrade->noText->text(), "No. 2") << "a closed window opens for the next card";
}

TEST_F(MiningUpgradeTest, MaterialPopUpShowsItsNameAndRestartsOnANewTap)
{
    Open();
    // The index runs over both tracks, engine first: 2 is engineItem[2] and 4 is detectorItem[1].
    upgrade->ItemInfoWindow(4);
    game.Step();
    engine::RectTransform& info = *upgrade->itemInfoView;
    EXPECT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(info.anchoredPosition, (engine::Vector2{240.0f, -70.0f}));
    EXPECT_EQ(upgrade->itemInfoText->GetComponent<engine::Text>()->text(),
        Localized("Item Table", materials().detectorItem[1]->itemName));
    EXPECT_EQ(SoundCount(kButtonSound), 2);
    // The second tap comes two seconds into the first pop-up. If the first timer still ran, it
    // would hide the pop-up one second later, well within the three seconds that follow.
    game.RunFor(2.0);
    upgrade->ItemInfoWindow(2);
    game.Step();
    EXPECT_EQ(info.anchoredPosition, (engine::Vector2{340.0f, 225.0f}));
    EXPECT_EQ(upgrade->itemInfoText->GetComponent<engine::Text>()->text(),
        Localized("Item Table", materials().engineItem[2]->itemName));
    game.RunFor(3.0);
    EXPECT_TRUE(info.gameObject().activeSelf()) << "the second tap has its own three seconds";
    // Leaves time for the pop-up to fold away after its three seconds.
    game.RunFor(0.6);
    EXPECT_FALSE(info.gameObject().activeSelf());

    // Closing the window puts a showing pop-up away at once.
    upgrade->ItemInfoWindow(0);
    game.RunFor(0.5);
    Press("UpgradeCloseButton");
    EXPECT_FALSE(info.gameObject().activeSelf());
    // The height is left at 0 so that the next pop-up unfolds from nothing, even when this one was
    // cut short.
    EXPECT_EQ(info.transform().localScale, (engine::Vector3{1.0f, 0.0f, 1.0f}));
}

TEST_F(MiningUpgradeTest, HelpBubbleShowsEachTracksHelpAndHidesWithTheWindow)
{
    Open();
    engine::RectTransform& box = *upgrade->helpBox;
    // Help numbers start at 1: 1 is the engine and 2 the detector.
    upgrade->HelpButton(1);
    EXPECT_EQ(SoundCount(kIconSound), 1);
    game.RunFor(0.4);
    EXPECT_TRUE(box.gameObject().activeSelf());
    EXPECT_EQ(box.anchoredPosition, (engine::Vector2{-70.0f, 485.0f}));
    EXPECT_EQ(upgrade->helpText->GetComponent<engine::Text>()->text(), Localized("UI Table", "engine_help"));
    EXPECT_FLOAT_EQ(box.transform().localScale.x, 1.0f);
    // The second help starts while the first still shows, and must still be there four seconds
    // later, long after the first would have ended.
    game.RunFor(2.0);
    upgrade->HelpButton(2);
    game.Step();
    EXPECT_EQ(box.anchoredPosition, (engine::Vector2{-70.0f, 189.0f}));
    EXPECT_EQ(upgrade->helpText->GetComponent<engine::Text>()->text(), Localized("UI Table", "detector_help"));
    game.RunFor(4.0);
    EXPECT_TRUE(box.gameObject().activeSelf()) << "the second help runs its own four seconds";
    game.RunFor(0.8);
    EXPECT_FALSE(box.gameObject().activeSelf());

    upgrade->HelpButton(1);
    game.RunFor(1.0);
    // The window is switched off directly, without the close button, so the bubble must be put
    // away by the deactivation itself and return to its starting scale.
    window->SetActive(false);
    EXPECT_FALSE(box.gameObject().activeSelf());
    EXPECT_EQ(box.transform().localScale, (engine::Vector3{0.0f, 0.0f, 1.0f}));
}

TEST_F(MiningUpgradeTest, CardTapWithoutAMotherShipOpensNothing)
{
    // With no provider there is no window to open, and the tap must not take the menu lock either,
    // since no closing would ever release it. TearDown removes the same key once more.
    MotherShipManager::upgradeViewObject.RemoveByKey(this);
    cards[0]->cardButton->Click();
    game.RunFor(0.4);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(game.Hub().isOpenMenu);
    EXPECT_TRUE(MiningShipUpgrade::upgradeItemCheck.IsEmpty());
    EXPECT_EQ(SoundCount(kButtonSound), 0);
}
