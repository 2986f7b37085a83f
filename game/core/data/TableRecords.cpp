/*
 * Fills record structs from JSON entries, one overload per kind of record, with the EntryReader
 * both extracting each field and taking the error reports. A range or kind check runs only once
 * the read of its field has returned true, so a field that could not be read is not also judged by
 * its value. A failed check does not end the read, so one pass can report several bad fields of an
 * entry. References to other records leave as plain id strings, through `towerId` and
 * `MapItemRefs`, because the records they name are not looked up here.
 */
#include "game/core/data/TableRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using Json = TableReader::Json;

// The upgrade window has six row panels.
constexpr std::size_t maxUpgradeRows = 6;
// Enemy-pool entries that hold effects and the robot missile, never a ship's shot.
constexpr std::array<int32_t, 4> fixedEnemyPoolEntries = {3, 4, 6, 7};

/// Reads the array `field` of nested records with `readRow`; null when the array is missing or not an array.
template <class Row, class F>
const Json* ReadRows(EntryReader& e, std::string_view field, std::vector<Row>& rows, F&& readRow)
{
    // The returned pointer serves callers as a flag: null means there was no array to read, while
    // an empty array gives a non-null pointer and no rows. The two cases lead to different errors
    // later.
    const Json* list = e.Array(field);
    if (list == nullptr) {
        return nullptr;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& value = (*list)[i];
        // Every element adds a row, even one that is not an object, which leaves a default row
        // behind its error. This keeps `rows` the same length and order as the JSON array. For
        // [{...}, 5, {...}] the error names index 1 and three rows result, so the row-count checks
        // do not raise a second, misleading error.
        Row row{};
        if (!value.is_object()) {
            e.Error(fmt::format("{}[{}]", field, i), fmt::format("expected an object, got {}", value.type_name()));
        } else {
            // The row gets its own reader with the parent's file and label, plus a prefix such as
            // "upgradeTitle[2]." for the third title, which tells fields of the same name in
            // different rows apart.
            EntryReader reader(e.Reader(), e.File(), e.Label(), value, fmt::format("{}[{}].", field, i));
            readRow(reader, row);
            // Finish is called on the row's reader only; the Read overloads do not call it on the
            // reader they are handed.
            reader.Finish();
        }
        rows.push_back(std::move(row));
    }
    return list;
}

} // namespace

void TableRecords::Read(EntryReader& e, Item& item)
{
    e.Id("itemID", item.itemID);
    e.String("itemImage", item.itemImage);
    e.String("itemName", item.itemName);
    e.Enum("itemtype", item.itemtype);
    e.Enum("upgradeType", item.upgradeType);
    if (e.Int64("itemGold", item.itemGold)) {
        // The check takes a floating-point value. A very large 64-bit amount may be rounded by the
        // cast, but its sign cannot change, and only the sign matters here.
        e.NonNegative("itemGold", static_cast<double>(item.itemGold));
    }
    if (e.Float("chance", item.chance)) {
        e.NonNegative("chance", item.chance);
    }
}

void TableRecords::Read(EntryReader& e, DefenseTower& tower)
{
    e.Id("towerID", tower.towerID);
    e.String("towerName", tower.towerName);
    // Reads a float and checks its sign only if the read succeeded; zero passes.
    const auto nonNegativeFloat = [&e](std::string_view field, float& out) {
        if (e.Float(field, out)) {
            e.NonNegative(field, out);
        }
    };
    nonNegativeFloat("towerDamage", tower.towerDamage);
    nonNegativeFloat("bulletSpeed", tower.bulletSpeed);
    // The two gun angles skip the sign check, so negative angles are accepted.
    e.Float("gunAngleLeft", tower.gunAngleLeft);
    e.Float("gunAngleRight", tower.gunAngleRight);
    nonNegativeFloat("rangeLeft", tower.rangeLeft);
    nonNegativeFloat("rangeRight", tower.rangeRight);
    nonNegativeFloat("turnSpeed", tower.turnSpeed);
    e.Enum("enemyType", tower.enemyType);
    e.String("itemImage", tower.itemImage);
}

void TableRecords::Read(EntryReader& e, CreatedWeaponInfo& weapon, std::string& towerId)
{
    e.Id("defenseWeaponID", weapon.defenseWeaponID);
    e.String("weaponObject", weapon.weaponObject);
    // The tower's id goes to the caller's string and not into `weapon`, whose tower link is still
    // unset when this returns.
    e.Id("weaponValue", towerId);
    e.String("itemName", weapon.itemName);
    e.String("itemImage", weapon.itemImage);
    if (e.Int64("price", weapon.price)) {
        e.NonNegative("price", static_cast<double>(weapon.price));
    }

    // An upgrade price may be zero but not negative, while `upValue` is taken with either sign.
    const Json* costs = ReadRows(e, "upgradeCost", weapon.upgradeCost, [](EntryReader& row, UpgradeCostModel& cost) {
        if (row.Int32("upCost", cost.upCost)) {
            row.NonNegative("upCost", cost.upCost);
        }
        row.Float("upValue", cost.upValue);
    });
    const Json* titles
        = ReadRows(e, "upgradeTitle", weapon.upgradeTitle, [](EntryReader& row, UpgradeTitleModel& title) {
              row.Int32("menuIndex", title.menuIndex);
              row.Id("enTitle", title.enTitle);
              row.String("krTitle", title.krTitle);
          });
    // Both image lists are read before the early return below, so their own read errors still
    // appear when `upgradeCost` is missing.
    const bool isImagesRead = e.StringList("upgradeImage", weapon.upgradeImage);
    const bool isWindowImagesRead = e.StringList("upgradeWindowImage", weapon.upgradeWindowImage);

    // The cost rows set the length that the other three lists are measured against. Without them
    // the row count would be 0, and every list that was read with entries would be reported as a
    // mismatch on top of the real error.
    if (costs == nullptr) {
        return;
    }
    // Rows that failed to read are counted too, since ReadRows keeps a default row for each.
    const std::size_t rows = weapon.upgradeCost.size();
    if (rows == 0) {
        e.Error("upgradeCost", "no upgrade rows");
    } else if (rows > maxUpgradeRows) {
        e.Error("upgradeCost", fmt::format("holds {} rows, at most {}", rows, maxUpgradeRows));
    }
    // The four lists are parallel, one entry per upgrade row, so their lengths must agree. With 5
    // cost rows and 4 titles the error says that `upgradeTitle` holds 4 rows but upgradeCost holds
    // 5. A list that was not read is skipped, as its size says nothing about the file.
    const auto sameRows = [&e, rows](std::string_view field, bool isRead, std::size_t count) {
        if (isRead && count != rows) {
            e.Error(field, fmt::format("holds {} rows but upgradeCost holds {}", count, rows));
        }
    };
    sameRows("upgradeTitle", titles != nullptr, weapon.upgradeTitle.size());
    sameRows("upgradeImage", isImagesRead, weapon.upgradeImage.size());
    sameRows("upgradeWindowImage", isWindowImagesRead, weapon.upgradeWindowImage.size());
}

void TableRecords::Read(EntryReader& e, EnemyShipData& ship)
{
    e.Id("enemyShipId", ship.enemyShipId);
    // Hit points, speed and delay must be above zero, whereas damage, gold and bullet speed may be
    // zero.
    if (e.Float("enemyShipHp", ship.enemyShipHp)) {
        e.Positive("enemyShipHp", ship.enemyShipHp);
    }
    if (e.Float("enemyShipSpeed", ship.enemyShipSpeed)) {
        e.Positive("enemyShipSpeed", ship.enemyShipSpeed);
    }
    if (e.Float("delayTime", ship.delayTime)) {
        e.Positive("delayTime", ship.delayTime);
    }
    if (e.Float("enemyShipDamage", ship.enemyShipDamage)) {
        e.NonNegative("enemyShipDamage", ship.enemyShipDamage);
    }
    if (e.Int64("enemyShipGold", ship.enemyShipGold)) {
        e.NonNegative("enemyShipGold", static_cast<double>(ship.enemyShipGold));
    }
    e.Enum("shipType", ship.shipType);
    if (e.Int32("poolIndex", ship.poolIndex)) {
        e.NonNegative("poolIndex", ship.poolIndex);
        // Index 5 passes and index 6 is reported. A negative index gets only the error above,
        // since the reserved list holds no negative numbers. No upper limit is checked here, so
        // the size of the pool has to be respected elsewhere.
        if (std::ranges::find(fixedEnemyPoolEntries, ship.poolIndex) != fixedEnemyPoolEntries.end()) {
            e.Error("poolIndex",
                fmt::format("{} is an effect entry of the enemy pool (3, 4, 6 and 7 hold effects and "
                            "the robot missile), not a shot",
                    ship.poolIndex));
        }
    }
    if (e.Float("bulletSpeed", ship.bulletSpeed)) {
        e.NonNegative("bulletSpeed", ship.bulletSpeed);
    }
}

void TableRecords::Read(EntryReader& e, EnemyWeapon& weapon)
{
    e.Id("weaponID", weapon.weaponID);
    e.String("weaponName", weapon.weaponName);
    if (e.Int32("goldPoint", weapon.goldPoint)) {
        e.NonNegative("goldPoint", weapon.goldPoint);
    }
    // Both ends are allowed: 0 and 10 pass, 10.5 is reported. The value is compared only after a
    // successful read, and a rejected one stays in the record.
    if (e.Float("speed", weapon.speed) && (weapon.speed < 0.0f || weapon.speed > 10.0f)) {
        e.Error("speed", fmt::format("must lie between 0 and 10, got {}", weapon.speed));
    }
    if (e.Float("maxHp", weapon.maxHp)) {
        e.Positive("maxHp", weapon.maxHp);
    }
    if (e.Float("forceSpeed", weapon.forceSpeed)) {
        e.NonNegative("forceSpeed", weapon.forceSpeed);
    }
    e.Enum("weaponType", weapon.weaponType);
}

void TableRecords::Read(EntryReader& e, MapItemValue& item, MapItemRefs& refs)
{
    e.Id("mapItemID", item.mapItemID);
    e.String("itemImage", item.itemImage);
    e.String("itemObject", item.itemObject);
    // The enum read accepts any item type, so this second test narrows it to the one kind this
    // table may hold.
    if (e.Enum("type", item.type) && item.type != Util::ItemType::BuilderItem) {
        e.Error("type", "a base item must be BuilderItem");
    }
    if (e.Int32("gold", item.gold)) {
        e.NonNegative("gold", item.gold);
    }
    e.Id("itemName", item.itemName);
    if (e.Int32("time", item.time)) {
        e.NonNegative("time", item.time);
    }
    e.OptionalString("itemComplete", refs.productId);
    // The results of both list reads are ignored, so an empty or missing list gets no further
    // check in this function.
    e.StringList("itemMaterials", refs.materialIds);
    e.Bool("isCreateItemCheck", item.isCreateItemCheck);
    e.StringList("completeItem", refs.completeIds);
}

void TableRecords::Read(EntryReader& e, MapTileValue& tile)
{
    e.Id("tileId", tile.tileId);
    e.Id("tileBase", tile.tileBase);
    e.String("itemImage", tile.itemImage);
    // Floor tiles share the item type enum with base items, so a valid name of another kind would
    // read without error and has to be refused here.
    if (e.Enum("type", tile.type) && tile.type != Util::ItemType::Tile) {
        e.Error("type", "a floor tile must be Tile");
    }
    if (e.Int32("gold", tile.gold)) {
        e.NonNegative("gold", tile.gold);
    }
    e.String("itemName", tile.itemName);
}

void TableRecords::Read(EntryReader& e, MiningItem& ship)
{
    e.Id("itemID", ship.itemID);
    e.String("itemImage", ship.itemImage);
    e.Id("itemName", ship.itemName);
    if (e.Float("itemSpeed", ship.itemSpeed)) {
        e.Positive("itemSpeed", ship.itemSpeed);
    }
    // Detector upgrades take time off the work, which never falls below one second.
    if (e.Float("miningSpeed", ship.miningSpeed) && ship.miningSpeed < 1.0f) {
        // The limit itself is allowed: 1.0 passes and 0.9 is reported.
        e.Error("miningSpeed", fmt::format("must be at least 1 second, got {}", ship.miningSpeed));
    }
    // Both points are taken as they are, with no limits on their coordinates.
    e.Point("movePoint", ship.movePoint);
    e.Point("startPoint", ship.startPoint);
    if (e.Int64("itemGold", ship.itemGold)) {
        e.NonNegative("itemGold", static_cast<double>(ship.itemGold));
    }
}

void TableRecords::Read(EntryReader& e, SeizeStarData& star)
{
    e.Id("starName", star.starName);
    // A star worth zero points or zero gold is valid; only negative values are reported.
    if (e.Float("starPoint", star.starPoint)) {
        e.NonNegative("starPoint", star.starPoint);
    }
    e.Enum("seizeType", star.seizeType);
    if (e.Int32("gold", star.gold)) {
        e.NonNegative("gold", star.gold);
    }
}
