/*
 * Loads the game's tables from JSON files in one directory, links the records that refer to one
 * another by id, and checks the rules that span several entries or files. A load has three steps
 * whose order matters: reading fills the vectors and queues the referenced ids, resolving turns
 * those ids into pointers into the finished vectors, and checking looks at the linked result.
 * Problems are gathered through one shared reader, so a single run can report many of them, and
 * one is enough to withhold the tables. The lookup methods at the end scan a vector and return a
 * pointer into it, or null; the resolving step uses some of them itself.
 */
#include "game/core/data/GameTables.h"

#include "engine/core/Log.h"
#include "game/core/data/TableReader.h"
#include "game/core/data/TableRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <unordered_map>

namespace {

using Json = TableReader::Json;

// These names both locate the files under the data directory and appear in the error messages, so
// a renamed file needs a change in one place.
constexpr std::string_view itemsFile = "items.json";
constexpr std::string_view towersFile = "towers.json";
constexpr std::string_view weaponsFile = "weapons.json";
constexpr std::string_view enemyShipsFile = "enemyShips.json";
constexpr std::string_view enemyWeaponsFile = "enemyWeapons.json";
constexpr std::string_view mapItemsFile = "mapItems.json";
constexpr std::string_view mapTilesFile = "mapTiles.json";
constexpr std::string_view miningItemsFile = "miningItems.json";
constexpr std::string_view orveilPointFile = "orveilPoint.json";
constexpr std::string_view seizeStarsFile = "seizeStars.json";
constexpr std::string_view seizeModulesFile = "seizeModules.json";
constexpr std::string_view seizeWeaponsFile = "seizeWeapons.json";
constexpr std::string_view meteorMineralsFile = "meteorMinerals.json";
constexpr std::string_view miningUpgradeFile = "miningUpgrade.json";

// The catalogue order is also the order of the saved upgrade lists.
constexpr std::array<std::string_view, 4> towerOrder = {"Vulcan", "Cannon", "Laser", "Robot"};
// The laser ship aims at one of the first 18 strike points whatever the table's length.
constexpr std::size_t minStrikePoints = 18;
// 86400 seconds. Production times must stay below it, so the longest accepted time is 86399.
constexpr int32_t daySeconds = 24 * 60 * 60;
constexpr std::size_t maxRecipeMaterials = 4;
// The conquest hub's module table must have exactly this many entries: laser, gun, missile and
// armour.
constexpr std::size_t moduleCount = 4;
// An exact count as well: gun, missile and laser.
constexpr std::size_t seizeWeaponCount = 3;
// Fewer weighted items than a slot machine has cells make the prize draws repeat items.
constexpr std::size_t wantedWeightedItems = 10;
// The star lab draws four distinct non-upgrade items as materials.
constexpr std::size_t wantedMaterialItems = 4;

/// Remembers the first entry of every id and reports the later ones.
class IdSet {
public:
    // `index` is the entry's position in the file. With one id at entries 2, 5 and 9, entries 5
    // and 9 are both reported and both messages name entry 2, because a later claim doesn't
    // replace the first.
    void Claim(EntryReader& entry, std::string_view field, const std::string& id, std::size_t index)
    {
        // Empty ids are not compared, so two entries without an id don't count as duplicates of
        // each other.
        if (id.empty()) {
            return;
        }
        // `emplace` leaves an existing entry untouched and returns it, which gives the message
        // below the position of the first holder.
        const auto [first, isNew] = first_.emplace(id, index);
        if (!isNew) {
            entry.Error(field, fmt::format("duplicate id \"{}\" (first at entry {})", id, first->second));
        }
    }

private:
    // Maps an id to the file position of the first entry that claimed it. Each table has its own
    // set, so the same id may appear in two different tables.
    std::unordered_map<std::string, std::size_t> first_;
};

/// An id read from a file that names a record of another table; resolved once every table is filled.
struct PendingRef {
    // Label of the entry that holds the id; empty when the id stands at the top of its file and
    // not inside an entry.
    std::string label;
    // The field as messages show it, with the position for a list element, such as
    // "itemMaterials[2]".
    std::string field;
    std::string id;
    // For weapons and base items, the position in the filled vector of the record that receives
    // the pointer. For ids from a file's top-level list it is the position in that list.
    std::size_t index = 0;
};

// Words the message for refs that carry an entry label. Refs from the top of a file have an empty
// label, so the code that resolves them builds its own message without that part.
std::string RefError(std::string_view file, const PendingRef& ref, std::string_view idName, std::string_view targetFile)
{
    return fmt::format(
        "{}: {}: field '{}': unknown {} \"{}\" in {}", file, ref.label, ref.field, idName, ref.id, targetFile);
}

/// Hands every object of the array `key` of a file's top to `readEntry` and reports what is not an object.
template <class F> void ForEachEntry(EntryReader& top, std::string_view key, std::string_view idField, F&& readEntry)
{
    // A null list ends the function without a single call of `readEntry`, so the table's vector
    // stays empty.
    const Json* list = top.Array(key);
    if (list == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // The label is made before the type test, because the message about a non-object entry
        // needs it too.
        std::string label = EntryLabel(entry, i, idField);
        if (!entry.is_object()) {
            top.Reader().Report(
                fmt::format("{}: {}: expected an object, got {}", top.File(), label, entry.type_name()));
            // Skipping here means that no record is added for this entry. Positions in the file
            // and in the vector can then differ, so callers that store a vector position take it
            // from the vector's size and not from `i`.
            continue;
        }
        // `label` is moved away here, so it must not be read after this line.
        EntryReader reader(top.Reader(), top.File(), std::move(label), entry);
        readEntry(reader, i);
        reader.Finish();
    }
}

/// Reads one table file whose top holds the array `key`; false when the file could not be read at all.
template <class F>
bool ReadTableFile(TableReader& reader, const std::filesystem::path& dir, std::string_view file, std::string_view key,
    std::string_view idField, F&& readEntry)
{
    const auto json = reader.ReadFile(dir, file);
    if (!json) {
        return false;
    }
    EntryReader top(reader, file, {}, *json);
    ForEachEntry(top, key, idField, readEntry);
    top.Finish();
    // True says that the file could be read, not that its entries are right. The later checks
    // therefore still run on a table with faulty entries and can add their own messages.
    return true;
}

// Linear search shared by the lookups by id or name; the member pointer picks the field to
// compare. The first match wins. The result points into `records`, so it is valid only until that
// vector grows or is destroyed.
template <class T, class Id> const T* FindBy(const std::vector<T>& records, Id T::*field, std::string_view id)
{
    const auto found = std::ranges::find_if(records, [&](const T& record) { return record.*field == id; });
    return found == records.end() ? nullptr : &*found;
}

/// Which files could be read at all; checks across files are skipped when their target file is missing, since the
/// missing file is already reported.
struct FilesRead {
    bool isItems = false;
    bool isTowers = false;
    bool isWeapons = false;
    bool isEnemyShips = false;
    bool isEnemyWeapons = false;
    bool isMapItems = false;
    bool isMapTiles = false;
    bool isMiningItems = false;
    bool isOrveilPoint = false;
    bool isSeizeStars = false;
    bool isSeizeModules = false;
    bool isSeizeWeapons = false;
    bool isMeteorMinerals = false;
    bool isMiningUpgrade = false;
};

/// The ids read from the files, resolved into pointers once every table is filled.
struct PendingRefs {
    // Each queue keeps the order of its file, so the lists filled from it have the same order.
    std::vector<PendingRef> weaponTowers;
    std::vector<PendingRef> mapItemProducts;
    /// A recipe material (`field` "itemMaterials[i]") or a chooser product ("completeItem[i]") of base item `index`.
    std::vector<PendingRef> mapItemMaterials;
    std::vector<PendingRef> mapItemChoices;
    // Stays empty when the field could not be read, and resolving then skips it.
    std::optional<PendingRef> roomTileTop;
    std::vector<PendingRef> meteorA;
    std::vector<PendingRef> meteorB;
    /// The upgrade window's materials ("engineItem[i]", "detectorItem[i]").
    std::vector<PendingRef> engineItem;
    std::vector<PendingRef> detectorItem;
};

/// One hex digit's value, or -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// A colour written "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<engine::Color> ParseColor(std::string_view text)
{
    // Only 7 or 9 characters pass, which guarantees that the loop below finds two characters for
    // every channel it reads.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    // Alpha starts at 1, so the short form "#RRGGBB" gives an opaque colour.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    // Channel `c` takes the characters at `c * 2 + 1` and `c * 2 + 2`. Seven characters give
    // channels 0 to 2, as 7 < 7 fails for `c` = 3; nine characters give 0 to 3, so the index stays
    // inside `channels`.
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        const int high = HexDigit(text[c * 2 + 1]);
        const int low = HexDigit(text[c * 2 + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // Maps 0 to 255 onto 0 to 1. For "#FF8000" red is 255 / 255 = 1, green is 128 / 255, about
        // 0.502, and blue is 0.
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// Holds the state of one load: the reader that counts problems, the queued ids, and notes about
// entries that the later checks need. The queues and notes are not cleared, so one object serves
// one call of `Load`.
class TablesLoader {
public:
    TablesLoader(const std::filesystem::path& dir, std::vector<std::string>& errors)
        : dir_(dir)
        , reader_(errors)
    {
    }

    // Runs all three steps even after problems were found, so one run can show mistakes in the
    // files and in their links together. The later steps must therefore cope with null pointers,
    // short lists and empty tables.
    std::unique_ptr<GameTables> Load()
    {
        // The tables are on the heap and leave through the `unique_ptr`, so passing ownership on
        // does not disturb the pointers between their records.
        auto tables = std::make_unique<GameTables>();
        ReadFiles(*tables);
        ResolveRefs(*tables);
        CheckTables(*tables);
        // One reported problem discards everything. Warnings go to the log and not to the reader,
        // so they don't stop a load.
        if (reader_.ErrorCount() > 0) {
            return nullptr;
        }
        return tables;
    }

private:
    // The files can be read in any order, because an id that names a record of another table is
    // only queued here and looked up after the last file.
    void ReadFiles(GameTables& t)
    {
        // The callbacks capture these sets by reference. That works because `ReadTableFile` has
        // run its callback for the last time when it returns.
        IdSet itemIds;
        read_.isItems = ReadTableFile(reader_, dir_, itemsFile, "items", "itemID", [&](EntryReader& e, std::size_t i) {
            // The record is appended first and filled in place, so an entry with a faulty field
            // still takes up its slot. This keeps the vectors in step with the label lists that
            // are filled beside them.
            TableRecords::Read(e, t.items.emplace_back());
            itemIds.Claim(e, "itemID", t.items.back().itemID, i);
        });

        IdSet towerIds;
        read_.isTowers
            = ReadTableFile(reader_, dir_, towersFile, "towers", "towerID", [&](EntryReader& e, std::size_t i) {
                  TableRecords::Read(e, t.towers.emplace_back());
                  towerIds.Claim(e, "towerID", t.towers.back().towerID, i);
              });

        IdSet weaponIds;
        read_.isWeapons = ReadTableFile(
            reader_, dir_, weaponsFile, "weapons", "defenseWeaponID", [&](EntryReader& e, std::size_t i) {
                std::string towerId;
                TableRecords::Read(e, t.weapons.emplace_back(), towerId);
                weaponIds.Claim(e, "defenseWeaponID", t.weapons.back().defenseWeaponID, i);
                // An empty id is not queued, so no message about an unknown tower follows for it.
                if (!towerId.empty()) {
                    // `size() - 1` is the slot of the weapon just added. `i` would point too far
                    // if an earlier entry of the file had been skipped as a non-object.
                    pending_.weaponTowers.push_back({e.Label(), "weaponValue", towerId, t.weapons.size() - 1});
                }
            });

        IdSet shipIds;
        read_.isEnemyShips = ReadTableFile(
            reader_, dir_, enemyShipsFile, "enemyShips", "enemyShipId", [&](EntryReader& e, std::size_t i) {
                TableRecords::Read(e, t.enemyShips.emplace_back());
                shipIds.Claim(e, "enemyShipId", t.enemyShips.back().enemyShipId, i);
                // Pushed once per stored ship, so the label at a position belongs to the ship at
                // the same position of `t.enemyShips`.
                shipLabels_.push_back(e.Label());
            });

        IdSet enemyWeaponIds;
        read_.isEnemyWeapons = ReadTableFile(
            reader_, dir_, enemyWeaponsFile, "enemyWeapons", "weaponID", [&](EntryReader& e, std::size_t i) {
                TableRecords::Read(e, t.enemyWeapons.emplace_back());
                enemyWeaponIds.Claim(e, "weaponID", t.enemyWeapons.back().weaponID, i);
            });

        IdSet mapItemIds;
        read_.isMapItems
            = ReadTableFile(reader_, dir_, mapItemsFile, "mapItems", "mapItemID", [&](EntryReader& e, std::size_t i) {
                  // Receives the product, material and chooser ids as text, since `MapItemValue`
                  // holds pointers that can't be set yet.
                  TableRecords::MapItemRefs refs;
                  TableRecords::Read(e, t.mapItems.emplace_back(), refs);
                  mapItemIds.Claim(e, "mapItemID", t.mapItems.back().mapItemID, i);
                  mapItemLabels_.push_back(e.Label());
                  // Noted here because `itemComplete` is also null when the id is unknown or the
                  // item file is missing. The check for a missing product must tell these cases
                  // apart.
                  hasProduct_.push_back(refs.productId.has_value());
                  const std::size_t index = t.mapItems.size() - 1;
                  if (refs.productId) {
                      // All three kinds of refs carry the same `index`, so resolving fills the
                      // product, the materials and the choices of the one base item.
                      pending_.mapItemProducts.push_back({e.Label(), "itemComplete", *refs.productId, index});
                  }
                  // Queued in file order, which matters for a chooser: its material and its
                  // product at the same position belong together.
                  for (std::size_t m = 0; m < refs.materialIds.size(); ++m) {
                      pending_.mapItemMaterials.push_back(
                          {e.Label(), fmt::format("itemMaterials[{}]", m), refs.materialIds[m], index});
                  }
                  for (std::size_t c = 0; c < refs.completeIds.size(); ++c) {
                      pending_.mapItemChoices.push_back(
                          {e.Label(), fmt::format("completeItem[{}]", c), refs.completeIds[c], index});
                  }
              });

        ReadMapTilesFile(t);

        IdSet miningIds;
        read_.isMiningItems = ReadTableFile(
            reader_, dir_, miningItemsFile, "miningItems", "itemID", [&](EntryReader& e, std::size_t i) {
                TableRecords::Read(e, t.miningItems.emplace_back());
                miningIds.Claim(e, "itemID", t.miningItems.back().itemID, i);
            });

        ReadOrveilPointFile(t);

        IdSet starNames;
        read_.isSeizeStars = ReadTableFile(
            reader_, dir_, seizeStarsFile, "seizeStars", "starName", [&](EntryReader& e, std::size_t i) {
                TableRecords::Read(e, t.seizeStars.emplace_back());
                starNames.Claim(e, "starName", t.seizeStars.back().starName, i);
            });

        IdSet moduleIds;
        read_.isSeizeModules
            = ReadTableFile(reader_, dir_, seizeModulesFile, "modules", "towerID", [&](EntryReader& e, std::size_t i) {
                  TableRecords::Read(e, t.seizeModules.emplace_back());
                  moduleIds.Claim(e, "towerID", t.seizeModules.back().towerID, i);
              });

        IdSet seizeWeaponIds;
        read_.isSeizeWeapons
            = ReadTableFile(reader_, dir_, seizeWeaponsFile, "weapons", "towerID", [&](EntryReader& e, std::size_t i) {
                  TableRecords::Read(e, t.seizeWeapons.emplace_back());
                  seizeWeaponIds.Claim(e, "towerID", t.seizeWeapons.back().towerID, i);
              });

        ReadMeteorMineralsFile();
        ReadMiningUpgradeFile(t);
    }

    // Reads its file by hand and not through `ReadTableFile`, because the top holds the single
    // field `roomTileTop` beside the array, and both must be read before the top is finished.
    void ReadMapTilesFile(GameTables& t)
    {
        const auto json = reader_.ReadFile(dir_, mapTilesFile);
        read_.isMapTiles = json.has_value();
        if (!json) {
            return;
        }
        EntryReader top(reader_, mapTilesFile, {}, *json);
        IdSet tileIds;
        ForEachEntry(top, "mapTiles", "tileId", [&](EntryReader& e, std::size_t i) {
            TableRecords::Read(e, t.mapTiles.emplace_back());
            tileIds.Claim(e, "tileId", t.mapTiles.back().tileId, i);
        });
        std::string topId;
        if (top.Id("roomTileTop", topId)) {
            // The label is empty because the field belongs to no entry. The index is 0 because
            // there is just one target, `t.roomTileTop`.
            pending_.roomTileTop = PendingRef{{}, "roomTileTop", topId, 0};
        }
        top.Finish();
    }

    // The points have neither an id nor a record type of their own, so the list is walked here and
    // not by `ForEachEntry`.
    void ReadOrveilPointFile(GameTables& t)
    {
        const auto json = reader_.ReadFile(dir_, orveilPointFile);
        read_.isOrveilPoint = json.has_value();
        if (!json) {
            return;
        }
        EntryReader top(reader_, orveilPointFile, {}, *json);
        if (const Json* points = top.Array("starPoint")) {
            for (std::size_t i = 0; i < points->size(); ++i) {
                const Json& value = (*points)[i];
                engine::Vector2 point;
                if (!value.is_object()) {
                    top.Error(fmt::format("starPoint[{}]", i),
                        fmt::format("expected an object {{\"x\", \"y\"}}, got {}", value.type_name()));
                } else {
                    // The prefix "starPoint[i]." takes the place of an entry label and shows which
                    // point a faulty `x` or `y` belongs to.
                    EntryReader reader(reader_, orveilPointFile, {}, value, fmt::format("starPoint[{}].", i));
                    reader.Float("x", point.x);
                    reader.Float("y", point.y);
                    reader.Finish();
                }
                // A faulty point is stored too, with whatever was read. The count below then
                // matches the file: 18 entries with one malformed give an error for that entry,
                // but none for the length.
                t.orveilPoint.starPoint.push_back(point);
            }
            if (t.orveilPoint.starPoint.size() < minStrikePoints) {
                top.Error("starPoint",
                    fmt::format("holds {} points, needs at least {}", t.orveilPoint.starPoint.size(), minStrikePoints));
            }
        }
        top.Finish();
    }

    // Needs no tables, since it only queues ids. The two mineral lists are filled in
    // `ResolveRefs`, once the items can be searched.
    void ReadMeteorMineralsFile()
    {
        const auto json = reader_.ReadFile(dir_, meteorMineralsFile);
        read_.isMeteorMinerals = json.has_value();
        if (!json) {
            return;
        }
        EntryReader top(reader_, meteorMineralsFile, {}, *json);
        const auto readList = [&top](std::string_view field, std::vector<PendingRef>& refs) {
            std::vector<std::string> ids;
            if (!top.StringList(field, ids)) {
                // Nothing is queued for an unreadable list. `CheckMeteor` later sees a length of 0
                // and adds no message of its own.
                return;
            }
            // Must be reported here, because `CheckMeteor` takes a length of 0 as already
            // reported.
            if (ids.empty()) {
                top.Error(field, "the meteor has no minerals");
            }
            for (std::size_t i = 0; i < ids.size(); ++i) {
                refs.push_back({{}, fmt::format("{}[{}]", field, i), ids[i], i});
            }
        };
        readList("itmeTypeA", pending_.meteorA);
        readList("itmeTypeB", pending_.meteorB);
        top.Finish();
    }

    // Queues the materials of both upgrade tracks and converts the bar colours. The colours name
    // no other record, so they go straight into the table.
    void ReadMiningUpgradeFile(GameTables& t)
    {
        const auto json = reader_.ReadFile(dir_, miningUpgradeFile);
        read_.isMiningUpgrade = json.has_value();
        if (!json) {
            return;
        }
        EntryReader top(reader_, miningUpgradeFile, {}, *json);
        const auto readTrack = [&top](std::string_view field, std::vector<PendingRef>& refs) {
            std::vector<std::string> ids;
            if (!top.StringList(field, ids)) {
                return;
            }
            // A wrong count does not end the reading. The ids are queued all the same, so unknown
            // ones are reported in the same run.
            if (ids.size() != MiningUpgrade::kTrackMaterials) {
                top.Error(field,
                    fmt::format("holds {} materials, needs exactly {}", ids.size(), MiningUpgrade::kTrackMaterials));
            }
            for (std::size_t i = 0; i < ids.size(); ++i) {
                // Each material is checked and paid on its own, so one listed twice would be paid twice from one
                // check.
                if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i])
                    != ids.begin() + static_cast<std::ptrdiff_t>(i)) {
                    // The search covers only the ids before position `i`. For the list a, b, a the
                    // first two find nothing and the third finds position 0, so the message names
                    // position 2.
                    top.Error(fmt::format("{}[{}]", field, i), fmt::format("\"{}\" is listed twice", ids[i]));
                }
                refs.push_back({{}, fmt::format("{}[{}]", field, i), ids[i], i});
            }
        };
        readTrack("engineItem", pending_.engineItem);
        readTrack("detectorItem", pending_.detectorItem);
        std::vector<std::string> colors;
        if (top.StringList("sliderBackgroundColor", colors)) {
            for (std::size_t i = 0; i < colors.size(); ++i) {
                const auto color = ParseColor(colors[i]);
                if (!color) {
                    top.Error(fmt::format("sliderBackgroundColor[{}]", i),
                        fmt::format("\"{}\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"", colors[i]));
                    // A faulty colour is reported and left out, and the later ones are still
                    // checked.
                    continue;
                }
                t.miningUpgrade.sliderBackgroundColor.push_back(*color);
            }
            // Counts the listed colours, not the converted ones, so a misspelt colour doesn't also
            // cause a message about too few.
            if (colors.size() < MiningUpgrade::kMinBarColors) {
                top.Error("sliderBackgroundColor",
                    fmt::format("holds {} colours, needs at least {}", colors.size(), MiningUpgrade::kMinBarColors));
            }
        }
        top.Finish();
    }

    // Looks up the queued ids and stores pointers to the records found. Where the target file
    // could not be read, the fields stay null or the lists empty, and no flood of unknown ids
    // follows the one message about the file.
    void ResolveRefs(GameTables& t)
    {
        // Every table is filled from here on, so pointers into the vectors stay valid.
        if (read_.isTowers) {
            for (const auto& ref : pending_.weaponTowers) {
                t.weapons[ref.index].weaponValue = t.FindTower(ref.id);
                if (t.weapons[ref.index].weaponValue == nullptr) {
                    reader_.Report(RefError(weaponsFile, ref, "towerID", towersFile));
                }
            }
        }
        if (read_.isItems) {
            // A null result is stored as well; `CheckRecipe` tests for it before it compares
            // products.
            for (const auto& ref : pending_.mapItemProducts) {
                t.mapItems[ref.index].itemComplete = t.FindItem(ref.id);
                if (t.mapItems[ref.index].itemComplete == nullptr) {
                    reader_.Report(RefError(mapItemsFile, ref, "itemID", itemsFile));
                }
            }
            // An unknown id stays in the list as null, so the checks below still see the recipe's shape.
            for (const auto& ref : pending_.mapItemMaterials) {
                const Item* item = t.FindItem(ref.id);
                t.mapItems[ref.index].itemMaterials.push_back(item);
                if (item == nullptr) {
                    reader_.Report(RefError(mapItemsFile, ref, "itemID", itemsFile));
                }
            }
            // Nulls are kept here for the same reason as above: a dropped id would shift the later
            // products away from their materials and make the lengths differ.
            for (const auto& ref : pending_.mapItemChoices) {
                const Item* item = t.FindItem(ref.id);
                t.mapItems[ref.index].completeItem.push_back(item);
                if (item == nullptr) {
                    reader_.Report(RefError(mapItemsFile, ref, "itemID", itemsFile));
                }
            }
            // The meteor and upgrade lists also name items, so they belong inside this block and
            // are left empty when the item file is missing.
            ResolveMeteor(t, pending_.meteorA, t.itmeTypeA);
            ResolveMeteor(t, pending_.meteorB, t.itmeTypeB);
            ResolveUpgradeMaterials(t, pending_.engineItem, t.miningUpgrade.engineItem);
            ResolveUpgradeMaterials(t, pending_.detectorItem, t.miningUpgrade.detectorItem);
        }
        // Needs no flag, because the ref and the tiles it names come from the same file: a queued
        // ref means that this file was read.
        if (pending_.roomTileTop) {
            t.roomTileTop = t.FindMapTile(pending_.roomTileTop->id);
            if (t.roomTileTop == nullptr) {
                reader_.Report(fmt::format("{}: field 'roomTileTop': unknown tileId \"{}\" in {}", mapTilesFile,
                    pending_.roomTileTop->id, mapTilesFile));
            }
        }
    }

    // Leaves unknown ids out, unlike the recipes. `CheckMeteor` relies on both effects: it reads
    // every element without a null test, and it recognises an unknown id by the shorter list.
    void ResolveMeteor(const GameTables& t, const std::vector<PendingRef>& refs, std::vector<const Item*>& minerals)
    {
        for (const auto& ref : refs) {
            const Item* item = t.FindItem(ref.id);
            if (item == nullptr) {
                reader_.Report(fmt::format(
                    "{}: field '{}': unknown itemID \"{}\" in {}", meteorMineralsFile, ref.field, ref.id, itemsFile));
                continue;
            }
            minerals.push_back(item);
        }
    }

    // Works like `ResolveMeteor` but names the mining upgrade file in its message. The length was
    // checked on the listed ids while reading, so an id left out here causes no second message.
    void ResolveUpgradeMaterials(
        const GameTables& t, const std::vector<PendingRef>& refs, std::vector<const Item*>& materials)
    {
        for (const auto& ref : refs) {
            const Item* item = t.FindItem(ref.id);
            if (item == nullptr) {
                reader_.Report(fmt::format(
                    "{}: field '{}': unknown itemID \"{}\" in {}", miningUpgradeFile, ref.field, ref.id, itemsFile));
                continue;
            }
            materials.push_back(item);
        }
    }

    // Tests what can't be judged while a single entry is read: counts, order, uniqueness across a
    // table, and linked records. A table is skipped if its file is missing, so its emptiness is
    // not reported as a mistake.
    void CheckTables(const GameTables& t)
    {
        if (read_.isItems) {
            CheckItems(t);
        }
        if (read_.isWeapons) {
            CheckWeapons(t);
        }
        if (read_.isEnemyShips) {
            CheckEnemyShips(t);
        }
        if (read_.isEnemyWeapons) {
            CheckEnemyWeapons(t);
        }
        if (read_.isMapItems) {
            CheckMapItems(t);
        }
        if (read_.isMapTiles) {
            CheckMapTiles(t);
        }
        if (read_.isMiningItems) {
            CheckMiningItems(t);
        }
        if (read_.isSeizeStars && t.seizeStars.empty()) {
            reader_.Report(fmt::format("{}: field 'seizeStars': the conquest map has no star", seizeStarsFile));
        }
        if (read_.isSeizeModules && t.seizeModules.size() != moduleCount) {
            reader_.Report(fmt::format("{}: field 'modules': holds {} modules, needs exactly {} (laser, gun, missile, "
                                       "armour)",
                seizeModulesFile, t.seizeModules.size(), moduleCount));
        }
        if (read_.isSeizeWeapons && t.seizeWeapons.size() != seizeWeaponCount) {
            reader_.Report(fmt::format("{}: field 'weapons': holds {} weapons, needs exactly {} (gun, missile, laser)",
                seizeWeaponsFile, t.seizeWeapons.size(), seizeWeaponCount));
        }
        // Both files are needed: without the items no mineral was resolved, and there are no
        // chances to look at.
        if (read_.isMeteorMinerals && read_.isItems) {
            CheckMeteor("itmeTypeA", pending_.meteorA.size(), t.itmeTypeA);
            CheckMeteor("itmeTypeB", pending_.meteorB.size(), t.itmeTypeB);
        }
    }

    // Separates what stops the load from what only weakens the game. No item with a chance is an
    // error; 7 such items give a warning that draws of 10 cells will repeat some.
    void CheckItems(const GameTables& t)
    {
        const auto weighted = std::ranges::count_if(t.items, [](const Item& item) { return item.chance > 0.0f; });
        if (weighted == 0) {
            reader_.Report(
                fmt::format("{}: field 'chance': no item has a chance above 0, so nothing can be drawn", itemsFile));
        } else if (static_cast<std::size_t>(weighted) < wantedWeightedItems) {
            engine::Log::Warn("{}: only {} items have a chance above 0; prize draws of {} cells will repeat items",
                itemsFile, weighted, wantedWeightedItems);
        }
        // Counts the items that can serve as star lab materials. Too few of them is a warning, so
        // the tables still load.
        const auto materials = std::ranges::count_if(
            t.items, [](const Item& item) { return item.itemtype != Util::MineralType::Upgrade; });
        if (static_cast<std::size_t>(materials) < wantedMaterialItems) {
            engine::Log::Warn("{}: only {} items are not Upgrade items; the star lab asks for {} distinct materials",
                itemsFile, materials, wantedMaterialItems);
        }
    }

    // The position of a weapon carries meaning, so the checks compare positions with `towerOrder`
    // and don't search by name.
    void CheckWeapons(const GameTables& t)
    {
        if (t.weapons.size() != towerOrder.size()) {
            reader_.Report(fmt::format("{}: field 'weapons': holds {} weapons, needs exactly 4 (Vulcan, Cannon, Laser, "
                                       "Robot)",
                weaponsFile, t.weapons.size()));
        }
        for (const auto& ref : pending_.weaponTowers) {
            const DefenseTower* tower = t.weapons[ref.index].weaponValue;
            // A null tower has no name to compare. The second test keeps a fifth weapon from
            // reading past the end of `towerOrder`; the surplus is already reported above.
            if (tower == nullptr || ref.index >= towerOrder.size()) {
                continue;
            }
            // Compares the name of the linked tower, not the weapon's own id. A weapon at position
            // 1 that points to a "Laser" tower is reported, with "Cannon" expected.
            if (tower->towerName != towerOrder[ref.index]) {
                reader_.Report(fmt::format("{}: {}: field 'weaponValue': tower \"{}\" out of order at position {}, "
                                           "expected \"{}\"; the catalogue order is Vulcan, Cannon, Laser, Robot",
                    weaponsFile, ref.label, tower->towerName, ref.index, towerOrder[ref.index]));
            }
        }
        // The weapon menu and the inventory's upgrade items read rows 0 to 2 of every tower; the turrets read the
        // vulcan's rows 0 to 3 (the robot's guns too), the cannon's 0 to 2, the laser's 0 and 1, the robot's 1 and 2.
        for (std::size_t i = 0; i < t.weapons.size() && i < towerOrder.size(); ++i) {
            // Position 0 is the vulcan, whose row 3 is read, so it needs four rows. Three rows are
            // enough for the others and one too few for it.
            const std::size_t needed = i == 0 ? 4 : 3;
            const std::size_t rows = t.weapons[i].upgradeCost.size();
            if (rows < needed) {
                reader_.Report(fmt::format("{}: entry {} (\"{}\"): field 'upgradeCost': holds {} rows, the {} "
                                           "weapon needs at least {} (its turret and the weapon menu read them)",
                    weaponsFile, i, t.weapons[i].defenseWeaponID, rows, towerOrder[i], needed));
            }
        }
    }

    // Every member of the ship type enum must have exactly one ship. `FindEnemyShip` searches by
    // type and returns the first match, so a second ship of a type could not be reached through
    // it.
    void CheckEnemyShips(const GameTables& t)
    {
        // Walks the enum's member list, so a type added there needs a ship in the file without a
        // change here.
        for (const auto& [type, name] : Util::Members<Util::EnemyShipType>()) {
            std::optional<std::size_t> first;
            for (std::size_t i = 0; i < t.enemyShips.size(); ++i) {
                if (t.enemyShips[i].shipType != type) {
                    continue;
                }
                // `first` is not moved on. Three ships of one type give two messages, and both
                // point to the first ship.
                if (first) {
                    reader_.Report(fmt::format("{}: {}: field 'shipType': a second ship of type \"{}\" (first at entry "
                                               "{}); every type has exactly one",
                        enemyShipsFile, shipLabels_[i], name, *first));
                } else {
                    first = i;
                }
            }
            if (!first) {
                reader_.Report(fmt::format("{}: field 'shipType': no ship of type \"{}\"", enemyShipsFile, name));
            }
        }
    }

    // Asks for at least one missile of each type. Several of one type are fine, since missiles are
    // looked up by id.
    void CheckEnemyWeapons(const GameTables& t)
    {
        for (const auto& [type, name] : Util::Members<EnemyWeapon::WeaponType>()) {
            // A copy to capture: clang 14 (the fuzz build) cannot capture a structured binding.
            const auto wanted = type;
            const bool hasType = std::ranges::any_of(
                t.enemyWeapons, [wanted](const EnemyWeapon& weapon) { return weapon.weaponType == wanted; });
            if (!hasType) {
                reader_.Report(
                    fmt::format("{}: field 'weaponType': no missile of type \"{}\"", enemyWeaponsFile, name));
            }
        }
    }

    // Entry 0 is the generator and follows its own rules; the entries after it are production
    // items that need a product, a recipe and a time.
    void CheckMapItems(const GameTables& t)
    {
        if (t.mapItems.empty()) {
            reader_.Report(
                fmt::format("{}: field 'mapItems': no base item; entry 0 must be the generator", mapItemsFile));
            // The lines below read entry 0, so an empty table must end the check here.
            return;
        }
        if (t.mapItems[0].itemName != "Generator") {
            reader_.Report(fmt::format("{}: {}: field 'itemName': entry 0 must be the generator, named \"Generator\", "
                                       "got \"{}\"",
                mapItemsFile, mapItemLabels_[0], t.mapItems[0].itemName));
        }
        const MapItemValue& generator = t.mapItems[0];
        // The generator must have none of the three recipe fields set; one message covers them
        // all.
        if (!generator.itemMaterials.empty() || generator.isCreateItemCheck || !generator.completeItem.empty()) {
            reader_.Report(fmt::format("{}: {}: fields 'itemMaterials', 'isCreateItemCheck', 'completeItem': the "
                                       "generator crafts nothing, so it has no recipe",
                mapItemsFile, mapItemLabels_[0]));
        }
        for (std::size_t i = 1; i < t.mapItems.size(); ++i) {
            const MapItemValue& item = t.mapItems[i];
            // Placement treats any name containing "Generator" as a power source, the rebuild only entry 0.
            if (item.itemName.find("Generator") != std::string::npos) {
                reader_.Report(fmt::format("{}: {}: field 'itemName': only entry 0 may be a generator, got \"{}\"",
                    mapItemsFile, mapItemLabels_[i], item.itemName));
                // An entry with a generator's name is probably no production item, so its product,
                // recipe and time are not judged and it gives one message.
                continue;
            }
            if (!hasProduct_[i]) {
                reader_.Report(fmt::format("{}: {}: field 'itemComplete': a production item needs a product",
                    mapItemsFile, mapItemLabels_[i]));
            }
            // The recipe lists are filled only when the items were read. Without this test every
            // production item would be reported as having no materials.
            if (read_.isItems) {
                CheckRecipe(item, mapItemLabels_[i]);
            }
            // 1 and 86399 pass, while 0 and 86400 are reported.
            if (item.time <= 0 || item.time >= daySeconds) {
                reader_.Report(fmt::format("{}: {}: field 'time': a production time must lie between 1 and {} seconds, "
                                           "got {}",
                    mapItemsFile, mapItemLabels_[i], daySeconds - 1, item.time));
            }
        }
    }

    /// A crafting item has 1 to 4 materials (a crafting panel shows four); a chooser has one product per material,
    /// the first its catalogue product (a craft started before any choice pays that one); a single recipe has none.
    void CheckRecipe(const MapItemValue& item, const std::string& label)
    {
        // Unknown ids count too, because they are in the list as null. A recipe of two ids with
        // one unknown has length 2 and is reported only for the unknown id.
        const std::size_t materials = item.itemMaterials.size();
        if (materials < 1 || materials > maxRecipeMaterials) {
            reader_.Report(
                fmt::format("{}: {}: field 'itemMaterials': a production item needs 1 to {} materials, got {}",
                    mapItemsFile, label, maxRecipeMaterials, materials));
        }
        if (!item.isCreateItemCheck) {
            if (!item.completeItem.empty()) {
                reader_.Report(fmt::format("{}: {}: field 'completeItem': only a chooser (isCreateItemCheck) lists "
                                           "products",
                    mapItemsFile, label));
            }
            // A single recipe pays `itemComplete`, so the rules for choices below don't apply to
            // it.
            return;
        }
        // Material and product belong together by position: a chooser with three materials needs
        // three products.
        if (item.completeItem.size() != materials) {
            reader_.Report(fmt::format("{}: {}: field 'completeItem': a chooser needs one product per material ({}), "
                                       "got {}",
                mapItemsFile, label, materials, item.completeItem.size()));
        } else if (item.itemComplete != nullptr && !item.completeItem.empty() && item.completeItem[0] != nullptr
            && item.completeItem[0] != item.itemComplete) {
            // Both pointers come from `FindItem` on the same vector, so different addresses mean
            // different ids. The null tests in the condition also make it possible to read the two
            // ids for the message.
            reader_.Report(fmt::format("{}: {}: field 'completeItem': the first product must be itemComplete \"{}\", "
                                       "got \"{}\"",
                mapItemsFile, label, item.itemComplete->itemID, item.completeItem[0]->itemID));
        }
    }

    // Checks the tiles that are recognised by parts of their names. These are exact,
    // case-sensitive texts, so renaming such a tile in the data makes the load fail.
    void CheckMapTiles(const GameTables& t)
    {
        // Takes any test on a tile and stops at the first tile that passes it.
        const auto hasTile = [&t](auto&& predicate) { return std::ranges::any_of(t.mapTiles, predicate); };
        if (!hasTile([](const MapTileValue& tile) { return tile.tileId.find("Eraser") != std::string::npos; })) {
            reader_.Report(fmt::format("{}: field 'tileId': no eraser (a tileId containing \"Eraser\")", mapTilesFile));
        }
        // The room is found by its full id, but its asset name only has to contain a part of it.
        // The asset name is tested only if the tile exists.
        const MapTileValue* room = t.FindMapTile("Room Rule Tile (Tile)");
        if (room == nullptr) {
            reader_.Report(fmt::format("{}: field 'tileId': no room (tileId \"Room Rule Tile (Tile)\")", mapTilesFile));
        } else if (room->tileBase.find("Room Rule Tile") == std::string::npos) {
            reader_.Report(fmt::format("{}: entry \"{}\": field 'tileBase': the room's tile asset name must contain "
                                       "\"Room Rule Tile\", got \"{}\"",
                mapTilesFile, room->tileId, room->tileBase));
        }
        // Null here means that the field was not read or that its id is unknown, and there is no
        // asset name to test.
        if (t.roomTileTop != nullptr && t.roomTileTop->tileBase.find("Building Top") == std::string::npos) {
            reader_.Report(fmt::format("{}: field 'roomTileTop': the room top's tile asset name must contain "
                                       "\"Building Top\", got \"{}\"",
                mapTilesFile, t.roomTileTop->tileBase));
        }
    }

    // The ship type is the position in this table, so both the count and the name at each position
    // are fixed.
    void CheckMiningItems(const GameTables& t)
    {
        constexpr std::array<std::string_view, 2> names = {"miningA", "miningB"};
        if (t.miningItems.size() != names.size()) {
            reader_.Report(fmt::format("{}: field 'miningItems': holds {} ship types, needs exactly 2 (\"miningA\", "
                                       "\"miningB\")",
                miningItemsFile, t.miningItems.size()));
        }
        // The smaller of the two lengths keeps both index reads in range. With three entries the
        // count is reported and the first two names are still checked; with one entry only that
        // name is.
        for (std::size_t i = 0; i < std::min(names.size(), t.miningItems.size()); ++i) {
            if (t.miningItems[i].itemName != names[i]) {
                reader_.Report(fmt::format("{}: entry {}: field 'itemName': ship type {} must be named \"{}\", got "
                                           "\"{}\"",
                    miningItemsFile, i, i, names[i], t.miningItems[i].itemName));
            }
        }
    }

    // `listed` is the number of ids in the file and `minerals` holds those that were found. With 3
    // listed and 2 found the check ends early, since the missing one might be the mineral with a
    // chance.
    void CheckMeteor(std::string_view field, std::size_t listed, const std::vector<const Item*>& minerals)
    {
        if (listed == 0 || minerals.size() != listed) {
            return; // already reported as empty or as unknown ids
        }
        // One mineral with a chance above 0 is enough; the others may have 0.
        const bool isDrawable = std::ranges::any_of(minerals, [](const Item* item) { return item->chance > 0.0f; });
        if (!isDrawable) {
            reader_.Report(fmt::format("{}: field '{}': no mineral has a chance above 0", meteorMineralsFile, field));
        }
    }

    // A reference, so the path given to the constructor must outlive the loader.
    const std::filesystem::path& dir_;
    // Shared by all three steps; its error count decides whether `Load` returns the tables.
    TableReader reader_;
    // Set while reading and then used by resolving and checking to leave out work that depends on
    // a missing file.
    FilesRead read_;
    PendingRefs pending_;
    // Labels by position in `t.enemyShips`, kept because the entry readers are gone when the
    // checks write their messages.
    std::vector<std::string> shipLabels_;
    // The same for `t.mapItems`; entry 0 is the label of the generator.
    std::vector<std::string> mapItemLabels_;
    // By position in `t.mapItems`: whether the entry named a product, even one whose id is
    // unknown.
    std::vector<bool> hasProduct_;
};

} // namespace

// Returns null for an unknown id. The loader calls this only after the items are complete, because
// adding another item could move the records and break the stored pointers.
const Item* GameTables::FindItem(std::string_view itemID) const { return FindBy(items, &Item::itemID, itemID); }

const DefenseTower* GameTables::FindTower(std::string_view towerID) const
{
    return FindBy(towers, &DefenseTower::towerID, towerID);
}

const CreatedWeaponInfo* GameTables::FindWeapon(std::string_view defenseWeaponID) const
{
    return FindBy(weapons, &CreatedWeaponInfo::defenseWeaponID, defenseWeaponID);
}

// Searches by type and not by id. After a successful load it finds a ship for every member of the
// enum, because `CheckEnemyShips` rejects tables that lack one.
const EnemyShipData* GameTables::FindEnemyShip(Util::EnemyShipType shipType) const
{
    const auto found = std::ranges::find(enemyShips, shipType, &EnemyShipData::shipType);
    return found == enemyShips.end() ? nullptr : &*found;
}

const EnemyWeapon* GameTables::FindEnemyWeapon(std::string_view weaponID) const
{
    return FindBy(enemyWeapons, &EnemyWeapon::weaponID, weaponID);
}

const MapItemValue* GameTables::FindMapItem(std::string_view mapItemID) const
{
    return FindBy(mapItems, &MapItemValue::mapItemID, mapItemID);
}

// Compares the whole id with case, so a part of a name such as "Room Rule Tile" does not find the
// room.
const MapTileValue* GameTables::FindMapTile(std::string_view tileId) const
{
    return FindBy(mapTiles, &MapTileValue::tileId, tileId);
}

const MiningItem* GameTables::FindMiningItem(std::string_view itemID) const
{
    return FindBy(miningItems, &MiningItem::itemID, itemID);
}

const SeizeStarData* GameTables::FindSeizeStar(std::string_view starName) const
{
    return FindBy(seizeStars, &SeizeStarData::starName, starName);
}

// The result holds either the tables or a null pointer together with the collected problems, so a
// caller must test `tables` before using it.
GameTablesLoad LoadGameTables(const std::filesystem::path& dir)
{
    GameTablesLoad load;
    // The loader is a temporary that writes into `load.errors` and is gone after this statement.
    // The tables don't refer back to it, and the messages stay in `load`.
    load.tables = TablesLoader(dir, load.errors).Load();
    if (load.tables) {
        engine::Log::Info("Game tables loaded from {}: {} items, {} weapons, {} enemy ships, {} base items, {} tiles, "
                          "{} stars",
            dir.string(), load.tables->items.size(), load.tables->weapons.size(), load.tables->enemyShips.size(),
            load.tables->mapItems.size(), load.tables->mapTiles.size(), load.tables->seizeStars.size());
    } else {
        // Logs only the number of problems; their texts are in `load.errors` for the caller.
        engine::Log::Error("Game tables in {} failed to load: {} problems", dir.string(), load.errors.size());
    }
    return load;
}
