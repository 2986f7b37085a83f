#pragma once
// The root of "inventory.json" and "bank.json": one entry per slot that holds an item, in slot order, as three
// parallel lists.

#include <cstdint>
#include <string>
#include <vector>

struct InventoryModel {
    /// Entry k of the three lists is one slot: a bad element drops the entry from all three.
    static constexpr bool kParallelLists = true;

    std::vector<std::string> invenItemID;
    std::vector<int32_t> invenArrayNumber;
    std::vector<int32_t> invenItemNumber;

    template <class V> void Visit(V&& v)
    {
        v("invenItemID", invenItemID);
        v("invenArrayNumber", invenArrayNumber);
        v("invenItemNumber", invenItemNumber);
    }
};

/// One bank slot's content, built from "bank.json" when the bank loads.
struct BankJsonData {
    std::string itemId;
    int32_t itemArrayNumber = 0;
    int32_t itemCount = 0;
};
