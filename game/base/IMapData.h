#pragma once
// A placed base item as the base editor sees it: the generator or a production machine standing on a room cell.
// The item's own component implements it; the editor reaches every item only through these operations.

#include "game/core/Util.h"
#include "game/core/model/Cell.h"

#include <functional>
#include <string>

struct MapItemValue;
class MapItemPrefab;

/// The base scene's effect sounds: a channel ("fx" for effects) and an index into that list. The editor binds it
/// to the scene's sound pool and hands it on to the item window and the crafting panels.
using MapSound = std::function<void(const std::string& kind, int index)>;

class IMapData {
public:
    virtual ~IMapData() = default;

    // Operations in slot order.

    /// 0: the item's catalogue entry.
    virtual const MapItemValue* GetItemValue() = 0;
    /// 1: `Energy` for a power source such as the generator, `Create` for a crafting item.
    virtual Util::ItemIconSelect GetIconSelect() = 0;
    /// 2: whether the item is powered now.
    virtual bool GetIconCheck() = 0;
    /// 3: marks the item as being deleted (its power no longer changes) and switches its collider off.
    virtual void GetCollider2D() = 0;
    /// 4: opens the item's crafting panel for the cell `pos`, or closes it when it is open; the panel plays its
    /// sounds through `sound`.
    virtual void CreatePlaneAtive(Cell pos, const MapSound& sound) = 0;
    /// 5: the implementing component.
    virtual MapItemPrefab* GetMapItemPrefab() = 0;
    /// 6: folds the item's crafting panel away when it is open (the selection moved to another item).
    virtual void ItemChange() = 0;
    /// 7: closes the item's crafting panel when it is open.
    virtual void CloseItemView() = 0;
};
