#pragma once
// Every data table of the game, loaded once from the JSON files of the data folder and checked before the game starts.

#include "game/core/Util.h"
#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/data/DefenseTower.h"
#include "game/core/data/EnemyShipData.h"
#include "game/core/data/EnemyWeapon.h"
#include "game/core/data/Item.h"
#include "game/core/data/MapItemValue.h"
#include "game/core/data/MapTileValue.h"
#include "game/core/data/MiningItem.h"
#include "game/core/data/MiningUpgrade.h"
#include "game/core/data/OrveilPoint.h"
#include "game/core/data/SeizeStarData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The tables own their records; references between records (`CreatedWeaponInfo::weaponValue`,
/// `MapItemValue::itemComplete`, `roomTileTop`, the meteor lists) point into these vectors, which are never resized
/// after loading. Moving the tables keeps every pointer valid; copying is not allowed.
struct GameTables {
    GameTables() = default;
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;
    GameTables(GameTables&&) noexcept = default;
    GameTables& operator=(GameTables&&) noexcept = default;
    ~GameTables() = default;

    /// The item catalogue (items.json).
    std::vector<Item> items;
    /// The combat values of the four defence towers (towers.json).
    std::vector<DefenseTower> towers;
    /// The defence-weapon catalogue, exactly Vulcan 0, Cannon 1, Laser 2, Robot 3 (weapons.json).
    std::vector<CreatedWeaponInfo> weapons;
    /// One entry per `Util::EnemyShipType` (enemyShips.json).
    std::vector<EnemyShipData> enemyShips;
    /// The enemy missile kinds (enemyWeapons.json).
    std::vector<EnemyWeapon> enemyWeapons;
    /// The placeable base items; entry 0 is the generator (mapItems.json).
    std::vector<MapItemValue> mapItems;
    /// The buildable tile kinds, with the eraser, the room and the room top (mapTiles.json).
    std::vector<MapTileValue> mapTiles;
    /// The tile built on the cell above a new room; points into `mapTiles`.
    const MapTileValue* roomTileTop = nullptr;
    /// The mining-ship types in shop order: "miningA", then "miningB" (miningItems.json).
    std::vector<MiningItem> miningItems;
    /// The strike points on the home star (orveilPoint.json).
    OrveilPoint orveilPoint;
    /// The conquerable stars (seizeStars.json).
    std::vector<SeizeStarData> seizeStars;
    /// The four conquest modules: laser, gun, missile, armour (seizeModules.json).
    std::vector<DefenseTower> seizeModules;
    /// The base values of the player's three battle weapons: gun, missile, laser (seizeWeapons.json).
    std::vector<DefenseTower> seizeWeapons;
    /// The minerals of the first and the second meteor; point into `items` (meteorMinerals.json).
    std::vector<const Item*> itmeTypeA;
    std::vector<const Item*> itmeTypeB;
    /// The mining-ship upgrade window's materials (pointing into `items`) and bar colours (miningUpgrade.json).
    MiningUpgrade miningUpgrade;

    /// Look-ups by id; null when nothing has that id. The pointers live as long as the tables.
    const Item* FindItem(std::string_view itemID) const;
    const DefenseTower* FindTower(std::string_view towerID) const;
    const CreatedWeaponInfo* FindWeapon(std::string_view defenseWeaponID) const;
    const EnemyShipData* FindEnemyShip(Util::EnemyShipType shipType) const;
    const EnemyWeapon* FindEnemyWeapon(std::string_view weaponID) const;
    const MapItemValue* FindMapItem(std::string_view mapItemID) const;
    const MapTileValue* FindMapTile(std::string_view tileId) const;
    const MiningItem* FindMiningItem(std::string_view itemID) const;
    const SeizeStarData* FindSeizeStar(std::string_view starName) const;
};

/// The outcome of `LoadGameTables`: the tables when every file was sound, else every problem found.
struct GameTablesLoad {
    /// Set only when `errors` is empty.
    std::unique_ptr<GameTables> tables;
    /// One line per problem, each naming the file, the entry and the field; every line was also logged as an error.
    std::vector<std::string> errors;

    bool IsLoaded() const { return tables != nullptr; }
};

/// Reads and checks every table file of `dir` (normally `engine::DataDir() / "tables"`). Any problem fails the load;
/// all problems are collected, not only the first. Call once at start-up, before any scene is built.
GameTablesLoad LoadGameTables(const std::filesystem::path& dir);
