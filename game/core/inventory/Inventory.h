#pragma once
// An inventory grid: slots in index order, filled by AddItem (stacking onto the slot that holds the item) or
// restored by slot index from a save; the player's grid also owns the item pop-up every slot opens.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/interfaces/IItemMenu.h"
#include "game/core/inventory/Slot.h"

#include <string>
#include <vector>

class Inventory : public engine::Component {
public:
    engine::Ref<engine::GameObject> slotParent;
    /// The cells in index order; the length is the grid's capacity and never changes at run time.
    std::vector<engine::Ref<Slot>> slots;
    /// The grid's scroll view.
    engine::Ref<engine::ScrollRect> scrollbar;
    /// The item pop-up; the player inventory's is the one every slot of either grid uses.
    engine::Ref<IItemMenu> itemMenu;

    /// Adds `count` of `newItem`: onto the first slot holding the same item id, else into the first empty slot.
    /// A stack holds at most the int limit. Returns false, with a log line, when not all of it was placed: the
    /// grid is full, the stack would pass the limit (the part that fits is added), or the item is null.
    /// `notPlaced`, when given, receives how many were not placed.
    bool AddItem(const Item* newItem, int count, int* notPlaced = nullptr);
    /// Puts the catalogue item `itemID` into slot `arrayNum` with `itemNum`, replacing what it held. An index
    /// outside the grid, an id the catalogue lacks or a count below 1 leaves the grid as it is and logs.
    void LoadToInven(int arrayNum, const std::string& itemID, int itemNum);

    /// The count of the item over all its stacks in this grid.
    int ItemTotal(const Item* wanted) const;
    /// Takes up to `count` of the item from its stacks in slot order, emptying each stack it uses up. Returns how
    /// many were taken (less than `count` only when the grid holds less, which is logged).
    int RemoveItem(const Item* wanted, int count);

    /// Switches the scroll view's vertical scrolling to what the grid's state allows: on exactly when no drag is
    /// under way and the item pop-up is hidden.
    void RefreshVertical();
    /// Whether vertical scrolling may be on now.
    bool IsVerticalAllowed() const;
};
