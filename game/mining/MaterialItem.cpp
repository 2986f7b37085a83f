/*
 * Shows one material's picture and, on a tap, its localized name for a limited time. MaterialInit
 * and Clear set the item the tap reads, and the timed reset is registered under the label so that
 * both a new tap and OnDestroy can cancel it.
 */
#include "game/mining/MaterialItem.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

void MaterialItem::MaterialInit(const Item& data)
{
    itemImage->SetEnabled(true);
    itemImage->sprite = data.itemImage;
    // Only the pointer is kept, so the item must stay alive until Clear or the next MaterialInit.
    itemData = &data;
}

void MaterialItem::ImageViewCheck(bool isCheck) { itemImage->SetEnabled(isCheck); }

void MaterialItem::Clear()
{
    ImageViewCheck(false);
    itemData = nullptr;
}

void MaterialItem::MaterialInfoViewButton()
{
    if (itemData == nullptr) {
        return;
    }
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::IconClick));
    LocalizeView& label = *localizeText;
    // The pending reset is keyed by the label, so a new tap cancels it and the 3 s start again.
    engine::TweenManager::Current().Kill(&label);
    label.LocalizeTextString(std::string(Util::itemTable), itemData->itemName);
    const engine::Ref<LocalizeView> text(&label);
    // Taps at 0 s and 2 s blank the name at 5 s, not at 3 s.
    engine::Tweens::DelayedCall(
        nameShowSeconds,
        [text] {
            if (text) {
                text->LocalizeTextString(std::string(Util::mpaItemTable), "Null");
            }
        },
        true)
        .SetId(&label);
}

void MaterialItem::OnDestroy()
{
    if (localizeText) {
        engine::TweenManager::Current().Kill(localizeText.Get());
    }
}
