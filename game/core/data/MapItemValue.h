#pragma once
// A placeable base item: the generator or a production machine with its product and time.

#include "game/core/Util.h"
#include "game/core/data/Item.h"

#include <cstdint>
#include <string>
#include <vector>

struct MapItemValue {
    /// Id saved with a placed item.
    std::string mapItemID;
    /// Sprite name of the catalogue picture.
    std::string itemImage;
    /// Name of the template builder of the placed object.
    std::string itemObject;
    Util::ItemType type = Util::ItemType::BuilderItem;
    /// Build cost in gold.
    int32_t gold = 0;
    /// "Map Item" key of the name; "Generator" for the power source.
    std::string itemName;
    /// Production time in seconds.
    int32_t time = 0;
    /// The product; points into the item catalogue, none for the generator.
    const Item* itemComplete = nullptr;
    /// The recipe's materials (1 to 4 items, one of each per craft); empty for the generator. Point into the
    /// item catalogue.
    std::vector<const Item*> itemMaterials;
    /// Chooser mode: recipe i turns one of material i into product i.
    bool isCreateItemCheck = false;
    /// The chooser's products, index-aligned with `itemMaterials`, the first equal to `itemComplete`; empty
    /// unless `isCreateItemCheck`.
    std::vector<const Item*> completeItem;
};
