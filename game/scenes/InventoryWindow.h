#pragma once
// Builds the HUD's inventory window: the player's slot grid in a scroll view, its gold label, the drag ghost
// and the item pop-up.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

struct GameTables;
class Inventory;

namespace InventoryWindow {

struct Parts {
    engine::GameObject* window = nullptr;
    engine::Text* goldText = nullptr;
    Inventory* inventory = nullptr;
};

/// Creates the window, hidden, under the HUD canvas.
Parts Build(engine::Transform& canvas, const GameTables& tables);

} // namespace InventoryWindow
