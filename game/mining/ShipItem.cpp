/*
 * Fills one shop row, handing over the name and description as localization keys and the price as
 * converted text; a part that is not set is skipped.
 */
#include "game/mining/ShipItem.h"

#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"

void ShipItem::SetItemDataInput(const std::string& _itemImage, const std::string& itemName, int64_t itemGold)
{
    if (itemImage) {
        itemImage->sprite = _itemImage;
    }
    const std::string table(Util::uiTable);
    if (title) {
        title->LocalizeTextString(table, itemName);
    }
    if (itemInfo) {
        itemInfo->LocalizeTextString(table, itemName + "_info");
    }
    if (goldText) {
        goldText->SetText(GameManager::GoldTextConvert(itemGold));
    }
}
