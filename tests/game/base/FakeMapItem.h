#pragma once
// A placed item as the editor sees it, for tests of the editor alone: it records the calls the editor makes.

#include "engine/core/Component.h"
#include "game/base/IMapData.h"

#include <string>
#include <vector>

namespace basetest {

class FakeMapItem : public engine::Component, public IMapData {
public:
    const MapItemValue* value = nullptr;
    Util::ItemIconSelect icon = Util::ItemIconSelect::Create;
    bool isPowered = false;
    /// The operations called, in order, with the cell of CreatePlaneAtive.
    std::vector<std::string> calls;

    const MapItemValue* GetItemValue() override { return value; }
    Util::ItemIconSelect GetIconSelect() override { return icon; }
    bool GetIconCheck() override { return isPowered; }
    void GetCollider2D() override { calls.emplace_back("GetCollider2D"); }
    void CreatePlaneAtive(Cell pos, const MapSound& sound) override
    {
        calls.push_back("CreatePlaneAtive " + std::to_string(pos.x) + " " + std::to_string(pos.y)
            + (sound ? " with sound" : " silent"));
    }
    MapItemPrefab* GetMapItemPrefab() override { return nullptr; }
    void ItemChange() override { calls.emplace_back("ItemChange"); }
    void CloseItemView() override { calls.emplace_back("CloseItemView"); }
};

} // namespace basetest
