#pragma once
// Reads one record of each data asset from its JSON entry, checking what must hold for every record of its kind.

#include "game/core/data/CreatedWeaponInfo.h"
#include "game/core/data/DefenseTower.h"
#include "game/core/data/EnemyShipData.h"
#include "game/core/data/EnemyWeapon.h"
#include "game/core/data/Item.h"
#include "game/core/data/MapItemValue.h"
#include "game/core/data/MapTileValue.h"
#include "game/core/data/MiningItem.h"
#include "game/core/data/SeizeStarData.h"
#include "game/core/data/TableReader.h"

#include <optional>
#include <string>

struct TableRecords {
    static void Read(EntryReader& e, Item& item);
    /// Also reads the conquest modules, which are tower records.
    static void Read(EntryReader& e, DefenseTower& tower);
    /// `towerId` receives the id of the referenced tower, resolved later.
    static void Read(EntryReader& e, CreatedWeaponInfo& weapon, std::string& towerId);
    static void Read(EntryReader& e, EnemyShipData& ship);
    static void Read(EntryReader& e, EnemyWeapon& weapon);
    /// `productId` receives the id of the product, or nothing when the file holds null.
    /// The product, the recipe's materials and the chooser's products are read as ids, resolved by the tables.
    struct MapItemRefs {
        std::optional<std::string> productId;
        std::vector<std::string> materialIds;
        std::vector<std::string> completeIds;
    };
    static void Read(EntryReader& e, MapItemValue& item, MapItemRefs& refs);
    static void Read(EntryReader& e, MapTileValue& tile);
    static void Read(EntryReader& e, MiningItem& ship);
    static void Read(EntryReader& e, SeizeStarData& star);
};
