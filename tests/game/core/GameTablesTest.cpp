/*
 * Loads the shipped JSON tables through LoadGameTables and checks both outcomes: intact files give
 * tables and no errors, damaged files give no tables and errors that name the fault. Tests of good
 * data read the shipped folder directly, while tests of bad data work on a TablesFolder, a private
 * copy that is edited on disk before the loader runs. The damaged files are mostly described as
 * BadTableCase values, which one parameterised test turns into an edit, a load and a search of the
 * reported errors. Much of the code leans on row positions and ids in the shipped files, so a
 * change to that data can require a change here.
 */
#include "game/core/data/GameTables.h"

#include "engine/core/DataDir.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Tests only read from this folder. Anything that changes a table goes through TablesFolder, since
// an edit here would alter the data that the other tests load.
fs::path ShippedTables() { return engine::DataDir() / "tables"; }

// Formats errors for failure messages. Every error starts on its own indented line, and an empty
// list reads " (none)", so a failure caused by absent errors is still legible.
std::string Joined(const std::vector<std::string>& errors)
{
    std::string text;
    for (const auto& error : errors) {
        text += "\n  " + error;
    }
    return text.empty() ? " (none)" : text;
}

/// True when one error holds every fragment.
bool HasErrorWith(const std::vector<std::string>& errors, const std::vector<std::string>& fragments)
{
    // The fragments must all sit in the same error, in any order and with matching case. Fragments
    // spread over two errors do not count, and an empty error list never matches.
    return std::ranges::any_of(errors, [&](const std::string& error) {
        return std::ranges::all_of(
            fragments, [&](const std::string& fragment) { return error.find(fragment) != std::string::npos; });
    });
}

/// A copy of the shipped tables in a fresh folder, which a test edits before loading it.
class TablesFolder {
public:
    // Needs a running test: outside one, current_test_info() returns null and there is no name to
    // build the folder from.
    TablesFolder()
    {
        std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have names such as "FailTheLoadWithANamedError/UnknownTower". Left
        // in, the slash would make a nested folder, and the destructor would remove only the inner
        // one.
        std::ranges::replace(testName, '/', '_');
        // The process id keeps parallel test processes apart and the test name keeps tests apart.
        // Two TablesFolder objects alive in one test would share this path, and the second would
        // wipe the first.
        path = fs::temp_directory_path() / ("orveil-tables-" + std::to_string(::getpid()) + "-" + testName);
        // Clears what an aborted run may have left under the same name. copy_file reports an error
        // when its target already exists, so leftovers would stop the set-up.
        fs::remove_all(path);
        fs::create_directories(path);
        // The copy is flat: entries are expected to be regular files directly inside the tables
        // folder, because copy_file does not copy a directory.
        for (const auto& file : fs::directory_iterator(ShippedTables())) {
            fs::copy_file(file.path(), path / file.path().filename());
        }
    }
    // The removal is recursive, so it also clears a directory that a test put in place of a file.
    ~TablesFolder() { fs::remove_all(path); }
    // The object owns its folder on disk. A copy would delete the same folder a second time,
    // possibly while the other object still needs it.
    TablesFolder(const TablesFolder&) = delete;
    TablesFolder& operator=(const TablesFolder&) = delete;

    // Parses the copy as it is now, earlier edits included. A missing or malformed file makes the
    // parser throw, so this is for files that are still valid JSON.
    Json Read(std::string_view file) const
    {
        std::ifstream in(path / file);
        return Json::parse(in);
    }
    void Write(std::string_view file, const Json& json) const { WriteText(file, json.dump(4)); }
    // Replaces the whole file and does not check that the text is JSON, which lets a test write
    // broken content. The temporary stream closes at the end of the statement, so the text is
    // written out before a following load.
    void WriteText(std::string_view file, std::string_view text) const { std::ofstream(path / file) << text; }
    // Reads, changes and rewrites the whole file. A second edit of the same file therefore builds
    // on the first, and the callback has finished when this returns, so it may capture locals by
    // reference.
    void Edit(std::string_view file, const std::function<void(Json&)>& edit) const
    {
        Json json = Read(file);
        edit(json);
        Write(file, json);
    }
    void Remove(std::string_view file) const { fs::remove(path / file); }

    // Public because tests hand it to LoadGameTables and may build entries in it directly.
    fs::path path;
};

} // namespace

TEST(GameTables, ShippedTablesLoadWithoutAComplaint)
{
    // Has to exist before the load, or the lines logged during loading would be missed.
    engine::LogCapture log;
    const GameTablesLoad load = LoadGameTables(ShippedTables());
    ASSERT_TRUE(load.IsLoaded()) << Joined(load.errors);
    EXPECT_TRUE(load.errors.empty());
    // Stricter than the empty error list: a mere warning about the shipped data fails the test
    // too.
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warn), 0);
}

TEST(GameTables, ShippedTablesHoldWhatTheGameNeeds)
{
    const GameTablesLoad load = LoadGameTables(ShippedTables());
    // Stops the test here on failure, because the next line dereferences the tables. The reference
    // taken there stays valid only as long as the load result lives.
    ASSERT_TRUE(load.IsLoaded()) << Joined(load.errors);
    const GameTables& t = *load.tables;

    // Prize draws need ten distinct weighted items, the star lab four that are not upgrade items.
    EXPECT_GE(std::ranges::count_if(t.items, [](const Item& i) { return i.chance > 0.0f; }), 10);
    EXPECT_GE(
        std::ranges::count_if(t.items, [](const Item& i) { return i.itemtype != Util::MineralType::Upgrade; }), 4);
    // Both conditions must hold for the same item: an item with the right upgradeType but another
    // itemtype does not count.
    for (const auto upgrade :
        {Util::UpgradeType::Damage, Util::UpgradeType::Detection, Util::UpgradeType::RotationSpeed}) {
        EXPECT_TRUE(std::ranges::any_of(t.items, [upgrade](const Item& i) {
            return i.itemtype == Util::MineralType::Upgrade && i.upgradeType == upgrade;
        })) << Util::Name(upgrade);
    }

    // An assertion rather than an expectation, because the loop below uses the weapon index to
    // read a list of four names.
    ASSERT_EQ(t.weapons.size(), 4u);
    const std::vector<std::string> order = {"Vulcan", "Cannon", "Laser", "Robot"};
    for (std::size_t i = 0; i < t.weapons.size(); ++i) {
        const CreatedWeaponInfo& weapon = t.weapons[i];
        ASSERT_NE(weapon.weaponValue, nullptr);
        EXPECT_EQ(weapon.weaponValue->towerName, order[i]);
        // The four upgrade lists are parallel: row 2 of the costs belongs with row 2 of the titles
        // and of both image lists, so their lengths have to agree.
        EXPECT_EQ(weapon.upgradeCost.size(), 4u) << weapon.defenseWeaponID;
        EXPECT_EQ(weapon.upgradeTitle.size(), weapon.upgradeCost.size());
        EXPECT_EQ(weapon.upgradeImage.size(), weapon.upgradeCost.size());
        EXPECT_EQ(weapon.upgradeWindowImage.size(), weapon.upgradeCost.size());
        // Compares addresses, so the lookup must return the table's own row. It would also fail if
        // an earlier row with the same id were found first.
        EXPECT_EQ(t.FindWeapon(weapon.defenseWeaponID), &weapon);
    }
    // The weapon menu titles the robot's third value by its catalogue name.
    EXPECT_EQ(t.weapons[3].itemName, "Robot");

    // Walks the enum's own member list, so a newly added ship type fails here until the table has
    // a ship for it.
    for (const auto& [type, name] : Util::Members<Util::EnemyShipType>()) {
        const EnemyShipData* ship = t.FindEnemyShip(type);
        ASSERT_NE(ship, nullptr) << name;
        EXPECT_EQ(ship->shipType, type);
    }
    // The loop above proves that no listed type lacks a ship. The count pins the size of the
    // table, so an additional row is noticed as well.
    EXPECT_EQ(t.enemyShips.size(), 6u);
    for (const auto& [type, name] : Util::Members<EnemyWeapon::WeaponType>()) {
        EXPECT_TRUE(std::ranges::any_of(t.enemyWeapons, [type](const EnemyWeapon& w) { return w.weaponType == type; }))
            << name;
    }

    ASSERT_GE(t.mapItems.size(), 3u);
    EXPECT_EQ(t.mapItems[0].itemName, "Generator");
    // Starts at 1 because entry 0 is the generator, which has no recipe. The checks on product,
    // time and materials apply to the machines after it.
    for (std::size_t i = 1; i < t.mapItems.size(); ++i) {
        const MapItemValue& machine = t.mapItems[i];
        ASSERT_NE(machine.itemComplete, nullptr) << machine.mapItemID;
        // Looking the id up again must give the same address, which shows that the product points
        // into the items table and not at a separate copy.
        EXPECT_EQ(t.FindItem(machine.itemComplete->itemID), machine.itemComplete);
        // Together with the next line this allows 1 to 86399 seconds, since 24 * 60 * 60 is 86400
        // and the upper comparison is strict.
        EXPECT_GT(machine.time, 0);
        EXPECT_LT(machine.time, 24 * 60 * 60);
        ASSERT_FALSE(machine.itemMaterials.empty()) << machine.mapItemID;
        for (const Item* material : machine.itemMaterials) {
            ASSERT_NE(material, nullptr) << machine.mapItemID;
            EXPECT_EQ(t.FindItem(material->itemID), material);
        }
        // For a chooser the products run parallel to the materials: two materials need two
        // products, and the first of them has to be the machine's regular product.
        if (machine.isCreateItemCheck) {
            ASSERT_EQ(machine.completeItem.size(), machine.itemMaterials.size()) << machine.mapItemID;
            EXPECT_EQ(machine.completeItem[0], machine.itemComplete) << machine.mapItemID;
        }
    }
    EXPECT_TRUE(t.mapItems[0].itemMaterials.empty());
    EXPECT_TRUE(std::ranges::any_of(t.mapItems, [](const MapItemValue& m) { return m.isCreateItemCheck; }))
        << "one machine at least lets the player choose its product";

    EXPECT_NE(t.FindMapTile("Room Rule Tile (Tile)"), nullptr);
    EXPECT_TRUE(std::ranges::any_of(
        t.mapTiles, [](const MapTileValue& tile) { return tile.tileId.find("Eraser") != std::string::npos; }));
    // Guards the dereference on the next line.
    ASSERT_NE(t.roomTileTop, nullptr);
    EXPECT_NE(t.roomTileTop->tileBase.find("Building Top"), std::string::npos);
    EXPECT_GE(t.mapTiles.size(), 5u);

    // Order matters as well as count: the first entry has to be miningA and the second miningB.
    ASSERT_EQ(t.miningItems.size(), 2u);
    EXPECT_EQ(t.miningItems[0].itemName, "miningA");
    EXPECT_EQ(t.miningItems[1].itemName, "miningB");

    ASSERT_GE(t.orveilPoint.starPoint.size(), 18u);
    // On the face of the shield (the edge of a disc of radius 15.4 around (-12, 5)), over the lines' heights.
    for (const engine::Vector2& point : t.orveilPoint.starPoint) {
        // The expected distance is 15.4 - 0.15 = 15.25, give or take 0.01. The point (3.25, 5),
        // for example, lies 3.25 + 12 = 15.25 from the centre and passes.
        EXPECT_NEAR((point - engine::Vector2{-12.0f, 5.0f}).Magnitude(), 15.25f, 0.01f) << point.x << ", " << point.y;
        // The two height limits lie 3.5 below and above the centre height of 5, so the points stay
        // on a band of the circle and do not go all the way round.
        EXPECT_GE(point.y, 1.5f);
        EXPECT_LE(point.y, 8.5f);
    }

    EXPECT_GE(t.seizeStars.size(), 10u);
    for (const auto& [type, name] : Util::Members<Util::SeizeType>()) {
        EXPECT_TRUE(std::ranges::any_of(t.seizeStars, [type](const SeizeStarData& s) { return s.seizeType == type; }))
            << name;
    }
    // Starts at 1 so that there is a previous star to compare with. Both values must rise
    // strictly, so two neighbouring stars with equal gold fail, and a new star has to be inserted
    // at its place in the order.
    for (std::size_t i = 1; i < t.seizeStars.size(); ++i) {
        EXPECT_GT(t.seizeStars[i].starPoint, t.seizeStars[i - 1].starPoint) << t.seizeStars[i].starName;
        EXPECT_GT(t.seizeStars[i].gold, t.seizeStars[i - 1].gold) << t.seizeStars[i].starName;
    }

    ASSERT_EQ(t.seizeModules.size(), 4u);
    EXPECT_FALSE(t.itmeTypeA.empty());
    EXPECT_FALSE(t.itmeTypeB.empty());
}

TEST(GameTables, ReferencesStayValidWhenTheTablesMove)
{
    // Not const, unlike in the other tests, because the tables are moved out of it.
    GameTablesLoad load = LoadGameTables(ShippedTables());
    ASSERT_TRUE(load.IsLoaded()) << Joined(load.errors);
    GameTables moved = std::move(*load.tables);
    // Destroys the moved-from source. A pointer that still led into the old object would now lie
    // outside the moved tables and fail the range checks below.
    load.tables.reset();

    // Tests the half-open address range from the first row to one past the last, and refuses null.
    // Rows refer to each other by plain pointers, so this holds only if a move hands over a
    // table's storage instead of placing its rows elsewhere.
    const auto isInside = [](const auto* pointer, const auto& table) {
        return pointer != nullptr && pointer >= table.data() && pointer < table.data() + table.size();
    };
    for (const CreatedWeaponInfo& weapon : moved.weapons) {
        EXPECT_TRUE(isInside(weapon.weaponValue, moved.towers)) << weapon.defenseWeaponID;
        // Reads through the pointer, so the row must still hold its content and not merely have a
        // plausible address.
        EXPECT_FALSE(weapon.weaponValue->towerName.empty());
    }
    // Skips the generator at entry 0, which crafts nothing and so has no product to look for.
    for (std::size_t i = 1; i < moved.mapItems.size(); ++i) {
        EXPECT_TRUE(isInside(moved.mapItems[i].itemComplete, moved.items)) << moved.mapItems[i].mapItemID;
    }
    EXPECT_TRUE(isInside(moved.roomTileTop, moved.mapTiles));
    for (const Item* mineral : moved.itmeTypeA) {
        EXPECT_TRUE(isInside(mineral, moved.items));
    }
    for (const Item* mineral : moved.itmeTypeB) {
        EXPECT_TRUE(isInside(mineral, moved.items));
    }
}

TEST(GameTables, LookUpsFindByIdAndMissNothingElse)
{
    const GameTablesLoad load = LoadGameTables(ShippedTables());
    ASSERT_TRUE(load.IsLoaded()) << Joined(load.errors);
    const GameTables& t = *load.tables;
    // Goes through the whole table and compares addresses, so a lookup that returned a copy or a
    // neighbouring row would fail.
    for (const Item& item : t.items) {
        EXPECT_EQ(t.FindItem(item.itemID), &item);
    }
    for (const SeizeStarData& star : t.seizeStars) {
        EXPECT_EQ(t.FindSeizeStar(star.starName), &star);
    }
    EXPECT_EQ(t.FindMapItem(t.mapItems[0].mapItemID), &t.mapItems[0]);
    // Uses a row other than the first, which a lookup that simply returned the start of the table
    // would not survive.
    EXPECT_EQ(t.FindMiningItem(t.miningItems[1].itemID), &t.miningItems[1]);
    EXPECT_EQ(t.FindTower(t.towers[2].towerID), &t.towers[2]);
    EXPECT_EQ(t.FindEnemyWeapon(t.enemyWeapons[0].weaponID), &t.enemyWeapons[0]);
    EXPECT_EQ(t.FindItem(""), nullptr);
    // An id that no row has gives null, not an exception or a default row, so callers have to test
    // the result.
    EXPECT_EQ(t.FindItem("no-such-item"), nullptr);
    EXPECT_EQ(t.FindWeapon(t.weapons[0].itemName), nullptr); // a display key is not an id
    // The cast makes a value that no row of the table carries, and the lookup must answer null for
    // it.
    EXPECT_EQ(t.FindEnemyShip(static_cast<Util::EnemyShipType>(6)), nullptr);
}

// One edit of the shipped tables, and the words that one of the reported errors must hold.
struct BadTableCase {
    // Serves as the test's name suffix and so as part of the folder name. It must be unique and
    // hold only letters, digits and underscores, as GoogleTest demands.
    std::string name;
    // Gets a const folder because the change happens on disk, not in the object.
    std::function<void(const TablesFolder&)> edit;
    // Usually the file, the entry, the field and part of the message, so a case proves that the
    // error leads a reader to the faulty spot.
    std::vector<std::string> expected;
};

// Lets GoogleTest print a failing parameter by its name instead of as raw bytes. It has to stay in
// the same namespace as BadTableCase to be found.
std::ostream& operator<<(std::ostream& out, const BadTableCase& badCase) { return out << badCase.name; }

// Has no state of its own: it only ties the test below to its parameter type.
class GameTablesBadFiles : public ::testing::TestWithParam<BadTableCase> { };

TEST_P(GameTablesBadFiles, FailTheLoadWithANamedError)
{
    const BadTableCase& badCase = GetParam();
    TablesFolder folder;
    // Must come before the load, which sees nothing but the files on disk.
    badCase.edit(folder);

    engine::LogCapture log;
    const GameTablesLoad load = LoadGameTables(folder.path);
    EXPECT_FALSE(load.IsLoaded());
    // Asks for one matching error and tolerates others, since a single edit can break more than
    // one rule.
    EXPECT_TRUE(HasErrorWith(load.errors, badCase.expected)) << "errors:" << Joined(load.errors);
    // Whatever the loader returns must also be logged at Error level. The search is for a
    // substring, so a log line may carry more text around the message.
    for (const std::string& error : load.errors) {
        EXPECT_TRUE(std::ranges::any_of(log.Lines(),
            [&error](const engine::LogCapture::Line& line) {
                return line.level == engine::LogLevel::Error && line.text.find(error) != std::string::npos;
            }))
            << "not logged: " << error;
    }
}

// Every value becomes a test of its own, such as
// "Cases/GameTablesBadFiles.FailTheLoadWithANamedError/UnknownTower". The edits address rows by
// position and the expected words often name the row's id, so reordering the shipped rows can make
// a case hit the wrong entry.
INSTANTIATE_TEST_SUITE_P(Cases, GameTablesBadFiles,
    ::testing::Values(
        // References
        BadTableCase{"UnknownTower",
            [](const TablesFolder& f) {
                // Row 1 is the cannon, as the expected id shows. The error has to name both the
                // weapon holding the reference and the id that was not found.
                f.Edit("weapons.json", [](Json& j) { j["weapons"][1]["weaponValue"] = "tower_missing"; });
            },
            {"weapons.json", "\"defense_cannon\"", "'weaponValue'", "unknown towerID \"tower_missing\""}},
        BadTableCase{"UnknownProduct",
            [](const TablesFolder& f) {
                f.Edit("mapItems.json", [](Json& j) { j["mapItems"][1]["itemComplete"] = "unobtainium"; });
            },
            {"mapItems.json", "\"map_smelter\"", "'itemComplete'", "unobtainium", "items.json"}},
        BadTableCase{"UnknownMeteorMineral",
            [](const TablesFolder& f) {
                // The bad id sits inside a list, so the reported field carries its index:
                // 'itmeTypeB[0]'.
                f.Edit("meteorMinerals.json", [](Json& j) { j["itmeTypeB"][0] = "moon_rock"; });
            },
            {"meteorMinerals.json", "'itmeTypeB[0]'", "moon_rock"}},
        BadTableCase{"UnknownRoomTop",
            [](const TablesFolder& f) { f.Edit("mapTiles.json", [](Json& j) { j["roomTileTop"] = "Roof (Tile)"; }); },
            {"mapTiles.json", "'roomTileTop'", "Roof (Tile)"}},
        // Duplicates
        BadTableCase{"DuplicateItemId",
            [](const TablesFolder& f) { f.Edit("items.json", [](Json& j) { j["items"][3]["itemID"] = "iron"; }); },
            {"items.json", "entry 3", "'itemID'", "duplicate id \"iron\"", "entry 0"}},
        BadTableCase{"DuplicateStarName",
            [](const TablesFolder& f) {
                // Copies whatever name star 0 has, so the case does not depend on the shipped star
                // names.
                f.Edit("seizeStars.json",
                    [](Json& j) { j["seizeStars"][5]["starName"] = j["seizeStars"][0]["starName"]; });
            },
            {"seizeStars.json", "entry 5", "'starName'", "duplicate"}},
        BadTableCase{"DuplicateShipType",
            [](const TablesFolder& f) {
                // Overwriting the type in row 5 leaves the table without a bossB. The error looked
                // for is the one about the type that vanished, not the one that now appears twice.
                f.Edit("enemyShips.json", [](Json& j) { j["enemyShips"][5]["shipType"] = "boss"; });
            },
            {"enemyShips.json", "no ship of type \"bossB\""}},
        // Counts and weights
        BadTableCase{"SeventeenStrikePoints",
            [](const TablesFolder& f) {
                f.Edit("orveilPoint.json", [](Json& j) {
                    auto& points = j["starPoint"];
                    // Keeps indices 0 to 16, which is 17 points and one short of the minimum,
                    // however many points are shipped.
                    points.erase(points.begin() + 17, points.end());
                });
            },
            {"orveilPoint.json", "'starPoint'", "holds 17 points", "at least 18"}},
        BadTableCase{"NoWeightedItem",
            [](const TablesFolder& f) {
                f.Edit("items.json", [](Json& j) {
                    for (auto& item : j["items"]) {
                        // The rule needs a chance strictly above 0 somewhere in the table, so a
                        // single item left unchanged could keep it satisfied.
                        item["chance"] = 0;
                    }
                });
            },
            {"items.json", "'chance'", "no item has a chance above 0"}},
        BadTableCase{"MeteorWithoutWeights",
            [](const TablesFolder& f) {
                // Takes the ids from the meteor's list instead of naming them here, so the case
                // follows changes to that list.
                const Json meteor = f.Read("meteorMinerals.json");
                std::set<std::string> listed;
                for (const auto& id : meteor["itmeTypeA"]) {
                    listed.insert(id.get<std::string>());
                }
                f.Edit("items.json", [&listed](Json& j) {
                    for (auto& item : j["items"]) {
                        // Only minerals on the first meteor's list lose their weight. The other
                        // items keep theirs, which sets this apart from the case where no item has
                        // a weight.
                        if (listed.contains(item["itemID"].get<std::string>())) {
                            item["chance"] = 0;
                        }
                    }
                });
            },
            {"meteorMinerals.json", "'itmeTypeA'", "no mineral has a chance above 0"}},
        BadTableCase{"EmptyMeteor",
            [](const TablesFolder& f) {
                // Json::array() is an empty list. A default-constructed Json would be null and
                // test for a wrong type instead.
                f.Edit("meteorMinerals.json", [](Json& j) { j["itmeTypeA"] = Json::array(); });
            },
            {"meteorMinerals.json", "'itmeTypeA'", "no minerals"}},
        BadTableCase{"WeaponWithoutUpgradeRows",
            [](const TablesFolder& f) {
                f.Edit("weapons.json", [](Json& j) {
                    // Empties the four lists together. They still agree in length, so the
                    // complaint has to be about missing rows and not about a mismatch.
                    for (const char* list : {"upgradeCost", "upgradeTitle", "upgradeImage", "upgradeWindowImage"}) {
                        j["weapons"][2][list] = Json::array();
                    }
                });
            },
            {"weapons.json", "\"defense_laser\"", "'upgradeCost'", "no upgrade rows"}},
        BadTableCase{"NoConquestModules",
            [](const TablesFolder& f) { f.Edit("seizeModules.json", [](Json& j) { j["modules"] = Json::array(); }); },
            {"seizeModules.json", "'modules'", "holds 0 modules"}},
        BadTableCase{"TwoBattleWeapons",
            [](const TablesFolder& f) { f.Edit("seizeWeapons.json", [](Json& j) { j["weapons"].erase(1); }); },
            {"seizeWeapons.json", "'weapons'", "holds 2 weapons"}},
        BadTableCase{"NoConquerableStar",
            [](const TablesFolder& f) { f.Edit("seizeStars.json", [](Json& j) { j["seizeStars"] = Json::array(); }); },
            {"seizeStars.json", "no star"}},
        // The weapon catalogue
        BadTableCase{"WeaponsOutOfOrder",
            [](const TablesFolder& f) {
                // After the swap the laser stands at index 1, where the cannon is expected, so the
                // error names both.
                f.Edit("weapons.json", [](Json& j) { std::swap(j["weapons"][1], j["weapons"][2]); });
            },
            {"weapons.json", "\"defense_laser\"", "'weaponValue'", "\"Laser\" out of order", "\"Cannon\""}},
        BadTableCase{"ThreeWeapons",
            [](const TablesFolder& f) { f.Edit("weapons.json", [](Json& j) { j["weapons"].erase(3); }); },
            {"weapons.json", "holds 3 weapons", "exactly 4"}},
        BadTableCase{"FewerUpgradeImagesThanRows",
            [](const TablesFolder& f) {
                // Removes the last of four images, leaving 3 images against 4 costs.
                f.Edit("weapons.json", [](Json& j) { j["weapons"][0]["upgradeImage"].erase(3); });
            },
            {"weapons.json", "\"defense_vulcan\"", "'upgradeImage'", "holds 3 rows but upgradeCost holds 4"}},
        BadTableCase{"MoreUpgradeTitlesThanRows",
            [](const TablesFolder& f) {
                // Appends a copy of the first title, a valid row, so only the count is wrong: 5
                // titles against 4 costs.
                f.Edit("weapons.json",
                    [](Json& j) { j["weapons"][3]["upgradeTitle"].push_back(j["weapons"][3]["upgradeTitle"][0]); });
            },
            {"weapons.json", "\"defense_robot\"", "'upgradeTitle'", "holds 5 rows but upgradeCost holds 4"}},
        BadTableCase{"FewerUpgradeCostsThanRows",
            [](const TablesFolder& f) {
                // The costs are the yardstick for the other lists. Shortening them to 3 makes the
                // error name upgradeTitle, which still holds 4 rows.
                f.Edit("weapons.json", [](Json& j) { j["weapons"][1]["upgradeCost"].erase(0); });
            },
            {"weapons.json", "\"defense_cannon\"", "'upgradeTitle'", "holds 4 rows but upgradeCost holds 3"}},
        // Rows the turrets and the weapon menu read: vulcan 0-3, every other weapon 0-2.
        BadTableCase{"VulcanWithThreeRows",
            [](const TablesFolder& f) {
                f.Edit("weapons.json", [](Json& j) {
                    // Shortens the four lists alike, so they agree at 3 rows and only the vulcan's
                    // minimum of 4 is broken.
                    for (const char* list : {"upgradeCost", "upgradeTitle", "upgradeImage", "upgradeWindowImage"}) {
                        j["weapons"][0][list].erase(3);
                    }
                });
            },
            {"weapons.json", "\"defense_vulcan\"", "'upgradeCost'", "holds 3 rows", "needs at least 4"}},
        BadTableCase{"RobotWithTwoRows",
            [](const TablesFolder& f) {
                f.Edit("weapons.json", [](Json& j) {
                    for (const char* list : {"upgradeCost", "upgradeTitle", "upgradeImage", "upgradeWindowImage"}) {
                        // Index 3 has to go before index 2. The other way round, the list would
                        // hold only indices 0 to 2 by the second call, and erase(3) would throw.
                        j["weapons"][3][list].erase(3);
                        j["weapons"][3][list].erase(2);
                    }
                });
            },
            {"weapons.json", "\"defense_robot\"", "'upgradeCost'", "holds 2 rows", "needs at least 3"}},
        // Files and types
        BadTableCase{"MalformedJson",
            [](const TablesFolder& f) { f.WriteText("items.json", "{ \"items\": [ {\"itemID\": \"iron\", "); },
            {"items.json", "malformed JSON"}},
        BadTableCase{"NestedTooDeep",
            [](const TablesFolder& f) { f.WriteText("items.json", "{\"items\": " + std::string(130000, '[')); },
            {"items.json", "malformed JSON", "nesting deeper than 128 levels"}},
        BadTableCase{"FolderInPlaceOfAFile",
            [](const TablesFolder& f) {
                // The file has to go first, because a directory cannot be created under a name
                // that a regular file holds.
                f.Remove("towers.json");
                // The path exists again, so a plain existence check would accept it. The loader
                // has to notice that it is no regular file.
                std::filesystem::create_directory(f.path / "towers.json");
            },
            {"towers.json", "cannot be read", "not a regular file"}},
        BadTableCase{"MissingFile", [](const TablesFolder& f) { f.Remove("enemyShips.json"); },
            {"enemyShips.json", "missing file"}},
        BadTableCase{"TopIsNotAnObject", [](const TablesFolder& f) { f.WriteText("towers.json", "[]"); },
            {"towers.json", "expected a JSON object"}},
        BadTableCase{"TableKeyMissing",
            [](const TablesFolder& f) {
                f.Edit("towers.json", [](Json& j) {
                    // Copies the table to a wrong key before erasing the right one. The data is
                    // still in the file, but the loader has to miss the exact key.
                    j["tower"] = j["towers"];
                    j.erase("towers");
                });
            },
            {"towers.json", "'towers'", "missing"}},
        BadTableCase{"EntryIsNotAnObject",
            [](const TablesFolder& f) { f.Edit("items.json", [](Json& j) { j["items"][1] = "copper"; }); },
            {"items.json", "entry 1", "expected an object"}},
        BadTableCase{"StringForInteger",
            [](const TablesFolder& f) { f.Edit("items.json", [](Json& j) { j["items"][0]["itemGold"] = "twenty"; }); },
            {"items.json", "\"iron\"", "'itemGold'", "expected an integer", "string"}},
        BadTableCase{"FractionForInteger",
            [](const TablesFolder& f) { f.Edit("mapItems.json", [](Json& j) { j["mapItems"][2]["time"] = 12.5; }); },
            {"mapItems.json", "'time'", "expected an integer"}},
        BadTableCase{"StringForFloat",
            [](const TablesFolder& f) {
                f.Edit("towers.json", [](Json& j) { j["towers"][0]["bulletSpeed"] = "fast"; });
            },
            {"towers.json", "\"tower_vulcan\"", "'bulletSpeed'", "expected a number"}},
        BadTableCase{"WrongTypeInUpgradeRow",
            [](const TablesFolder& f) {
                // Nested fields are reported by their full path, list index first and then the
                // member: 'upgradeCost[1].upCost'.
                f.Edit("weapons.json", [](Json& j) { j["weapons"][0]["upgradeCost"][1]["upCost"] = "cheap"; });
            },
            {"weapons.json", "\"defense_vulcan\"", "'upgradeCost[1].upCost'", "expected an integer"}},
        BadTableCase{"WrongTypeInPoint",
            [](const TablesFolder& f) {
                // JSON true is not a number, and the loader must not read it as 1.
                f.Edit("miningItems.json", [](Json& j) { j["miningItems"][0]["movePoint"]["x"] = true; });
            },
            {"miningItems.json", "'movePoint.x'", "expected a number"}},
        BadTableCase{"IntegerOutOfRange",
            [](const TablesFolder& f) {
                // 3000000000 is above 2147483647, the largest signed 32-bit value, yet JSON stores
                // it without loss. The loader has to refuse it instead of letting it wrap to a
                // negative amount.
                f.Edit("seizeStars.json", [](Json& j) { j["seizeStars"][0]["gold"] = 3000000000LL; });
            },
            {"seizeStars.json", "'gold'", "32-bit"}},
        BadTableCase{"UnknownEnumName",
            [](const TablesFolder& f) { f.Edit("items.json", [](Json& j) { j["items"][0]["itemtype"] = "Metal"; }); },
            {"items.json", "'itemtype'", "\"Metal\"", "Mineral, Jewelry, Energy, Upgrade"}},
        BadTableCase{"MissingField",
            [](const TablesFolder& f) {
                f.Edit("enemyShips.json", [](Json& j) { j["enemyShips"][0].erase("poolIndex"); });
            },
            {"enemyShips.json", "\"enemy_small\"", "'poolIndex'", "missing"}},
        BadTableCase{"MisspelledField",
            [](const TablesFolder& f) { f.Edit("items.json", [](Json& j) { j["items"][0]["itemGlod"] = 5; }); },
            {"items.json", "'itemGlod'", "unknown field"}},
        // Prices and ranges
        BadTableCase{"NegativeWeaponPrice",
            [](const TablesFolder& f) { f.Edit("weapons.json", [](Json& j) { j["weapons"][0]["price"] = -1; }); },
            {"weapons.json", "'price'", "negative"}},
        BadTableCase{"NegativeSellPrice",
            [](const TablesFolder& f) { f.Edit("items.json", [](Json& j) { j["items"][2]["itemGold"] = -20; }); },
            {"items.json", "'itemGold'", "negative"}},
        BadTableCase{"NegativeUpgradeCost",
            [](const TablesFolder& f) {
                f.Edit("weapons.json", [](Json& j) { j["weapons"][1]["upgradeCost"][0]["upCost"] = -1000; });
            },
            {"weapons.json", "'upgradeCost[0].upCost'", "negative"}},
        BadTableCase{"NegativeModulePrice",
            [](const TablesFolder& f) {
                f.Edit("seizeModules.json", [](Json& j) { j["modules"][1]["bulletSpeed"] = -100; });
            },
            {"seizeModules.json", "\"module_gun\"", "'bulletSpeed'", "negative"}},
        BadTableCase{"NegativeTilePrice",
            [](const TablesFolder& f) { f.Edit("mapTiles.json", [](Json& j) { j["mapTiles"][3]["gold"] = -200; }); },
            {"mapTiles.json", "'gold'", "negative"}},
        BadTableCase{"NegativeMiningShipPrice",
            [](const TablesFolder& f) {
                f.Edit("miningItems.json", [](Json& j) { j["miningItems"][1]["itemGold"] = -1; });
            },
            {"miningItems.json", "'itemGold'", "negative"}},
        BadTableCase{"MissileFasterThanTen",
            [](const TablesFolder& f) {
                f.Edit("enemyWeapons.json", [](Json& j) { j["enemyWeapons"][0]["speed"] = 12; });
            },
            {"enemyWeapons.json", "'speed'", "between 0 and 10"}},
        BadTableCase{"ShotOnAnEffectPoolEntry",
            [](const TablesFolder& f) {
                // The entry is refused for its kind: a shot must not point at an entry of the pool
                // that the error text calls an effect entry.
                f.Edit("enemyShips.json", [](Json& j) { j["enemyShips"][0]["poolIndex"] = 6; });
            },
            {"enemyShips.json", "'poolIndex'", "effect entry"}},
        // Shapes the scenes rely on
        BadTableCase{"NoShipMissile",
            [](const TablesFolder& f) {
                f.Edit("enemyWeapons.json", [](Json& j) {
                    // Changes the whole table, because one remaining ShipMissile would satisfy the
                    // rule.
                    for (auto& weapon : j["enemyWeapons"]) {
                        weapon["weaponType"] = "Missile";
                    }
                });
            },
            {"enemyWeapons.json", "\"ShipMissile\""}},
        BadTableCase{"GeneratorNotFirst",
            [](const TablesFolder& f) {
                // Puts another machine at entry 0, the place reserved for the generator, so the
                // error is about position and not about a missing generator.
                f.Edit("mapItems.json", [](Json& j) { std::swap(j["mapItems"][0], j["mapItems"][1]); });
            },
            {"mapItems.json", "entry 0", "'itemName'", "\"Generator\""}},
        BadTableCase{"MachineWithoutProduct",
            [](const TablesFolder& f) {
                // Writes JSON null and keeps the key, so this tests a machine without a product
                // and not a missing field.
                f.Edit("mapItems.json", [](Json& j) { j["mapItems"][3]["itemComplete"] = nullptr; });
            },
            {"mapItems.json", "\"map_refinery\"", "'itemComplete'", "needs a product"}},
        BadTableCase{"ProductionTakesADay",
            [](const TablesFolder& f) { f.Edit("mapItems.json", [](Json& j) { j["mapItems"][4]["time"] = 86400; }); },
            {"mapItems.json", "'time'", "86399"}},
        BadTableCase{"MachineWithoutMaterials",
            [](const TablesFolder& f) {
                f.Edit("mapItems.json", [](Json& j) { j["mapItems"][1]["itemMaterials"] = Json::array(); });
            },
            {"mapItems.json", "\"map_smelter\"", "'itemMaterials'", "1 to 4 materials, got 0"}},
        BadTableCase{"FiveMaterials",
            [](const TablesFolder& f) {
                f.Edit("mapItems.json", [](Json& j) {
                    // Iron appears twice on purpose: repeats count towards the limit, so this is 5
                    // materials against a maximum of 4.
                    j["mapItems"][1]["itemMaterials"] = {"iron", "iron", "copper", "ruby", "silicon"};
                });
            },
            {"mapItems.json", "\"map_smelter\"", "'itemMaterials'", "got 5"}},
        BadTableCase{"UnknownMaterial",
            [](const TablesFolder& f) {
                f.Edit("mapItems.json", [](Json& j) { j["mapItems"][1]["itemMaterials"][1] = "unobtainium"; });
            },
            {"mapItems.json", "\"map_smelter\"", "'itemMaterials[1]'", "unobtainium", "items.json"}},
        BadTableCase{"GeneratorWithRecipe",
            [](const TablesFolder& f) {
                // The braces make an array with one string, a well-formed recipe that is wrong
                // only because entry 0 may not have one.
                f.Edit("mapItems.json", [](Json& j) { j["mapItems"][0]["itemMaterials"] = {"iron"}; });
            },
            {"mapItems.json", "entry 0", "'itemMaterials'", "crafts nothing"}},
        BadTableCase{"ChooserShortOfProducts",
            [](const TablesFolder& f) {
                f.Edit("mapItems.json", [](Json& j) {
                    // The smelter has two materials, so once it is a chooser it needs two
                    // products. The single product given below is one short.
                    j["mapItems"][1]["isCreateItemCheck"] = true;
                    j["mapItems"][1]["completeItem"] = {"steel_plate"};
                });
            },
            {"mapItems.json", "\"map_smelter\"", "'completeItem'", "one product per material (2), got 1"}},
        BadTableCase{"ChooserFirstProductNotTheCatalogues",
            [](const TablesFolder& f) {
                f.Edit("mapItems.json", [](Json& j) {
                    j["mapItems"][1]["isCreateItemCheck"] = true;
                    // The count of two is right, which leaves only the order wrong: the first
                    // product must be the machine's itemComplete, steel_plate. Two strings in
                    // braces become an array, since the library builds an object only from
                    // elements that are themselves key and value pairs.
                    j["mapItems"][1]["completeItem"] = {"fuel_cell", "steel_plate"};
                });
            },
            {"mapItems.json", "\"map_smelter\"", "'completeItem'", "\"steel_plate\"", "\"fuel_cell\""}},
        BadTableCase{"ProductsWithoutChooser",
            [](const TablesFolder& f) {
                f.Edit("mapItems.json", [](Json& j) {
                    // Leaves the chooser flag as shipped and adds only products, which a machine
                    // without that flag may not list.
                    j["mapItems"][1]["completeItem"] = {"steel_plate", "fuel_cell"};
                });
            },
            {"mapItems.json", "\"map_smelter\"", "'completeItem'", "only a chooser"}},
        BadTableCase{"ChooserFlagNotABool",
            [](const TablesFolder& f) {
                // A number is not converted to a flag, even though 1 would pass for true in C++.
                f.Edit("mapItems.json", [](Json& j) { j["mapItems"][3]["isCreateItemCheck"] = 1; });
            },
            {"mapItems.json", "\"map_refinery\"", "'isCreateItemCheck'", "true or false"}},
        BadTableCase{"NoEraser",
            [](const TablesFolder& f) {
                f.Edit("mapTiles.json", [](Json& j) {
                    auto& tiles = j["mapTiles"];
                    for (std::size_t i = 0; i < tiles.size(); ++i) {
                        if (tiles[i]["tileId"].get<std::string>().find("Eraser") != std::string::npos) {
                            tiles.erase(i);
                            // Leaves right after the erase, which shifts the later tiles down by
                            // one. Only the first eraser goes, so the case works as long as the
                            // shipped table has a single one.
                            return;
                        }
                    }
                });
            },
            {"mapTiles.json", "no eraser"}},
        BadTableCase{"MiningTypesSwapped",
            [](const TablesFolder& f) {
                f.Edit("miningItems.json", [](Json& j) { std::swap(j["miningItems"][0], j["miningItems"][1]); });
            },
            {"miningItems.json", "entry 0", "\"miningA\""}},
        BadTableCase{"UnknownUpgradeMaterial",
            [](const TablesFolder& f) {
                f.Edit("miningUpgrade.json", [](Json& j) { j["detectorItem"][1] = "moon_rock"; });
            },
            {"miningUpgrade.json", "'detectorItem[1]'", "moon_rock", "items.json"}},
        BadTableCase{"UpgradeTrackWithTwoMaterials",
            [](const TablesFolder& f) { f.Edit("miningUpgrade.json", [](Json& j) { j["engineItem"].erase(2); }); },
            {"miningUpgrade.json", "'engineItem'", "holds 2 materials"}},
        BadTableCase{"UpgradeMaterialListedTwice",
            [](const TablesFolder& f) {
                // Overwrites the third material with the first. The list keeps its length, so only
                // the repeat can be reported.
                f.Edit("miningUpgrade.json", [](Json& j) { j["engineItem"][2] = j["engineItem"][0]; });
            },
            {"miningUpgrade.json", "'engineItem[2]'", "listed twice"}},
        BadTableCase{"UpgradeBarColourNotHex",
            [](const TablesFolder& f) {
                // The text has the right length and the leading "#". Only the G, which is no
                // hexadecimal digit, makes it invalid.
                f.Edit("miningUpgrade.json", [](Json& j) { j["sliderBackgroundColor"][3] = "#12G456"; });
            },
            {"miningUpgrade.json", "'sliderBackgroundColor[3]'", "#12G456"}},
        BadTableCase{"TooFewUpgradeBarColours",
            [](const TablesFolder& f) {
                f.Edit("miningUpgrade.json", [](Json& j) {
                    auto& colors = j["sliderBackgroundColor"];
                    // Trims from the end until 8 colours remain, whatever the shipped number,
                    // which is one below the 9 that the shipped data is tested for.
                    while (colors.size() > 8) {
                        colors.erase(colors.size() - 1);
                    }
                });
            },
            {"miningUpgrade.json", "'sliderBackgroundColor'", "holds 8 colours"}}),
    [](const ::testing::TestParamInfo<BadTableCase>& param) { return param.param.name; });

// The engine is fed by the first meteor alone; the detector asks for something the first meteor never gives.
TEST(GameTables, ShippedUpgradeMaterialsComeFromWhereThePlayerCanGetThem)
{
    const GameTablesLoad load = LoadGameTables(ShippedTables());
    ASSERT_TRUE(load.IsLoaded()) << Joined(load.errors);
    const GameTables& t = *load.tables;
    const MiningUpgrade& upgrade = t.miningUpgrade;
    ASSERT_EQ(upgrade.engineItem.size(), 3u);
    ASSERT_EQ(upgrade.detectorItem.size(), 3u);
    EXPECT_GE(upgrade.sliderBackgroundColor.size(), 9u);
    // Comparing pointers is enough here, because the material lists and the meteor lists refer to
    // rows of the same items table.
    const auto fromMeteorA
        = [&t](const Item* item) { return std::ranges::find(t.itmeTypeA, item) != t.itmeTypeA.end(); };
    for (const Item* item : upgrade.engineItem) {
        EXPECT_TRUE(fromMeteorA(item)) << item->itemID;
    }
    // One detector material is enough, but it must meet two conditions: it is absent from the
    // first meteor, and it is either some machine's product or on the second meteor's list.
    // Without the second condition an item from neither source would pass.
    const bool isBeyondMeteorA = std::ranges::any_of(upgrade.detectorItem, [&](const Item* item) {
        const bool isCrafted = std::ranges::any_of(
            t.mapItems, [item](const MapItemValue& machine) { return machine.itemComplete == item; });
        return !fromMeteorA(item) && (isCrafted || std::ranges::find(t.itmeTypeB, item) != t.itmeTypeB.end());
    });
    EXPECT_TRUE(isBeyondMeteorA);
    // Hexadecimal 3F is 3 * 16 + 15 = 63, D0 is 13 * 16 = 208, and FF is 255, which gives 1.0. The
    // text has no alpha part, so alpha has to come out as 1.
    EXPECT_EQ(upgrade.sliderBackgroundColor[0], (engine::Color{63.0f / 255.0f, 208.0f / 255.0f, 1.0f, 1.0f}))
        << "\"#3FD0FF\" read as opaque";
}

TEST(GameTables, EveryProblemIsCollectedNotOnlyTheFirst)
{
    TablesFolder folder;
    // Gives the last item the id of entry 0. Its old id disappears with this, so a table that
    // referred to it could add an error and upset the count at the end.
    folder.Edit("items.json", [](Json& j) { j["items"].back()["itemID"] = "iron"; });
    folder.Edit("orveilPoint.json", [](Json& j) {
        // Each erase moves the remaining points down, so index 0 is a new point each time. Three
        // removals must leave 17, which ties this test to exactly 20 shipped points.
        j["starPoint"].erase(0);
        j["starPoint"].erase(0);
        j["starPoint"].erase(0);
    });
    folder.Edit("weapons.json", [](Json& j) { j["weapons"][2]["price"] = "a lot"; });

    const GameTablesLoad load = LoadGameTables(folder.path);
    EXPECT_FALSE(load.IsLoaded());
    EXPECT_TRUE(HasErrorWith(load.errors, {"items.json", "duplicate id \"iron\""})) << Joined(load.errors);
    EXPECT_TRUE(HasErrorWith(load.errors, {"orveilPoint.json", "holds 17 points"})) << Joined(load.errors);
    EXPECT_TRUE(HasErrorWith(load.errors, {"weapons.json", "'price'"})) << Joined(load.errors);
    // Exactly one error per damaged file: the loader neither stops at the first problem nor adds
    // follow-up complaints.
    EXPECT_EQ(load.errors.size(), 3u) << Joined(load.errors);
}

// A missing file is one problem: the checks that need it are skipped rather than failing in its wake.
TEST(GameTables, EachMissingFileIsReportedOnce)
{
    // Takes the names from the folder itself, so a new table is covered without a change here. It
    // also means that a file the loader does not require would fail this test.
    for (const auto& entry : fs::directory_iterator(ShippedTables())) {
        const std::string file = entry.path().filename().string();
        // Adds the file name to any failure message, which would otherwise not tell which round of
        // the loop failed.
        SCOPED_TRACE(file);
        // Starts every round from a complete copy. The previous folder is destroyed at the end of
        // its round, which matters because both use the same path.
        TablesFolder folder;
        folder.Remove(file);
        const GameTablesLoad load = LoadGameTables(folder.path);
        EXPECT_FALSE(load.IsLoaded());
        // The exact count is the point of the test: tables that refer to the missing one must not
        // add unknown-id errors. A failure here also ends the loop, so the remaining files go
        // untried.
        ASSERT_EQ(load.errors.size(), 1u) << Joined(load.errors);
        EXPECT_TRUE(HasErrorWith(load.errors, {file, "missing file"})) << Joined(load.errors);
    }
}

TEST(GameTables, CommentFieldsAreAllowed)
{
    TablesFolder folder;
    folder.Edit("items.json", [](Json& j) {
        // Keys with a leading underscore are accepted both beside the table and inside an entry.
        // Other unknown keys are errors, as the MisspelledField case shows with itemGlod.
        j["_note"] = "prices are in gold";
        j["items"][0]["_why"] = "the commonest mineral";
    });
    const GameTablesLoad load = LoadGameTables(folder.path);
    EXPECT_TRUE(load.IsLoaded()) << Joined(load.errors);
}
