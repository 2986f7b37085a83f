#pragma once
// The crafting panel's scene data: the template DataManager::timePlane makes one panel from per crafting machine,
// and the overlay canvas the panels live on under the hub's ItemPlanePos.

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace CraftingPanel {

/// Sorting order of the panels' canvas: above every scene's own interface, below the HUD's loading screen.
constexpr int kSortingOrder = 8;
/// The most materials a recipe has.
constexpr int kMaterialSlots = 4;

/// The panel template: the ItemCreateTime root, always active, with the folded body `TimePlaneMain` under it.
engine::Template Template();
/// Makes `itemPlanePos` the screen-overlay canvas the panels are drawn on.
void SetUpLayer(engine::GameObject& itemPlanePos);

} // namespace CraftingPanel
