#pragma once
// One row of the mother ship's shop: a ship type's picture, name, description, price and buy button.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class LocalizeView;

class ShipItem : public engine::Component {
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<LocalizeView> title;
    engine::Ref<LocalizeView> itemInfo;

    /// The picture, the name ("UI Table" key `itemName`), the description (key `itemName` + "_info") and the price.
    void SetItemDataInput(const std::string& itemImage, const std::string& itemName, int64_t itemGold);
};
