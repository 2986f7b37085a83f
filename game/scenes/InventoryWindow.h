#pragma once
// Builds the HUD's inventory window (a framed panel with its title, gold label, a scrolling grid of slots, the
// drag ghost and the item pop-up) and the HUD button that opens and closes it.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

struct GameTables;
class Inventory;
class InventoryButton;
class Slot;

namespace InventoryWindow {

/// Cells of the player's grid.
constexpr int kSlotCount = 40;

struct Parts {
    engine::GameObject* window = nullptr;
    engine::Text* goldText = nullptr;
    Inventory* inventory = nullptr;
    InventoryButton* button = nullptr;
};

/// Creates the window, hidden, and the inventory button at the bottom right, both under the HUD canvas.
Parts Build(engine::Transform& canvas, const GameTables& tables);

/// Builds one grid cell named `name` under `parent`: its frame, icon and count, its tap opening the item pop-up.
Slot& BuildCell(engine::Transform& parent, const std::string& name);

/// Builds one weapon-list entry of the item pop-up (a DropDownItem with its button and label) on `root`.
void BuildDropDownEntry(engine::GameObject& root);

} // namespace InventoryWindow
