/*
 * Boots the game over save files written into its data folder and checks what DataManager
 * restores, mends, sets aside or logs. Most situations are rows of one table: a row gives the
 * files and a check, LoadedGame writes the files, runs frames until the load ends, and then the
 * check reads the hub, the manager, the log and the folder. Sample records with values unlike the
 * new-player ones show which source a value came from: the file, its ".bak" backup or the
 * defaults. The files must be in place before the first frame, since the manager begins to read
 * then. Separate tests cover saving during a load, the new-player start, upgrade rows, weapon
 * rebuilding and scene changes.
 */
#include "engine/localization/Localization.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Settings.h"
#include "game/core/DataManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "game/interface/hud/HpBar.h"
#include "support/GameHarness.h"
#include "support/SaveText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using support::ReadText;
using support::RecordText;

// A whole, valid player record. Its gold, volumes, HP, stage, enemy index, defence count and bank
// state differ from the new-player values, for example gold 1234 against 50000, so a check can
// tell a restored player from a fresh one.
JsonData SavedPlayer()
{
    JsonData d;
    d.gold = 1234;
    d.fxSound = 0.25f;
    d.bgSound = 0.5f;
    d.userLanguage = "Japanese (ja)";
    d.starHP = 120.0f;
    d.dateTime = "2026-01-31T08:26:00Z";
    d.bankState = 200;
    d.stageIndex = 12;
    d.indexEnemy = 4;
    d.defenceCount = 3;
    // Two ids, each twice: the four materials expected after the load show that duplicates are
    // kept.
    d.dUpgradeItems = {"iron", "copper", "iron", "copper"};
    // The values are given by position. The fourth, 3.25, is the one read back as `armored`.
    d.seizeData = {1.5f, 2.0f, 0.1f, 3.25f, 10.0f, 7.5f};
    d.weapon = {{0, "defense_vulcan"}, {3, "defense_laser"}};
    for (const char* tower : {"Vulcan", "Cannon", "Laser", "Robot"}) {
        UpgradeTotalModel entry{tower, {}};
        for (int row = 0; row < 4; ++row) {
            // Each row has numbers of its own: row 2 gets count 4, cost 902 and value 1.0. The
            // checks that expect count 4 in row 2 rely on this.
            entry.upgradeModelData.push_back({"row" + std::to_string(row), 2 + row, 900 + row, 0.5f * row});
        }
        d.upgradeTM.push_back(entry);
    }
    d.miningData = {{"mining_a", 0, "miningA", 1.0f, 2.0f, 0.0f, 0.0f, 3.0f, 0.0f}};
    return d;
}

// Three parallel lists in which equal positions make one entry: 7 iron in slot 2 and 3 copper in
// slot 0. The slots run against the list order, so a loader that took the position for the slot
// would be noticed.
std::string SavedInventory()
{
    InventoryModel m;
    m.invenItemID = {"iron", "copper"};
    m.invenArrayNumber = {2, 0};
    m.invenItemNumber = {7, 3};
    return RecordText(m);
}

// Two floor tiles with an item on each. The second item lies at z 5, which lets a check show that
// its panel is placed at z 0.
std::string SavedMap()
{
    MapJsonData m;
    m.tileBaseData = {{{1, 2, 0}, "floor_a"}, {{2, 2, 0}, "floor_a"}};
    m.mpaItemData = {{{1, 2, 0}, "gen", "Generator", 0, "", false, true, -1},
        {{2, 2, 5}, "lab", "Refinery", 30, "iron", true, true, 1}};
    return RecordText(m);
}

std::string SavedSeize()
{
    SeizeJsonData s;
    s.seizeJsonData = {"Vega"};
    return RecordText(s);
}

// A game booted over the files a test put in its data folder before the first frame. With `isHpBarFaulting` the
// HP bar's hook throws, as a fault while applying "database.json" would.
class LoadedGame {
public:
    // Writes the texts, then lets `prepare` add to the folder, then hooks the HP bar, and runs
    // frames last, so the load finds the files and the hook sees its first value. The outcome goes
    // into `isFinished`, because GoogleTest's fatal assertions cannot be used in a constructor.
    explicit LoadedGame(const std::map<std::string, std::string>& files, bool isHpBarFaulting = false,
        const std::function<void(const fs::path&)>& prepare = {})
    {
        for (const auto& [name, text] : files) {
            std::ofstream(File(name)) << text;
        }
        if (prepare) {
            prepare(h.dataDir().path());
        }
        // The value is recorded before the throw, so `hpValues` is filled even when the bar is
        // faulting.
        hpHook = HpBar::setHpValue.Add([this, isHpBarFaulting](float value) {
            hpValues.push_back(value);
            if (isHpBarFaulting) {
                throw std::runtime_error("the HP bar broke");
            }
        });
        // The manager does not exist until the first frames have run, so HasInstance is asked
        // before Instance is used.
        isFinished = h.RunUntil([] { return DataManager::HasInstance() && DataManager::Instance().isLoadFinished(); });
    }
    // The delegate slot is static and outlives this object, while the handler holds `this`. Left
    // in place, it would write into a destroyed object during the next test.
    ~LoadedGame() { HpBar::setHpValue.Remove(hpHook); }

    DataManager& data() { return DataManager::Instance(); }
    GameManager& hub() { return h.Hub(); }
    /// Runs one save to its end; gives whether every write succeeded.
    bool Save()
    {
        // Empty until the save has ended, which keeps "not finished yet" apart from "finished with
        // a failed write".
        std::optional<bool> result;
        // This coroutine captures nothing and takes the task and the target as parameters.
        // Parameters are kept in the coroutine's own frame, while captures would go with the
        // lambda object.
        auto keep = [](engine::Task<bool> task, std::optional<bool>* out) -> engine::Task<void> {
            *out = co_await std::move(task);
        };
        keep(data().SaveData(), &result).Forget();
        // A save that does not end within the harness's limit and a save with a failed write both
        // give false. The result is read after the wait has succeeded, so an empty optional is not
        // dereferenced.
        return h.RunUntil([&] { return result.has_value(); }) && *result;
    }
    fs::path File(std::string_view name) const { return h.dataDir().path() / name; }
    const Slot& SlotAt(size_t index) { return *hub().inventory->slots.at(index); }
    // An empty slot gives an empty string, so checks can compare without testing for a null item
    // first.
    std::string SlotItem(size_t index) { return SlotAt(index).item ? SlotAt(index).item->itemID : std::string(); }

    support::GameHarness h;
    // The values sent to the HP bar, in order. Comparing the whole list also proves how often the
    // bar was set.
    std::vector<float> hpValues;
    engine::DelegateId hpHook{};
    bool isFinished = false;
};

void ExpectSavedPlayer(LoadedGame& g)
{
    EXPECT_EQ(g.hub().goldAmount, 1234);
    EXPECT_FLOAT_EQ(g.hub().fxSound, 0.25f);
    EXPECT_FLOAT_EQ(g.hub().bgSound, 0.5f);
    // One entry means that the bar was set once, straight to the saved 120, without a default of
    // 100 before it.
    EXPECT_EQ(g.hpValues, std::vector<float>{120.0f});
    EXPECT_EQ(g.data().stageIndex, 12);
    EXPECT_EQ(g.hub().generalMethod->indexText->text(), "12");
    EXPECT_EQ(g.hub().generalMethod->indexEnemy, 4);
    EXPECT_EQ(g.data().defenceCount, 3);
    EXPECT_EQ(g.data().bankState, 200);
    EXPECT_EQ(g.data().inMaterials.size(), 4u);
    EXPECT_FLOAT_EQ(g.data().seizeUpgradeData.armored, 3.25f);
    ASSERT_EQ(g.data().createWeapon.size(), 2u);
    EXPECT_EQ(g.data().createWeapon[1].weaponId, "defense_laser");
    ASSERT_EQ(g.data().upgradeTM.size(), 4u);
    EXPECT_EQ(g.data().upgradeTM[3].upgradeModelData[2].upgradCount, 4);
    EXPECT_EQ(g.data().miningJsonData.size(), 1u);
    EXPECT_EQ(g.data().loadDate, "2026-01-31T08:26:00Z");
    // The saved locale is selected once the localisation is ready.
    g.h.Step(2);
    // The record holds the locale's display name, and the selection is compared as an index:
    // "Japanese (ja)" is expected at 1.
    EXPECT_EQ(engine::Localization::Current().SelectedIndex(), 1);
    EXPECT_EQ(g.hub().userLanguage, "Japanese (ja)");
}

// The marks of a fresh start. The single HP value of 100 also rules out that a saved value was
// applied first and then replaced.
void ExpectNewPlayer(LoadedGame& g)
{
    EXPECT_EQ(g.hub().goldAmount, 50000);
    EXPECT_EQ(g.data().stageIndex, 1);
    EXPECT_EQ(g.hpValues, std::vector<float>{100.0f});
    EXPECT_TRUE(g.data().createWeapon.empty());
    EXPECT_TRUE(g.data().seizeJson.empty());
}

// One row of the load table. The flag and `prepare` have defaults, so ordinary rows end after the
// check.
struct LoadCase {
    const char* name;
    std::map<std::string, std::string> files;
    std::function<void(LoadedGame&)> check;
    bool isHpBarFaulting = false;
    /// Makes what a map of texts cannot (FIFOs, folders, links) in the data folder before the start.
    std::function<void(const fs::path&)> prepare = {};
};

// GoogleTest finds this function by its name and the argument type and uses it to print a
// parameter. Without it a failure would show the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class LoadTable : public ::testing::TestWithParam<LoadCase> { };

TEST_P(LoadTable, RestoresWhatTheFilesHold)
{
    // The constructor has already run the load, so what follows looks at the finished state.
    LoadedGame g(GetParam().files, GetParam().isHpBarFaulting, GetParam().prepare);
    ASSERT_TRUE(g.isFinished);
    EXPECT_FALSE(g.hub().isOpenMenu) << "the menu lock is cleared at the end of every load";
    GetParam().check(g);
}

// The edits go through the typed record, so they can make bad values but not wrong types or
// missing fields. Damaged covers those.
JsonData Edited(const std::function<void(JsonData&)>& edit)
{
    JsonData d = SavedPlayer();
    edit(d);
    return d;
}

/// The saved player's text with gold 5555 and stage 20, then edited as JSON: damage a record cannot hold.
std::string Damaged(const std::function<void(nlohmann::ordered_json&)>& edit)
{
    // The ordered variant keeps the fields in the order of the record. Gold 5555 and stage 20
    // differ from the 1234 and 12 of the plain saved player, which usually serves as the backup,
    // so a value shows which file it came from.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(RecordText(Edited([](JsonData& d) {
        d.gold = 5555;
        d.stageIndex = 20;
    })));
    edit(j);
    return j.dump(4);
}

// One field is missing, because its key is misspelt, and one has the wrong type. This text stands
// above the case table because objects at namespace scope are initialised in the order of their
// definitions, and the table copies it.
const std::string kDamagedGoldAndVolume = Damaged([](nlohmann::ordered_json& j) {
    j.erase("gold");
    j["gole"] = 5555;
    j["bgSound"] = "loud";
});

// Entry 0 is whole: 5 iron in slot 1. Each of the others is spoilt in a different list: entry 1 by
// a number as id, entry 2 by a text as slot, entry 3 by the fraction 2.5 as count.
const std::string kBadInventoryElements
    = R"({"invenItemID": ["iron", 7, "copper", "ruby"], "invenArrayNumber": [1, 2, "three", 4],
         "invenItemNumber": [5, 6, 7, 2.5]})";

// Goes over the whole grid, so an entry that landed in a wrong slot fails as surely as one that is
// missing.
void ExpectOnlySlot(LoadedGame& g, size_t only, const std::string& item, int count)
{
    for (size_t i = 0; i < g.hub().inventory->slots.size(); ++i) {
        EXPECT_EQ(g.SlotItem(i), i == only ? item : std::string()) << "slot " << i;
    }
    EXPECT_EQ(g.SlotAt(only).itemCount, count);
}

// The table behind LoadTable. Each name becomes part of a test name, so it must be unique and made
// of letters, digits or underscores.
const LoadCase kLoadCases[] = {
    {"AllFiles",
        {{"database.json", RecordText(SavedPlayer())}, {"inventory.json", SavedInventory()},
            {"mpadata.json", SavedMap()}, {"seize.json", SavedSeize()}},
        [](LoadedGame& g) {
            ExpectSavedPlayer(g);
            // Items go to the slot numbers of the file, and the copper listed second ends up in
            // slot 0.
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_EQ(g.SlotAt(2).itemCount, 7);
            EXPECT_EQ(g.SlotItem(0), "copper");
            EXPECT_EQ(g.data().tileBaseData.size(), 2u);
            EXPECT_EQ(g.data().mapItemData.size(), 2u);
            // A base that was loaded counts as changed, unlike one that failed to load, for which
            // another case expects false.
            EXPECT_TRUE(g.data().isMapDirty);
            // The generator gets no crafting panel; the other item gets one, folded, at its cell with z 0.
            ASSERT_EQ(g.hub().itemPlaneList.size(), 1u);
            EXPECT_EQ(g.hub().itemPlaneList[0].pos, (Cell{2, 2, 0}));
            ASSERT_EQ(g.hub().itemPlanePos->childCount(), 1);
            const engine::Transform& panel = *g.hub().itemPlanePos->children()[0];
            // Folded means a height scale of 0 with the other two axes left at 1.
            EXPECT_EQ(panel.children()[0]->localScale, (engine::Vector3{1.0f, 0.0f, 1.0f}));
            EXPECT_EQ(g.data().seizeJson, std::vector<std::string>{"Vega"});
        }},
    {"DatabaseMissing", {{"inventory.json", SavedInventory()}, {"seize.json", SavedSeize()}},
        [](LoadedGame& g) {
            // Neither "database.json" nor its backup is there, which makes this a new player. The
            // inventory and seize files are whole, yet they are not applied.
            ExpectNewPlayer(g);
            EXPECT_EQ(g.SlotItem(2), "") << "with no database the other files are not read";
            EXPECT_FALSE(fs::exists(g.File("inventory.json"))) << "nor left for a later start to read";
            // The old file survives under ".bad" with its text unchanged.
            EXPECT_EQ(ReadText(g.File("inventory.json.bad")), SavedInventory());
            EXPECT_EQ(ReadText(g.File("seize.json.bad")), SavedSeize());
        }},
    {"UnreadableDatabaseWithoutBackupSetsEveryOtherFileAside",
        {{"database.json", "{\"gold\": 12"}, {"inventory.json", SavedInventory()},
            {"inventory.json.bak", SavedInventory()}, {"mpadata.json", SavedMap()}, {"seize.json", SavedSeize()},
            {"seize.json.bak", SavedSeize()}, {"bank.json", SavedInventory()}, {"bank.json.bak", SavedInventory()}},
        [](LoadedGame& g) {
            // The database text is cut off after `12` and has no backup, so a new game starts. The
            // seven other files, backups included, belong to the lost player.
            ExpectNewPlayer(g);
            EXPECT_EQ(g.SlotItem(2), "");
            EXPECT_TRUE(g.data().tileBaseData.empty());
            // Name and text of each file that must have moved. The backups are listed too, since
            // one left behind could be restored into the new player's game at a later start.
            const std::map<std::string, std::string> aside{{"inventory.json", SavedInventory()},
                {"inventory.json.bak", SavedInventory()}, {"mpadata.json", SavedMap()}, {"seize.json", SavedSeize()},
                {"seize.json.bak", SavedSeize()}, {"bank.json", SavedInventory()}, {"bank.json.bak", SavedInventory()}};
            for (const auto& [name, text] : aside) {
                EXPECT_FALSE(fs::exists(g.File(name))) << name;
                EXPECT_EQ(ReadText(g.File(name + ".bad")), text) << name;
            }
            EXPECT_TRUE(g.h.log().Contains("kept the other save files aside"));
            // The new player's first save neither mixes the old files in nor writes over their copies.
            ASSERT_TRUE(g.Save());
            // The inventory is read back as a record, because an empty player still writes the
            // file, with empty lists.
            InventoryModel written;
            RecordJson::Report report;
            ASSERT_TRUE(RecordJson::Read(ReadText(g.File("inventory.json")), written, report));
            EXPECT_TRUE(written.invenItemID.empty());
            // With the old file moved away there was nothing to rotate, so the first save makes no
            // backup.
            EXPECT_FALSE(fs::exists(g.File("inventory.json.bak")));
            EXPECT_EQ(ReadText(g.File("inventory.json.bad")), SavedInventory());
            // The new player has no base, and the save is expected to leave this file out.
            EXPECT_FALSE(fs::exists(g.File("mpadata.json")));
        }},
    {"DeeplyNestedDatabaseRestoresTheBackup",
        {{"database.json", "{\"gold\": " + std::string(130000, '[')}, {"database.json.bak", RecordText(SavedPlayer())},
            {"inventory.json", SavedInventory()}},
        [](LoadedGame& g) {
            // The database holds 130000 open brackets. A reader that recursed once for each could
            // run out of stack, so the depth limit has to turn the text into an ordinary
            // unreadable file, after which the backup is used.
            ExpectSavedPlayer(g);
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_TRUE(g.h.log().Contains("nesting deeper than 128 levels"));
            EXPECT_EQ(ReadText(g.File("database.json")), RecordText(SavedPlayer()));
            // The nine characters before the brackets plus 130000, so the copy is not cut short.
            EXPECT_EQ(ReadText(g.File("database.json.bad")).size(), 130009u);
        }},
    {"DeeplyNestedDatabaseWithoutBackupStartsNew",
        {{"database.json", std::string(130000, '[')}, {"inventory.json", std::string(130000, '{')}},
        [](LoadedGame& g) {
            // The database has no backup here, so a new game starts. The nested inventory text is
            // moved aside with its full length as well.
            ExpectNewPlayer(g);
            EXPECT_EQ(ReadText(g.File("database.json.bad")).size(), 130000u);
            EXPECT_EQ(ReadText(g.File("inventory.json.bad")).size(), 130000u);
        }},
    {"DamagedFieldsTakeTheValuesOfAWholeBackup",
        {{"database.json", kDamagedGoldAndVolume}, {"database.json.bak", RecordText(SavedPlayer())}},
        [](LoadedGame& g) {
            // The repair goes field by field: the two damaged fields come from the backup, while
            // stage 20, which read well, stays although the backup says 12.
            EXPECT_EQ(g.hub().goldAmount, 1234) << "gold is missing: the backup's";
            EXPECT_FLOAT_EQ(g.hub().bgSound, 0.5f) << "bgSound is a string: the backup's";
            EXPECT_EQ(g.data().stageIndex, 20) << "the fields that read stay the file's";
            EXPECT_TRUE(g.h.log().Contains("database.json: gold: missing"));
            EXPECT_TRUE(g.h.log().Contains("database.json: bgSound: expected a finite 32-bit number, found string"));
            EXPECT_TRUE(g.h.log().Contains("took gold, bgSound from database.json.bak"));
            EXPECT_EQ(ReadText(g.File("database.json.bad")), kDamagedGoldAndVolume);
            // The first save rewrites the file, and the backup still holds what the game read, not the damage.
            ASSERT_TRUE(g.Save());
            // An ordinary save would have turned the damaged file into the backup. Here the good
            // backup has to outlive the first save.
            EXPECT_EQ(ReadText(g.File("database.json.bak")), RecordText(SavedPlayer()));
            EXPECT_EQ(ReadText(g.File("database.json.bad")), kDamagedGoldAndVolume);
            JsonData written;
            RecordJson::Report report;
            ASSERT_TRUE(RecordJson::Read(ReadText(g.File("database.json")), written, report));
            // The new file holds the mended mix: gold from the backup and the stage from the
            // damaged file.
            EXPECT_EQ(written.gold, 1234);
            EXPECT_EQ(written.stageIndex, 20);
            // From then on saves rotate as usual.
            ASSERT_TRUE(g.Save());
            // Nothing changed between the two saves, so the text that moved into the backup and
            // the newly written text are the same.
            EXPECT_EQ(ReadText(g.File("database.json.bak")), ReadText(g.File("database.json")));
        }},
    {"DamagedFieldsWithoutABackupAreLoggedAndKeptAside",
        {{"database.json", Damaged([](nlohmann::ordered_json& j) { j["gold"] = nlohmann::ordered_json::object(); })},
            {"database.json.bak", Damaged([](nlohmann::ordered_json& j) { j["gold"] = "7777777"; })}},
        [](LoadedGame& g) {
            // The backup has a text where its gold should be, so it is not whole and its "7777777"
            // is not used. Gold falls to 0 and not to the 50000 of a new player, since the rest of
            // the file still loads.
            EXPECT_EQ(g.hub().goldAmount, 0);
            EXPECT_EQ(g.data().stageIndex, 20);
            EXPECT_TRUE(g.h.log().Contains("database.json: gold: expected a 64-bit integer, found object"));
            EXPECT_TRUE(g.h.log().Contains("no whole backup"));
            EXPECT_TRUE(fs::exists(g.File("database.json.bad")));
        }},
    {"AnOutOfRangeFieldTakesTheBackupsValue",
        {{"database.json", RecordText(Edited([](JsonData& d) {
              d.bankState = 7;
              d.gold = -40;
          }))},
            {"database.json.bak", RecordText(SavedPlayer())}},
        [](LoadedGame& g) {
            // Both values have the right type but lie outside their range, and they are treated
            // like damaged fields: 7 becomes the backup's 200 and -40 its 1234.
            EXPECT_EQ(g.data().bankState, 200);
            EXPECT_EQ(g.hub().goldAmount, 1234);
            EXPECT_TRUE(g.h.log().Contains("bankState: 7 is neither 0 nor 200"));
            EXPECT_TRUE(g.h.log().Contains("gold: -40 is below 0"));
        }},
    {"SpecialFilesInPlaceOfSaveFilesAreUnreadableNeverAWait",
        {{"database.json.bak", RecordText(SavedPlayer())}, {"seize.json.bak", SavedSeize()}},
        [](LoadedGame& g) {
            // Opening a FIFO for reading normally blocks until a writer comes, so a load that ends
            // at all shows that the file type was looked at first.
            ExpectSavedPlayer(g);
            EXPECT_EQ(ReadText(g.File("database.json")), RecordText(SavedPlayer()))
                << "the FIFO gave way to the backup";
            EXPECT_EQ(g.data().seizeJson, std::vector<std::string>{"Vega"}) << "so did the link to a FIFO";
            // The folder in place of the inventory has no backup, so the slots stay empty.
            EXPECT_EQ(g.SlotItem(2), "");
            EXPECT_TRUE(fs::is_directory(g.File("inventory.json.bad"))) << "the folder is kept aside";
            // At least one message for each of the three: the FIFO, the link and the folder.
            EXPECT_GE(g.h.log().Count("not a regular file"), 3);
        },
        false,
        [](const fs::path& folder) {
            ASSERT_EQ(::mkfifo((folder / "database.json").c_str(), 0644), 0);
            ASSERT_EQ(::mkfifo((folder / "elsewhere").c_str(), 0644), 0);
            // The link itself is no FIFO but leads to one, so this case covers a type that shows
            // after the link has been followed.
            fs::create_symlink(folder / "elsewhere", folder / "seize.json");
            fs::create_directory(folder / "inventory.json");
        }},
    {"DatabaseCorruptWithBackup",
        {{"database.json", "{\"gold\": 99, \"fxSou"}, {"database.json.bak", RecordText(SavedPlayer())},
            {"inventory.json", SavedInventory()}},
        [](LoadedGame& g) {
            // The text breaks off inside a key. With a backup at hand this is no new player, and
            // the inventory is read as usual.
            ExpectSavedPlayer(g);
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_EQ(ReadText(g.File("database.json")), RecordText(SavedPlayer()))
                << "the backup takes the file's place";
            EXPECT_EQ(ReadText(g.File("database.json.bak")), RecordText(SavedPlayer())) << "and stays the backup";
            // The broken text is kept exactly as it was found.
            EXPECT_EQ(ReadText(g.File("database.json.bad")), "{\"gold\": 99, \"fxSou");
            EXPECT_TRUE(g.h.log().Contains("Quintab File Read Error: "));
        }},
    // What a restore cut short by a crash leaves: the backup and the bad copy, no "database.json".
    {"OnlyTheBackupLeft",
        {{"database.json.bak", RecordText(SavedPlayer())}, {"database.json.bad", "{\"gold\": 9"},
            {"inventory.json", SavedInventory()}},
        [](LoadedGame& g) {
            // A missing database with a backup is handled as a damaged one and not as a new
            // player, which is why the inventory is loaded too.
            ExpectSavedPlayer(g);
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_EQ(ReadText(g.File("database.json")), RecordText(SavedPlayer()));
            EXPECT_EQ(ReadText(g.File("database.json.bak")), RecordText(SavedPlayer()));
        }},
    {"OtherFilesUnreadableWithAndWithoutBackup",
        {{"database.json", RecordText(SavedPlayer())}, {"inventory.json", "{\"invenItemID\": ["},
            {"inventory.json.bak", SavedInventory()}, {"mpadata.json", "[]"}, {"seize.json", "nope"},
            {"seize.json.bak", "\x01"}},
        [](LoadedGame& g) {
            // Each file is judged for itself: the database loads although the other three are
            // unreadable.
            EXPECT_EQ(g.hub().goldAmount, 1234);
            EXPECT_EQ(g.SlotItem(2), "iron") << "the inventory comes from its backup";
            EXPECT_EQ(ReadText(g.File("inventory.json")), SavedInventory());
            EXPECT_EQ(ReadText(g.File("inventory.json.bak")), SavedInventory());
            EXPECT_EQ(ReadText(g.File("inventory.json.bad")), "{\"invenItemID\": [");
            EXPECT_TRUE(g.data().tileBaseData.empty());
            EXPECT_FALSE(g.data().isMapDirty) << "a base that did not load is not written over its copy";
            EXPECT_FALSE(fs::exists(g.File("mpadata.json")));
            // `[]` is valid JSON but not an object, so it cannot be read as a record and is set
            // aside like broken text.
            EXPECT_EQ(ReadText(g.File("mpadata.json.bad")), "[]");
            // Both the file and its backup are unreadable here, which leaves the list empty.
            EXPECT_TRUE(g.data().seizeJson.empty());
            EXPECT_FALSE(fs::exists(g.File("seize.json")));
            EXPECT_EQ(ReadText(g.File("seize.json.bad")), "nope");
        }},
    {"FaultOfTheHpBarWhileApplyingTheDatabase",
        {{"database.json", RecordText(SavedPlayer())}, {"inventory.json", SavedInventory()},
            {"mpadata.json", SavedMap()}, {"seize.json", SavedSeize()}},
        [](LoadedGame& g) {
            EXPECT_TRUE(
                g.h.log().Contains("Fault in a handler of the delegate slot 'HpBar.setHpValue': the HP bar broke"));
            EXPECT_FALSE(g.h.log().Contains("could not be applied completely"))
                << "the bar's fault ends only its own handler";
            EXPECT_EQ(g.data().stageIndex, 12) << "what comes after the HP in the file is applied too";
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_EQ(g.data().tileBaseData.size(), 2u);
            EXPECT_EQ(g.data().seizeJson, std::vector<std::string>{"Vega"});
            // The fault lies in the bar and not in the file, so the database is not put aside as
            // damaged.
            EXPECT_FALSE(fs::exists(g.File("database.json.bad")));
        },
        true},
    {"UnusableStarHpBankStateAndDefence", {{"database.json", RecordText(Edited([](JsonData& d) {
                                                d.starHP = 0.0f;
                                                d.bankState = 7;
                                                d.defenceCount = -1;
                                            }))}},
        [](LoadedGame& g) {
            // There is no backup in this case, so each unusable value is replaced by the
            // new-player one: HP 100, bank state 0 and defence count 10.
            EXPECT_EQ(g.hpValues, std::vector<float>{100.0f});
            EXPECT_EQ(g.data().bankState, 0);
            EXPECT_EQ(g.data().defenceCount, 10);
            EXPECT_TRUE(g.h.log().Contains("starHP 0"));
            EXPECT_TRUE(g.h.log().Contains("bankState 7"));
            EXPECT_TRUE(g.h.log().Contains("defenceCount -1"));
        }},
    {"NegativeStarHpAndBankState", {{"database.json", RecordText(Edited([](JsonData& d) {
                                         d.starHP = -5.0f;
                                         d.bankState = -200;
                                     }))}},
        [](LoadedGame& g) {
            // The sign matters for the bank state: -200 is not taken for 200 but becomes 0.
            EXPECT_EQ(g.hpValues, std::vector<float>{100.0f});
            EXPECT_EQ(g.data().bankState, 0);
            // The saved 3 stays, since unusable neighbours do not reset a good field.
            EXPECT_EQ(g.data().defenceCount, 3);
        }},
    {"SmallestUsableValuesAreKept", {{"database.json", RecordText(Edited([](JsonData& d) {
                                          d.starHP = 0.5f;
                                          d.bankState = 0;
                                          d.defenceCount = 0;
                                      }))}},
        [](LoadedGame& g) {
            // The limits from the inside: HP has to be above 0, so 0.5 passes, while bank state
            // and defence count may be 0.
            EXPECT_EQ(g.hpValues, std::vector<float>{0.5f});
            EXPECT_EQ(g.data().bankState, 0);
            EXPECT_EQ(g.data().defenceCount, 0);
            EXPECT_FALSE(g.h.log().Contains("is not usable"));
        }},
    {"UnusableUpgradeRows", {{"database.json", RecordText(Edited([](JsonData& d) {
                                  // Row "a" has count 0, "b" has cost -1 and "d" has count -3. Row
                                  // "c" sits on the limit with cost 0 and a negative value, and is
                                  // meant to survive.
                                  d.upgradeTM[2].upgradeModelData = {{"a", 0, 900, 0.5f}, {"b", 2, -1, 0.5f},
                                      {"c", 2, 0, -0.5f}, {"d", -3, 900, 1.0f}};
                              }))}},
        [](LoadedGame& g) {
            const CreatedWeaponInfo& laser = *g.hub().weaponItem[2];
            const auto& rows = g.data().upgradeTM[2].upgradeModelData;
            ASSERT_GE(rows.size(), 4u);
            // The three unusable rows get a new-player row as a whole. The name is replaced too,
            // by the English title at the same position.
            for (size_t r : {0u, 1u, 3u}) {
                EXPECT_EQ(rows[r].upgradName, laser.upgradeTitle[r].enTitle) << r;
                EXPECT_EQ(rows[r].upgradCount, 1) << r;
                EXPECT_EQ(rows[r].upgradeCost, laser.upgradeCost[r].upCost) << r;
                EXPECT_EQ(rows[r].upgradeValue, 0.0f) << r;
            }
            EXPECT_EQ(rows[2].upgradName, "c") << "cost 0 and a negative value are usable";
            EXPECT_EQ(g.data().upgradeTM[3].upgradeModelData[2].upgradCount, 4) << "other towers keep their rows";
            // One message for each replaced row and none for "c".
            EXPECT_EQ(g.h.log().Count("is not usable"), 3);
        }},
    {"DatabaseCorruptBackupCorruptToo",
        {{"database.json", "[]"}, {"database.json.bak", "\x01\x02"}, {"inventory.json", SavedInventory()}},
        [](LoadedGame& g) {
            // Neither text can be read as a record: `[]` is no object, and the backup holds
            // control characters. The inventory stays unused although it is whole.
            ExpectNewPlayer(g);
            EXPECT_FALSE(fs::exists(g.File("database.json")));
            EXPECT_EQ(ReadText(g.File("database.json.bad")), "[]");
            EXPECT_EQ(g.SlotItem(2), "");
        }},
    {"DatabaseCorruptNoBackup", {{"database.json", ""}},
        [](LoadedGame& g) {
            // An empty file is not the same as a missing one: it counts as unreadable and leaves a
            // ".bad" copy.
            ExpectNewPlayer(g);
            EXPECT_TRUE(fs::exists(g.File("database.json.bad")));
        }},
    {"UnknownItemAndSlotsOutsideTheGrid",
        {{"database.json", RecordText(SavedPlayer())},
            {"inventory.json",
                R"({"invenItemID": ["iron", "unobtainium", "copper", "copper", "iron"],
                    "invenArrayNumber": [1, 3, 100000, -1, 4], "invenItemNumber": [5, 1, 2, 2, 0]})"}},
        [](LoadedGame& g) {
            // Of five entries one is usable. The others have an unknown id, a slot beyond the
            // grid, a negative slot and a count of 0.
            EXPECT_EQ(g.SlotItem(1), "iron");
            EXPECT_EQ(g.SlotAt(1).itemCount, 5);
            EXPECT_EQ(g.SlotItem(3), "") << "an unknown item id leaves its slot empty";
            EXPECT_EQ(g.SlotItem(4), "") << "a count of 0 puts nothing";
            // The loop proves that the entries with slots 100000 and -1 were not moved to some
            // other slot.
            for (size_t i = 0; i < g.hub().inventory->slots.size(); ++i) {
                if (i != 1) {
                    EXPECT_EQ(g.SlotItem(i), "") << "slot " << i;
                }
            }
            EXPECT_TRUE(g.h.log().Contains("unobtainium"));
            EXPECT_TRUE(g.h.log().Contains("100000"));
        }},
    {"ABadElementDropsItsWholeEntryFromEveryList",
        {{"database.json", RecordText(SavedPlayer())}, {"inventory.json", kBadInventoryElements}},
        [](LoadedGame& g) {
            // Dropping just the bad element would shift the lists against each other and join an
            // id to another entry's slot or count. The whole entry goes, which leaves 5 iron in
            // slot 1.
            ExpectOnlySlot(g, 1, "iron", 5);
            EXPECT_EQ(g.h.log().Count("dropped from every list"), 3);
            // The index in brackets is the position in the damaged list, and it is the same as the
            // number of the dropped entry.
            EXPECT_TRUE(g.h.log().Contains("invenItemID[1]: expected a string, found number; entry 1 dropped"));
            EXPECT_TRUE(g.h.log().Contains("invenArrayNumber[2]: expected a 32-bit integer, found string; entry 2"));
            EXPECT_TRUE(g.h.log().Contains("invenItemNumber[3]: expected a 32-bit integer, found number; entry 3"));
        }},
    {"ABadElementWithAWholeBackupTakesTheBackupsLists",
        {{"database.json", RecordText(SavedPlayer())}, {"inventory.json", kBadInventoryElements},
            {"inventory.json.bak", SavedInventory()}},
        [](LoadedGame& g) {
            // With a whole backup the three lists are exchanged together, since entries of two
            // files cannot be mixed by position.
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_EQ(g.SlotAt(2).itemCount, 7);
            EXPECT_EQ(g.SlotItem(0), "copper");
            // Even the good entry of the damaged file, iron in slot 1, gives way to the backup's
            // lists.
            EXPECT_EQ(g.SlotItem(1), "");
            EXPECT_TRUE(g.h.log().Contains("took every list from inventory.json.bak"));
        }},
    {"AnUnknownItemIdWithAWholeBackupTakesTheBackupsLists",
        {{"database.json", RecordText(SavedPlayer())},
            {"inventory.json",
                R"({"invenItemID": ["iron", "circuitOboard"], "invenArrayNumber": [2, 0], "invenItemNumber": [9, 3]})"},
            {"inventory.json.bak", SavedInventory()}},
        [](LoadedGame& g) {
            // The id is a proper string that no catalogue item has. With a backup at hand this
            // counts as damage too: the count is the backup's 7 and not the 9 of the file.
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_EQ(g.SlotAt(2).itemCount, 7);
            EXPECT_EQ(g.SlotItem(0), "copper");
            EXPECT_TRUE(g.h.log().Contains("inventory.json: invenItemID[1]: no catalogue item 'circuitOboard'"));
        }},
    {"AByteOrderMarkIsLoggedAndTheBackupsListsTaken",
        {{"database.json", RecordText(SavedPlayer())},
            {"inventory.json",
                "\xEF\xBB\xBF{\"invenItemID\": [\"ruby\"], \"invenArrayNumber\": [4], \"invenItemNumber\": [2]}"},
            {"inventory.json.bak", SavedInventory()}},
        [](LoadedGame& g) {
            // The three bytes before the brace are the UTF-8 byte order mark. The ruby meant for
            // slot 4 does not appear, because the backup's lists are used instead.
            EXPECT_EQ(g.SlotItem(2), "iron");
            EXPECT_EQ(g.SlotItem(4), "");
            EXPECT_TRUE(g.h.log().Contains("starts with a byte order mark"));
        }},
    {"ADamagedBankIsMendedAtTheStart",
        {{"database.json", RecordText(SavedPlayer())}, {"bank.json", "{\"invenItemID\": [\"ir"},
            {"bank.json.bak", SavedInventory()}},
        [](LoadedGame& g) {
            // The bank file is checked during the load as well, so it is already whole on disk by
            // the time the load ends.
            EXPECT_EQ(ReadText(g.File("bank.json")), SavedInventory());
            EXPECT_EQ(ReadText(g.File("bank.json.bad")), "{\"invenItemID\": [\"ir");
            EXPECT_EQ(g.SlotItem(2), "") << "the bank's entries are not the player's";
        }},
    {"ABankWithADamagedFieldGetsTheBackupsListsBackInPlace",
        {{"database.json", RecordText(SavedPlayer())},
            {"bank.json", R"({"invenItemID": [1], "invenArrayNumber": [0], "invenItemNumber": [4]})"},
            {"bank.json.bak", SavedInventory()}},
        [](LoadedGame& g) {
            // The text parses, but its id is a number. The file on disk is replaced by the backup,
            // not just the values in memory.
            EXPECT_EQ(ReadText(g.File("bank.json")), SavedInventory());
            EXPECT_EQ(ReadText(g.File("bank.json.bak")), SavedInventory());
            EXPECT_EQ(ReadText(g.File("bank.json.bad")),
                R"({"invenItemID": [1], "invenArrayNumber": [0], "invenItemNumber": [4]})");
        }},
    {"AnUpgradeEntryOfAnUnknownTowerIsLoggedWhenItIsReset",
        {{"database.json", RecordText(Edited([](JsonData& d) { d.upgradeTM[1].towerName = "Tesla"; }))}},
        [](LoadedGame& g) {
            // The saved entry at position 1 names no known tower, so Cannon has no entry at all.
            // It gets new-player rows at index 1, while Laser behind it keeps its saved ones.
            const CreatedWeaponInfo& cannon = *g.hub().weaponItem[1];
            ASSERT_EQ(g.data().upgradeTM[1].towerName, "Cannon");
            EXPECT_EQ(g.data().upgradeTM[1].upgradeModelData[0].upgradCount, 1);
            EXPECT_EQ(g.data().upgradeTM[1].upgradeModelData[0].upgradeCost, cannon.upgradeCost[0].upCost);
            EXPECT_EQ(g.data().upgradeTM[2].upgradeModelData[2].upgradCount, 4);
            EXPECT_TRUE(g.h.log().Contains("upgradeTM: no entry for Cannon; it gets its new-player rows"));
            EXPECT_TRUE(g.h.log().Contains("the entry of tower 'Tesla' names no tower kind; its 4 row(s) are dropped"));
        }},
    {"ParallelListsOfDifferentLengths",
        {{"database.json", RecordText(SavedPlayer())},
            {"inventory.json",
                R"({"invenItemID": ["iron", "copper"], "invenArrayNumber": [1], "invenItemNumber": [5, 6, 7]})"}},
        [](LoadedGame& g) {
            // The lists have 2, 1 and 3 elements, so position 0 is the last one present in all of
            // them. Copper has no slot number, and the check of slot 0 makes sure that it was not
            // given 0 as a default.
            EXPECT_EQ(g.SlotItem(1), "iron");
            EXPECT_EQ(g.SlotItem(0), "");
        }},
    {"ShortUpgradeList", {{"database.json", RecordText(Edited([](JsonData& d) {
                               d.upgradeTM = {{"Cannon", {{"upgrade_damage", 3, 4500, 1.5f}}}};
                           }))}},
        [](LoadedGame& g) {
            const auto& upgrades = g.data().upgradeTM;
            // The file holds a single tower with a single row. The list is filled up to the four
            // towers in their fixed order, so the Cannon entry moves from position 0 to 1.
            ASSERT_EQ(upgrades.size(), 4u);
            const char* names[] = {"Vulcan", "Cannon", "Laser", "Robot"};
            for (size_t t = 0; t < 4; ++t) {
                EXPECT_EQ(upgrades[t].towerName, names[t]);
                // The number of rows follows the titles of the weapon and not the file.
                EXPECT_EQ(upgrades[t].upgradeModelData.size(), g.hub().weaponItem[t]->upgradeTitle.size());
            }
            EXPECT_EQ(upgrades[1].upgradeModelData[0].upgradCount, 3) << "the saved row is kept";
            EXPECT_EQ(upgrades[1].upgradeModelData[1].upgradCount, 1) << "a missing row gets new-player values";
            EXPECT_EQ(upgrades[1].upgradeModelData[1].upgradeCost, g.hub().weaponItem[1]->upgradeCost[1].upCost);
            EXPECT_EQ(upgrades[0].upgradeModelData[3].upgradName, g.hub().weaponItem[0]->upgradeTitle[3].enTitle);
        }},
    {"MissingNestedRecordAndLowCounters",
        {{"database.json", R"j({"gold": 10, "userLanguage": "Korean (ko)", "stageIndex": 0, "indexEnemy": -3})j"}},
        [](LoadedGame& g) {
            EXPECT_EQ(g.hub().goldAmount, 10);
            // The nested record is missing from the file as a whole, and its fields keep usable
            // defaults instead of zeros.
            EXPECT_FLOAT_EQ(g.data().seizeUpgradeData.laserDamage, 2.0f);
            EXPECT_FLOAT_EQ(g.data().seizeUpgradeData.nowStarPoint, 100.0f);
            EXPECT_EQ(g.data().stageIndex, 1);
            // The database was read, so this is no new player: an enemy index of -3 is raised to 1
            // and does not become the 5 of a new game.
            EXPECT_EQ(g.hub().generalMethod->indexEnemy, 1);
            EXPECT_EQ(g.data().upgradeTM.size(), 4u);
            g.h.Step(2);
            EXPECT_EQ(engine::Localization::Current().SelectedIndex(), 2);
        }},
    {"UnknownLanguageKeepsTheSelection",
        {{"database.json", RecordText(Edited([](JsonData& d) { d.userLanguage = "Klingon (tlh)"; }))}},
        [](LoadedGame& g) {
            // Read before the two frames in which the saved locale would be applied, so a change
            // made in them would show.
            const int before = engine::Localization::Current().SelectedIndex();
            g.h.Step(2);
            EXPECT_EQ(engine::Localization::Current().SelectedIndex(), before);
            EXPECT_TRUE(g.h.log().Contains("Klingon (tlh)"));
        }},
};

// Names each test after its row, so a failure shows the case instead of a number.
INSTANTIATE_TEST_SUITE_P(Fixtures, LoadTable, ::testing::ValuesIn(kLoadCases),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DataManagerLoad, ASaveAskedForDuringTheLoadWaitsForItAndLosesNothing)
{
    support::GameHarness h;
    const fs::path folder = h.dataDir().path();
    std::ofstream(folder / "database.json") << RecordText(SavedPlayer());
    std::ofstream(folder / "inventory.json") << SavedInventory();
    h.Step(); // the manager starts and begins to read "database.json"
    ASSERT_FALSE(DataManager::Instance().isLoadFinished());
    // The save is asked for while the manager's fields do not yet hold the saved player. Writing
    // at once would put those values over the files still being read.
    engine::Task<bool> save = DataManager::Instance().SaveData();
    // The task is kept in the test, so its end can be polled frame by frame.
    ASSERT_TRUE(h.RunUntil([&] { return save.IsDone(); }));
    EXPECT_TRUE(DataManager::Instance().isLoadFinished());

    JsonData written;
    RecordJson::Report report;
    ASSERT_TRUE(RecordJson::Read(ReadText(folder / "database.json"), written, report));
    // The old gold and stage are back in the file, which shows that the save took its values after
    // the load had applied them.
    EXPECT_EQ(written.gold, 1234);
    EXPECT_EQ(written.stageIndex, 12);
    InventoryModel inventory;
    ASSERT_TRUE(RecordJson::Read(ReadText(folder / "inventory.json"), inventory, report));
    // A save writes the slots in grid order, so copper in slot 0 now stands before iron in slot 2,
    // the reverse of the file that was loaded.
    EXPECT_EQ(inventory.invenItemID, (std::vector<std::string>{"copper", "iron"}));
    EXPECT_EQ(inventory.invenArrayNumber, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(inventory.invenItemNumber, (std::vector<int32_t>{3, 7}));
}

TEST(DataManagerLoad, ASaveFileAboveTheSizeCapIsUnreadableAndItsBackupIsRestored)
{
    // The text is valid JSON, and a name of 70000 characters brings it above 65536 bytes. Its size
    // is the reason it is refused.
    const std::string big = RecordText(Edited([](JsonData& d) { d.userLanguage = std::string(70000, 'x'); }));
    // The cap is in force before the load starts; the settings end with the run.
    LoadedGame g(
        {{"database.json", big}, {"database.json.bak", RecordText(SavedPlayer())}}, false, [](const fs::path&) {
            // The current settings are copied and one field is changed, so the other settings stay
            // in force.
            engine::Settings capped = engine::Settings::Current();
            capped.saveFileMaxBytes = 65536;
            engine::Settings::SetCurrent(capped);
        });
    ASSERT_TRUE(g.isFinished);
    ExpectSavedPlayer(g);
    EXPECT_TRUE(g.h.log().Contains("more than the 65536 allowed"));
    // The limit applies to reading: the oversized file is still kept aside in full.
    EXPECT_EQ(ReadText(g.File("database.json.bad")), big);
    EXPECT_EQ(ReadText(g.File("database.json")), RecordText(SavedPlayer()));
}

TEST(DataManagerNewPlayer, SetsEveryNewPlayerValueAfterAShortWaitAndWritesNothing)
{
    // An empty folder: no database, no backup and nothing to set aside.
    LoadedGame g({});
    ASSERT_TRUE(g.isFinished);
    ExpectNewPlayer(g);
    EXPECT_FLOAT_EQ(g.hub().fxSound, 1.0f);
    EXPECT_FLOAT_EQ(g.hub().bgSound, 1.0f);
    // A new player has no saved language, so the hub takes the name of the locale that is selected
    // at the moment.
    EXPECT_EQ(g.hub().userLanguage, engine::Localization::Current().SelectedLocale().name);
    EXPECT_EQ(g.hub().generalMethod->indexEnemy, 5);
    EXPECT_EQ(g.hub().generalMethod->indexText->text(), "1");
    EXPECT_EQ(g.data().defenceCount, 10);
    EXPECT_EQ(g.data().bankState, 0);
    EXPECT_FLOAT_EQ(g.data().seizeUpgradeData.gunDamage, 0.5f);
    EXPECT_FLOAT_EQ(g.data().seizeUpgradeData.missileDamage, 1.0f);
    EXPECT_FLOAT_EQ(g.data().seizeUpgradeData.armored, 20.0f);
    ASSERT_EQ(g.data().upgradeTM.size(), 4u);
    const char* names[] = {"Vulcan", "Cannon", "Laser", "Robot"};
    for (size_t t = 0; t < 4; ++t) {
        const CreatedWeaponInfo& weapon = *g.hub().weaponItem[t];
        // The new-player rows are built from the weapon's own titles and costs, with count 1 and
        // value 0, one row for each title.
        const auto& rows = g.data().upgradeTM[t].upgradeModelData;
        EXPECT_EQ(g.data().upgradeTM[t].towerName, names[t]);
        ASSERT_EQ(rows.size(), weapon.upgradeTitle.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].upgradName, weapon.upgradeTitle[r].enTitle);
            EXPECT_EQ(rows[r].upgradCount, 1);
            EXPECT_EQ(rows[r].upgradeCost, weapon.upgradeCost[r].upCost);
            EXPECT_EQ(rows[r].upgradeValue, 0.0f);
        }
    }
    // Starting a new game leaves the disk alone. The files appear with the first save.
    EXPECT_TRUE(fs::is_empty(g.h.dataDir().path()) || !fs::exists(g.File("database.json")));
    EXPECT_FALSE(fs::exists(g.File("inventory.json")));
}

TEST(DataManagerNewPlayer, HoldsTheMenuLockForThreeTenthsOfASecond)
{
    // No files are written here, so the new-player path runs. The harness is used directly because
    // LoadedGame would already have waited for the end of the load.
    support::GameHarness h;
    h.Step();
    EXPECT_TRUE(h.Hub().isOpenMenu);
    h.RunFor(0.24);
    EXPECT_TRUE(h.Hub().isOpenMenu);
    // Just before 0.3 s the gold is still 0. The values arrive together with the release of the
    // lock and not at the start of the wait.
    EXPECT_EQ(h.Hub().goldAmount, 0);
    h.RunFor(0.1);
    // 0.24 + 0.1 = 0.34 s, just past the wait.
    EXPECT_FALSE(h.Hub().isOpenMenu);
    EXPECT_EQ(h.Hub().goldAmount, 50000);
}

TEST(DataManagerUpgrades, IndexRegisterAndInitialisation)
{
    LoadedGame g({});
    DataManager& data = g.data();
    // The names are compared exactly, case included. An unknown, empty or lower-case name gives 0,
    // the same as "Vulcan", so the result alone does not tell whether a name was known.
    for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{
             {"Vulcan", 0}, {"Cannon", 1}, {"Laser", 2}, {"Robot", 3}, {"Tesla", 0}, {"", 0}, {"cannon", 0}}) {
        EXPECT_EQ(DataManager::UpgradeDataIndex(name), index) << name;
    }

    const std::vector<UpgradeTotalModel> before = data.upgradeTM;
    const UpgradeModel raised{"upgrade_range", 4, 3200, 0.75f};
    // Index 4 is one past the last tower, -1 lies before the first, and row 99 is beyond the rows
    // of a valid tower.
    data.UpgradeDataRegister(4, 0, raised);
    data.UpgradeDataRegister(-1, 0, raised);
    data.UpgradeDataRegister(2, 99, raised);
    // Both lists are written out as text and compared, which covers the fields of each row without
    // an equality operator for the model.
    EXPECT_EQ(RecordText(JsonData{.upgradeTM = data.upgradeTM}), RecordText(JsonData{.upgradeTM = before}))
        << "a tower or row outside the lists changes nothing";

    data.UpgradeDataRegister(2, 1, raised);
    // A second tower is raised as well, so the reset of Laser can be shown to leave Vulcan alone.
    data.UpgradeDataRegister(0, 3, raised);
    EXPECT_EQ(data.upgradeTM[2].upgradeModelData[1].upgradCount, 4);
    EXPECT_EQ(data.upgradeTM[2].upgradeModelData[1].upgradeCost, 3200);

    data.UpgradeValueInitialization("Laser");
    EXPECT_EQ(data.upgradeTM[2].upgradeModelData[1].upgradCount, 1);
    EXPECT_EQ(data.upgradeTM[2].upgradeModelData[1].upgradeCost, g.hub().weaponItem[2]->upgradeCost[1].upCost);
    // Count, cost and value go back together, which undoes what the register call has put into
    // this row.
    EXPECT_EQ(data.upgradeTM[2].upgradeModelData[1].upgradeValue, 0.0f);
    EXPECT_EQ(data.upgradeTM[0].upgradeModelData[3].upgradCount, 4) << "the other towers keep their rows";
    // An unknown name resets the vulcan's rows, as its index is 0, and says so.
    data.UpgradeValueInitialization("Tesla");
    // The count of 4 registered for Vulcan is gone, although the name passed in was another one.
    EXPECT_EQ(data.upgradeTM[0].upgradeModelData[3].upgradCount, 1);
    EXPECT_TRUE(g.h.log().Contains("'Tesla' names no tower kind; the Vulcan rows are reset"));
}

TEST(DataManagerUpgrades, CompleteUpgradesGivesEachUnusableRowItsNewPlayerValues)
{
    LoadedGame g({});
    const std::vector<const CreatedWeaponInfo*>& weapons = g.hub().weaponItem;
    ASSERT_GE(weapons[1]->upgradeTitle.size(), 2u);
    // The row expected in place of an unusable one. It is taken from the function that builds
    // new-player rows, so the test does not repeat the figures.
    const UpgradeModel fresh = DataManager::NewPlayerUpgrade("Cannon", weapons[1]).upgradeModelData[0];
    struct RowCase {
        const char* name;
        UpgradeModel row;
        bool isKept;
    };
    // The limits from both sides: a count of at least 1, a cost of at least 0 and a finite value,
    // which may be negative.
    const RowCase cases[] = {
        {"Usable", {"u", 3, 4500, 1.5f}, true},
        {"LowestUsable", {"u", 1, 0, -2.0f}, true},
        {"CountZero", {"u", 0, 4500, 1.5f}, false},
        {"CostNegative", {"u", 3, -1, 1.5f}, false},
        {"ValueNaN", {"u", 3, 4500, std::nanf("")}, false},
        {"ValueInfinite", {"u", 3, 4500, INFINITY}, false},
        {"ValueMinusInfinite", {"u", 3, 4500, -INFINITY}, false},
    };
    for (const RowCase& c : cases) {
        // The log is emptied for each case, so the number of messages counted below belongs to
        // this row alone.
        g.h.log().Clear();
        const std::vector<UpgradeTotalModel> complete
            = DataManager::CompleteUpgrades({{"Cannon", {c.row, {"second", 2, 100, 0.25f}}}}, weapons);
        // Cannon is the sole entry passed in, yet it is found at index 1 of the completed list.
        const UpgradeModel& row = complete[1].upgradeModelData[0];
        const UpgradeModel& expected = c.isKept ? c.row : fresh;
        EXPECT_EQ(row.upgradName, expected.upgradName) << c.name;
        EXPECT_EQ(row.upgradCount, expected.upgradCount) << c.name;
        EXPECT_EQ(row.upgradeCost, expected.upgradeCost) << c.name;
        // NaN is not equal to itself, but it does not reach this comparison as the expected value,
        // since the NaN row is to be replaced.
        EXPECT_EQ(row.upgradeValue, expected.upgradeValue) << c.name;
        EXPECT_EQ(complete[1].upgradeModelData[1].upgradName, "second") << c.name << ": the next row is kept";
        EXPECT_EQ(g.h.log().Count("is not usable"), c.isKept ? 0 : 1) << c.name;
    }
}

TEST(DataManagerNodeWeapon, RebuildsEachSavedWeaponOnceTheLoadHasFinishedAndFadesInHalfASecondLater)
{
    support::GameHarness h;
    std::ofstream(h.dataDir().path() / "database.json") << RecordText(SavedPlayer());
    std::vector<std::string> rebuilt;
    // Hooked up before the first frame, so no rebuild can be missed. The node index and the weapon
    // id are joined into one string for a simple comparison of the order.
    h.Hub().loadDataWeapon.Add([&](const SaveWeaponModel& weapon) {
        rebuilt.push_back(std::to_string(weapon.nodeIndex) + ":" + weapon.weaponId);
    });
    h.Step();
    DataManager& data = DataManager::Instance();
    ASSERT_FALSE(data.isLoadFinished());
    // Called while the load is still running, so the list of saved weapons cannot be relied on
    // yet. The request must be kept and carried out afterwards, without a second call.
    data.NodeWeapon();
    EXPECT_TRUE(rebuilt.empty()) << "the nodes wait for the load";
    ASSERT_TRUE(h.RunUntil([&] { return data.isLoadFinished(); }));
    h.Step();
    EXPECT_EQ(rebuilt, (std::vector<std::string>{"0:defense_vulcan", "3:defense_laser"}));

    // Again, as on a later return to the main scene, with the loading screen up.
    h.RunFor(1.5); // the first opening's fade is over
    rebuilt.clear();
    engine::GameObject& loading = *h.Hub().loadingImage;
    // The screen is shown by hand here, so that the moment it disappears can be measured from the
    // second call.
    loading.SetActive(true);
    data.NodeWeapon();
    h.Step();
    EXPECT_EQ(rebuilt.size(), 2u);
    // FadeIn waits 0.2 s and fades for 0.5 s: called at 0.5 s, the screen goes at 1.2 s, not at 0.7 s.
    h.RunFor(0.9);
    // 0.9 s lies between the two candidates, 0.7 and 1.2 s, so a fade begun without the
    // half-second delay would fail here. The next 0.4 s lead past 1.2 s.
    EXPECT_TRUE(loading.activeSelf());
    h.RunFor(0.4);
    EXPECT_FALSE(loading.activeSelf());
}

TEST(DataManagerScenes, ALaterSceneWithItsOwnHubNeitherLoadsNorSetsUpAgain)
{
    LoadedGame g({});
    ASSERT_TRUE(g.isFinished);
    // The address is kept to show that the manager is still the same object after the scene has
    // been loaded again.
    DataManager* first = &g.data();
    g.hub().SceneMove(Util::MoveScenes::MainScene);
    g.h.RunFor(2.0);
    EXPECT_EQ(g.h.scenes().GetActiveScene().name, "MainScene");
    EXPECT_EQ(&DataManager::Instance(), first);
    EXPECT_EQ(g.hub().goldAmount, 50000);
    // The HP bar was set once, during the first start. A second load or new-player setup would
    // have added another value.
    EXPECT_EQ(g.hpValues.size(), 1u);
}

TEST(DataManagerSeizeBattle, SetsTheHandOffFieldsTogether)
{
    LoadedGame g({});
    // The star is handed over as a pointer into the game's tables, and the check below compares
    // the address and not the content.
    const SeizeStarData* star = &g.h.tables().seizeStars.front();
    g.data().SeizeBattleData({1.0f, -2.0f, -10.0f}, star, true);
    EXPECT_EQ(g.data().starPos, (engine::Vector3{1.0f, -2.0f, -10.0f}));
    EXPECT_EQ(g.data().starData, star);
    EXPECT_TRUE(g.data().isBattleMode);
}

} // namespace
