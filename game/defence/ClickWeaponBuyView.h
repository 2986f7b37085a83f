#pragma once
// The purchase detail view of the weapon shop: the picture, name, description, price and four tower values.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizeView.h"

#include <cstdint>
#include <string>

class ClickWeaponBuyView : public engine::Component {
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<LocalizeView> itemName;
    engine::Ref<LocalizeView> itemInfoText;
    engine::Ref<engine::Text> itemPrice;
    engine::Ref<engine::Text> itemDamage;
    engine::Ref<engine::Text> itemBulletSpeed;
    engine::Ref<engine::Text> itemRadar;
    engine::Ref<engine::Text> itemRotationSpeed;

    /// Fills the view: `itemName` is a "UI Table" key (its description is the key followed by "i").
    void ItemBuyCardInfoAdd(const std::string& itemImage, const std::string& itemName, int64_t itemPrice,
        float itemDamage, float itemBulletSpeed, float itemRadar, float itemRotationSpeed);
};
