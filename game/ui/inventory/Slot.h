#pragma once
// One cell of an inventory grid: the item it holds, its count and their view.
//
// (Skeleton of the shared surface; the inventory engineer completes this class.)

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct Item;

class Slot : public engine::Component {
public:
    /// The cell belongs to the bank grid.
    bool isBank = false;
    /// The catalogue entry held, or none.
    const Item* item = nullptr;
    engine::Ref<engine::Image> itemimage;
    engine::Ref<engine::Text> numberText;
    int itemCount = 0;

    /// Sets the slot's content and view.
    void AddItem(const Item* newItem, int count);
};
