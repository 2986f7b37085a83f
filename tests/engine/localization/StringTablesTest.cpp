/*
 * Checks how string tables are read from a folder of CSV files, first with small folders written
 * into a temporary directory and then with the tables in the game's data directory. The second
 * group loads those tables once for the whole suite and keeps the tables, the load result and the
 * warning count in static members that its tests read. One of its tests gathers (table, key) pairs
 * from the JSON data files and from enums and looks them up in the tables; the last test goes
 * through Localization instead of the shared tables. Each LogCapture is created before the loading
 * it has to observe.
 */
#include "engine/localization/StringTables.h"

#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/core/Util.h"
#include "support/TaskServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Binary mode keeps "\r\n" and the byte order mark exactly as a test spells them. The stream is a
// temporary, so the file is flushed and closed when the statement ends, before a test loads the
// folder.
void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(StringTablesFolder, LoadsEveryCsvFileUnderItsName)
{
    LogCapture log;
    support::TempDir folder;
    WriteFile(folder / "UI Table.csv", "key,en\nhello,Hello\n");
    // Combines an upper-case extension, a UTF-8 byte order mark and CRLF line ends. The lookup
    // below finds "A room" only if the mark is kept out of the first header name and the "\r" out
    // of the value.
    WriteFile(folder / "Map Item Info.CSV", "\xEF\xBB\xBFkey,en\r\nRoom-Info,A room\r\n");
    WriteFile(folder / "notes.txt", "not a table");
    std::filesystem::create_directory(folder / "old");
    // A well-formed table one level down: its absence from Names() shows that subfolders are not
    // searched.
    WriteFile(folder / "old" / "Talk.csv", "key,en\n0,Hi\n");

    StringTables tables;
    EXPECT_TRUE(tables.LoadFolder(folder.path()));
    // The comparison depends on order, and "Map Item Info" is expected first although its file was
    // written second.
    EXPECT_EQ(tables.Names(), (std::vector<std::string>{"Map Item Info", "UI Table"}));
    ASSERT_NE(tables.Find("Map Item Info"), nullptr);
    EXPECT_EQ(*tables.Find("Map Item Info")->Find("Room-Info", "en"), "A room");
    EXPECT_EQ(tables.Find("ui table"), nullptr); // names are exact
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 0);
}

TEST(StringTablesFolder, AFaultyFileIsReportedByNameAndTheRestIsUsed)
{
    LogCapture log;
    support::TempDir folder;
    WriteFile(folder / "Good.csv", "key,en\na,A\n");
    // The open quote runs to the end of the file, so the line break becomes part of the field and
    // the text read is "never closed\n". The table stays usable; the fault shows only in the false
    // result and the one warning.
    WriteFile(folder / "Bad.csv", "key,en\na,\"never closed\n");

    StringTables tables;
    EXPECT_FALSE(tables.LoadFolder(folder.path()));
    ASSERT_NE(tables.Find("Good"), nullptr);
    ASSERT_NE(tables.Find("Bad"), nullptr);
    EXPECT_EQ(*tables.Find("Bad")->Find("a", "en"), "never closed\n");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 1);
    EXPECT_EQ(log.Count("Bad.csv"), 1);
}

TEST(StringTablesFolder, AMissingOrEmptyFolderIsAFailure)
{
    LogCapture log;
    support::TempDir folder;
    StringTables tables;
    EXPECT_FALSE(tables.LoadFolder(folder / "absent"));
    // This folder exists but holds no table. It fails just as the absent one does, and the two
    // calls together account for the two warnings expected below.
    EXPECT_FALSE(tables.LoadFolder(folder.path()));
    EXPECT_TRUE(tables.empty());
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 2);
}

// The tables the game ships with.
class ShippedStringTables : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test. Nothing is asserted here: the
    // results are stored for LoadWithoutAWarning to judge, and the count must be copied out
    // because the capture ends with this function.
    static void SetUpTestSuite()
    {
        LogCapture log;
        isClean = tables.LoadFolder(DataDir() / "strings");
        warnings = log.CountAtLeast(LogLevel::Warn);
    }

    static nlohmann::ordered_json ReadTable(const std::string& file)
    {
        std::ifstream in(DataDir() / "tables" / file);
        // Parsing throws on malformed input, and also on a file that could not be opened, as the
        // stream then yields nothing; the calling test fails in either case.
        return nlohmann::ordered_json::parse(in);
    }

    /// The (table, key) pairs of `wanted` that the shipped tables lack.
    static std::vector<std::string> Missing(const std::vector<std::pair<std::string_view, std::string>>& wanted)
    {
        std::vector<std::string> missing;
        for (const auto& [table, key] : wanted) {
            // A table that is absent altogether makes each key wanted from it count as missing.
            // Returning the pairs, not just a flag, lets a failed comparison print them.
            const StringTable* strings = tables.Find(table);
            if (strings == nullptr || !strings->Contains(key)) {
                missing.push_back(fmt::format("{} / {}", table, key));
            }
        }
        return missing;
    }

    // Static because GoogleTest builds a new fixture object for each test, while the loaded tables
    // have to last for the whole suite.
    static inline StringTables tables;
    static inline bool isClean = false;
    // Starts at a value that differs from the expected 0, so the check cannot pass unless the
    // set-up has run.
    static inline int warnings = -1;
};

TEST_F(ShippedStringTables, LoadWithoutAWarning)
{
    EXPECT_TRUE(isClean);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(tables.Names(),
        (std::vector<std::string>{std::string(Util::itemTable), std::string(Util::mpaItemTable),
            std::string(Util::mapItemInfoTable), std::string(Util::talkTable), std::string(Util::uiTable)}));
}

TEST_F(ShippedStringTables, EveryKeyHasTextInAllFourLocales)
{
    // Compared as a whole with each table's codes, so the order of the columns matters as well as
    // their presence.
    const std::vector<std::string> codes = {"en", "ja", "ko", "es"};
    for (const std::string& name : tables.Names()) {
        const StringTable& table = *tables.Find(name);
        EXPECT_EQ(table.codes(), codes) << name;
        // Without this, a table with no keys would pass, since the loops below would have nothing
        // to check.
        EXPECT_FALSE(table.keys().empty()) << name;
        for (const std::string& key : table.keys()) {
            for (const std::string& code : codes) {
                const std::string* text = table.Find(key, code);
                EXPECT_TRUE(text != nullptr && !text->empty()) << name << " / " << key << " has no " << code;
            }
        }
    }
}

TEST_F(ShippedStringTables, HoldEveryKeyTheDataTablesName)
{
    // The array is copied out of the temporary document, so it stays valid after this statement.
    const nlohmann::ordered_json items = ReadTable("items.json")["items"];
    const nlohmann::ordered_json weapons = ReadTable("weapons.json")["weapons"];
    const nlohmann::ordered_json towers = ReadTable("towers.json")["towers"];
    const nlohmann::ordered_json modules = ReadTable("seizeModules.json")["modules"];
    const nlohmann::ordered_json ships = ReadTable("miningItems.json")["miningItems"];
    const nlohmann::ordered_json mapItems = ReadTable("mapItems.json")["mapItems"];
    const nlohmann::ordered_json tiles = ReadTable("mapTiles.json")["mapTiles"];
    std::vector<std::pair<std::string_view, std::string>> wanted;
    for (const auto& item : items) {
        wanted.emplace_back(Util::itemTable, item["itemName"].get<std::string>());
    }
    for (const auto& [kind, name] : Util::Members<Util::MineralType>()) {
        wanted.emplace_back(Util::itemTable, std::string(name));
    }
    for (const auto& [kind, name] : Util::Members<Util::UpgradeType>()) {
        wanted.emplace_back(Util::itemTable, std::string(name));
    }
    // The suffix of the description key depends on the kind of thing: "i" for weapons, "-i" for
    // modules, "_info" for ships and "-Info" for map items. A module named "module_gun" therefore
    // needs both "module_gun" and "module_gun-i". Upgrade titles are themselves used as keys.
    for (const auto& weapon : weapons) {
        const std::string name = weapon["itemName"].get<std::string>();
        wanted.emplace_back(Util::uiTable, name);
        wanted.emplace_back(Util::uiTable, name + "i");
        for (const auto& row : weapon["upgradeTitle"]) {
            wanted.emplace_back(Util::uiTable, row["enTitle"].get<std::string>());
        }
    }
    for (const auto& tower : towers) {
        wanted.emplace_back(Util::uiTable, tower["towerName"].get<std::string>());
    }
    for (const auto& module : modules) {
        const std::string name = module["towerName"].get<std::string>();
        wanted.emplace_back(Util::uiTable, name);
        wanted.emplace_back(Util::uiTable, name + "-i");
    }
    for (const auto& ship : ships) {
        const std::string name = ship["itemName"].get<std::string>();
        wanted.emplace_back(Util::uiTable, name);
        wanted.emplace_back(Util::uiTable, name + "_info");
    }
    for (const auto& mapItem : mapItems) {
        const std::string name = mapItem["itemName"].get<std::string>();
        wanted.emplace_back(Util::mpaItemTable, name);
        wanted.emplace_back(Util::mapItemInfoTable, name);
        wanted.emplace_back(Util::mapItemInfoTable, name + "-Info");
    }
    // Tiles need their name in both map tables but, unlike map items, no "-Info" entry.
    for (const auto& tile : tiles) {
        const std::string name = tile["itemName"].get<std::string>();
        wanted.emplace_back(Util::mpaItemTable, name);
        wanted.emplace_back(Util::mapItemInfoTable, name);
    }
    for (int line = 0; line < 32; ++line) { // the star-lab workers' speech lines
        wanted.emplace_back(Util::talkTable, std::to_string(line));
    }
    // Guards against data that was read as empty: the 32 speech lines alone stay below this bound,
    // and an empty list of wanted keys would have nothing missing.
    EXPECT_GT(wanted.size(), 100u);
    EXPECT_EQ(Missing(wanted), std::vector<std::string>{});
}

TEST_F(ShippedStringTables, AreWhatTheApplicationLoads)
{
    support::TaskServices services;
    Localization localization;
    // The position in this list is the locale number passed to GetString below: 0 is English, 1
    // Japanese and 3 Spanish.
    localization.SetAvailableLocales(
        {{"English (en)", "en"}, {"Japanese (ja)", "ja"}, {"Korean (ko)", "ko"}, {"Spanish (es)", "es"}});
    LogCapture log;
    EXPECT_TRUE(localization.LoadStringTables(DataDir() / "strings"));
    EXPECT_EQ(localization.GetString(Util::itemTable, "item_iron", 1), "鉄鉱石");
    EXPECT_EQ(
        localization.GetString(Util::uiTable, "module_gun-i", 3), "Aumenta el daño de las ametralladoras de la nave.");
    // The text is a single space, which also satisfies the test above that no text is empty.
    EXPECT_EQ(localization.GetString(Util::mpaItemTable, "Null", 0), " ");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 0);
}

} // namespace
} // namespace engine
