#pragma once
// One material of a crafting recipe and whether the player held it at the last check.

struct Item;

struct MaterialItemModel {
    const Item* item = nullptr;
    bool isHave = false;
};
