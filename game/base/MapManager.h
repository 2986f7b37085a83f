#pragma once
// The base editor's model: the rebuild of the map at scene start, the placement of items with their payment, the
// erasing of built cells, the records of what the player built, and the build lists' and windows' toggles.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3Int.h"
#include "engine/tasks/Tasks.h"
#include "engine/tilemap/TileLibrary.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/IMapData.h"
#include "game/core/LocalizeView.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/model/Cell.h"
#include "game/core/model/ItemPlaneModel.h"
#include "game/core/model/MapJsonData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct MapItemValue;
struct MapTileValue;
class MapItem;
class MapUtil;
class TileItem;
class ItemCreateMenu;
class ItemWindow;

class MapManager : public engine::Component {
public:
    // Scene data.

    engine::Ref<SceneSoundPool> sceneSound;
    engine::Ref<MapUtil> mapUtil;
    /// The land (drawn at random at every start, never saved) and the build layer (saved).
    engine::Ref<engine::Tilemap> landTileMap;
    engine::Ref<engine::Tilemap> buildTileMap;
    /// The land's width and height in cells.
    int xMap = 40;
    int yMap = 20;
    /// Parent of the placed items' objects.
    engine::Ref<engine::GameObject> parent;
    /// The placeable items in list order; entry 0 is the generator.
    std::vector<const MapItemValue*> mapItemList;
    /// The land tiles drawn from at random.
    std::vector<std::shared_ptr<const engine::TileBase>> tileBase;
    /// The buildable tile kinds (the eraser, the room, floors, and the room top so that a saved top rebuilds).
    std::vector<const MapTileValue*> tileValues;
    /// Built on the cell above every new room.
    const MapTileValue* roomTileTop = nullptr;
    /// The tile assets the catalogue's `tileBase` names refer to.
    std::shared_ptr<const engine::TileLibrary> tileLibrary;
    /// The placement popup (on a world-space canvas) and its picture.
    engine::Ref<engine::RectTransform> itemMenu;
    engine::Ref<ItemCreateMenu> itemMenuObject;
    /// The attention dialog shown before a room with an item is erased, and the cover behind it.
    engine::Ref<engine::RectTransform> attentionWindow;
    engine::Ref<engine::GameObject> attentionCover;

    // Scene data of the build lists, the information window and the item window.

    /// The build-list panel and the arrow on its open button.
    engine::Ref<engine::RectTransform> tileListObject;
    engine::Ref<engine::RectTransform> openBtnImage;
    /// The information window of the picked entry, and a details window beside it.
    engine::Ref<engine::RectTransform> listItemImageView;
    engine::Ref<engine::RectTransform> infoWindow;
    engine::Ref<engine::Image> selectItemImage;
    engine::Ref<LocalizeView> itemName;
    engine::Ref<LocalizeView> itemInfo;
    engine::Ref<engine::Text> itemPrice;
    /// The active tool's picture.
    engine::Ref<engine::Image> selectToolImage;
    /// The list view, its grid and the arrow on the size button.
    engine::Ref<engine::RectTransform> viewSize;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<engine::RectTransform> arrowImage;
    engine::Ref<ItemWindow> itemWindow;

    // Run-time state.

    /// `xMap` / 2 - 9: the land spans x from -xPoint to xMap - 1 - xPoint and y from 6 - yMap to 5.
    int xPoint = 0;
    /// The entry picked last in each list, and whether the tile list was used last.
    const MapItemValue* mapItemValue = nullptr;
    const MapTileValue* mapTileValue = nullptr;
    bool isTileMapCheck = false;
    /// `itemList[i]` is the object of `DataManager.mapItemData[i]`; empty for a record whose item is unknown.
    std::vector<engine::Ref<engine::GameObject>> itemList;
    /// The pending placement.
    engine::Vector3 newPos;
    Cell createItemPos;
    /// The pending deletion's record and panel indices.
    int itemIndex = -1;
    int planeIndex = -1;
    /// The two cells of a room whose erasing waits for the attention dialog.
    Cell mapPos;
    Cell mapYpos;
    /// The item object and the crafting panel made last.
    engine::Ref<engine::GameObject> g;
    engine::Ref<engine::GameObject> p;
    /// The scene's effect sounds while the manager is enabled.
    MapSound sound;
    bool isOpenList = false;
    bool isViewSizeControl = false;

    /// Raised by the build-list entries with the entry that was tapped (the other one null).
    static engine::Delegate<void(MapItem*, TileItem*)>& MapModel;

    // The rebuild and the records.

    /// The rebuild of the map once the start-up load has finished: land, built cells, items, then the loading
    /// screen is lifted.
    engine::Task<void> SaveMapCreate();
    /// True once the rebuild has run.
    bool isMapCreated() const { return isMapCreated_; }

    /// Index of the first entry whose `pos` is `pos`, -1 when there is none.
    static engine::Task<int> FindDataIndex(const std::vector<CreateItemModel>& list, Cell pos);
    static engine::Task<int> FindPlaneDataIndex(const std::vector<ItemPlaneModel>& list, Cell pos);
    static int FindIndex(const std::vector<CreateItemModel>& list, Cell pos);
    static int FindPlaneIndex(const std::vector<ItemPlaneModel>& list, Cell pos);
    /// The same over `DataManager.tileBaseData`.
    int MapDataFind(Cell pos) const;
    /// Clears `pos` on `map` and removes that cell's record.
    void MpaDataDelete(engine::Tilemap& map, Cell pos);

    /// Whether `pos` lies on the land.
    bool IsOnLand(Cell pos) const;
    /// The tile asset of a catalogue tile, or null (logged) when the library lacks it.
    std::shared_ptr<const engine::TileBase> TileAsset(const MapTileValue& tile) const;

    // Placement.

    /// The item tool tapped a free room cell `pos` at the screen point `clickPoint`.
    void MapClicked(Cell pos, engine::Vector3 clickPoint);
    void CreateItemMenu(engine::Vector3 pos, engine::Vector3 clickPoint);
    void CreateItemMenuShowCheck(bool isOpen);
    /// Bound to the popup's buttons: true places, false cancels.
    void ItemMenuOption(bool isMenuSlect);
    /// Makes the crafting panel of the item made last.
    void ItemPlaneCreateCheck(int i, bool isStartCreatCheck);

    // Erasing.

    void MapTileDelete(Cell pos, bool isRoomCheck, bool isYcheck, int64_t gold);
    void AttentionWindow(bool isOpenCheck);
    /// Bound to the attention dialog's confirm button.
    void DeleteItemAttention();
    engine::Task<void> DeleteMapItem();

    // The build lists, the information window and the window toggles.

    void MapModelDataGet(MapItem* _item, TileItem* _tileItme);
    void SelectItem(const MapItemValue* _item);
    void SelectItem(const MapTileValue* _item);
    void TextInfomation(const std::string& name, int gold);
    void OpenListMenu();
    void ViewSizeControlButton();
    void CloseButton(engine::RectTransform& window);
    void OpenWindowButton(engine::RectTransform& window);
    void OpenWindowYscaleButton(engine::RectTransform& window);
    void SelectToolImage(const std::string& _selectToolImage);
    void ClickSound(int soundIndex);

    /// Takes the menu lock for the window `owner` (the attention dialog); `ReleaseMenuLock` frees it only for the
    /// window that took it, so closing one window never frees a lock another set.
    void TakeMenuLock(const void* owner);
    void ReleaseMenuLock(const void* owner);

    static Cell ToCell(engine::Vector3Int cell) { return {cell.x, cell.y, cell.z}; }
    static engine::Vector3Int ToVector(Cell cell) { return {cell.x, cell.y, cell.z}; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void DrawLand();
    void RebuildTiles();
    void RebuildItems();
    /// Whether `pos` holds a room and no item record: the popup's cell is still good for a placement.
    bool IsFreeRoom(Cell pos) const;
    void SelectItemValue(const std::string& image, const std::string& name, int gold);
    engine::Task<void> CloseAttention();

    engine::DelegateId modelListener_{};
    bool isMapCreated_ = false;
    /// The attention dialog's confirm is armed while the dialog shows and acts once.
    bool isAttentionArmed_ = false;
    /// Counts the dialog's openings, so that a close still under way when it opens again leaves it open.
    int attentionOpenings_ = 0;
    /// The popup's confirm is armed while it shows an offer (from its opening to its folding).
    bool isPlacementArmed_ = false;
    const void* menuLockOwner_ = nullptr;
};
