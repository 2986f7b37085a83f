/*
 * Runs a booted game in a harness and checks what DataManager writes to and reads from its JSON
 * files, and how it gets the UTC stamp that goes into database.json. The SavedGame fixture points
 * the two probe URLs at hosts of a fake HTTP client. A test starts a task, lets Keep park its
 * result in an optional, and steps frames until that optional is filled. The files are then read
 * back from the harness's data folder and compared, key order included. Hosts are scripted before
 * the task starts, because the first request goes out during the call itself. WebTimeOverTls swaps
 * the fake client for the app's own and probes local HTTPS servers.
 */
#include "engine/app/Application.h"
#include "engine/net/HttpDate.h"
#include "engine/net/LocalServers.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Settings.h"
#include "game/core/DataManager.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "support/GameHarness.h"
#include "support/SaveText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

using support::ReadText;

constexpr const char* kFirstHost = "https://time-one.test/";
constexpr const char* kSecondHost = "https://time-two.test/";
constexpr const char* kServerDate = "Sat, 31 Jan 2026 08:26:00 GMT";
// The same instant as kServerDate, in the form the save keeps; the two have to change together.
constexpr const char* kStamp = "2026-01-31T08:26:00Z";

// The probe takes the time from the Date header, so an answer needs no body.
engine::HttpResponse DateAnswer(const std::string& date) { return engine::FakeHttpClient::Ok({{"Date", date}}); }

// Json is ordered_json, so the keys come out in the order they have in the file. Comparing the
// result with a vector therefore checks the written order as well as the names; the default json
// type would sort them.
std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// Parsing throws when the file is missing or malformed, which fails the test, so callers first
// check that the save succeeded or that the file exists.
Json ReadJson(const fs::path& file)
{
    std::ifstream in(file);
    return Json::parse(in);
}

// Stores what a task gave once it ends, so a test can step frames and then look.
template <class T> engine::Task<void> Keep(engine::Task<T> task, std::optional<T>* out)
{
    *out = co_await std::move(task);
}

// The booted game with a new player set up, its probe hosts pointing at the fake client.
class SavedGame : public ::testing::Test {
protected:
    // Loading takes several frames, so the URLs are set only once DataManager exists and has
    // finished loading. HasInstance comes first in the condition so that Instance is not used
    // before then. If the load does not finish, the fatal failure here keeps the test body from
    // running.
    void SetUp() override
    {
        ASSERT_TRUE(h.RunUntil([] { return DataManager::HasInstance() && DataManager::Instance().isLoadFinished(); }));
        data().url = kFirstHost;
        data().urlReload = kSecondHost;
    }

    DataManager& data() { return DataManager::Instance(); }
    fs::path File(std::string_view name) const { return h.dataDir().path() / name; }

    // Steps frames until the save ends. An empty result means it had not ended within maxSeconds,
    // which is why callers compare with an optional: a timeout, a failed save and a good save are
    // three different values.
    std::optional<bool> Save(double maxSeconds = 5.0)
    {
        std::optional<bool> result;
        Keep(data().SaveData(), &result).Forget();
        h.RunUntil([&] { return result.has_value(); }, maxSeconds);
        return result;
    }

    // Gives a pointer into the harness's own tables, not a copy, or nullptr for an unknown id.
    const Item* CatalogueItem(const std::string& id)
    {
        for (const Item& item : h.tables().items) {
            if (item.itemID == id) {
                return &item;
            }
        }
        return nullptr;
    }

    support::GameHarness h;
};

// One row: which hosts answer, what the game holds when it saves, and the stamp expected. An empty
// expectedStamp stands for a save for which no host gave a time; that save still has to succeed.
struct SaveCase {
    const char* name;
    bool isFirstHostAnswering;
    bool isSecondHostAnswering;
    bool hasTiles;
    bool hasConqueredStar;
    bool hasItems;
    const char* expectedStamp;
};

class SaveDataTable : public SavedGame, public ::testing::WithParamInterface<SaveCase> { };

TEST_P(SaveDataTable, WritesTheFilesItsStateCallsFor)
{
    const SaveCase& c = GetParam();
    // A host left unscripted gives no date, which is how a row makes it fail.
    if (c.isFirstHostAnswering) {
        h.http().Script(kFirstHost, DateAnswer(kServerDate));
    }
    if (c.isSecondHostAnswering) {
        // A different day from the first host's, so the stamp shows which host was used. The row
        // that scripts both expects the first host's date.
        h.http().Script(kSecondHost, DateAnswer("Sun, 01 Feb 2026 10:00:05 GMT"));
    }
    if (c.hasTiles) {
        data().tileBaseData.push_back({{3, -2, 0}, "floor_a"});
        data().mapItemData.push_back({{3, -2, 0}, "lab_a", "Generator", 0, "", false, true, -1});
    }
    if (c.hasConqueredStar) {
        data().seizeJson = {"Kepler", "Vega"};
    }
    Inventory& inventory = *h.Hub().inventory;
    // Slots 1 and 4 are filled below, so at least five must exist.
    ASSERT_GE(inventory.slots.size(), 5u);
    if (c.hasItems) {
        // Slots 0, 2 and 3 stay empty on purpose: the saved numbers must then be the slot indices
        // 1 and 4, not the running positions 0 and 1.
        inventory.slots[1]->AddItem(CatalogueItem("iron"), 7);
        inventory.slots[4]->AddItem(CatalogueItem("copper"), 2);
    }
    // The star is damaged: its maximum is what is kept.
    h.Hub().nowHP = 40.0f;

    ASSERT_EQ(Save(), std::optional<bool>(true));

    const Json database = ReadJson(File("database.json"));
    // These names and their order are the file format. Renaming or moving a field in the saved
    // record fails here, and so would changing an odd spelling.
    EXPECT_EQ(Keys(database),
        (std::vector<std::string>{"gold", "fxSound", "bgSound", "userLanguage", "starHP", "dateTime", "bankState",
            "stageIndex", "indexEnemy", "defenceCount", "dUpgradeItems", "seizeData", "weapon", "upgradeTM",
            "miningData"}));
    EXPECT_EQ(database["dateTime"], c.expectedStamp);
    // The gold a new player starts with; the test that adds 1234 during a save builds on the same
    // amount.
    EXPECT_EQ(database["gold"], 50000);
    EXPECT_EQ(database["starHP"], 100.0);
    EXPECT_EQ(database["stageIndex"], 1);
    EXPECT_EQ(database["indexEnemy"], 5);
    EXPECT_EQ(database["defenceCount"], 10);
    EXPECT_EQ(Keys(database["seizeData"]),
        (std::vector<std::string>{
            "laserDamage", "gunDamage", "missileDamage", "armored", "starPoint", "nowStarPoint"}));
    ASSERT_EQ(database["upgradeTM"].size(), 4u);
    EXPECT_EQ(Keys(database["upgradeTM"][0]), (std::vector<std::string>{"towerName", "upgradeModelData"}));
    EXPECT_EQ(Keys(database["upgradeTM"][0]["upgradeModelData"][0]),
        (std::vector<std::string>{"upgradName", "upgradCount", "upgradeCost", "upgradeValue"}));

    // Checks both directions: the file must exist with tiles and must be absent without them. The
    // assertion is fatal so that a missing file is not parsed below.
    ASSERT_TRUE(fs::exists(File("mpadata.json")) == c.hasTiles);
    if (c.hasTiles) {
        const Json map = ReadJson(File("mpadata.json"));
        EXPECT_EQ(Keys(map), (std::vector<std::string>{"tileBaseData", "mpaItemData"}));
        EXPECT_EQ(Keys(map["tileBaseData"][0]), (std::vector<std::string>{"pos", "tileBase"}));
        EXPECT_EQ(Keys(map["tileBaseData"][0]["pos"]), (std::vector<std::string>{"x", "y", "z"}));
        EXPECT_EQ(map["tileBaseData"][0]["pos"]["y"], -2);
        EXPECT_EQ(Keys(map["mpaItemData"][0]),
            (std::vector<std::string>{
                "pos", "itemId", "itemName", "time", "itemCompleteId", "isCreateCheck", "isPowerChcek", "itemIndex"}));
    }
    ASSERT_TRUE(fs::exists(File("seize.json")) == c.hasConqueredStar);
    if (c.hasConqueredStar) {
        EXPECT_EQ(ReadJson(File("seize.json")), Json::parse(R"({"seizeJsonData": ["Kepler", "Vega"]})"));
    }
    // Unlike the map and seize files, this one is expected in every row, with three empty lists
    // when nothing is carried.
    const Json items = ReadJson(File("inventory.json"));
    EXPECT_EQ(Keys(items), (std::vector<std::string>{"invenItemID", "invenArrayNumber", "invenItemNumber"}));
    if (c.hasItems) {
        // The three lists are parallel: position 0 of each describes iron in slot 1 with count 7,
        // position 1 copper in slot 4 with count 2.
        EXPECT_EQ(items["invenItemID"], Json::parse(R"(["iron", "copper"])"));
        EXPECT_EQ(items["invenArrayNumber"], Json::parse("[1, 4]"));
        EXPECT_EQ(items["invenItemNumber"], Json::parse("[7, 2]"));
    } else {
        EXPECT_TRUE(
            items["invenItemID"].empty() && items["invenArrayNumber"].empty() && items["invenItemNumber"].empty());
    }
    EXPECT_FALSE(fs::exists(File("bank.json"))) << "no bank grid is loaded";
    // The stamp is also kept in DataManager, not only written to the file.
    EXPECT_EQ(data().dateTime, c.expectedStamp);
}

// The four rows cover all four combinations of answering hosts, and all four of tiles with
// conquered stars. Stars and items are switched together, so a row with only one of them would be
// new coverage.
INSTANTIATE_TEST_SUITE_P(Cases, SaveDataTable,
    ::testing::Values(SaveCase{"FirstHostNothingElse", true, false, false, false, false, kStamp},
        SaveCase{"NoHostEverything", false, false, true, true, true, ""},
        SaveCase{"FirstHostWithTiles", true, true, true, false, false, kStamp},
        SaveCase{"SecondHostWithStarsAndItems", false, true, false, true, true, "2026-02-01T10:00:05Z"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SavedGame, ValuesAreTakenWhenTheProbeHasAnswered)
{
    // The answer is held back ten frames, so the three steps below end while the probe is still
    // waiting.
    h.http().Script(kFirstHost, DateAnswer(kServerDate), 10);
    std::optional<bool> result;
    Keep(data().SaveData(), &result).Forget();
    h.Step(3);
    EXPECT_FALSE(fs::exists(File("database.json"))) << "nothing is written before the probe answered";
    // Changed after SaveData was called but before its probe ends. The file must show 50000 + 1234
    // = 51234 and stage 7, so the record has to be filled after the probe, not at the call.
    h.Hub().GoldAdd(1234, false);
    data().stageIndex = 7;
    ASSERT_TRUE(h.RunUntil([&] { return result.has_value(); }));
    const Json database = ReadJson(File("database.json"));
    EXPECT_EQ(database["gold"], 51234);
    EXPECT_EQ(database["stageIndex"], 7);
}

// A save asked during another neither probes at once nor takes over the running save's result. It
// waits for one further pass, which also picks up state changed since the first pass took its
// values. Three calls thus make two passes and two requests to the first host.
TEST_F(SavedGame, SavesAskedDuringASaveRunOnceMoreAfterItAndEveryCallerGetsItsResult)
{
    h.http().Script(kFirstHost, DateAnswer(kServerDate), 5);
    std::optional<bool> first;
    std::optional<bool> second;
    std::optional<bool> third;
    Keep(data().SaveData(), &first).Forget();
    h.Step(2);
    Keep(data().SaveData(), &second).Forget();
    Keep(data().SaveData(), &third).Forget();
    EXPECT_EQ(h.http().RequestCount(kFirstHost), 1) << "the later saves wait for the running one";
    ASSERT_TRUE(h.RunUntil([&] { return first && second && third; }));
    EXPECT_EQ(first, std::optional<bool>(true));
    EXPECT_EQ(second, std::optional<bool>(true));
    EXPECT_EQ(third, std::optional<bool>(true));
    // The two saves asked during the first share one more pass, which asked the probe only after the first ended.
    ASSERT_EQ(h.http().RequestCount(kFirstHost), 2);
    // The first answer takes five frames, so a second request any sooner would mean the passes
    // overlapped.
    EXPECT_GE(h.http().requests()[1].frame - h.http().requests()[0].frame, 5);
    EXPECT_FALSE(data().isSaving());
}

TEST_F(SavedGame, ASaveHoldsTheQuitUntilItHasWritten)
{
    h.http().Script(kFirstHost, DateAnswer(kServerDate), 4);
    std::optional<bool> result;
    Keep(data().SaveData(), &result).Forget();
    // Checked without stepping a frame: the hold must be taken within the SaveData call, or a quit
    // in that same frame could get ahead of the save.
    EXPECT_EQ(h.app().quitHoldCount(), 1);
    ASSERT_TRUE(h.RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(h.app().quitHoldCount(), 0);
}

TEST_F(SavedGame, AFailedWriteMakesTheSaveFalseAndTheOtherFilesAreStillWritten)
{
    fs::create_directory(File("inventory.json")); // a folder where the file should go: its write fails
    // One failed write turns the whole result false but does not stop the pass, so the other files
    // still hold the current state.
    ASSERT_EQ(Save(), std::optional<bool>(false));
    EXPECT_TRUE(fs::exists(File("database.json")));
    EXPECT_TRUE(h.log().Contains("Quintab File Save Error: "));
}

TEST_F(SavedGame, AnEmptiedBaseThatWasLoadedIsWrittenWithEmptyLists)
{
    // With no tiles and this flag unset, a save writes no map file. The flag forces the write;
    // without it an older mpadata.json would keep its tiles and bring back a base the player has
    // emptied.
    data().isMapDirty = true;
    ASSERT_EQ(Save(), std::optional<bool>(true));
    EXPECT_EQ(ReadJson(File("mpadata.json")), Json::parse(R"({"tileBaseData": [], "mpaItemData": []})"));
}

TEST_F(SavedGame, TheLoadedBankGridIsWrittenWithEverySave)
{
    engine::GameObject& bankObject = engine::GameObject::Create("Bank");
    auto& bank = bankObject.AddComponent<Inventory>();
    for (int i = 0; i < 3; ++i) {
        bank.slots.push_back(&engine::GameObject::Create("BankSlot", &bankObject.transform()).AddComponent<Slot>());
    }
    h.Step();
    // Only the last of three slots is filled, so each saved list has one entry and the slot number
    // must be 2.
    bank.slots[2]->AddItem(CatalogueItem("copper"), 9);
    // The bank file is written only while a grid is set here; the table test, which sets none,
    // expects no bank.json. It is cleared after the save so that no later one uses this test's
    // grid.
    DataManager::Instance().bankInventory = &bank;
    ASSERT_EQ(Save(), std::optional<bool>(true));
    DataManager::Instance().bankInventory = nullptr;
    EXPECT_EQ(ReadJson(File("bank.json")),
        Json::parse(R"({"invenItemID": ["copper"], "invenArrayNumber": [2], "invenItemNumber": [9]})"));
}

// No slots and empty slots are different cases. An empty vector counts as success and leaves the
// disk alone, while two slots without items write three empty lists, which replace whatever the
// file held before.
TEST_F(SavedGame, SaveBankDataWritesEmptyListsForAnEmptyGridAndNothingWithoutSlots)
{
    EXPECT_TRUE(data().SaveBankData({}));
    EXPECT_FALSE(fs::exists(File("bank.json")));

    engine::GameObject& bankObject = engine::GameObject::Create("Bank");
    std::vector<engine::Ref<Slot>> slots{&bankObject.AddComponent<Slot>(), &bankObject.AddComponent<Slot>()};
    EXPECT_TRUE(data().SaveBankData(slots));
    EXPECT_EQ(ReadJson(File("bank.json")),
        Json::parse(R"({"invenItemID": [], "invenArrayNumber": [], "invenItemNumber": []})"));
}

TEST_F(SavedGame, LoadBankDataReadsTheParallelListsToTheShortest)
{
    // Two layers of optional: the outer one is filled when the task has ended, the inner one only
    // when the file could be read.
    std::optional<std::optional<std::vector<BankJsonData>>> missing;
    Keep(data().LoadBankData(), &missing).Forget();
    ASSERT_TRUE(h.RunUntil([&] { return missing.has_value(); }));
    EXPECT_FALSE(missing->has_value()) << "no bank.json gives nothing";

    // The lists have 3, 2 and 3 entries, so two records come back: gold has no slot number and is
    // dropped. The temporary stream closes at the end of the statement, so the text is on disk
    // before the load starts.
    std::ofstream(File("bank.json"))
        << R"({"invenItemID": ["iron", "copper", "gold"], "invenArrayNumber": [0, 5], "invenItemNumber": [3, 4, 5]})";
    std::optional<std::optional<std::vector<BankJsonData>>> loaded;
    Keep(data().LoadBankData(), &loaded).Forget();
    ASSERT_TRUE(h.RunUntil([&] { return loaded.has_value(); }));
    ASSERT_TRUE(loaded->has_value());
    const std::vector<BankJsonData>& entries = **loaded;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].itemId, "copper");
    EXPECT_EQ(entries[1].itemArrayNumber, 5);
    EXPECT_EQ(entries[1].itemCount, 4);

    std::ofstream(File("bank.json"), std::ios::trunc) << "{ not json";
    std::optional<std::optional<std::vector<BankJsonData>>> broken;
    Keep(data().LoadBankData(), &broken).Forget();
    ASSERT_TRUE(h.RunUntil([&] { return broken.has_value(); }));
    EXPECT_FALSE(broken->has_value());
    EXPECT_TRUE(h.log().Contains("Quintab File Read Error: "));
}

TEST_F(SavedGame, DataFileSaveRefusesAMissingFolderAndKeepsTheOldFileOnAFailedWrite)
{
    SeizeJsonData record;
    record.seizeJsonData = {"Vega"};
    const fs::path nowhere = h.dataDir().path() / "no-such-folder" / "seize.json";
    // The missing folder is not created: the call returns false, logs the folder and leaves
    // nothing behind.
    EXPECT_FALSE(DataManager::DataFileSave(record, nowhere));
    EXPECT_TRUE(h.log().Contains("Directory does not exist: " + nowhere.parent_path().string()));
    EXPECT_FALSE(fs::exists(nowhere));

    const fs::path file = File("seize.json");
    ASSERT_TRUE(DataManager::DataFileSave(record, file));
    // Compares the exact text, which fixes the indent at four spaces and allows no newline at the
    // end.
    EXPECT_EQ(ReadText(file), "{\n    \"seizeJsonData\": [\n        \"Vega\"\n    ]\n}");
}

TEST_F(SavedGame, ARecordWithNoJsonTextWritesNothingAndKeepsTheFileAndItsBackup)
{
    const fs::path file = File("seize.json");
    SeizeJsonData good;
    good.seizeJsonData = {"Vega"};
    ASSERT_TRUE(DataManager::DataFileSave(good, file));
    // The second save is what makes the backup, since the first had no earlier file to keep. Both
    // write the same record, so file and backup can be compared with one text.
    ASSERT_TRUE(DataManager::DataFileSave(good, file));
    const std::string before = ReadText(file);

    SeizeJsonData broken;
    // The bytes 0xff and 0xfe never occur in UTF-8, so this record cannot become JSON text. The
    // bad string is at index 1, hence the path /seizeJsonData/1 in the log.
    broken.seizeJsonData = {"Vega", "\xff\xfe not UTF-8"};
    EXPECT_FALSE(DataManager::DataFileSave(broken, file));
    EXPECT_TRUE(h.log().Contains("seize.json has no JSON text; the file is left as it was"));
    EXPECT_TRUE(h.log().Contains("a string that is not UTF-8 at /seizeJsonData/1"));
    // The text must be made before either file is touched; otherwise a record that cannot be
    // written would cost the good file or its backup.
    EXPECT_EQ(ReadText(file), before);
    EXPECT_EQ(ReadText(File("seize.json.bak")), before);
}

TEST_F(SavedGame, DataFileLoadGivesNothingForMissingAndMalformedFilesAndLogsOnlyTheMalformed)
{
    std::optional<std::optional<SeizeJsonData>> missing;
    Keep(data().DataFileLoad<SeizeJsonData>(File("seize.json")), &missing).Forget();
    ASSERT_TRUE(h.RunUntil([&] { return missing.has_value(); }));
    EXPECT_FALSE(missing->has_value());
    // A missing file is an ordinary case and stays silent; only a file that exists but cannot be
    // used is logged.
    EXPECT_FALSE(h.log().Contains("Quintab File Read Error"));

    // Valid JSON of the wrong shape, an object cut off before its end, and an empty file.
    for (const char* text : {"[1, 2]", "{\"seizeJsonData\": [\"Vega\"", ""}) {
        std::ofstream(File("seize.json"), std::ios::trunc) << text;
        // Cleared for each text, so the count of one below belongs to this read alone.
        h.log().Clear();
        std::optional<std::optional<SeizeJsonData>> read;
        Keep(data().DataFileLoad<SeizeJsonData>(File("seize.json")), &read).Forget();
        ASSERT_TRUE(h.RunUntil([&] { return read.has_value(); }));
        EXPECT_FALSE(read->has_value()) << text;
        EXPECT_EQ(h.log().Count("Quintab File Read Error: "), 1) << text;
    }
}

// The probe against the fake client: which host answers, and what counts as no answer.
struct ProbeCase {
    const char* name;
    // Empty leaves the host unscripted, so asking it gives no answer.
    std::optional<engine::HttpResponse> first;
    std::optional<engine::HttpResponse> second;
    std::optional<std::string> expected;
    // Zero when the first host's date was usable: the second must not be asked without need.
    int expectedSecondRequests;
};

class WebTimeTable : public SavedGame, public ::testing::WithParamInterface<ProbeCase> { };

TEST_P(WebTimeTable, GivesTheFirstReadableDate)
{
    const ProbeCase& c = GetParam();
    if (c.first) {
        h.http().Script(kFirstHost, *c.first);
    }
    if (c.second) {
        h.http().Script(kSecondHost, *c.second);
    }
    std::optional<std::optional<std::string>> time;
    Keep(data().WebTime(), &time).Forget();
    ASSERT_TRUE(h.RunUntil([&] { return time.has_value(); }));
    EXPECT_EQ(*time, c.expected);
    // Exactly one request even when the host fails: the probe moves on instead of retrying.
    EXPECT_EQ(h.http().RequestCount(kFirstHost), 1);
    EXPECT_EQ(h.http().RequestCount(kSecondHost), c.expectedSecondRequests);
    const auto& request = h.http().requests().front();
    // The limits outside a quit; once the quit notice is sent they drop to 2 and 3 seconds.
    EXPECT_EQ(request.options.connectTimeoutSeconds, 5.0f);
    EXPECT_EQ(request.options.totalTimeoutSeconds, 10.0f);
    EXPECT_FALSE(request.options.isPlainHttpAllowed);
}

// Keeps a valid Date header, so the status alone can be the reason for refusing the answer.
engine::HttpResponse WithStatus(int status)
{
    engine::HttpResponse response = DateAnswer(kServerDate);
    response.status = status;
    return response;
}

// In the first row the hosts give different dates, so the stamp shows which was taken; where both
// give the same date, the request count shows that the second was asked. In the last row 17:26 at
// +0900 is nine hours ahead of UTC, which gives 08:26 and so kStamp.
INSTANTIATE_TEST_SUITE_P(Cases, WebTimeTable,
    ::testing::Values(ProbeCase{"FirstAnswers", DateAnswer(kServerDate), DateAnswer("Sun, 01 Feb 2026 00:00:00 GMT"),
                          std::string(kStamp), 0},
        ProbeCase{"FirstUnreachable", std::nullopt, DateAnswer("Sun, 01 Feb 2026 10:00:05 GMT"),
            std::string("2026-02-01T10:00:05Z"), 1},
        ProbeCase{"FirstErrorStatus", WithStatus(503), DateAnswer(kServerDate), std::string(kStamp), 1},
        ProbeCase{"FirstBadDate", DateAnswer("yesterday-ish"), DateAnswer(kServerDate), std::string(kStamp), 1},
        ProbeCase{"FirstNoDate", engine::FakeHttpClient::Ok(), DateAnswer(kServerDate), std::string(kStamp), 1},
        ProbeCase{"BothFail", std::nullopt, std::nullopt, std::nullopt, 1},
        ProbeCase{"BothBadDates", DateAnswer("soon"), DateAnswer(""), std::nullopt, 1},
        ProbeCase{
            "ZoneConvertedToUtc", DateAnswer("Sat, 31 Jan 2026 17:26:00 +0900"), std::nullopt, std::string(kStamp), 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SavedGame, AfterTheQuitNoticeEveryHostIsAskedWithTheQuitLimits)
{
    // The first host fails late, so the probe under way when the quit comes still has its second host to ask.
    h.http().Script(kFirstHost, WithStatus(503), 3);
    h.http().Script(kSecondHost, DateAnswer(kServerDate));
    std::optional<std::optional<std::string>> time;
    Keep(data().WebTime(), &time).Forget();
    // The first request leaves during the call, before the quit notice, and so carries the normal
    // limits.
    ASSERT_EQ(h.http().requests().size(), 1u);
    h.app().SendQuitNotice(); // the quit's own save probes too
    // The probe's result alone is not enough to wait for: the quit's save is still asking its own
    // hosts, and the count of four below needs them all.
    ASSERT_TRUE(h.RunUntil([&] { return time.has_value() && !data().isSaving(); }));
    EXPECT_EQ(*time, std::optional<std::string>(kStamp));

    const auto& requests = h.http().requests();
    EXPECT_EQ(requests[0].options.connectTimeoutSeconds, 5.0f) << "asked before the quit";
    EXPECT_EQ(requests[0].options.totalTimeoutSeconds, 10.0f);
    ASSERT_EQ(requests.size(), 4u) << "the second host of the running probe, then both hosts for the quit's save";
    // Starts at 1 to pass over the request made before the quit. The limits must be chosen for
    // each request, not once per probe, because request 1 belongs to a probe that began under the
    // normal ones.
    for (size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].options.connectTimeoutSeconds, 2.0f) << i;
        EXPECT_EQ(requests[i].options.totalTimeoutSeconds, 3.0f) << i;
    }
}

TEST(DataManagerQuit, TheQuitHoldOutlastsAPassAlreadyProbingPlusTheQuitsOwnPass)
{
    // A pass that began just before the quit may wait out both hosts at the settings' limits; the quit's pass
    // then asks both with the quit limits. The hold must cover the two, or the quit's save is abandoned.
    const float passInFlight = 2.0f * engine::Settings{}.TimeRequestOptions().totalTimeoutSeconds;
    const float quitPass = 2.0f * DataManager::quitTotalTimeoutSeconds;
    EXPECT_GE(engine::ApplicationOptions{}.quitHoldLimitSeconds, passInFlight + quitPass);
}

TEST_F(SavedGame, WebTimeWithNoHostsAsksNothingAndGivesNothingOnTheNextFrame)
{
    // An empty URL is skipped, not requested. Even with nothing to ask, the task waits one frame,
    // so a caller can rely on the result never arriving inside its own call.
    data().url.clear();
    data().urlReload.clear();
    std::optional<std::optional<std::string>> time;
    Keep(data().WebTime(), &time).Forget();
    EXPECT_FALSE(time.has_value()) << "never in the frame of the call";
    h.Step();
    ASSERT_TRUE(time.has_value());
    EXPECT_FALSE(time->has_value());
    EXPECT_TRUE(h.http().requests().empty());
}

// A real HTTPS server on 127.0.0.1 through the game's curl client.
class WebTimeOverTls : public SavedGame {
protected:
    // The base goes first because it boots the game whose client is set up here. The self-signed
    // certificate doubles as the CA file, so the client accepts servers that present it.
    // SetCurrent then sends the probe through the real client.
    void SetUp() override
    {
        SavedGame::SetUp();
        certificate_ = nettest::MakeSelfSignedCertificate(h.dataDir().path());
        h.app().http.SetCaFile(certificate_.certFile);
        engine::HttpClient::SetCurrent(&h.app().http);
    }
    // The harness is a member and still alive here, so the fake client can be made current again
    // before the fixture is destroyed.
    void TearDown() override
    {
        engine::HttpClient::SetCurrent(&h.http());
        h.app().http.SetCaFile({});
    }

    /// The probe's outcome, or nothing when it had not ended after `limit` of real time. A real server answers in
    /// real time while the harness's frames run far faster, so the wait is on the wall clock, not a frame count.
    std::optional<std::optional<std::string>> Probe(std::chrono::seconds limit = std::chrono::seconds(30))
    {
        std::optional<std::optional<std::string>> time;
        Keep(data().WebTime(), &time).Forget();
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!time.has_value() && std::chrono::steady_clock::now() < deadline) {
            h.Step();
            // Gives the server threads time to answer instead of spinning through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return time;
    }

    nettest::TestCertificate certificate_;
};

TEST_F(WebTimeOverTls, TakesTheDateHeaderOfTheSecondHostWhenTheFirstFails)
{
    nettest::LocalServer failing(certificate_);
    failing.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        // A readable date on a failed answer, two days from the expected one: if the status were
        // ignored, the stamp would show it.
        response.set_header("Date", "Mon, 02 Feb 2026 00:00:00 GMT");
    });
    failing.Start();
    nettest::LocalServer answering(certificate_);
    answering.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", kServerDate);
        response.set_content("ignored", "text/plain");
    });
    answering.Start();
    data().url = failing.Url("/");
    data().urlReload = answering.Url("/");
    const auto time = Probe();
    ASSERT_TRUE(time.has_value()) << "the probe did not end";
    EXPECT_EQ(*time, std::optional<std::string>(kStamp));
}

TEST_F(WebTimeOverTls, AnUntrustedCertificateCountsAsAFailedHost)
{
    const fs::path otherFolder = h.dataDir().path() / "other";
    fs::create_directory(otherFolder);
    // Made in its own folder so that it does not overwrite the fixture's certificate. The client's
    // CA file is still the fixture's, so this server's certificate does not verify and its valid
    // Date header is never used.
    const nettest::TestCertificate other = nettest::MakeSelfSignedCertificate(otherFolder);
    nettest::LocalServer impostor(other);
    impostor.server().Get(
        "/", [](const httplib::Request&, httplib::Response& response) { response.set_header("Date", kServerDate); });
    impostor.Start();
    data().url = impostor.Url("/");
    // With no second host to fall back on, the refused connection has to show as an empty result.
    data().urlReload.clear();
    const auto time = Probe();
    // Checked first so that a probe that never ended is not mistaken for one that ended without a
    // time.
    ASSERT_TRUE(time.has_value()) << "the probe did not end";
    EXPECT_EQ(*time, std::nullopt);
}

} // namespace
