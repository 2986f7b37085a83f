#pragma once
// An inventory grid: slots in index order, filled by AddItem (stacking onto the slot that holds the item) or
// restored by slot index from a save.
//
// (Skeleton of the shared surface; the inventory engineer completes this class.)

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/inventory/Slot.h"

#include <string>
#include <vector>

class Inventory : public engine::Component {
public:
    engine::Ref<engine::GameObject> slotParent;
    /// The cells in index order; the length is the grid's capacity and never changes at run time.
    std::vector<engine::Ref<Slot>> slots;

    /// Puts the catalogue item `itemID` into slot `arrayNum` with `itemNum`, replacing what it held.
    void LoadToInven(int arrayNum, const std::string& itemID, int itemNum);
};
