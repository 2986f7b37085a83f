#pragma once
// One row of the mined-items list: a mineral's picture, how many were mined, its name, kind and unit price.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

struct Item;
class LocalizeView;

class MiningItemCard : public engine::Component {
public:
    engine::Ref<engine::Image> itemImage;
    /// The count.
    engine::Ref<engine::Text> itemIndex;
    engine::Ref<LocalizeView> itemName;
    engine::Ref<LocalizeView> itemType;
    engine::Ref<engine::Text> itemPrice;
    /// The row's mineral and how many were mined.
    const Item* miningItem = nullptr;
    int itemCount = 0;

    /// Fills the row for a first unit of `item`.
    void MiningData(const Item* item);
    /// One more unit.
    void ItemCountCheck();
    /// The row's item id.
    std::string ItemIdCheck() const;
};
