/*
 * Plays a return to the game after time away, from the server's clock to the rewards. A scripted
 * HTTP answer supplies the present time as a Date header; DataManager compares it with a saved
 * stamp to get gold, an item budget and the seconds to take off running crafts. The tests then
 * follow the results into craft records, panels, inventory, gold and the message box. Where a test
 * needs an answer, it is scripted before the call under test, and the harness must then run for
 * the tasks to finish.
 */
#include "engine/localization/LocalizedText.h"
#include "engine/net/HttpDate.h"
#include "game/base/ItemCreateTime.h"
#include "game/core/DataManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/MessageBox.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kHost = "https://time-one.test/";
constexpr const char* kStamp = "2026-01-31T08:00:00Z";
constexpr int kMinute = 60;
constexpr int kHour = 3600;

// The HTTP "date" header of the moment `seconds` after kStamp.
std::string DateAfter(int64_t seconds)
{
    const auto start = engine::HttpDate::ParseIso8601Utc(kStamp);
    // The count is used as whole seconds, as time_t is on POSIX, so the offset can be added
    // directly.
    const std::time_t moment = static_cast<std::time_t>(start->time_since_epoch().count() + seconds);
    std::tm parts{};
    gmtime_r(&moment, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

std::string IsoAfter(int64_t seconds)
{
    return engine::HttpDate::FormatIso8601Utc(
        *engine::HttpDate::ParseIso8601Utc(kStamp) + std::chrono::seconds(seconds));
}

// Turns a task with a result into one that can be forgotten: the value lands in out, where the
// caller polls for it. out must outlive the task.
template <class T> engine::Task<void> Keep(engine::Task<T> task, std::optional<T>* out)
{
    *out = co_await std::move(task);
}

class OfflineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.RunUntilLoaded());
        data().url = kHost;
        data().urlReload = "";
        data().bonusGold = 0;
        data().bonusItem = 0;
        data().isBonusCheck = false;
        data().isComplete = false;
        box = hub().generalMethod->message.Get();
    }

    DataManager& data() { return DataManager::Instance(); }
    GameManager& hub() { return h.Hub(); }
    const Item* CatalogueItem(const std::string& id) { return h.tables().FindItem(id); }
    int Count(const std::string& id) { return hub().inventory->ItemTotal(CatalogueItem(id)); }

    // Call this before the code that sends the request. A test that skips it has no scripted
    // answer for the host, which is how the tables play a failed probe.
    void AnswerAfter(int64_t seconds)
    {
        h.http().Script(kHost, engine::FakeHttpClient::Ok({{"Date", DateAfter(seconds)}}));
    }

    // The game's panel template under the hub, listed at `cell`, with its record.
    ItemCreateTime& PlaceCraft(Cell cell, int time, bool isPowered, const std::string& product = "steel_plate",
        const std::string& itemId = "map_smelter")
    {
        engine::InstantiateOptions options;
        options.parent = hub().itemPlanePos;
        engine::GameObject& object = engine::Instantiate(data().timePlane, options);
        auto* panel = object.GetComponent<ItemCreateTime>();
        // The list entry and the record share one cell, and the record goes last, so a test can
        // read the newest craft with mapItemData.back(). The time is stored unchecked, which lets
        // the tables put in damaged values.
        hub().itemPlaneList.push_back({cell, panel, panel});
        data().mapItemData.push_back({cell, itemId, "Smelter", time, product, true, isPowered, -1});
        return *panel;
    }

    void RunResume()
    {
        std::optional<bool> done;
        // The task and the pointer are passed as parameters because a coroutine keeps its
        // parameters in its own frame, whereas captures would die with the temporary lambda while
        // the coroutine is still suspended.
        [](engine::Task<void> task, std::optional<bool>* out) -> engine::Task<void> {
            co_await std::move(task);
            *out = true;
        }(data().TimePlaySetting(), &done)
                                                                     .Forget();
        ASSERT_TRUE(h.RunUntil([&] { return done.has_value(); }, 5.0));
    }

    // Checks compare the key rather than the shown text, so they do not depend on the language in
    // use. A line without a LocalizedText gives an empty key.
    static std::string KeyOf(const engine::Ref<LocalizeView>& line)
    {
        const auto* entry = line->GetComponent<engine::LocalizedText>();
        return entry == nullptr ? std::string() : entry->key();
    }

    support::GameHarness h;
    MessageBox* box = nullptr;
};

struct AwayCase {
    const char* name;
    std::optional<int64_t> away; ///< none: the probe gets no answer
    const char* stamp;
    int gold;
    int items;
};

class TimeAwayTable : public OfflineTest, public ::testing::WithParamInterface<AwayCase> { };

// Started hours do not count, gold is 4200 an hour for at most five hours, and the item budget is
// one an hour up to 24. Away 4:59 gives 4 x 4200 = 16800 and 4 items; 5:30 gives the full 21000
// but 5 items; 30 hours still give 21000 and 24.
TEST_P(TimeAwayTable, PaysGoldAndItemBudgetByWholeHours)
{
    const AwayCase& c = GetParam();
    if (c.away) {
        AnswerAfter(*c.away);
    }
    JsonData saved;
    saved.dateTime = c.stamp;
    data().TimeSpanGold(saved);
    EXPECT_EQ(data().loadDate, c.stamp);
    h.RunFor(0.5);
    EXPECT_EQ(h.http().RequestCount(kHost), 1);
    // The server's time is kept even when the saved stamp is empty, unreadable or later than it;
    // without an answer the field is blank.
    EXPECT_EQ(data().dateTime, c.away ? IsoAfter(*c.away) : std::string());
    EXPECT_EQ(data().bonusGold, c.gold);
    EXPECT_EQ(data().bonusItem, c.items);
    EXPECT_EQ(data().isBonusCheck, c.gold > 0 || c.items > 0);
}

INSTANTIATE_TEST_SUITE_P(Offline, TimeAwayTable,
    ::testing::Values(AwayCase{"FiftyNineMinutes", 59 * kMinute, kStamp, 0, 0},
        AwayCase{"OneHour", 60 * kMinute, kStamp, 4200, 1},
        AwayCase{"TwoHoursFiftyNine", 2 * kHour + 59 * kMinute, kStamp, 8400, 2},
        AwayCase{"FourHoursFiftyNine", 4 * kHour + 59 * kMinute, kStamp, 16800, 4},
        AwayCase{"FiveHoursThirty", 5 * kHour + 30 * kMinute, kStamp, 21000, 5},
        AwayCase{"TwentyThreeHours", 23 * kHour + 59 * kMinute, kStamp, 21000, 23},
        AwayCase{"OneDay", 24 * kHour, kStamp, 21000, 24}, AwayCase{"ThirtyHours", 30 * kHour, kStamp, 21000, 24},
        AwayCase{"ClockBehindTheStamp", -2 * kHour, kStamp, 0, 0}, AwayCase{"NoAnswer", std::nullopt, kStamp, 0, 0},
        AwayCase{"NoStamp", 3 * kHour, "", 0, 0}, AwayCase{"BadStamp", 3 * kHour, "last tuesday", 0, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct IntervalCase {
    const char* name;
    std::optional<int64_t> away;
    // An answer behind the stamp gives 0 and no answer gives -1, so a caller can tell the two
    // apart.
    int seconds;
};

class TimeIntervalTable : public OfflineTest, public ::testing::WithParamInterface<IntervalCase> { };

// 150 s is 2.5 minutes and goes to the even 2, so 120; 210 s is 3.5 and goes to 4, so 240. One
// second past the half, 151 s goes up to 3 minutes, 180.
TEST_P(TimeIntervalTable, CountsWholeMinutesHalvesToEven)
{
    const IntervalCase& c = GetParam();
    if (c.away) {
        AnswerAfter(*c.away);
    }
    // The interval is measured from loadDate, set by hand here because TimeSpanGold, which fills
    // it, is not called.
    data().loadDate = kStamp;
    std::optional<int> seconds;
    Keep(data().TimeInterval(), &seconds).Forget();
    ASSERT_TRUE(h.RunUntil([&] { return seconds.has_value(); }, 3.0));
    EXPECT_EQ(*seconds, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Offline, TimeIntervalTable,
    ::testing::Values(IntervalCase{"TwoAndAHalfMinutes", 150, 120}, IntervalCase{"ThreeAndAHalfMinutes", 210, 240},
        IntervalCase{"JustOverHalf", 151, 180}, IntervalCase{"ElevenMinutes", 11 * kMinute, 660},
        IntervalCase{"Behind", -5 * kMinute, 0}, IntervalCase{"NoAnswer", std::nullopt, -1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct ResumeCase {
    const char* name;
    bool isPowered;
    int saved;
    std::optional<int64_t> away;
    int expectedLeft; ///< -1: paid at load
    bool isCounting;
};

class CraftResumeTable : public OfflineTest, public ::testing::WithParamInterface<ResumeCase> { };

// A powered craft loses the time away, an unpowered one keeps its seconds. With 600 s saved, 5
// minutes leave 300; exactly 10 leave 0 and the craft still counts; 11 overshoot, so it is paid at
// load. A record saved at 0 is paid at once, powered or not. A time outside 0 to 600 restarts at
// 600, and the time away is not taken off it.
TEST_P(CraftResumeTable, TakesTheTimeAwayOffPoweredCrafts)
{
    const ResumeCase& c = GetParam();
    if (c.away) {
        AnswerAfter(*c.away);
    }
    data().loadDate = kStamp;
    ItemCreateTime& panel = PlaceCraft({4, 2, 0}, c.saved, c.isPowered);
    const int before = Count("steel_plate");
    RunResume();
    const CreateItemModel& record = data().mapItemData.back();
    if (c.expectedLeft < 0) {
        EXPECT_FALSE(record.isCreateCheck);
        EXPECT_EQ(Count("steel_plate"), before + 1);
        EXPECT_TRUE(data().isComplete);
        EXPECT_FALSE(panel.isWorkingOn);
        return;
    }
    EXPECT_TRUE(record.isCreateCheck);
    EXPECT_EQ(Count("steel_plate"), before);
    EXPECT_FALSE(data().isComplete);
    EXPECT_EQ(panel.isWorkingOn, c.isCounting);
    EXPECT_EQ(panel.time, c.expectedLeft);
    if (c.isCounting) {
        // Counting from the seconds left: the record holds them, less at most the steps already run.
        EXPECT_LE(record.time, c.expectedLeft);
        EXPECT_GE(record.time, c.expectedLeft - 1);
    } else {
        EXPECT_EQ(panel.timeDuration, c.expectedLeft);
        EXPECT_EQ(panel.uiText->text(), ItemCreateTime::TimeText(c.expectedLeft, false));
        h.RunFor(3.0);
        EXPECT_EQ(panel.timeDuration, c.expectedLeft) << "an unpowered craft waits";
    }
}

INSTANTIATE_TEST_SUITE_P(Offline, CraftResumeTable,
    ::testing::Values(ResumeCase{"UnpoweredKeepsItsTime", false, 600, 5 * kMinute, 600, false},
        ResumeCase{"UnpoweredLongAway", false, 600, 30 * kHour, 600, false},
        ResumeCase{"PoweredFiveMinutes", true, 600, 5 * kMinute, 300, true},
        ResumeCase{"PoweredExactlyRunOut", true, 600, 10 * kMinute, 0, true},
        ResumeCase{"PoweredElevenMinutes", true, 600, 11 * kMinute, -1, false},
        ResumeCase{"SavedAtZero", true, 0, 0, -1, false},
        ResumeCase{"SavedAtZeroUnpowered", false, 0, 5 * kMinute, -1, false},
        ResumeCase{"NoAnswerCountsNothing", true, 600, std::nullopt, 600, true},
        ResumeCase{"ClockBehindCountsNothing", true, 600, -kHour, 600, true},
        ResumeCase{"DamagedTimeRestartsInFull", true, 99999, 5 * kMinute, 600, true},
        ResumeCase{"NegativeTimeRestartsInFull", true, -30, 5 * kMinute, 600, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(OfflineTest, DamagedTimeIsLoggedAndAnUnknownProductLeavesThePanel)
{
    AnswerAfter(kMinute);
    data().loadDate = kStamp;
    PlaceCraft({1, 1, 0}, 99999, true);
    // Placed second so that back() is its record. Though powered and a minute away, it keeps its
    // 100 s: without a known product the craft is neither advanced nor paid.
    ItemCreateTime& unknown = PlaceCraft({2, 1, 0}, 100, true, "no_such_item");
    RunResume();
    EXPECT_TRUE(h.log().Contains("has 99999 s left, outside 0 to its 600 s"));
    EXPECT_TRUE(h.log().Contains("names no catalogue product 'no_such_item'"));
    EXPECT_FALSE(unknown.isWorkingOn);
    EXPECT_EQ(data().mapItemData.back().time, 100);
    EXPECT_TRUE(data().mapItemData.back().isCreateCheck);
}

TEST_F(OfflineTest, AFinishedCraftWithAFullInventoryIsPaidAsGold)
{
    const Item* filler = CatalogueItem("iron");
    // One iron in each slot leaves no empty slot and no steel_plate to stack on, so the product
    // cannot be stored.
    for (const auto& slot : hub().inventory->slots) {
        slot->AddItem(filler, 1);
    }
    AnswerAfter(11 * kMinute);
    data().loadDate = kStamp;
    PlaceCraft({4, 2, 0}, 600, true);
    const int64_t gold = hub().goldAmount;
    RunResume();
    EXPECT_EQ(Count("steel_plate"), 0);
    EXPECT_EQ(hub().goldAmount, gold + CatalogueItem("steel_plate")->itemGold);
    EXPECT_TRUE(h.log().Contains("no room in the inventory for 1 of 'steel_plate'"));
}

TEST_F(OfflineTest, TheCraftMessageComesTwoSecondsInAndTheBonusAfterIt)
{
    AnswerAfter(11 * kMinute);
    data().loadDate = kStamp;
    PlaceCraft({4, 2, 0}, 600, true);
    RunResume();
    ASSERT_TRUE(data().isComplete);
    data().bonusGold = 4200;
    data().isBonusCheck = true;
    const int64_t gold = hub().goldAmount;
    ASSERT_FALSE(box->IsBusy());

    // Both flags are cleared while the two-second wait still runs, so they do not tell whether a
    // message is on show; the box does. Runs of 1.9 and 0.2 s bracket the moment it opens.
    data().NodeWeapon();
    h.RunFor(1.9);
    EXPECT_FALSE(box->IsBusy());
    EXPECT_FALSE(data().isComplete);
    EXPECT_FALSE(data().isBonusCheck);
    h.RunFor(0.2);
    ASSERT_TRUE(box->IsBusy());
    EXPECT_EQ(KeyOf(box->titleText), "item_complete_title");
    EXPECT_EQ(KeyOf(box->messageText), "item_complete");
    // The bonus waits for that show instead of being dropped, and its gold is paid.
    EXPECT_EQ(box->PendingCount(), 1u);
    EXPECT_EQ(hub().goldAmount, gold + 4200);
    ASSERT_TRUE(h.RunUntil([&] { return box->PendingCount() == 0 && box->IsBusy(); }, 6.0));
    EXPECT_EQ(KeyOf(box->infoText), "bonus_gold_info");
}

TEST_F(OfflineTest, MineralsGoByWholePassesOverTheShipsEachFromItsList)
{
    data().miningJsonData = {{"mining_a", 0, "miningA", 1, 1, 0, 0, 1, 0}, {"mining_b", 1, "miningB", 1, 1, 0, 0, 1, 0},
        {"mining_a2", 2, "miningA", 1, 1, 0, 0, 1, 0}};
    data().bonusItem = 10;
    int before = 0;
    for (const auto& slot : hub().inventory->slots) {
        before += slot->item != nullptr ? slot->itemCount : 0;
    }
    data().BonusMaterials();
    // bonusItem ends as the number of passes, not the rest: 10 / 3 ships = 3 passes, so 3 x 3 = 9
    // minerals are given and the tenth is dropped.
    EXPECT_EQ(data().bonusItem, 3);
    ASSERT_EQ(data().rewardItemImage.size(), 9u);
    auto inList = [](const std::vector<const Item*>& list, const std::string& image) {
        for (const Item* item : list) {
            if (item->itemImage == image) {
                return true;
            }
        }
        return false;
    };
    for (size_t k = 0; k < 9; ++k) {
        // Rewards are listed pass by pass in ship order A, B, A, so places 1, 4 and 7 come from
        // the B list.
        const bool isA = k % 3 != 1;
        EXPECT_TRUE(inList(isA ? h.tables().itmeTypeA : h.tables().itmeTypeB, data().rewardItemImage[k])) << k;
    }
    int after = 0;
    for (const auto& slot : hub().inventory->slots) {
        after += slot->item != nullptr ? slot->itemCount : 0;
    }
    EXPECT_EQ(after, before + 9);
}

TEST_F(OfflineTest, TooFewHoursForTheFleetShowsGoldWithAnEmptyRow)
{
    for (int i = 0; i < 6; ++i) {
        data().miningJsonData.push_back({"mining_a", i, "miningA", 1, 1, 0, 0, 1, 0});
    }
    data().bonusGold = 16800;
    data().bonusItem = 4;
    const int64_t gold = hub().goldAmount;
    data().StartCoroutine(data().DelayBonusView());
    // 4 hours over 6 ships is 4 / 6 = 0 passes. This can be checked before time runs on, as
    // StartCoroutine has already carried the coroutine past that step.
    EXPECT_EQ(data().bonusItem, 0);
    EXPECT_TRUE(data().rewardItemImage.empty());
    h.RunFor(2.1);
    ASSERT_TRUE(box->IsBusy());
    EXPECT_EQ(KeyOf(box->infoText), "bonus_gold_info");
    EXPECT_TRUE(box->itemListBody->gameObject().activeSelf()) << "an empty item row";
    EXPECT_EQ(hub().goldAmount, gold + 16800);
}

TEST_F(OfflineTest, NoShipsShowsGoldOnly)
{
    data().bonusGold = 4200;
    data().StartCoroutine(data().DelayBonusView());
    h.RunFor(2.1);
    ASSERT_TRUE(box->IsBusy());
    EXPECT_FALSE(box->itemListBody->gameObject().activeSelf());
}

TEST_F(OfflineTest, MineralsWithoutRoomArePaidAsGold)
{
    const Item* filler = CatalogueItem("steel_plate");
    for (const auto& slot : hub().inventory->slots) {
        slot->AddItem(filler, 1);
    }
    data().miningJsonData = {{"mining_a", 0, "miningA", 1, 1, 0, 0, 1, 0}};
    data().bonusItem = 2;
    const int64_t gold = hub().goldAmount;
    data().BonusMaterials();
    ASSERT_EQ(data().rewardItemImage.size(), 2u);
    int64_t expected = 0;
    for (const std::string& image : data().rewardItemImage) {
        // A reward is known here only by its image, so its price is looked up in the A list; the
        // break keeps two items with the same picture from both being added for one reward.
        for (const Item* item : h.tables().itmeTypeA) {
            if (item->itemImage == image) {
                expected += item->itemGold;
                break;
            }
        }
    }
    // With a sum of 0 the gold check below would pass even if nothing were paid.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(hub().goldAmount, gold + expected);
    EXPECT_TRUE(h.log().Contains("the offline bonus: no room in the inventory"));
}

} // namespace
