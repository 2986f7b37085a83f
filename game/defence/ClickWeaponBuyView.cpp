/*
 * Copies one shop entry into the detail labels, turning names into table keys and numbers into
 * text; a label that is not set is skipped.
 */
#include "game/defence/ClickWeaponBuyView.h"

#include "game/core/GameManager.h"
#include "game/core/Util.h"

#include <fmt/format.h>

void ClickWeaponBuyView::ItemBuyCardInfoAdd(const std::string& inImage, const std::string& inName, int64_t inPrice,
    float inDamage, float inBulletSpeed, float inRadar, float inRotationSpeed)
{
    if (itemImage) {
        itemImage->sprite = inImage;
    }
    if (itemName) {
        itemName->LocalizeTextString(std::string(Util::uiTable), inName);
    }
    // The description key is the name key plus "i", so "laser" looks up "laseri".
    if (itemInfoText) {
        itemInfoText->LocalizeTextString(std::string(Util::uiTable), inName + "i");
    }
    if (itemPrice) {
        itemPrice->SetText(GameManager::GoldTextConvert(inPrice));
    }
    // "{0}" of a float: its shortest text that reads back to the same value.
    const auto show = [](const engine::Ref<engine::Text>& label, float value) {
        // The value stays a float up to the formatting, so 0.1 shows as "0.1" without extra
        // digits.
        if (label) {
            label->SetText(fmt::format("{}", value));
        }
    };
    show(itemDamage, inDamage);
    show(itemBulletSpeed, inBulletSpeed);
    show(itemRadar, inRadar);
    show(itemRotationSpeed, inRotationSpeed);
}
