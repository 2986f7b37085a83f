#pragma once
// Which crafting panel belongs to which placed base item; kept in memory only.

#include "engine/core/Ref.h"
#include "game/core/model/Cell.h"

class ItemCreateTime;
class ICraftingPanel;

struct ItemPlaneModel {
    /// The placed item's tile-map cell.
    Cell pos;
    /// The crafting panel over that item; it lives under GameManager::itemPlanePos for the whole run.
    engine::Ref<ItemCreateTime> item;
    /// The same panel as the core reaches it (game/core sees no star-base header); the load sets it for the panels
    /// it makes, and the crafting resume at load uses it.
    engine::Ref<ICraftingPanel> panel;
};
