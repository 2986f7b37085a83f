/*
 * Holds two plain lists, floor tiles and placed items, that RecordJson writes and fills by walking
 * each record's Visit from MapJsonData downwards.
 */
#pragma once
// The records of "mpadata.json": built floor tiles and placed base items with their crafting state.

#include "game/core/model/Cell.h"

#include <cstdint>
#include <string>
#include <vector>

struct TileBaseModel {
    Cell pos;
    std::string tileBase;

    template <class V> void Visit(V&& v)
    {
        v("pos", pos);
        v("tileBase", tileBase);
    }
};

struct CreateItemModel {
    Cell pos;
    std::string itemId;
    std::string itemName;
    int32_t time = 0;
    std::string itemCompleteId;
    bool isCreateCheck = false;
    bool isPowerChcek = false;
    // Stays -1 when the key is missing or its value is not a 32-bit integer.
    int32_t itemIndex = -1;

    template <class V> void Visit(V&& v)
    {
        v("pos", pos);
        v("itemId", itemId);
        v("itemName", itemName);
        v("time", time);
        v("itemCompleteId", itemCompleteId);
        v("isCreateCheck", isCreateCheck);
        // The quoted key is the stored format: with another spelling, existing text would count as
        // missing this field and leave it false.
        v("isPowerChcek", isPowerChcek);
        v("itemIndex", itemIndex);
    }
};

/// The root of "mpadata.json".
struct MapJsonData {
    std::vector<TileBaseModel> tileBaseData;
    std::vector<CreateItemModel> mpaItemData;

    template <class V> void Visit(V&& v)
    {
        v("tileBaseData", tileBaseData);
        v("mpaItemData", mpaItemData);
    }
};
