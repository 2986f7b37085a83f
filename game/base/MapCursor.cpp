/*
 * Turns presses and drags on the base map into item selection, camera movement, and the placing or
 * erasing of tiles and items. Input is handled only after CameraCheck has found the hub's camera;
 * from then on each Update runs ViewControl. isScreenHandel picks the mode: when set, a press
 * selects and a hold drags, otherwise a press builds. isMoving stops selecting and dragging during
 * a camera flight. isCreatePlane marks an item as selected, and isCreatePlaneClose asks for its
 * window to be closed.
 */
#include "game/base/MapCursor.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/base/ItemWindow.h"
#include "game/base/MapManager.h"
#include "game/base/MapUtil.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/MapItemValue.h"
#include "game/core/data/MapTileValue.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNarrowScreenMaxWidth = 2658;
constexpr int kNarrowScreenMaxHeight = 960;
constexpr float kProbeLength = 10.0f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kCloseSelectionSeconds = 0.2f;
constexpr float kZoomStepSize = 0.4f;
constexpr float kParticleStep = 0.077f;
constexpr float kCloseParticleScale = 0.56f;
constexpr engine::Vector2 kTopView{9.0f, 5.0f};
constexpr float kTopViewTolerance = 0.01f;
constexpr float kCameraZ = -10.0f;
constexpr float kPressPulse = 0.1f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace

// Both limits must hold for the larger value: 2400 x 960 gives 6, while 1920 x 1080 gives 4
// because of its height. A larger value narrows the camera's sideways range.
float MapCursor::XSubtractFor(int width, int height)
{
    return width <= kNarrowScreenMaxWidth && height <= kNarrowScreenMaxHeight ? 6.0f : 4.0f;
}

engine::Vector2 MapCursor::ClampCamera(
    engine::Vector2 camera, engine::Vector2 org, int xPoint, float xSubtract, int yMap)
{
    // With org.x 9, xPoint 20 and xSubtract 4 the camera may go from -7 to 25. An xPoint below
    // xSubtract gives a range of 0 and holds x at org.x.
    const float halfRange = std::max(0.0f, static_cast<float>(xPoint) - xSubtract);
    // std::clamp needs its low bound no higher than its high one, which the min ensures. With
    // org.y 5, a yMap of 20 allows y from -6 to 5, and a yMap of 5 would give 9, so y stays at 5.
    const float yLow = std::min(static_cast<float>(14 - yMap), org.y);
    return {std::clamp(camera.x, org.x - halfRange, org.x + halfRange), std::clamp(camera.y, yLow, org.y)};
}

void MapCursor::Awake()
{
    if (auto* util = gameObject().GetComponent<MapUtil>()) {
        engine::Ref<MapCursor> self = this;
        // MapUtil keeps this handler, so it holds a Ref to the cursor and does nothing once the
        // cursor is gone.
        util->itemWindowCloseHandler = [self] {
            if (self) {
                self->ItemWindowState();
            }
        };
    }
}

void MapCursor::OnEnable()
{
    const engine::Renderer* renderer = engine::Renderer::TryCurrent();
    if (renderer != nullptr) {
        xSubtract = XSubtractFor(renderer->OutputWidth(), renderer->OutputHeight());
    }
    // Runs at each enabling, so the camera, its size and its home position are read afresh.
    CameraCheck().Forget();
}

engine::Task<void> MapCursor::CameraCheck()
{
    co_await engine::WaitUntil([] { return static_cast<bool>(GameManager::Instance().mainCamera); });
    mainCamera = GameManager::Instance().mainCamera;
    zoomValue = mainCamera->orthographicSize;
    const engine::Vector3 at = mainCamera->transform().Position();
    cameraOrgPosition = {at.x, at.y};
    isScreenHandel = true;
    // Set before the icon change, which first puts the icon of the old mode at rest and then
    // lights the new one; with both being Move, the move icon ends lit.
    orgSelectIcon = Util::IconSelect::Move;
    ButtonIconImageChange(Util::IconSelect::Move);
    // Set last, because Update starts handling input on this flag and needs the camera and its
    // home position by then.
    isSceneLoading = true;
}

void MapCursor::Update()
{
    if (isSceneLoading) {
        ViewControl();
    }
}

void MapCursor::ViewControl()
{
    // A frame without the camera (it went with a scene change) has nothing to look through.
    if (!mainCamera || !mapManager) {
        return;
    }
    GameManager& hub = GameManager::Instance();
    const engine::Vector2 pointer = engine::Input::mousePosition();
    // Over the UI the whole frame is skipped: presses and drags do not reach the map, and a
    // pending window close waits too.
    if (hub.IsPointerOverUIObject(pointer)) {
        return;
    }
    const bool isPress = engine::Input::GetMouseButtonDown(0);
    if (isPress) {
        const engine::Vector3 world = mainCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        // The direction is zero, so the probe tests the pressed point and does not travel across
        // the map.
        hit = engine::Physics2D::Raycast({world.x, world.y}, {0.0f, 0.0f}, kProbeLength);
        // Floor keeps negative positions in their own cell, -0.3 in cell -1, and makes the plain
        // casts in the fallback below exact.
        pos = {std::floor(world.x), std::floor(world.y), 0.0f};
        transform().SetPosition(pos);
        cellPosition = mapManager->landTileMap
            ? mapManager->landTileMap->WorldToCell(pos)
            : engine::Vector3Int{static_cast<int>(pos.x), static_cast<int>(pos.y), 0};
        // Kept in screen coordinates; Drag measures from this point for as long as the button is
        // held.
        clickPoint = {pointer.x, pointer.y, 0.0f};
        if (isScreenHandel && !isMoving) {
            ItemSelect();
        }
    }
    if (engine::Input::GetMouseButton(0) && isScreenHandel && !isMoving) {
        Drag();
    }
    // Tied to the press and not to the hold, so one press builds at most once.
    if (isPress && !isScreenHandel) {
        CreateTool();
    }
    // Drag may have raised the request earlier in this same frame.
    if (isCreatePlane && isCreatePlaneClose) {
        ItemWindowClose();
    }
}

void MapCursor::ItemSelect()
{
    if (!hit.collider || !hit.collider->gameObject().CompareTag("item")) {
        return;
    }
    if (iMapData) {
        // The item selected before is told of the change while iMapData still points to it.
        iMapData->ItemChange();
    }
    iMapData = hit.collider->gameObject().GetComponent<IMapData>();
    if (iMapData) {
        isCreatePlane = true;
        moveDelayCount = 0.0f;
        ItemWindow* window = mapManager->itemWindow.Get();
        if (window != nullptr && window->itemView) {
            // OpenWindowYscaleButton serves for opening here and for closing in ItemWindowClose,
            // so it is called only when the window is not shown.
            if (!window->itemView->gameObject().activeSelf()) {
                mapManager->OpenWindowYscaleButton(*window->itemView);
            }
            window->GetItemData(iMapData.Get(), MapManager::ToCell(cellPosition), mapManager->sound);
        }
        // The flight ends one cell above the item: cell (4, 2) sends the camera to (4, 3).
        FlyCamera({static_cast<float>(cellPosition.x), static_cast<float>(cellPosition.y) + 1.0f, kCameraZ});
    }
    // This is the x at which the flight ends; Drag takes any other camera x as a move away from
    // the item.
    x = static_cast<float>(cellPosition.x);
}

// Needs mainCamera to be set, which the callers check. Selecting and dragging stay off until the
// tween completes.
void MapCursor::FlyCamera(engine::Vector3 to)
{
    isMoving = true;
    engine::Ref<MapCursor> self = this;
    engine::Tweens::Move(mainCamera->transform(), to, kFlightSeconds).OnComplete([self] {
        if (self) {
            self->isMoving = false;
        }
    });
}

// Works like a joystick: the offset from the pressed point sets a speed, so the camera keeps
// moving while the pointer is held still. An offset of 0.2 of the view's width moves it by 0.2 *
// dragSpeed per second, against the pointer's direction.
void MapCursor::Drag()
{
    const engine::Vector3 now
        = mainCamera->ScreenToViewportPoint({engine::Input::mousePosition().x, engine::Input::mousePosition().y, 0.0f});
    const engine::Vector3 start = mainCamera->ScreenToViewportPoint(clickPoint);
    position = now - start;
    const float dt = engine::Time::deltaTime();
    engine::Transform& camera = mainCamera->transform();
    const engine::Vector3 at = camera.Position();
    const engine::Vector2 moved = ClampCamera({at.x - position.x * dt * dragSpeed, at.y - position.y * dt * dragSpeed},
        cameraOrgPosition, mapManager->xPoint, xSubtract, mapManager->yMap);
    camera.SetPosition({moved.x, moved.y, at.z});
    if (spaceObj) {
        // The space object is on above y 0 and off below it; at exactly 0 it stays as it was.
        if (moved.y > 0.0f && !spaceObj->activeSelf()) {
            spaceObj->SetActive(true);
        } else if (moved.y < 0.0f && spaceObj->activeSelf()) {
            spaceObj->SetActive(false);
        }
    }
    // Only a sideways move away from the selected item counts. The time adds up over separate
    // drags until it reaches 0.2 s: at 0.1 s a frame, the second such frame asks for the close.
    if (isCreatePlane && moved.x != x) {
        moveDelayCount += dt;
        if (moveDelayCount >= kCloseSelectionSeconds) {
            moveDelayCount = 0.0f;
            isCreatePlaneClose = true;
        }
    }
}

// Applies the chosen tool to the pressed cell. In tile mode, over land, it erases or places a
// tile; otherwise, with an item chosen and tile mode off, it places that item in a room.
void MapCursor::CreateTool()
{
    MapManager& map = *mapManager;
    const engine::Vector3Int cell = cellPosition;
    const engine::Vector3Int above = cell + engine::Vector3Int::up();
    tile = map.landTileMap ? map.landTileMap->GetTile(cell) : nullptr;
    tileTopCheck = map.landTileMap ? map.landTileMap->GetTile(above) : nullptr;
    engine::Tilemap* build = map.buildTileMap.Get();
    MapUtil* util = map.mapUtil.Get();
    if (build == nullptr || util == nullptr) {
        return;
    }
    if (tile != nullptr && map.isTileMapCheck && map.mapTileValue != nullptr) {
        const MapTileValue& kind = *map.mapTileValue;
        if (Contains(kind.tileId, "Room Rule Tile")) {
            // Room tiles follow stricter rules than other tiles, so the built tile above is looked
            // up here and isTileBuild sends them to their own branch.
            tileBuildCheck = build->GetTile(above);
            isTileBuild = true;
        }
        if (Contains(kind.tileId, "Eraser")) {
            const Cell tapped = MapManager::ToCell(cell);
            if (std::ranges::find(notEraser, tapped) != notEraser.end()) {
                util->MessageText("NotEraser", false);
            } else {
                ItemWindowClose();
                if (build->HasTile(cell)) {
                    const std::string_view name = build->GetTileName(cell);
                    const bool isRoom = Contains(name, "Room Rule Tile");
                    const bool isTop = !isRoom && Contains(name, "Building Top");
                    // The two flags tell what is erased: a room tile passes true and true, a
                    // "Building Top" tile true and false, and other tiles false and false.
                    map.MapTileDelete(tapped, isRoom || isTop, isRoom, kind.gold);
                }
            }
        } else if (isTileBuild) {
            // A room needs land above it and nothing built there, since its top may go into that
            // cell; otherwise the press ends without a message. After that its own cell must be
            // empty and a side neighbour must fit.
            if (tileTopCheck != nullptr && tileBuildCheck == nullptr) {
                if (!build->HasTile(cell) && RuleTileSpriteNameSearch()) {
                    BuildTileCreate(hit);
                } else {
                    util->MessageText("ItemLocationCheck", true);
                }
            }
        } else if (!build->HasTile(cell)) {
            BuildTileCreate(hit);
        } else {
            util->MessageText("ItemLocationCheck", true);
        }
        // Cleared after each press, or the next ordinary tile would be held to the room rules.
        isTileBuild = false;
        return;
    }
    if (map.mapItemValue == nullptr || map.isTileMapCheck) {
        return;
    }
    // Items can stand only on a built room tile.
    if (!build->HasTile(cell) || !Contains(build->GetTileName(cell), "Room Rule Tile")) {
        util->MessageText("ItemLocationCheck", true);
        return;
    }
    if (!hit.collider) {
        return;
    }
    // An item stands there when the probe meets it, or when its record says so (its object may be missing).
    const bool isTaken = hit.collider->gameObject().GetComponent<IMapData>() != nullptr
        || MapManager::FindIndex(DataManager::Instance().mapItemData, MapManager::ToCell(cell)) >= 0;
    if (isTaken) {
        util->MessageText("ItemCheck", false);
        return;
    }
    map.MapClicked(MapManager::ToCell(cell), clickPoint);
}

// True as soon as the left or right neighbour is a room tile or shows a "MapTile-A_33" sprite, so
// new rooms join on sideways. tileSprite keeps the last sprite name looked at.
bool MapCursor::RuleTileSpriteNameSearch()
{
    const engine::Tilemap* build = mapManager ? mapManager->buildTileMap.Get() : nullptr;
    if (build == nullptr) {
        return false;
    }
    const engine::Vector3Int left = cellPosition + engine::Vector3Int::left();
    const engine::Vector3Int right = cellPosition + engine::Vector3Int::right();
    for (const engine::Vector3Int side : {left, right}) {
        tileSprite = std::string(build->GetSprite(side));
        if (Contains(tileSprite, "MapTile-A_33") || Contains(build->GetTileName(side), "Room Rule Tile")) {
            return true;
        }
    }
    return false;
}

// Works on cellPosition from the latest press; the hit is not read.
void MapCursor::BuildTileCreate(const engine::RaycastHit2D& /*_hit*/)
{
    MapManager& map = *mapManager;
    if (map.mapTileValue == nullptr || !map.mapUtil || !map.buildTileMap) {
        return;
    }
    const MapTileValue& kind = *map.mapTileValue;
    // The gold check comes before any change, so a refusal leaves both the map and the data as
    // they were.
    if (!map.mapUtil->CreateGoldCheck(kind.gold)) {
        return;
    }
    DataManager& data = DataManager::Instance();
    map.buildTileMap->SetTile(cellPosition, map.TileAsset(kind));
    // Only this room tile brings its top along. A room at (5, -3) records the top at (5, -2) first
    // and then itself, so one press adds two entries to tileBaseData.
    if (Contains(kind.tileId, "Room Rule Tile (Tile)") && map.roomTileTop != nullptr) {
        const engine::Vector3Int above = cellPosition + engine::Vector3Int::up();
        map.buildTileMap->SetTile(above, map.TileAsset(*map.roomTileTop));
        data.tileBaseData.push_back({MapManager::ToCell(above), map.roomTileTop->tileId});
    }
    data.tileBaseData.push_back({MapManager::ToCell(cellPosition), kind.tileId});
    data.isMapDirty = true;
}

void MapCursor::ItemWindowClose()
{
    // The flags drop first, so the selection ends even when there is no window to close.
    isCreatePlane = false;
    isCreatePlaneClose = false;
    ItemWindow* window = mapManager ? mapManager->itemWindow.Get() : nullptr;
    if (window == nullptr) {
        return;
    }
    window->CloseAllWindow();
    // The same call would open a hidden window, hence the test that it is shown.
    if (window->itemView && window->itemView->gameObject().activeSelf()) {
        mapManager->OpenWindowYscaleButton(*window->itemView);
    }
}

// Called through MapUtil's handler; it ends the selection but leaves the window itself alone.
void MapCursor::ItemWindowState()
{
    isCreatePlane = false;
    isCreatePlaneClose = false;
}

// Switches between building and moving. Other numbers change nothing, and neither does a press
// while a menu is open.
void MapCursor::MapIconButton(int selectNo)
{
    if (GameManager::Instance().isOpenMenu) {
        return;
    }
    if (selectNo == static_cast<int>(Util::IconSelect::Create)) {
        isScreenHandel = false;
        ButtonIconImageChange(Util::IconSelect::Create);
        if (createIcon) {
            IconScale(createIcon->transform());
        }
    } else if (selectNo == static_cast<int>(Util::IconSelect::Move)) {
        isScreenHandel = true;
        if (mapManager) {
            mapManager->CreateItemMenuShowCheck(false);
        }
        ButtonIconImageChange(Util::IconSelect::Move);
        if (moveIcon) {
            IconScale(moveIcon->transform());
        }
    } else {
        return;
    }
    if (isCreatePlane) {
        ItemWindowClose();
    }
    // Stored only now, because ButtonIconImageChange needs the old mode to put its icon at rest.
    orgSelectIcon = static_cast<Util::IconSelect>(selectNo);
}

void MapCursor::SetIcon(const engine::Ref<engine::Image>& image, std::string_view sprite) const
{
    if (image) {
        image->sprite = atlas.GetSprite(sprite);
    }
}

// Going from Move to Create, the move icon gets "Move", the create icon "CreateAction" and the
// tool image "CreateIcon".
void MapCursor::ButtonIconImageChange(Util::IconSelect icon)
{
    if (orgSelectIcon == Util::IconSelect::Create) {
        SetIcon(createIcon, "Create");
    } else if (orgSelectIcon == Util::IconSelect::Move) {
        SetIcon(moveIcon, "Move");
    }
    if (icon == Util::IconSelect::Create) {
        SetIcon(createIcon, "CreateAction");
        if (mapManager) {
            mapManager->SelectToolImage(atlas.GetSprite("CreateIcon"));
        }
    } else if (icon == Util::IconSelect::Move) {
        SetIcon(moveIcon, "MoveAction");
        if (mapManager) {
            mapManager->SelectToolImage(atlas.GetSprite("MoveIcon"));
        }
    }
}

void MapCursor::IconScale(engine::Transform& icon)
{
    GameManager::Instance().ClickTweenView(icon, kPressPulse).Forget();
}

void MapCursor::ZoomButtonImage()
{
    SetIcon(ZoomOut, "CamZoomOut");
    SetIcon(ZoomIn, "CamZoomIn");
}

// True widens the view by one step towards 0, false narrows it towards kZoomSteps. The icon of a
// direction that has reached its end changes to its "None" picture.
void MapCursor::ZoomButtom(bool isZoom)
{
    if (!mainCamera) {
        return;
    }
    const float size = mainCamera->orthographicSize;
    if (isZoom && size < kWideZoom) {
        zoomStep = std::max(0, zoomStep - 1);
        if (zoomStep == 0) {
            particleScale = 1.0f;
            SetIcon(ZoomOut, "CamZoomOutNone");
        } else {
            // The particles shrink with each step, so step 3 gives 1 - 0.231 = 0.769; the closest
            // step has its own fixed scale.
            particleScale = 1.0f - kParticleStep * static_cast<float>(zoomStep);
            ZoomButtonImage();
        }
    } else if (!isZoom && size > kCloseZoom) {
        zoomStep = std::min(kZoomSteps, zoomStep + 1);
        if (zoomStep == kZoomSteps) {
            particleScale = kCloseParticleScale;
            SetIcon(ZoomIn, "CamZoomInNone");
        } else {
            particleScale = 1.0f - kParticleStep * static_cast<float>(zoomStep);
            ZoomButtonImage();
        }
    }
    // The size is worked out from the step count, not from the last size, so rounding cannot build
    // up: step 2 is always kWideZoom - 0.8. At either end the step is unchanged and the same size
    // is written again.
    zoomValue = kWideZoom - kZoomStepSize * static_cast<float>(zoomStep);
    mainCamera->orthographicSize = zoomValue;
    if (settingParticle) {
        settingParticle->transform().localScale = {particleScale, particleScale, particleScale};
    }
}

// Flies the camera to the top view. An open selection is closed first, even when the flight is
// then refused because of a menu or a flight under way.
void MapCursor::UpButton()
{
    if (isCreatePlane) {
        ItemWindowClose();
    }
    GameManager& hub = GameManager::Instance();
    if (isMoving || hub.isOpenMenu || !mainCamera) {
        return;
    }
    if (mapManager) {
        mapManager->CreateItemMenuShowCheck(false);
    }
    const engine::Vector3 at = mainCamera->transform().Position();
    // Already at the top view, within a small tolerance for rounding, there is nothing to fly to.
    if (std::abs(at.x - kTopView.x) < kTopViewTolerance && std::abs(at.y - kTopView.y) < kTopViewTolerance) {
        return;
    }
    if (topMoveIcon) {
        IconScale(topMoveIcon->transform());
    }
    if (spaceObj) {
        // Drag does not run during a flight, so the space object has to be switched on here.
        spaceObj->SetActive(true);
    }
    FlyCamera({kTopView.x, kTopView.y, kCameraZ});
}

void MapCursor::HomeButton()
{
    GameManager& hub = GameManager::Instance();
    if (!hub.isOpenMenu) {
        hub.SceneMove(Util::MoveScenes::MainScene);
    }
}
