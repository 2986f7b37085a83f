#pragma once
// Where the base editor meets the crafting side of a placed item: its crafting panel and its power.

#include "game/base/IMapData.h"
#include "game/core/model/Cell.h"
#include "game/core/model/ItemPlaneModel.h"

namespace engine {
class GameObject;
}

namespace MapCraftLink {

/// Makes a crafting panel from `DataManager.timePlane` under `GameManager.itemPlanePos`, folded (its body at Y
/// scale 0), lists it in `GameManager.itemPlaneList` under `cell` and hands it to the item object `item`. Returns
/// the panel's object, or null (logged) when there is no panel template or parent.
engine::GameObject* MakePanel(engine::GameObject& item, Cell cell);
/// Hands the panel of `plane` to the item object `item` (the rebuild of a crafting item).
void LinkPanel(engine::GameObject& item, const ItemPlaneModel& plane);
/// Starts the item's power re-check (the rebuild, so that every crafting item finds its power again).
void ResetPower(engine::GameObject& item);
/// Destroys the panel of `plane`, when it still exists.
void DestroyPanel(const ItemPlaneModel& plane);
/// Folds and hides the body of the item's crafting panel at once, when it is shown.
void HidePanelBody(IMapData& item);
/// Tweens the body of the item's crafting panel to Y scale 0 over `seconds` and hides it, when it is shown.
void FoldPanelBody(IMapData& item, float seconds);

} // namespace MapCraftLink
