#pragma once
// Which crafting panel belongs to which placed base item; kept in memory only.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class ItemCreateTime;

struct ItemPlaneModel {
    /// The placed item's tile-map cell: whole numbers, z 0.
    engine::Vector3 pos;
    /// The crafting panel over that item; it lives under GameManager::itemPlanePos for the whole run.
    engine::Ref<ItemCreateTime> item;
};
