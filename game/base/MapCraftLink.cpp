#include "game/base/MapCraftLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Interim: the crafting panel and the power of placed items come with the crafting component of placed items; until
// it is in this build no panel is made and the editor runs without crafting.

namespace MapCraftLink {

engine::GameObject* MakePanel(engine::GameObject& item, Cell cell)
{
    engine::Log::Warn("No crafting panel for {} at ({}, {}): crafting is not in this build", item.name, cell.x, cell.y);
    return nullptr;
}

void LinkPanel(engine::GameObject& /*item*/, const ItemPlaneModel& /*plane*/) { }

void ResetPower(engine::GameObject& /*item*/) { }

void DestroyPanel(const ItemPlaneModel& /*plane*/) { }

void HidePanelBody(IMapData& /*item*/) { }

void FoldPanelBody(IMapData& /*item*/, float /*seconds*/) { }

} // namespace MapCraftLink
