/*
 * Rebuilds the base from DataManager's saved tile and item records, then carries out placing,
 * erasing and picks from the build lists. A pick arrives through MapModel, MapClicked turns a
 * tapped cell into a popup offer, and ItemMenuOption turns a confirmed offer into an object and a
 * record. MapTileDelete clears cells directly, or opens the attention window when an item stands
 * in the room, and DeleteMapItem then finishes the job. DataManager's mapItemData and itemList run
 * in parallel, index for index, so an entry must join or leave both together. Changes to the
 * records set isMapDirty.
 */
#include "game/base/MapManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/base/BuildListEntries.h"
#include "game/base/ItemCreateMenu.h"
#include "game/base/MapCraftLink.h"
#include "game/base/MapUtil.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/MapItemValue.h"
#include "game/core/data/MapTileValue.h"

#include <set>
#include <utility>

// A reference to the delegate that MapModelEvent() returns, not a delegate of its own.
engine::Delegate<void(MapItem*, TileItem*)>& MapManager::MapModel = MapModelEvent();

namespace {

constexpr float kPopupSeconds = 0.3f;
constexpr float kAttentionSeconds = 0.5f;
constexpr float kDeleteWaitSeconds = 0.1f;
// Charged by DeleteMapItem. On that path the price given to MapTileDelete is only compared with
// the balance.
constexpr int64_t kRoomWithItemEraseGold = 500;
// Compared with the x of the click point, not with a cell's x.
constexpr float kPopupLeftSideMaxX = 420.0f;
constexpr engine::Vector2 kPopupParked{0.0f, 1000.0f};
constexpr float kListSeconds = 0.4f;
constexpr float kListOpenX = 5.0f;
constexpr float kListClosedX = 130.0f;
constexpr float kViewWide = 280.0f;
constexpr float kViewNarrow = 150.0f;
constexpr float kWindowCloseSeconds = 0.3f;
constexpr float kWindowOpenSeconds = 0.5f;
constexpr float kItemWindowX = 80.0f;

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A missing rectangle counts as not shown.
bool IsShown(const engine::Ref<engine::RectTransform>& rect) { return rect && rect->gameObject().activeSelf(); }

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Life

void MapManager::OnEnable()
{
    // The handle is kept so that OnDisable can remove this listener again.
    modelListener_ = MapModel.Add([this](MapItem* item, TileItem* tile) { MapModelDataGet(item, tile); }, this, Life());
    // The callback captures its own reference to the pool instead of this component, and plays
    // nothing once the pool is gone.
    engine::Ref<SceneSoundPool> pool = sceneSound;
    sound = [pool](const std::string& kind, int index) {
        if (pool) {
            pool->PlaySound(kind, index);
        }
    };
}

void MapManager::Start()
{
    // Must be set before SaveMapCreate, since DrawLand and IsOnLand both count columns from it.
    // With xMap 40 it is 40 / 2 - 9 = 11, so the land runs from x -11 to 28.
    xPoint = xMap / 2 - 9;
    SaveMapCreate().Forget();
}

void MapManager::OnDisable()
{
    MapModel.Remove(modelListener_);
    sound = nullptr;
    // Passing the stored owner releases whichever lock is held; with no owner the call does
    // nothing.
    ReleaseMenuLock(menuLockOwner_);
}

// ---------------------------------------------------------------------------------------------------------------
// Rebuild

engine::Task<void> MapManager::SaveMapCreate()
{
    // A start in this scene comes before the saves are read; the map waits for them, so that it shows the saved base
    // rather than an empty one the load would then replace.
    co_await engine::WaitUntil([] { return !DataManager::HasInstance() || DataManager::Instance().isLoadFinished(); });
    DrawLand();
    RebuildTiles();
    RebuildItems();
    // Set only after tiles and items are both in place, and the fade-in follows, so the player
    // sees a finished base.
    isMapCreated_ = true;
    if (GameManager::HasInstance()) {
        GameManager::Instance().FadeIn();
    }
}

bool MapManager::IsOnLand(Cell pos) const
{
    // The same rectangle that DrawLand fills. With yMap 20 the rows run from 6 - 20 = -14 up to 5,
    // which is 20 rows, all on layer 0.
    return pos.z == 0 && pos.x >= -xPoint && pos.x <= xMap - 1 - xPoint && pos.y >= 6 - yMap && pos.y <= 5;
}

void MapManager::DrawLand()
{
    if (!landTileMap || tileBase.empty()) {
        return;
    }
    engine::Random& random = engine::Random::Current();
    const int count = static_cast<int>(tileBase.size());
    for (int i = 0; i < xMap; ++i) {
        for (int j = 0; j < yMap; ++j) {
            // Row j = 0 is the top one at y 5 and later rows go down. The tile is drawn at random
            // on each build and is not saved.
            landTileMap->SetTile({i - xPoint, 5 - j, 0}, tileBase[static_cast<std::size_t>(random.Range(0, count))]);
        }
    }
}

std::shared_ptr<const engine::TileBase> MapManager::TileAsset(const MapTileValue& tile) const
{
    // A missing library and an unknown asset name end alike: an error in the log and a null result
    // for the caller.
    std::shared_ptr<const engine::TileBase> asset = tileLibrary ? tileLibrary->Find(tile.tileBase) : nullptr;
    if (!asset) {
        engine::Log::Error("Base tile \"{}\" has no tile asset \"{}\"", tile.tileId, tile.tileBase);
    }
    return asset;
}

void MapManager::RebuildTiles()
{
    DataManager& data = DataManager::Instance();
    // The land check above the insert lets only layer 0 through, so x and y are enough to identify
    // a cell.
    std::set<std::pair<int, int>> built;
    std::vector<TileBaseModel> kept;
    kept.reserve(data.tileBaseData.size());
    for (TileBaseModel& record : data.tileBaseData) {
        const Cell pos = record.pos;
        if (!IsOnLand(pos)) {
            engine::Log::Warn("Saved base cell ({}, {}, {}) lies outside the land; dropped", pos.x, pos.y, pos.z);
            continue;
        }
        // The first record of a cell wins. The insert both tests and claims the cell.
        if (!built.insert({pos.x, pos.y}).second) {
            engine::Log::Warn("Saved base cell ({}, {}) is built twice; the later record is dropped", pos.x, pos.y);
            continue;
        }
        const MapTileValue* kind = nullptr;
        for (const MapTileValue* value : tileValues) {
            if (value != nullptr && value->tileId == record.tileBase) {
                kind = value;
                break;
            }
        }
        if (kind == nullptr) {
            // The cell stays empty; a record the map cannot show would only block the cell for ever.
            engine::Log::Warn(
                "Saved base cell ({}, {}) names an unknown tile \"{}\"; dropped", pos.x, pos.y, record.tileBase);
            // Gives the claim back, so that a later record can still use the cell: if the first
            // record at (3, 2) is unknown and the second is known, the second is built.
            built.erase({pos.x, pos.y});
            continue;
        }
        if (buildTileMap) {
            // A known tile whose asset is missing still keeps its record below; only its picture
            // is absent.
            buildTileMap->SetTile(ToVector(pos), TileAsset(*kind));
        }
        kept.push_back(std::move(record));
    }
    // Records are only ever dropped here, so a different size means the saved list has changed.
    // The test must come before the move on the next step.
    if (kept.size() != data.tileBaseData.size()) {
        data.isMapDirty = true;
    }
    data.tileBaseData = std::move(kept);
}

void MapManager::RebuildItems()
{
    DataManager& data = DataManager::Instance();
    GameManager& hub = GameManager::Instance();
    // Emptied together with mapItemData below, since both lists are refilled in the same loop.
    itemList.clear();
    std::set<std::pair<int, int>> taken;
    // The records go back into the list one by one, each with its object, so that the list and itemList stay in
    // step while the items' objects wake.
    std::vector<CreateItemModel> loaded = std::move(data.mapItemData);
    data.mapItemData.clear();
    // The first catalogue entry is taken to be the generator; its items are not linked to a
    // crafting panel below.
    const std::string generatorId = mapItemList.empty() || mapItemList[0] == nullptr ? "" : mapItemList[0]->mapItemID;
    for (CreateItemModel& record : loaded) {
        const Cell pos = record.pos;
        if (!IsOnLand(pos)) {
            engine::Log::Warn("Saved base item \"{}\" at ({}, {}, {}) lies outside the land; dropped", record.itemId,
                pos.x, pos.y, pos.z);
            continue;
        }
        // Unlike a tile, an item missing from the catalogue keeps its claim on the cell, because
        // its record is kept too.
        if (!taken.insert({pos.x, pos.y}).second) {
            engine::Log::Warn("Saved base item \"{}\" at ({}, {}) shares its cell with another; dropped", record.itemId,
                pos.x, pos.y);
            continue;
        }
        // Copied because the record is moved away on the next line, and the id is still needed for
        // the lookup and the messages.
        const std::string itemId = record.itemId;
        data.mapItemData.push_back(std::move(record));
        const MapItemValue* kind = nullptr;
        for (const MapItemValue* value : mapItemList) {
            if (value != nullptr && value->mapItemID == itemId) {
                kind = value;
                break;
            }
        }
        engine::Ref<engine::GameObject> object;
        if (kind == nullptr) {
            // Kept and saved back as it was (a later version may know it); its slot in itemList stays empty.
            engine::Log::Warn("Saved base item \"{}\" at ({}, {}) is not in the catalogue; kept without an object",
                itemId, pos.x, pos.y);
        } else if (engine::Templates::Find(kind->itemObject) == nullptr) {
            engine::Log::Error("Base item \"{}\" has no template \"{}\"", kind->mapItemID, kind->itemObject);
        } else {
            // Half a cell is added to reach the cell's centre: cell (8, 4) puts the object at
            // (8.5, 4.5), with z -1.
            engine::GameObject& made = engine::Instantiate(kind->itemObject,
                {parent ? &parent->transform() : nullptr,
                    engine::Vector3{static_cast<float>(pos.x) + 0.5f, static_cast<float>(pos.y) + 0.5f, -1.0f}});
            object = &made;
            if (itemId != generatorId) {
                // The panels are listed in GameManager, apart from the items, and are matched to
                // them by cell. An item without a listed panel stays unlinked.
                const int plane = FindPlaneIndex(hub.itemPlaneList, pos);
                if (plane >= 0) {
                    MapCraftLink::LinkPanel(made, hub.itemPlaneList[static_cast<std::size_t>(plane)]);
                }
            }
        }
        // Pushed even when empty: one slot for each record keeps the indexes of the two lists
        // equal.
        itemList.push_back(object);
    }
    // The moved-from records still count in loaded, so this compares how many were read with how
    // many were kept.
    if (loaded.size() != data.mapItemData.size()) {
        data.isMapDirty = true;
    }
    if (!data.mapItemData.empty()) {
        // Waits until every object exists; an item whose record comes before its generator's could
        // not find the range earlier.
        for (const auto& object : itemList) {
            if (object) {
                MapCraftLink::ResetPower(*object);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Records

int MapManager::FindIndex(const std::vector<CreateItemModel>& list, Cell pos)
{
    // The first match wins and -1 means none, so callers must test the result before using it as
    // an index.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].pos == pos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int MapManager::FindPlaneIndex(const std::vector<ItemPlaneModel>& list, Cell pos)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].pos == pos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

engine::Task<int> MapManager::FindDataIndex(const std::vector<CreateItemModel>& list, Cell pos)
{
    // Nothing is awaited inside; the task only wraps the direct search for callers that expect
    // one.
    co_return FindIndex(list, pos);
}

engine::Task<int> MapManager::FindPlaneDataIndex(const std::vector<ItemPlaneModel>& list, Cell pos)
{
    co_return FindPlaneIndex(list, pos);
}

int MapManager::MapDataFind(Cell pos) const
{
    // Searches the built tiles, not the items; an index found here says nothing about itemList.
    const auto& tiles = DataManager::Instance().tileBaseData;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].pos == pos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MapManager::MpaDataDelete(engine::Tilemap& map, Cell pos)
{
    // A null tile clears the cell on the map, and the record goes with it so that the next rebuild
    // does not bring it back.
    map.SetTile(ToVector(pos), nullptr);
    DataManager& data = DataManager::Instance();
    const int index = MapDataFind(pos);
    if (index >= 0) {
        // Later records move down by one, so an index found before this call must not be used
        // after it.
        data.tileBaseData.erase(data.tileBaseData.begin() + index);
    }
    data.isMapDirty = true;
}

bool MapManager::IsFreeRoom(Cell pos) const
{
    // Rooms are told by their tile's name, so renaming the "Room Rule Tile" asset would stop all
    // placement.
    if (!buildTileMap || !Contains(std::string(buildTileMap->GetTileName(ToVector(pos))), "Room Rule Tile")) {
        return false;
    }
    return FindIndex(DataManager::Instance().mapItemData, pos) < 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Placement

void MapManager::MapClicked(Cell pos, engine::Vector3 clickPoint)
{
    // The cell is remembered here because the confirm comes later: ItemMenuOption reads
    // createItemPos for the record and newPos for the object.
    createItemPos = pos;
    newPos = {static_cast<float>(pos.x), static_cast<float>(pos.y), static_cast<float>(pos.z)};
    // Without a picked item the tap is only remembered and no offer is made.
    if (mapItemValue != nullptr) {
        if (itemMenuObject) {
            itemMenuObject->ItemMenuData(mapItemValue->itemImage);
        }
        CreateItemMenu(newPos, clickPoint);
    }
}

void MapManager::CreateItemMenu(engine::Vector3 pos, engine::Vector3 clickPoint)
{
    CreateItemMenuShowCheck(true);
    if (!itemMenu) {
        return;
    }
    // A tap towards the left edge puts the popup to the right of the cell, any other tap to the
    // left. For cell (8, 4), a click at x 420 gives world x 10.5 and a click at 421 gives 6.5,
    // both at y 4.7.
    const float x = clickPoint.x <= kPopupLeftSideMaxX ? pos.x + 2.5f : pos.x - 1.5f;
    const engine::Vector3 world{x, pos.y + 0.7f, pos.z};
    // Placed through its anchored position, which the canvas layout keeps (the popup hangs from the canvas centre).
    engine::Transform* canvas = itemMenu->transform().parent();
    const engine::Vector3 local = canvas != nullptr ? canvas->InverseTransformPoint(world) : world;
    itemMenu->anchoredPosition = {local.x, local.y};
}

void MapManager::CreateItemMenuShowCheck(bool isOpen)
{
    if (!itemMenu) {
        return;
    }
    engine::GameObject& popup = itemMenu->gameObject();
    engine::Transform& view = popup.transform();
    isPlacementArmed_ = isOpen;
    if (isOpen) {
        if (popup.activeSelf()) {
            return;
        }
        engine::TweenManager::Current().Kill(&view);
        popup.SetActive(true);
        // Starts flat, so that the tween unfolds the popup from nothing to full height.
        view.localScale.y = 0.0f;
        engine::Tweens::ScaleY(view, 1.0f, kPopupSeconds);
        return;
    }
    // Stops an unfolding still under way, so that two tweens do not pull the same scale in
    // opposite directions.
    engine::TweenManager::Current().Kill(&view);
    engine::Ref<engine::RectTransform> rect = itemMenu;
    engine::Tweens::ScaleY(view, 0.0f, kPopupSeconds).OnComplete([rect] {
        if (rect) {
            rect->gameObject().SetActive(false);
            // Parked only after it is hidden, so the jump is not seen.
            rect->anchoredPosition = kPopupParked;
        }
    });
}

void MapManager::ItemMenuOption(bool isMenuSlect)
{
    if (!isMenuSlect) {
        CreateItemMenuShowCheck(false);
        return;
    }
    // The popup acts once per shown offer: a confirm while it folds away, or for a cell that stopped being a free
    // room (erased, or taken meanwhile), places nothing.
    if (!isPlacementArmed_) {
        return;
    }
    if (mapItemValue == nullptr) {
        CreateItemMenuShowCheck(false);
        return;
    }
    if (!IsFreeRoom(createItemPos)) {
        if (mapUtil) {
            mapUtil->MessageText("ItemLocationCheck", true);
        }
        CreateItemMenuShowCheck(false);
        return;
    }
    // Comes after the other checks, so a missing pick or a taken cell never reaches the gold
    // check. When it refuses, the popup stays open and armed, and the player can confirm again.
    if (!mapUtil || !mapUtil->CreateGoldCheck(mapItemValue->gold)) {
        return;
    }
    const MapItemValue& kind = *mapItemValue;
    // Told by name here but by catalogue slot 0 in RebuildItems; both must point to the same
    // entry, or a rebuilt item would be treated differently from a freshly placed one.
    const bool isGenerator = Contains(kind.itemName, "Generator");
    engine::Ref<engine::GameObject> made;
    if (engine::Templates::Find(kind.itemObject) != nullptr) {
        made = &engine::Instantiate(kind.itemObject,
            {parent ? &parent->transform() : nullptr, engine::Vector3{newPos.x + 0.5f, newPos.y + 0.5f, -1.0f}});
    } else {
        engine::Log::Error("Base item \"{}\" has no template \"{}\"", kind.mapItemID, kind.itemObject);
    }
    // Set before ItemPlaneCreateCheck, which builds the panel for this object.
    g = made;
    // Pushed even when no object could be made, because the record below is added in that case
    // too.
    itemList.push_back(made);
    if (!isGenerator) {
        ItemPlaneCreateCheck(0, false);
    }
    DataManager& data = DataManager::Instance();
    CreateItemModel record;
    record.pos = createItemPos;
    // RebuildItems finds the catalogue entry again by this id, so ids already saved must stay
    // valid.
    record.itemId = kind.mapItemID;
    record.itemName = kind.itemName;
    record.time = kind.time;
    record.itemCompleteId = isGenerator || kind.itemComplete == nullptr ? "" : kind.itemComplete->itemID;
    record.isCreateCheck = false;
    record.isPowerChcek = true;
    record.itemIndex = -1;
    data.mapItemData.push_back(std::move(record));
    data.isMapDirty = true;
    CreateItemMenuShowCheck(false);
}

void MapManager::ItemPlaneCreateCheck(int i, bool isStartCreatCheck)
{
    // A fresh placement uses the tapped cell and ignores i; with isStartCreatCheck set, the cell
    // comes from record i instead.
    Cell cell = createItemPos;
    if (isStartCreatCheck) {
        const auto& records = DataManager::Instance().mapItemData;
        if (i < 0 || static_cast<std::size_t>(i) >= records.size()) {
            engine::Log::Error("No base item record {} to make a crafting panel for", i);
            return;
        }
        cell = records[static_cast<std::size_t>(i)].pos;
        cell.z = 0;
    }
    // No object was made, for instance because its template is missing, so there is nothing to
    // attach a panel to.
    if (!g) {
        return;
    }
    p = MapCraftLink::MakePanel(*g, cell);
}

// ---------------------------------------------------------------------------------------------------------------
// Erasing

void MapManager::MapTileDelete(Cell pos, bool isRoomCheck, bool isYcheck, int64_t gold)
{
    // Kept for DeleteMapItem, which runs only after the player has confirmed and gets no
    // arguments.
    mapPos = pos;
    itemIndex = -1;
    GameManager& hub = GameManager::Instance();
    // The balance is tested before anything else, so a player short of gold gets the message and
    // never sees the dialog.
    if (hub.goldAmount < gold) {
        hub.PlaySound(static_cast<int>(Util::SoundName::Attention));
        if (mapUtil) {
            mapUtil->MessageText("gold_lack", false);
        }
        return;
    }
    if (!buildTileMap || !mapUtil) {
        return;
    }
    const auto& records = DataManager::Instance().mapItemData;
    // A tile that is not a room fills one cell and holds no item, so it goes without a question.
    if (!isRoomCheck) {
        if (mapUtil->CreateGoldCheck(gold)) {
            MpaDataDelete(*buildTileMap, pos);
            CreateItemMenuShowCheck(false);
        }
        return;
    }
    // A room is two cells high and its item is recorded in the lower one; isYcheck says that pos
    // is that lower cell. Erasing (3, 2) with it set gives room (3, 2) and other (3, 3); erasing
    // (3, 3) without it gives (3, 2) for both.
    const Cell room = isYcheck ? pos : Cell{pos.x, pos.y - 1, pos.z};
    const Cell other = isYcheck ? Cell{pos.x, pos.y + 1, pos.z} : room;
    itemIndex = FindIndex(records, room);
    if (itemIndex >= 0) {
        // Nothing is erased or charged yet; the second cell waits here for the confirm.
        mapYpos = other;
        AttentionWindow(true);
        return;
    }
    if (mapUtil->CreateGoldCheck(gold)) {
        // Both halves go together, or half a room would be left on the map and in the records.
        MpaDataDelete(*buildTileMap, other);
        MpaDataDelete(*buildTileMap, pos);
        CreateItemMenuShowCheck(false);
    }
}

void MapManager::AttentionWindow(bool isOpenCheck)
{
    if (!isOpenCheck) {
        // Disarmed before the closing animation starts, so a press on the confirm button during it
        // erases nothing.
        isAttentionArmed_ = false;
        CloseAttention().Forget();
        return;
    }
    // The window's address serves as the lock's owner, and CloseAttention must release with the
    // same one.
    TakeMenuLock(attentionWindow.Get());
    isAttentionArmed_ = true;
    // Tells a running CloseAttention that the window has been opened again since it started.
    ++attentionOpenings_;
    if (attentionCover) {
        attentionCover->SetActive(true);
    }
    if (attentionWindow) {
        attentionWindow->gameObject().SetActive(true);
        // Stops a closing tween still under way before the opening one starts on the same scale.
        engine::TweenManager::Current().Kill(&attentionWindow->transform());
        GameManager::Instance()
            .ScaleXYtweenView(attentionWindow->transform(), 1.0f, kAttentionSeconds, true, true)
            .Forget();
    }
}

engine::Task<void> MapManager::CloseAttention()
{
    // Compared again after the wait: if closing began at opening 3 and the window was reopened as
    // 4, this close leaves the window, the cover and the lock to the new opening.
    const int opening = attentionOpenings_;
    if (attentionWindow) {
        engine::TweenManager::Current().Kill(&attentionWindow->transform());
        const bool isClosed = co_await GameManager::Instance().ScaleXYtweenView(
            attentionWindow->transform(), 0.0f, kAttentionSeconds, true, true);
        // Opened again while it closed: the new opening keeps it.
        if (!isClosed || opening != attentionOpenings_) {
            co_return;
        }
        // Tested again because the window may have been destroyed while the animation was awaited.
        if (attentionWindow) {
            attentionWindow->gameObject().SetActive(false);
        }
    }
    if (attentionCover) {
        attentionCover->SetActive(false);
    }
    // Released last, so other menus stay locked until the window has gone.
    ReleaseMenuLock(attentionWindow.Get());
}

void MapManager::DeleteItemAttention()
{
    if (!isAttentionArmed_) {
        return;
    }
    // Cleared before the erase starts, so a double press erases one room only.
    isAttentionArmed_ = false;
    DeleteMapItem().Forget();
}

engine::Task<void> MapManager::DeleteMapItem()
{
    DataManager& data = DataManager::Instance();
    GameManager& hub = GameManager::Instance();
    // The room holding the item is the lower of the two cells. Its record is found by that cell now, not by the
    // index found when the dialog opened.
    const Cell room = mapPos.y < mapYpos.y ? mapPos : mapYpos;
    itemIndex = FindIndex(data.mapItemData, room);
    // The index must fit itemList as well, since it is used on both lists below.
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= itemList.size()) {
        engine::Log::Warn("The item to erase with the room at ({}, {}) is gone; nothing erased", room.x, room.y);
        AttentionWindow(false);
        co_return;
    }
    const auto index = static_cast<std::size_t>(itemIndex);
    // Panels have their own order, so the item's index is no use here; the cell links the two.
    planeIndex = FindPlaneIndex(hub.itemPlaneList, room);
    engine::Ref<engine::GameObject> object = itemList[index];
    const bool hasPanel = planeIndex >= 0;
    if (hasPanel) {
        // Copied, not referenced: the erase on the next line would leave a reference pointing at a
        // removed element.
        const ItemPlaneModel plane = hub.itemPlaneList[static_cast<std::size_t>(planeIndex)];
        hub.itemPlaneList.erase(hub.itemPlaneList.begin() + planeIndex);
        MapCraftLink::DestroyPanel(plane);
        if (object) {
            if (IMapData* item = object->GetComponent<IMapData>()) {
                // Marks the item as being erased and turns its box off, so no trigger changes its
                // power while its destruction waits.
                item->GetCollider2D();
            }
        }
    }
    // The record and its object leave their lists together at once; only the object's destruction waits.
    data.mapItemData.erase(data.mapItemData.begin() + itemIndex);
    itemList.erase(itemList.begin() + itemIndex);
    data.isMapDirty = true;
    const Cell erasedPos = mapPos;
    const Cell erasedYpos = mapYpos;
    if (buildTileMap) {
        MpaDataDelete(*buildTileMap, erasedPos);
        MpaDataDelete(*buildTileMap, erasedYpos);
    }
    CreateItemMenuShowCheck(false);
    AttentionWindow(false);
    hub.GoldAdd(-kRoomWithItemEraseGold, true);
    if (hasPanel) {
        // Only an item that had a panel waits, for 0.1 seconds; the others are destroyed at once.
        co_await engine::Wait(kDeleteWaitSeconds);
    }
    // The object may have gone during the wait, for instance with its scene.
    if (object) {
        engine::Destroy(*object);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Build lists and information window

void MapManager::MapModelDataGet(MapItem* _item, TileItem* _tileItme)
{
    // An item wins when both are given, and a call with neither changes nothing. The value of the
    // other kind is kept, so isTileMapCheck must be read to know which pick is current.
    if (_item != nullptr) {
        isTileMapCheck = false;
        mapItemValue = _item->itemModel;
        SelectItem(mapItemValue);
    } else if (_tileItme != nullptr) {
        isTileMapCheck = true;
        mapTileValue = _tileItme->tileValue;
        SelectItem(mapTileValue);
    } else {
        return;
    }
    // A pending placement belongs to the pick it was made with.
    if (itemMenu && itemMenu->gameObject().activeSelf()) {
        CreateItemMenuShowCheck(false);
    }
}

void MapManager::SelectItem(const MapItemValue* _item)
{
    if (_item == nullptr) {
        // The empty name makes SelectItemValue open the view but leave its contents alone.
        SelectItemValue({}, {}, 0);
        return;
    }
    SelectItemValue(_item->itemImage, _item->itemName, _item->gold);
}

void MapManager::SelectItem(const MapTileValue* _item)
{
    if (_item == nullptr) {
        SelectItemValue({}, {}, 0);
        return;
    }
    SelectItemValue(_item->itemImage, _item->itemName, _item->gold);
}

void MapManager::SelectItemValue(const std::string& image, const std::string& name, int gold)
{
    // Animated only when it was hidden; picking another entry while the view is open just changes
    // its contents.
    if (listItemImageView && !listItemImageView->gameObject().activeSelf()) {
        engine::Transform& view = listItemImageView->transform();
        listItemImageView->gameObject().SetActive(true);
        engine::TweenManager::Current().Kill(&view);
        engine::Tweens::Scale(view, engine::Vector3{1.0f, 1.0f, 1.0f}, kWindowOpenSeconds)
            .SetEase(engine::Ease::OutBounce);
    }
    // Without a name there is nothing to look up, so the previous picture and texts stay.
    if (name.empty()) {
        return;
    }
    if (selectItemImage) {
        selectItemImage->sprite = image;
    }
    TextInfomation(name, gold);
    if (mapUtil) {
        mapUtil->MessageText(name, false);
    }
}

void MapManager::TextInfomation(const std::string& name, int gold)
{
    if (itemName) {
        // The same name is the key into two tables, one for the title and one for the description,
        // so an entry needs a row in both.
        itemName->LocalizeTextString(std::string(Util::mpaItemTable), name);
    }
    if (itemPrice) {
        itemPrice->SetText(GameManager::GoldTextConvert(gold) + " Gold");
    }
    if (itemInfo) {
        itemInfo->LocalizeTextString(std::string(Util::mapItemInfoTable), name);
    }
}

void MapManager::OpenListMenu()
{
    if (!tileListObject) {
        return;
    }
    isOpenList = !isOpenList;
    // A copy for the callback, so the arrow turns to match the slide that finished even if
    // isOpenList has changed since.
    const bool isOpen = isOpenList;
    engine::Ref<engine::RectTransform> arrow = openBtnImage;
    engine::TweenManager::Current().Kill(tileListObject.Get());
    // The list slides to x 5 when opening and to 130 when closing, and the arrow turns only once
    // the slide is complete.
    engine::Tweens::AnchorPosX(*tileListObject, isOpen ? kListOpenX : kListClosedX, kListSeconds)
        .OnComplete([arrow, isOpen] {
            if (arrow) {
                engine::Tweens::Rotate(arrow->transform(), {0.0f, 0.0f, isOpen ? 180.0f : 0.0f}, kListSeconds);
            }
        });
}

void MapManager::ViewSizeControlButton()
{
    if (!viewSize) {
        return;
    }
    isViewSizeControl = !isViewSizeControl;
    engine::Ref<engine::GridLayoutGroup> grid = gridLayout;
    engine::Ref<engine::RectTransform> arrow = arrowImage;
    engine::TweenManager::Current().Kill(viewSize.Get());
    if (isViewSizeControl) {
        // The second column appears only after the view has reached its width of 280; earlier it
        // would not have the room.
        engine::Tweens::Width(*viewSize, kViewWide, kListSeconds).OnComplete([grid, arrow] {
            if (grid) {
                grid->constraintCount = 2;
            }
            if (arrow) {
                engine::Tweens::Rotate(arrow->transform(), {0.0f, 0.0f, 180.0f}, kListSeconds);
            }
        });
        return;
    }
    // The reverse order when narrowing: back to one column first, then the width shrinks to 150.
    if (grid) {
        grid->constraintCount = 1;
    }
    engine::Tweens::Width(*viewSize, kViewNarrow, kListSeconds).OnComplete([arrow] {
        if (arrow) {
            engine::Tweens::Rotate(arrow->transform(), {0.0f, 0.0f, 0.0f}, kListSeconds);
        }
    });
}

void MapManager::CloseButton(engine::RectTransform& window)
{
    // The information window belongs to the lists, so closing one of them folds it away as well.
    if (IsShown(infoWindow)) {
        engine::Ref<engine::RectTransform> info = infoWindow;
        engine::Tweens::ScaleX(info->transform(), 0.0f, kWindowCloseSeconds).OnComplete([info] {
            if (info) {
                info->gameObject().SetActive(false);
            }
        });
    }
    // Held by reference and tested in the callback, since the window may be destroyed before the
    // 0.3 seconds are over.
    engine::Ref<engine::RectTransform> target = &window;
    engine::TweenManager::Current().Kill(&window.transform());
    engine::Tweens::Scale(window.transform(), engine::Vector3{0.0f, 0.0f, 0.0f}, kWindowCloseSeconds)
        .OnComplete([target] {
            if (target) {
                target->gameObject().SetActive(false);
            }
        });
}

void MapManager::OpenWindowButton(engine::RectTransform& window)
{
    engine::Transform& view = window.transform();
    engine::TweenManager::Current().Kill(&view);
    // One button both opens and closes: an active window folds away, a hidden one unfolds.
    if (window.gameObject().activeSelf()) {
        engine::Ref<engine::RectTransform> target = &window;
        engine::Ref<MapManager> self = this;
        // A plain address that is only compared, never followed, so the lock can be released even
        // when the window itself is gone.
        const void* owner = &window;
        engine::Tweens::ScaleX(view, 0.0f, kWindowCloseSeconds).OnComplete([target, self, owner] {
            if (self) {
                self->ReleaseMenuLock(owner);
            }
            if (target) {
                target->gameObject().SetActive(false);
            }
        });
        return;
    }
    window.gameObject().SetActive(true);
    engine::Tweens::ScaleX(view, 1.0f, kWindowOpenSeconds).SetEase(engine::Ease::OutBounce);
}

void MapManager::OpenWindowYscaleButton(engine::RectTransform& window)
{
    engine::Transform& view = window.transform();
    GameManager& hub = GameManager::Instance();
    engine::TweenManager::Current().Kill(&view);
    if (window.gameObject().activeSelf()) {
        // Called as the fold begins, not when it ends, and only for closing.
        if (mapUtil) {
            mapUtil->ItemWindowCloseCheck();
        }
        engine::Ref<engine::RectTransform> target = &window;
        engine::Ref<MapManager> self = this;
        const void* owner = &window;
        engine::Tweens::ScaleY(view, 0.0f, kWindowCloseSeconds).OnComplete([target, self, owner] {
            if (self) {
                self->ReleaseMenuLock(owner);
            }
            // The closing sound comes at the end of the fold, while the opening sound plays at the
            // start.
            GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
            if (target) {
                target->gameObject().SetActive(false);
                // A window named "Item Window" that was moved sideways goes back to (80, 0), after
                // it is hidden so that the jump does not show.
                if (Contains(target->gameObject().name, "Item Window") && target->anchoredPosition.x != kItemWindowX) {
                    target->anchoredPosition = {kItemWindowX, 0.0f};
                }
            }
        });
        return;
    }
    window.gameObject().SetActive(true);
    hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
    engine::Tweens::ScaleY(view, 1.0f, kWindowOpenSeconds).SetEase(engine::Ease::OutBounce);
}

void MapManager::SelectToolImage(const std::string& _selectToolImage)
{
    if (selectToolImage) {
        selectToolImage->sprite = _selectToolImage;
    }
}

void MapManager::ClickSound(int soundIndex) { GameManager::Instance().PlaySound(soundIndex); }

void MapManager::TakeMenuLock(const void* owner)
{
    GameManager::Instance().isOpenMenu = true;
    // There is a single lock and the last taker owns it, so an earlier owner can no longer release
    // it.
    menuLockOwner_ = owner;
}

void MapManager::ReleaseMenuLock(const void* owner)
{
    // Only the current owner may unlock: if A takes the lock and then B, A's release is ignored
    // and B's takes effect. Windows that never took the lock can therefore call this freely as
    // they close.
    if (menuLockOwner_ == nullptr || menuLockOwner_ != owner) {
        return;
    }
    menuLockOwner_ = nullptr;
    // OnDisable also ends up here, possibly when the scene is being torn down and GameManager is
    // already gone.
    if (GameManager::HasInstance()) {
        GameManager::Instance().isOpenMenu = false;
    }
}
