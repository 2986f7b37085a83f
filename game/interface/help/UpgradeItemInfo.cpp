/*
 * Sets the picture and title first, then unfolds the panel only from Y scale 0, so an open panel
 * changes its content in place.
 */
#include "game/interface/help/UpgradeItemInfo.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"

void UpgradeItemInfo::UpgradeItemData(const std::string& image, const std::string& text)
{
    itemImage->sprite = image;
    itemText->LocalizeTextString(std::string(Util::uiTable), text);
    if (transform().localScale.y == 0.0f) {
        engine::Tweens::ScaleY(transform(), 1.0f, 0.3f);
    }
}
