/*
 * Fills the shield information from the saved state: the power text from the defence level, and
 * the material cells from the ids the lab stored. It changes no saved data, and a cell without a
 * known material is cleared, so nothing from an earlier call remains.
 */
#include "game/mining/StarLabShieldInfo.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/mining/MaterialItem.h"

#include <cstdint>

void StarLabShieldInfo::ShieldInfomationInit()
{
    DataManager& data = DataManager::Instance();
    GameManager& hub = GameManager::Instance();
    // Level 3 gives 3000. The factor equals `StarLabManager::powerPerLevel` and has to change
    // together with it.
    const int64_t power = static_cast<int64_t>(data.defenceCount) * 1000;
    powerValue->SetText("Power : <color=#ffe064>" + GameManager::GoldTextConvert(power) + "</color>");

    const std::vector<std::string>& saved = data.inMaterials;
    // An empty list brings no warning, unlike one of the wrong length.
    if (!saved.empty() && saved.size() != static_cast<std::size_t>(materialCount)) {
        engine::Log::Warn("StarLabShieldInfo: the save holds {} lab materials instead of {}; none is shown",
            saved.size(), materialCount);
    }
    const bool isListUsable = saved.size() == static_cast<std::size_t>(materialCount);
    for (std::size_t i = 0; i < items.size(); ++i) {
        MaterialItem& item = *items[i];
        const Item* found = nullptr;
        if (isListUsable && i < saved.size()) {
            found = hub.generalMethod->FindItem(saved[i]);
            if (found == nullptr) {
                engine::Log::Warn("StarLabShieldInfo: lab material '{}' is not in the item catalogue", saved[i]);
            }
        }
        if (found != nullptr) {
            item.MaterialInit(*found);
        } else {
            item.Clear();
        }
    }
}
