/*
 * Fills one row for an item's first unit and then counts further units in place. MiningData must
 * come first: it stores the item and sets the count to 1, which ItemCountCheck raises and redraws.
 */
#include "game/mining/MiningItemCard.h"

#include "engine/core/Fault.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

void MiningItemCard::MiningData(const Item* item)
{
    if (item == nullptr) {
        engine::RaiseFault("A mined-items row was given no item");
    }
    miningItem = item;
    itemCount = 1;
    if (itemImage) {
        itemImage->sprite = item->itemImage;
    }
    if (itemIndex) {
        itemIndex->SetText(GameManager::GoldTextConvert(itemCount));
    }
    const std::string table(Util::itemTable);
    if (itemName) {
        itemName->LocalizeTextString(table, item->itemName);
    }
    if (itemType) {
        // The kind's text is looked up by the enum value's name, in the same table as the item's
        // name.
        itemType->LocalizeTextString(table, std::string(Util::Name(item->itemtype)));
    }
    if (itemPrice) {
        itemPrice->SetText(GameManager::GoldTextConvert(item->itemGold));
    }
}

void MiningItemCard::ItemCountCheck()
{
    ++itemCount;
    if (itemIndex) {
        itemIndex->SetText(GameManager::GoldTextConvert(itemCount));
    }
}

// An unfilled row answers an empty id.
std::string MiningItemCard::ItemIdCheck() const { return miningItem != nullptr ? miningItem->itemID : std::string(); }
