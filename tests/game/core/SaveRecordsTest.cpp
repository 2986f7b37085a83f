/*
 * Checks how RecordJson turns save records into JSON text and back. Written text is compared with
 * stored golden files character for character; reading is fed whole, damaged and over-nested text.
 * Both directions add what they could not handle to a Report, so the tests look at the record and
 * the report together. A damaged field costs its own value or list entry, while text without a
 * readable root object makes Read return false.
 */
#include "game/core/model/InventoryModel.h"
#include "game/core/model/JsonData.h"
#include "game/core/model/MapJsonData.h"
#include "game/core/model/RecordJson.h"
#include "game/core/model/SeizeJsonData.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// A file that cannot be opened yields an empty string, so a missing golden file shows up as a
// mismatch in the comparison.
std::string Golden(const std::string& name)
{
    std::ifstream in(std::string(ORVEIL_TEST_DIR) + "/game/core/golden/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// These values must match database.json: a change here needs the same change there. The gold
// amount is beyond 32 bits, and "Cannon" has an empty list, so both cases pass through the writer.
JsonData SampleDatabase()
{
    JsonData d;
    d.gold = 9'876'543'210;
    d.fxSound = 0.8f;
    d.bgSound = 0.35f;
    d.userLanguage = "Korean (ko)";
    d.starHP = 120.3f;
    d.dateTime = "2026-01-31T08:26:00Z";
    d.bankState = 200;
    d.stageIndex = 12;
    d.indexEnemy = 4;
    d.defenceCount = 2;
    d.dUpgradeItems = {"item_iron", "item_ruby", "item_cell", "item_gold"};
    d.seizeData = {1.5f, 2.0f, 0.1f, 3.25f, 10.0f, 7.5f};
    d.weapon = {{0, "defense_vulcan"}, {3, "defense_laser"}};
    d.upgradeTM = {{"Vulcan", {{"upgrade_damage", 2, 150, 1.5f}}}, {"Cannon", {}}};
    d.miningData = {{"ship_a", 0, "miningA", 2.5f, 1.0f, 0.0f, 0.5f, 3.0f, 0.25f}};
    return d;
}

MapJsonData SampleMap()
{
    MapJsonData m;
    m.tileBaseData = {{{8, 4, 0}, "Room Rule Tile (Tile)"}, {{-3, 7, 0}, "floor_metal"}};
    m.mpaItemData = {{{8, 4, 0}, "map_generator", "Generator", 0, "", false, true, -1},
        {{9, 4, 0}, "map_smelter", "Smelter", 95, "item_iron", true, false, 0}};
    return m;
}

} // namespace

TEST(SaveRecords, EveryFileHasItsExactKeysInOrderAndReadsBackEqual)
{
    RecordJson::Report report;
    JsonData database = SampleDatabase();
    MapJsonData map = SampleMap();
    InventoryModel inventory{{"item_iron", "item_ruby"}, {0, 5}, {12, 1}};
    InventoryModel emptyBank;
    SeizeJsonData seize{{"Alnair", "Kepler-22"}};

    EXPECT_EQ(RecordJson::Write(database, report), Golden("database.json"));
    EXPECT_EQ(RecordJson::Write(map, report), Golden("mpadata.json"));
    EXPECT_EQ(RecordJson::Write(inventory, report), Golden("inventory.json"));
    EXPECT_EQ(RecordJson::Write(emptyBank, report), Golden("bank-empty.json"));
    EXPECT_EQ(RecordJson::Write(seize, report), Golden("seize.json"));
    EXPECT_TRUE(report.ok());

    JsonData readDatabase;
    ASSERT_TRUE(RecordJson::Read(Golden("database.json"), readDatabase, report));
    EXPECT_EQ(RecordJson::Write(readDatabase, report), Golden("database.json"));
    MapJsonData readMap;
    ASSERT_TRUE(RecordJson::Read(Golden("mpadata.json"), readMap, report));
    EXPECT_EQ(readMap.mpaItemData[1].pos, (Cell{9, 4, 0}));
    EXPECT_TRUE(readMap.mpaItemData[0].isPowerChcek);
    EXPECT_EQ(readMap.mpaItemData[0].itemCompleteId, "");
    EXPECT_TRUE(report.ok());
}

TEST(SaveRecords, FloatsSurviveBitForBitInTheirShortestText)
{
    // The literal 16777217 is 2^24 + 1, which a float cannot hold, so 16777216 is what goes in.
    // The list also has a subnormal, the largest finite value and a negative zero.
    for (float value : {0.1f, 1.0f / 3.0f, 1e-7f, 3.4028235e38f, -0.0f, std::numeric_limits<float>::denorm_min(),
             std::numeric_limits<float>::min(), 16777217.0f, 0.35f, 1.1821598e-38f, 7.038531e-26f}) {
        SeizeUpgradeData record;
        record.laserDamage = value;
        RecordJson::Report report;
        const std::string text = RecordJson::Write(record, report);
        SeizeUpgradeData back;
        ASSERT_TRUE(RecordJson::Read(text, back, report)) << text;
        // Bits are compared because == would take -0.0 for 0.0 and miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(back.laserDamage), std::bit_cast<uint32_t>(value)) << text;
        EXPECT_TRUE(report.ok()) << text;
    }
    SeizeUpgradeData plain;
    plain.gunDamage = 0.1f;
    RecordJson::Report report;
    // Printed through double, 0.1f would come out as 0.10000000149011612. The comma in the search
    // rules out such extra digits.
    EXPECT_NE(RecordJson::Write(plain, report).find("\"gunDamage\": 0.1,"), std::string::npos);
}

TEST(SaveRecords, ReaderKeepsWhatItCanAndReportsTheRest)
{
    struct Case {
        const char* name;
        const char* text;
        bool parses;
        int32_t stageIndex;
        size_t weapons;
        size_t problems;
    };
    // The sums read as missing root keys plus other problems. In the wrong-type case two keys are
    // present, so 13 are missing; "three" adds one and the weapon entry without its weaponId
    // another: 15. 4294967296 is 2^32, which cut to 32 bits would be 0, the same as the default,
    // so it is the extra problem that shows the refusal.
    const Case cases[] = {
        // The game writes all 15 keys of the root, so each one missing is reported (and keeps its default).
        {"missing keys keep defaults and are reported", R"({"gold": 5})", true, 0, 0, 14},
        {"unknown keys are ignored", R"({"stageIndex": 3, "futureField": [1, 2]})", true, 3, 0, 14},
        {"wrong type is reported, the rest read", R"({"stageIndex": "three", "weapon": [{"nodeIndex": 1}]})", true, 0,
            1, 13 + 1 + 1},
        {"out of 32-bit range", R"({"stageIndex": 4294967296})", true, 0, 0, 14 + 1},
        {"a list entry of the wrong kind is skipped", R"({"weapon": [7, {"nodeIndex": 2, "weaponId": "x"}]})", true, 0,
            1, 14 + 1},
        {"a bad field inside an entry keeps the entry", R"({"weapon": [{"nodeIndex": 2.5, "weaponId": "x"}]})", true, 0,
            1, 14 + 1},
        {"malformed text", R"({"gold": )", false, 0, 0, 1},
        {"not an object", R"([1, 2, 3])", false, 0, 0, 1},
        {"empty text", "", false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        JsonData record;
        RecordJson::Report report;
        EXPECT_EQ(RecordJson::Read(c.text, record, report), c.parses) << c.name;
        EXPECT_EQ(record.stageIndex, c.stageIndex) << c.name;
        EXPECT_EQ(record.weapon.size(), c.weapons) << c.name;
        EXPECT_EQ(report.problems.size(), c.problems) << c.name;
    }
}

// seizeData is an empty object that lacks six floats, which makes six problems but one name in
// DamagedFields. With one for gold, a number held as text, and one for the weaponId, that is 8
// problems under 3 names.
TEST(SaveRecords, DamagedFieldsAreNamedByTheRootFieldTheyLieIn)
{
    JsonData record;
    RecordJson::Report report;
    ASSERT_TRUE(RecordJson::Read(
        R"({"gold": "7777777", "fxSound": 1, "bgSound": 1, "userLanguage": "", "starHP": 1, "dateTime": "",
            "bankState": 0, "stageIndex": 1, "indexEnemy": 1, "defenceCount": 1, "dUpgradeItems": [],
            "seizeData": {}, "weapon": [{"nodeIndex": 1, "weaponId": 3}], "upgradeTM": [], "miningData": []})",
        record, report));
    EXPECT_EQ(report.DamagedFields(), (std::vector<std::string>{"gold", "seizeData", "weapon"}));
    EXPECT_EQ(report.problems.size(), 1u + 6u + 1u);
    EXPECT_EQ(report.problems.front(), "gold: expected a 64-bit integer, found string");
}

// The same position in the three lists makes up one entry, so a bad element must take its partners
// with it, or later items would get a neighbour's slot and count. In the second case positions 0,
// 1 and 2 have one bad element each, and "d", 3, 4 is left. With lengths 3, 1 and 2 one entry is
// read.
TEST(SaveRecords, ParallelListsDropABadEntryFromEveryListAndReadToTheShortest)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> ids;
        std::vector<int32_t> slots;
        std::vector<int32_t> counts;
        size_t problems;
    };
    const Case cases[] = {
        {"whole", R"({"invenItemID": ["a", "b"], "invenArrayNumber": [0, 3], "invenItemNumber": [1, 2]})", {"a", "b"},
            {0, 3}, {1, 2}, 0},
        {"a bad element in each list", R"({"invenItemID": [1, "b", "c", "d"], "invenArrayNumber": [0, "x", 2, 3],
            "invenItemNumber": [1, 2, 4294967296, 4]})",
            {"d"}, {3}, {4}, 3},
        {"two bad elements of one entry drop it once",
            R"({"invenItemID": [null, "b"], "invenArrayNumber": [null, 1], "invenItemNumber": [5, 6]})", {"b"}, {1},
            {6}, 2},
        {"different lengths", R"({"invenItemID": ["a", "b", "c"], "invenArrayNumber": [0], "invenItemNumber": [1, 2]})",
            {"a"}, {0}, {1}, 1},
        {"a list that is not a list drops every entry",
            R"({"invenItemID": ["a"], "invenArrayNumber": 0, "invenItemNumber": [1]})", {}, {}, {}, 2},
        {"a missing list drops every entry", R"({"invenItemID": ["a"], "invenItemNumber": [1]})", {}, {}, {}, 2},
    };
    for (const Case& c : cases) {
        InventoryModel record;
        RecordJson::Report report;
        ASSERT_TRUE(RecordJson::Read(c.text, record, report)) << c.name;
        EXPECT_EQ(record.invenItemID, c.ids) << c.name;
        EXPECT_EQ(record.invenArrayNumber, c.slots) << c.name;
        EXPECT_EQ(record.invenItemNumber, c.counts) << c.name;
        EXPECT_EQ(report.problems.size(), c.problems) << c.name;
    }
}

TEST(SaveRecords, TextNestedTooDeepIsRefusedNotACrash)
{
    // 130000 levels could exhaust the stack of a recursive parser. The depth limit ends the parse,
    // and its message is the single problem, even for the array text, which is no object either.
    for (const std::string& text : {std::string(130000, '['), "{\"gold\": " + std::string(130000, '{')}) {
        JsonData record;
        RecordJson::Report report;
        EXPECT_FALSE(RecordJson::Read(text, record, report));
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_NE(report.problems[0].find("nesting deeper than 128 levels"), std::string::npos) << report.problems[0];
    }
}

TEST(SaveRecords, NonFiniteFloatsAreNeverWritten)
{
    SeizeUpgradeData record;
    // JSON has no form for NaN or infinity. The writer reports one problem for each of the two
    // fields and still puts out text that parses, from which both come back as 0.
    record.armored = std::numeric_limits<float>::quiet_NaN();
    record.starPoint = std::numeric_limits<float>::infinity();
    RecordJson::Report report;
    const std::string text = RecordJson::Write(record, report);
    EXPECT_EQ(report.problems.size(), 2u);
    SeizeUpgradeData back;
    RecordJson::Report readReport;
    ASSERT_TRUE(RecordJson::Read(text, back, readReport)) << text;
    EXPECT_EQ(back.armored, 0.0f);
    EXPECT_EQ(back.starPoint, 0.0f);
}
