#pragma once
// A crafting panel as the save manager reaches it at load (the panel itself belongs to the star base).

#include "engine/core/Ref.h"

struct Item;
class ItemCreateTime;

class ICraftingPanel {
public:
    virtual ~ICraftingPanel() = default;
    /// Resumes one loaded craft: `itemComplete` the product, `time` the seconds left, `itemIndex` the index of the
    /// item's record in DataManager::mapItemData. With `isDoing` the panel counts down now; otherwise it shows the
    /// time left and waits for power.
    virtual void ItemCreateRestart(const Item* itemComplete, int time, int itemIndex, bool isDoing) = 0;
    /// The panel component itself, for the hub's list of panels.
    virtual engine::Ref<ItemCreateTime> Panel() = 0;
};
