/*
 * Binds a label to a string-table entry, adding the localized text component on first use and
 * reusing it afterwards.
 */
#include "game/core/LocalizeView.h"

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizedText.h"

void LocalizeView::LocalizeTextString(const std::string& tableName, const std::string& itemName)
{
    auto* localized = GetComponent<engine::LocalizedText>();
    if (localized == nullptr) {
        localized = &gameObject().AddComponent<engine::LocalizedText>();
    }
    localized->SetEntry(tableName, itemName);
}
