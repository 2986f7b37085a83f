/*
 * Runs a crafting panel through start, countdown, power cuts and payout, and checks the inventory,
 * the panel and its saved record after each stage. The fixture places the panel in a loaded game;
 * a test then gives materials, sets the recipe, calls CreateStart and moves the clock. Materials
 * come before the recipe setup because the panel judges what is held at that moment. A step writes
 * the seconds to the record and then lowers timeDuration, and the product follows one step after
 * zero is written, so a craft of N seconds pays after N + 1.
 */
#include "game/base/ItemCreateTime.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/MessageBox.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/DropDownItem.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Cell kCell{3, 4, 0};

// A crafting panel made from the game's template under the hub, listed at kCell with its record.
class CraftingPanelTest : public ::testing::Test {
protected:
    // A fatal assertion here makes the test framework skip the test body, so the tests can use the
    // panel without checking it for null.
    void SetUp() override
    {
        ASSERT_TRUE(h.RunUntilLoaded());
        engine::InstantiateOptions options;
        options.parent = hub().itemPlanePos;
        engine::GameObject& object = engine::Instantiate(data().timePlane, options);
        panel = object.GetComponent<ItemCreateTime>();
        ASSERT_NE(panel, nullptr);
        // An earlier machine's record comes first, so the panel's record is not at index 0.
        data().mapItemData.push_back({{0, 4, 0}, "map_generator", "Generator", 0, "", false, true, -1});
        // The record, the hub's list entry and the recipe setup must all use kCell, since the
        // panel finds its record by cell.
        data().mapItemData.push_back({kCell, "map_smelter", "Smelter", 10, "steel_plate", false, true, -1});
        hub().itemPlaneList.push_back({kCell, panel, panel});
        h.Step();
    }
    // The time scale outlives the fixture, so it is put back here, which also runs when an
    // assertion ends a test early. Otherwise the next test would count at the wrong speed.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    DataManager& data() { return DataManager::Instance(); }
    GameManager& hub() { return h.Hub(); }
    const Item* CatalogueItem(const std::string& id) { return h.tables().FindItem(id); }
    int Count(const std::string& id) { return hub().inventory->ItemTotal(CatalogueItem(id)); }
    void Give(const std::string& id, int count) { hub().inventory->AddItem(CatalogueItem(id), count); }
    // The panel's record is the last one pushed, so this stays right when earlier records are
    // erased but not when another is appended. The reference points into a vector, so take it anew
    // after a change to the list.
    CreateItemModel& Record() { return data().mapItemData.back(); }

    // One recipe that needs both iron and copper. The empty product list and the final false keep
    // the panel out of its chooser form.
    void SetUpSingle(int time, bool isPowered)
    {
        panel->SetTimeData({{CatalogueItem("iron"), false}, {CatalogueItem("copper"), false}}, time,
            CatalogueItem("steel_plate"), kCell, isPowered, {}, {}, false);
    }
    // Material and product pair up by index: iron (0) makes steel_plate and titanium (1) makes
    // titanium_alloy. Only the chosen pair counts, so the other material may be missing.
    void SetUpChooser(int time)
    {
        panel->SetTimeData({{CatalogueItem("iron"), false}, {CatalogueItem("titanium"), false}}, time,
            CatalogueItem("steel_plate"), kCell, true, {},
            {CatalogueItem("steel_plate"), CatalogueItem("titanium_alloy")}, true);
        // Opened, as the item window opens it: the chooser's buttons take clicks only on a shown body.
        panel->timePlaneMain->SetActive(true);
        panel->timePlaneMain->transform().localScale = {1.0f, 1.0f, 1.0f};
    }

    support::GameHarness h;
    ItemCreateTime* panel = nullptr;
};

// paysAfterGameSeconds is in scaled time. Ten seconds at scale 2 pay after 11 game seconds, which
// are 5.5 real ones.
struct TimerCase {
    const char* name;
    int time;
    float scale;
    double paysAfterGameSeconds;
};

class TimerTable : public CraftingPanelTest, public ::testing::WithParamInterface<TimerCase> { };

// At scale 3 a step lasts two game seconds instead of one, so the same 11 steps take 22 game
// seconds, about 7.3 real ones. A craft of zero seconds still waits its one last step.
TEST_P(TimerTable, PaysAfterOneStepMoreThanItsSeconds)
{
    const TimerCase& c = GetParam();
    Give("iron", 1);
    Give("copper", 1);
    SetUpSingle(c.time, true);
    engine::Time::SetTimeScale(c.scale);
    panel->CreateStart();
    ASSERT_TRUE(panel->isWorkingOn);
    EXPECT_EQ(Count("iron"), 0);
    EXPECT_EQ(Count("copper"), 0);
    EXPECT_TRUE(Record().isCreateCheck);
    // The generator's record holds index 0, so a panel that fell back on the first record would
    // fail here.
    EXPECT_EQ(Record().itemIndex, 1);
    const double realSeconds = c.paysAfterGameSeconds / c.scale;
    h.RunFor(realSeconds - 0.1);
    EXPECT_EQ(Count("steel_plate"), 0) << "still counting";
    // Zero is already recorded while the last step is still being waited out, so a record time of
    // 0 does not mean the product was paid. isCreateCheck tells the two apart.
    EXPECT_EQ(Record().time, 0);
    // Each wait ends on the first frame at or after its end: a frame of lateness per step at most.
    h.RunFor(0.1 + 11 * support::EngineHarness::kFrame);
    EXPECT_EQ(Count("steel_plate"), 1);
    EXPECT_FALSE(Record().isCreateCheck);
    EXPECT_EQ(panel->uiText->text(), "00:00:00");
    EXPECT_FLOAT_EQ(panel->uiFill->fillAmount, 1.0f);
    h.RunFor(3.0);
    EXPECT_EQ(Count("steel_plate"), 1) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Crafting, TimerTable,
    ::testing::Values(TimerCase{"TenSeconds", 10, 1.0f, 11.0}, TimerCase{"DoubleSpeed", 10, 2.0f, 11.0},
        TimerCase{"AboveTwoTwoSecondSteps", 10, 3.0f, 22.0}, TimerCase{"ZeroSeconds", 0, 1.0f, 1.0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Steps at 0, 1, 2 and 3 s take timeDuration from 10 to 6. The cut at 3.5 s is noticed only at the
// 4 s step, which pauses without taking another second.
TEST_F(CraftingPanelTest, APauseKeepsTheSecondsAndPowerResumesFromThem)
{
    Give("iron", 1);
    Give("copper", 1);
    SetUpSingle(10, true);
    panel->CreateStart();
    h.RunFor(3.5);
    panel->PowerCheck(false);
    EXPECT_TRUE(panel->powerIcon->activeSelf());
    EXPECT_FALSE(Record().isPowerChcek);
    h.RunFor(1.0);
    EXPECT_FALSE(panel->isWorkingOn);
    const int left = panel->timeDuration;
    EXPECT_EQ(left, 6);
    h.RunFor(20.0);
    EXPECT_EQ(panel->timeDuration, left);
    EXPECT_EQ(Count("steel_plate"), 0);
    panel->PowerCheck(true);
    EXPECT_TRUE(panel->isWorkingOn);
    EXPECT_FALSE(panel->powerIcon->activeSelf());
    EXPECT_FLOAT_EQ(panel->uiFill->fillAmount, 6.0f / 10.0f) << "measured against the whole time";
    // Resuming at 6 runs seven steps, 6 down to 0, so the product is still due at 6.9 s and has
    // come by 7.1 s.
    h.RunFor(left + 0.9);
    EXPECT_EQ(Count("steel_plate"), 0);
    h.RunFor(0.2);
    EXPECT_EQ(Count("steel_plate"), 1);
}

// With 2 seconds set, the step at 1 s shows 01 and leaves timeDuration at 0. An uncut craft would
// need about two more seconds from there; after the cut it pays at the next step, within 1.1 s,
// instead of pausing with nothing left to count.
TEST_F(CraftingPanelTest, ACutDuringTheLastStepPaysAtOnce)
{
    Give("iron", 1);
    Give("copper", 1);
    SetUpSingle(2, true);
    panel->CreateStart();
    ASSERT_TRUE(h.RunUntil([&] { return panel->timeDuration == 0; }, 5.0));
    EXPECT_EQ(panel->uiText->text(), "00:00\n01");
    panel->PowerCheck(false);
    h.RunFor(1.1);
    EXPECT_EQ(Count("steel_plate"), 1);
    EXPECT_FALSE(Record().isCreateCheck);
}

struct RaceCase {
    const char* name;
    int time;
};

// MidCraft has seconds left when the cut is noticed and must resume. LastStep has none, so the cut
// itself completes the craft and the returning power must not pay again.
class PowerRaceTable : public CraftingPanelTest, public ::testing::WithParamInterface<RaceCase> { };

TEST_P(PowerRaceTable, PowerBackInThePausingFramePaysOnce)
{
    Give("iron", 1);
    Give("copper", 1);
    SetUpSingle(GetParam().time, true);
    panel->CreateStart();
    h.RunFor(0.5);
    panel->PowerCheck(false);
    // The countdown sees the cut at its next step and pauses over one frame; the power comes back in that frame.
    ASSERT_TRUE(h.RunUntil([&] { return !panel->isWorkingOn; }, 3.0));
    panel->PowerCheck(true);
    // Longer than the whole craft, so a duplicate countdown would also have time to pay and show
    // up as a second plate.
    h.RunFor(GetParam().time + 3.0);
    EXPECT_EQ(Count("steel_plate"), 1);
    EXPECT_FALSE(panel->isWorkingOn);
}

INSTANTIATE_TEST_SUITE_P(Crafting, PowerRaceTable, ::testing::Values(RaceCase{"MidCraft", 4}, RaceCase{"LastStep", 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Five seconds pay after six, so nothing may come by 5.9 s and the plate must be there by 6.1 s. A
// second countdown lowering the same timeDuration would pay too early.
TEST_F(CraftingPanelTest, ACutAndReturnWithinAStepKeepsOneCountdown)
{
    Give("iron", 1);
    Give("copper", 1);
    SetUpSingle(5, true);
    panel->CreateStart();
    h.RunFor(1.5);
    panel->PowerCheck(false);
    panel->PowerCheck(true);
    EXPECT_TRUE(panel->isWorkingOn);
    h.RunFor(4.4);
    EXPECT_EQ(Count("steel_plate"), 0);
    h.RunFor(0.2);
    EXPECT_EQ(Count("steel_plate"), 1);
    h.RunFor(3.0);
    EXPECT_EQ(Count("steel_plate"), 1);
}

struct RefusalCase {
    const char* name;
    bool hasIron;
    bool hasCopper;
    bool isPowered;
    bool isInventoryFull;
};

// Each row gives a reason to refuse the start; a refusal must leave the materials, the record and
// the panel's state as they were.
class StartRefusalTable : public CraftingPanelTest, public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(StartRefusalTable, TakesNothingAndStartsNothing)
{
    const RefusalCase& c = GetParam();
    if (c.hasIron) {
        Give("iron", 1);
    }
    if (c.hasCopper) {
        Give("copper", 1);
    }
    // Filled after the materials are given, so that those have their slots. The slots they occupy
    // do not count as room for the product.
    if (c.isInventoryFull) {
        for (const auto& slot : hub().inventory->slots) {
            if (slot->item == nullptr) {
                slot->AddItem(CatalogueItem("ruby"), 1);
            }
        }
    }
    SetUpSingle(10, c.isPowered);
    // A full inventory is left out on purpose: the label keeps its normal colour, textColor[0],
    // and the start is refused only on the press.
    const bool isLabelGrey = !c.hasIron || !c.hasCopper || !c.isPowered;
    EXPECT_EQ(panel->buttonTextColor->color == panel->textColor[1], isLabelGrey);
    panel->CreateStart();
    EXPECT_FALSE(panel->isWorkingOn);
    EXPECT_FALSE(Record().isCreateCheck);
    EXPECT_EQ(Count("iron"), c.hasIron ? 1 : 0);
    EXPECT_EQ(Count("copper"), c.hasCopper ? 1 : 0);
    // A craft of 10 seconds would have paid after 11, so 12 s shows that none was started unseen.
    h.RunFor(12.0);
    EXPECT_EQ(Count("steel_plate"), 0);
}

INSTANTIATE_TEST_SUITE_P(Crafting, StartRefusalTable,
    ::testing::Values(RefusalCase{"MaterialMissing", true, false, true, false},
        RefusalCase{"NothingHeld", false, false, true, false}, RefusalCase{"NoPower", true, true, false, false},
        RefusalCase{"NoRoomForTheProduct", true, true, true, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Two of each material are held, so a second start could afford its cost. One of each must remain
// after a press in the same frame and another two seconds into the count.
TEST_F(CraftingPanelTest, ASecondPressWhileCountingTakesNoMaterials)
{
    Give("iron", 2);
    Give("copper", 2);
    SetUpSingle(10, true);
    EXPECT_EQ(panel->buttonTextColor->color, panel->textColor[0]);
    panel->CreateStart();
    EXPECT_EQ(panel->buttonTextColor->color, panel->textColor[1]);
    panel->CreateStart();
    h.RunFor(2.0);
    panel->CreateStart();
    EXPECT_EQ(Count("iron"), 1);
    EXPECT_EQ(Count("copper"), 1);
}

TEST_F(CraftingPanelTest, ASingleRecipeUnblocksOnceTheMaterialArrives)
{
    Give("iron", 1);
    SetUpSingle(10, true);
    // On the panel isCreateCheck means the start is blocked; on the record the field of the same
    // name means a craft is under way. The two are easy to mix up.
    EXPECT_TRUE(panel->isCreateCheck);
    EXPECT_FLOAT_EQ(panel->materialImage[1]->color.a, 0.3f);
    EXPECT_FLOAT_EQ(panel->materialImageBg[1]->color.r, ItemCreateTime::kMissingBackground);
    Give("copper", 1);
    // The next opening looks again.
    SetUpSingle(10, true);
    EXPECT_FALSE(panel->isCreateCheck);
    EXPECT_FLOAT_EQ(panel->materialImage[1]->color.a, 1.0f);
    panel->CreateStart();
    EXPECT_TRUE(panel->isWorkingOn);
}

TEST_F(CraftingPanelTest, TheChooserTakesOnlyTheChosenMaterialAndPaysItsProduct)
{
    Give("iron", 1);
    Give("titanium", 1);
    SetUpChooser(3);
    EXPECT_FALSE(panel->createItemImageMenu->activeSelf());
    EXPECT_TRUE(panel->dropDownMenu->activeSelf());
    panel->DropDownSelectButton();
    ASSERT_TRUE(panel->isDropMenuOpenCheck);
    h.RunFor(0.5);
    // One entry for each product, in the order given to the setup, so child 1 is titanium_alloy.
    ASSERT_EQ(panel->dropDownWindow->transform().childCount(), 2);
    auto* second = panel->dropDownWindow->transform().GetChild(1)->gameObject().GetComponent<DropDownItem>();
    ASSERT_NE(second, nullptr);
    second->dropButton->Click();
    EXPECT_EQ(panel->buttonIndex, 1);
    EXPECT_FALSE(panel->isDropMenuOpenCheck);
    EXPECT_EQ(panel->selectItemImage->sprite, CatalogueItem("titanium_alloy")->itemImage);
    panel->CreateStart();
    EXPECT_EQ(Count("iron"), 1);
    EXPECT_EQ(Count("titanium"), 0);
    EXPECT_EQ(Record().itemCompleteId, "titanium_alloy");
    // Three seconds pay after four, with 0.2 s to spare for frames that end a wait late.
    h.RunFor(4.2);
    EXPECT_EQ(Count("titanium_alloy"), 1);
    EXPECT_EQ(Count("steel_plate"), 0);
}

// The choice must hold from start to payout, even across a pause, when isWorkingOn is false. A
// lock that looked only at isWorkingOn would let the recipe change after its material was taken.
TEST_F(CraftingPanelTest, TheRecipeIsLockedWhileACraftIsUnderWay)
{
    Give("iron", 2);
    Give("titanium", 1);
    SetUpChooser(5);
    panel->DropDownSelectButton();
    panel->CreateStart();
    EXPECT_FALSE(panel->isDropMenuOpenCheck) << "the list closes on start";
    panel->ItemButtonFunction(1);
    panel->DropDownSelectButton();
    EXPECT_EQ(panel->buttonIndex, 0);
    EXPECT_FALSE(panel->isDropMenuOpenCheck);
    // Paused by a power cut, the craft is still under way.
    panel->PowerCheck(false);
    h.RunFor(1.5);
    ASSERT_FALSE(panel->isWorkingOn);
    panel->ItemButtonFunction(1);
    EXPECT_EQ(panel->buttonIndex, 0);
    panel->PowerCheck(true);
    h.RunFor(6.0);
    EXPECT_EQ(Count("steel_plate"), 1);
    // The one titanium was never spent, so recipe 1 can be chosen and is not blocked.
    panel->ItemButtonFunction(1);
    EXPECT_EQ(panel->buttonIndex, 1) << "free again after the end";
    EXPECT_FALSE(panel->isCreateCheck);
}

TEST_F(CraftingPanelTest, ChoosingARecipeWithoutItsMaterialBlocksTheStart)
{
    Give("iron", 1);
    SetUpChooser(5);
    EXPECT_FALSE(panel->isCreateCheck);
    // Choosing a recipe judges its material again at once, without a new setup: titanium is
    // missing, so the start is blocked, and going back to iron frees it.
    panel->ItemButtonFunction(1);
    EXPECT_TRUE(panel->isCreateCheck);
    EXPECT_EQ(panel->buttonTextColor->color, panel->textColor[1]);
    panel->ItemButtonFunction(0);
    EXPECT_FALSE(panel->isCreateCheck);
}

TEST_F(CraftingPanelTest, AProductWithoutRoomAtTheEndIsPaidAsGold)
{
    Give("iron", 1);
    Give("copper", 1);
    SetUpSingle(2, true);
    panel->CreateStart();
    // Filled only after the start, which a full inventory would have refused. This also takes up
    // slots the spent materials left empty, so the payout finds no room and gives the item's gold
    // value instead.
    for (const auto& slot : hub().inventory->slots) {
        if (slot->item == nullptr) {
            slot->AddItem(CatalogueItem("ruby"), 1);
        }
    }
    const int64_t gold = hub().goldAmount;
    h.RunFor(3.2);
    EXPECT_EQ(Count("steel_plate"), 0);
    EXPECT_EQ(hub().goldAmount, gold + CatalogueItem("steel_plate")->itemGold);
    EXPECT_TRUE(h.log().Contains("a finished craft: no room in the inventory"));
}

TEST_F(CraftingPanelTest, TheRecordIsFoundByCellWhenEarlierRecordsGo)
{
    Give("iron", 1);
    Give("copper", 1);
    SetUpSingle(4, true);
    panel->CreateStart();
    h.RunFor(1.5);
    // At 1.5 s the record holds 3 and timeDuration is 2. Erasing the first record moves the
    // panel's from index 1 to 0; the step at 2 s must find it there, write 2 and leave
    // timeDuration at 1.
    data().mapItemData.erase(data().mapItemData.begin());
    h.RunFor(1.0);
    ASSERT_EQ(data().mapItemData.size(), 1u);
    EXPECT_EQ(data().mapItemData[0].time, panel->timeDuration + 1);
    EXPECT_EQ(panel->itemIndex, 0);
    h.RunFor(3.0);
    EXPECT_FALSE(data().mapItemData[0].isCreateCheck);
}

TEST_F(CraftingPanelTest, ALoadedPausedCraftWaitsForPowerThenCountsOn)
{
    // 3725 is 1 x 3600 + 2 x 60 + 5, shown as 01:02:05. The final false restores the craft without
    // power, so the seconds stand still.
    panel->ItemCreateRestart(CatalogueItem("steel_plate"), 3725, 1, false);
    EXPECT_EQ(panel->uiText->text(), "01:02:05");
    EXPECT_FALSE(panel->isWorkingOn);
    h.RunFor(2.0);
    EXPECT_EQ(panel->timeDuration, 3725);
    panel->PowerCheck(true);
    EXPECT_TRUE(panel->isWorkingOn);
    // Read without a frame in between: PowerCheck itself writes the remaining seconds and marks
    // the craft as under way.
    EXPECT_EQ(Record().time, 3725);
    EXPECT_TRUE(Record().isCreateCheck);
}

TEST_F(CraftingPanelTest, TheStartPlaysThePanelsOwnCraftSound)
{
    Give("iron", 1);
    Give("copper", 1);
    engine::NullAudio* recorder = engine::Audio::Current().recorder();
    ASSERT_NE(recorder, nullptr);
    // The scene's route handed over at the opening is not the one a panel keeps.
    int sceneCalls = 0;
    // The callback only counts its calls. The start must leave it at zero and play CraftStart
    // through the engine's audio, where the recorder sees it.
    panel->SetTimeData(
        {{CatalogueItem("iron"), false}, {CatalogueItem("copper"), false}}, 10, CatalogueItem("steel_plate"), kCell,
        true, [&](const std::string&, int) { ++sceneCalls; }, {}, false);
    panel->CreateStart();
    EXPECT_EQ(recorder->PlayCount("CraftStart"), 1);
    EXPECT_EQ(sceneCalls, 0);
}

TEST_F(CraftingPanelTest, TheMaterialBubbleTellsWhetherItIsHeld)
{
    Give("iron", 1);
    SetUpSingle(10, true);
    panel->ItemButton(1);
    EXPECT_TRUE(panel->itemInfoView->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->itemInfoView->anchoredPosition.x, ItemCreateTime::kInfoStep);
    // Nothing closes the bubble here; it must hide by itself within 3.1 s.
    h.RunFor(3.1);
    EXPECT_FALSE(panel->itemInfoView->gameObject().activeSelf());
}

} // namespace
