/*
 * Fills and runs the window of one selected placed item: its texts and icons, the delete slide,
 * the range preview and the deletion itself. GetItemData stores the selection first, and the
 * button handlers then work on that stored item and cell. isButtonCheck is raised while the delete
 * slide toggles or a deletion runs, and the delete buttons and the opening of the range preview
 * wait for it to drop. Deleting takes the item out of the data, object and panel lists first, then
 * destroys the object after a short wait and closes the window.
 */
#include "game/base/ItemWindow.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/base/MapCraftLink.h"
#include "game/base/MapManager.h"
#include "game/base/MapUtil.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/MapItemValue.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// The window's content rests at the first x and moves to the second while the range preview is on.
constexpr float kPlaneX = 80.0f;
constexpr float kPlaneAsideX = -164.0f;
// The two x positions of the delete slide, folded in and drawn out.
constexpr float kSlideClosedX = 365.0f;
constexpr float kSlideOpenX = 660.0f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFoldSeconds = 0.3f;
constexpr float kDeleteWaitSeconds = 0.1f;
constexpr float kWindowCloseSeconds = 0.5f;

bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
bool IsShown(const engine::Ref<engine::RectTransform>& rect) { return rect && rect->gameObject().activeSelf(); }

void Show(const engine::Ref<engine::GameObject>& object, bool isShown)
{
    if (object) {
        object->SetActive(isShown);
    }
}

} // namespace

std::string ItemWindow::TimeText(int seconds)
{
    // Negative times count as 0. Hours are not wrapped at a day: 3725 gives "01:02:05" and 360000
    // gives "100:00:00".
    const int total = std::max(0, seconds);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

// The generator is told apart by its name alone; without item data the answer is false.
bool ItemWindow::IsGenerator() const { return itemData != nullptr && itemData->itemName == "Generator"; }

// `colour` indexes buttonTextColor without a check, so it must be 0 (slide closed) or 1 (slide
// open).
void ItemWindow::SetDeleteLabel(const char* key, int colour)
{
    if (deleteButton) {
        deleteButton->LocalizeTextString(std::string(Util::uiTable), key);
    }
    if (buttonText) {
        buttonText->color = buttonTextColor[static_cast<std::size_t>(colour)];
    }
}

void ItemWindow::GetItemData(IMapData* _mapItemData, Cell _itemPos, MapSound _sound)
{
    if (_mapItemData == nullptr) {
        return;
    }
    sound = std::move(_sound);
    mapItemData = _mapItemData;
    // The item's own cell, from where it stands: a tap on the edge of its box may fall in the cell beside it, and a
    // deletion must find the item's record, not that cell's.
    itemPos = _itemPos;
    if (const auto* component = dynamic_cast<const engine::Component*>(_mapItemData)) {
        const engine::Vector3 at = component->transform().Position();
        // Floor, not a plain cast, keeps negative cells right: x -0.5 belongs to cell -1, while a
        // cast would give 0. When the cast to Component fails, the tapped cell stays in use.
        itemPos = {static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)), 0};
    }
    isRangeCheck = false;
    itemData = _mapItemData->GetItemValue();
    mapItemPrefab = _mapItemData->GetMapItemPrefab();
    timeSpan = itemData != nullptr ? itemData->time : 0;

    const bool isCrafting = _mapItemData->GetIconSelect() == Util::ItemIconSelect::Create;
    // Crafting items get the panel button, all others the range button; slot 1 is hidden either
    // way.
    Show(iconListItem[0], isCrafting);
    Show(iconListItem[1], false);
    Show(iconListItem[2], !isCrafting);
    if (isCrafting) {
        if (powerIcon) {
            powerIcon->SetEnabled(true);
        }
        IconStateCheck();
        // A panel body left open is hidden at once, without a tween, so the window starts with it
        // closed.
        MapCraftLink::HidePanelBody(*_mapItemData);
        if (timeText) {
            timeText->SetText(TimeText(timeSpan));
        }
    } else {
        if (powerIcon) {
            powerIcon->SetEnabled(false);
        }
        if (timeText) {
            timeText->SetText({});
        }
    }
    // Range mode may have left the content aside, so it slides back; at its resting place no tween
    // is started.
    if (itemPlane && itemPlane->anchoredPosition.x != kPlaneX) {
        engine::Tweens::AnchorPosX(*itemPlane, kPlaneX, kSlideSeconds);
    }
    if (IsShown(rangePrefab)) {
        rangePrefab->SetActive(false);
    }
    SetDeleteLabel("delete", 0);
    if (itemData != nullptr) {
        if (itemImage) {
            itemImage->sprite = itemData->itemImage;
        }
        if (itemName) {
            itemName->LocalizeTextString(std::string(Util::mpaItemTable), itemData->itemName);
        }
        if (iteminfo) {
            // The description's key is the item's name plus a suffix, as in "Generator-Info".
            iteminfo->LocalizeTextString(std::string(Util::mapItemInfoTable), itemData->itemName + "-Info");
        }
    }
}

void ItemWindow::IconStateCheck()
{
    if (powerIcon && mapItemData) {
        powerIcon->sprite = iconAtlas.GetSprite(mapItemData->GetIconCheck() ? "Power-In" : "Power-Out");
    }
}

// Toggles the delete slide, choosing the direction by whether its object is active. Taps are
// ignored during a toggle and while the range preview is on.
void ItemWindow::DeleteButtonPanel()
{
    if (isButtonCheck || isRangeCheck || !deletePlane) {
        return;
    }
    engine::Ref<ItemWindow> self = this;
    if (!deletePlane->gameObject().activeSelf()) {
        if (!IsGenerator()) {
            OpenPlaneCheck(PlaneType::Create);
        }
        isButtonCheck = true;
        // The object must be active before the slide out, and on the way back it is deactivated
        // only after the tween has ended, so both movements can be seen.
        deletePlane->gameObject().SetActive(true);
        engine::Tweens::AnchorPosX(*deletePlane, kSlideOpenX, kSlideSeconds).OnComplete([self] {
            // The tween can outlast the window, so the callback holds a Ref and tests it before
            // touching any member.
            if (self) {
                self->SetDeleteLabel("key_cancel", 1);
                self->isButtonCheck = false;
            }
        });
        return;
    }
    isButtonCheck = true;
    engine::Tweens::AnchorPosX(*deletePlane, kSlideClosedX, kSlideSeconds).OnComplete([self] {
        if (self) {
            self->SetDeleteLabel("delete", 0);
            self->isButtonCheck = false;
            if (self->deletePlane) {
                self->deletePlane->gameObject().SetActive(false);
            }
        }
    });
}

// Slides the delete slide in without raising isButtonCheck, so other buttons still answer
// meanwhile. Nothing happens when it is already hidden.
void ItemWindow::CloseDeletePlane()
{
    if (!IsShown(deletePlane)) {
        return;
    }
    engine::Ref<ItemWindow> self = this;
    engine::Tweens::AnchorPosX(*deletePlane, kSlideClosedX, kSlideSeconds).OnComplete([self] {
        if (self) {
            self->SetDeleteLabel("delete", 0);
            if (self->deletePlane) {
                self->deletePlane->gameObject().SetActive(false);
            }
        }
    });
}

// Clears the way for another part of the window: Create folds the crafting panel with a tween,
// Delete snaps the slide shut at once. The other two plane types do nothing here.
void ItemWindow::OpenPlaneCheck(PlaneType planeType)
{
    if (planeType == PlaneType::Create) {
        HidePlaneCheck(nullptr, 0.0f, true);
    } else if (planeType == PlaneType::Delete) {
        if (IsShown(deletePlane)) {
            // A tween still running on the slide would go on writing its position, so it is
            // stopped before the closed position is set.
            engine::TweenManager::Current().Kill(deletePlane.Get());
            deletePlane->anchoredPosition = {kSlideClosedX, 0.0f};
            deletePlane->gameObject().SetActive(false);
            SetDeleteLabel("delete", 0);
        }
    }
}

// With `isCreatePlane` set, `planeObject` and `y` are ignored and the selected item's panel is
// folded. Otherwise `planeObject` is scaled to `y` and then hidden.
void ItemWindow::HidePlaneCheck(engine::GameObject* planeObject, float y, bool isCreatePlane)
{
    if (isCreatePlane) {
        if (mapItemData) {
            MapCraftLink::FoldPanelBody(*mapItemData, kFoldSeconds);
        }
        return;
    }
    if (planeObject != nullptr) {
        engine::Ref<engine::GameObject> target = planeObject;
        engine::Tweens::ScaleY(planeObject->transform(), y, kFoldSeconds).OnComplete([target] {
            if (target) {
                target->SetActive(false);
            }
        });
    }
}

void ItemWindow::DeleteButton()
{
    if (isButtonCheck) {
        return;
    }
    // The task runs on without being awaited; it raises isButtonCheck itself, so a second tap is
    // turned away above.
    SelectItemDelete().Forget();
}

engine::Task<void> ItemWindow::SelectItemDelete()
{
    isButtonCheck = true;
    DataManager& data = DataManager::Instance();
    GameManager& hub = GameManager::Instance();
    const bool isGenerator = IsGenerator();
    itemIndex = MapManager::FindIndex(data.mapItemData, itemPos);
    planeIndex = isGenerator ? -1 : MapManager::FindPlaneIndex(hub.itemPlaneList, itemPos);
    // One index serves both the records and the object list, so the two must stay in the same
    // order. Without a record, a map manager or a matching slot, nothing is deleted.
    if (itemIndex < 0 || !mapManager || static_cast<std::size_t>(itemIndex) >= mapManager->itemList.size()) {
        isButtonCheck = false;
        co_return;
    }
    if (mapItemData) {
        mapItemData->GetCollider2D();
    }
    // The record, the object's slot and the panel leave their lists together at once, so that nothing in between
    // sees them out of step; only the object's destruction waits.
    engine::Ref<engine::GameObject> object = mapManager->itemList[static_cast<std::size_t>(itemIndex)];
    data.mapItemData.erase(data.mapItemData.begin() + itemIndex);
    mapManager->itemList.erase(mapManager->itemList.begin() + itemIndex);
    data.isMapDirty = true;
    if (!isGenerator && planeIndex >= 0) {
        // A copy, not a reference: the erase below would leave a reference pointing at another
        // entry or past the end.
        const ItemPlaneModel plane = hub.itemPlaneList[static_cast<std::size_t>(planeIndex)];
        hub.itemPlaneList.erase(hub.itemPlaneList.begin() + planeIndex);
        MapCraftLink::DestroyPanel(plane);
    }
    // The deleted item is no longer selected: the cursor forgets it, so no later drag or tap reaches it.
    if (mapManager->mapUtil) {
        mapManager->mapUtil->ItemWindowCloseCheck();
    }
    co_await engine::Wait(kDeleteWaitSeconds);
    if (object) {
        engine::Destroy(*object);
    }
    // itemData stays set, since PanelCheck still reads it to tell the item's kind. With
    // mapItemData cleared, its request to fold the crafting panel does nothing.
    mapItemData = nullptr;
    mapItemPrefab = nullptr;
    PanelCheck();
    // PanelCheck has just dropped the flag, so it is raised again to block the buttons until the
    // window has closed.
    isButtonCheck = true;
    if (!itemView) {
        isButtonCheck = false;
        co_return;
    }
    engine::Ref<ItemWindow> self = this;
    engine::Tweens::ScaleY(itemView->transform(), 0.0f, kWindowCloseSeconds).OnComplete([self] {
        if (self) {
            self->isButtonCheck = false;
            if (self->itemView) {
                self->itemView->gameObject().SetActive(false);
            }
        }
    });
}

// Returns the window's side parts to rest. A crafting item has its panel folded and its slide
// shut; for a generator or missing data the slide is shut and a range preview ended. It always
// drops isButtonCheck.
void ItemWindow::PanelCheck()
{
    const bool isCrafting = itemData != nullptr && !IsGenerator();
    if (isCrafting) {
        OpenPlaneCheck(PlaneType::Create);
        if (deletePlane) {
            engine::TweenManager::Current().Kill(deletePlane.Get());
            deletePlane->anchoredPosition = {kSlideClosedX, 0.0f};
            deletePlane->gameObject().SetActive(false);
            SetDeleteLabel("delete", 0);
        }
    } else {
        OpenPlaneCheck(PlaneType::Delete);
        if (isRangeCheck && rangePrefab) {
            rangePrefab->SetActive(false);
            rangePrefab->transform().localPosition = rangeObjectPosition;
            isRangeCheck = false;
        }
    }
    isButtonCheck = false;
}

void ItemWindow::CreatePlaneButton()
{
    CloseDeletePlane();
    if (mapItemData) {
        mapItemData->CreatePlaneAtive(itemPos, sound);
    }
}

// Toggles the range preview. The closing branch comes before the isButtonCheck test, so a running
// slide never keeps the preview open.
void ItemWindow::RangItem()
{
    if (isRangeCheck) {
        if (itemPlane) {
            engine::Tweens::AnchorPosX(*itemPlane, kPlaneX, kSlideSeconds);
        }
        isRangeCheck = false;
        if (rangePrefab) {
            rangePrefab->SetActive(false);
            rangePrefab->transform().localPosition = rangeObjectPosition;
        }
        return;
    }
    if (isButtonCheck) {
        return;
    }
    OpenPlaneCheck(PlaneType::Delete);
    InventoryOpenCheck();
    if (itemPlane) {
        engine::Tweens::AnchorPosX(*itemPlane, kPlaneAsideX, kSlideSeconds);
    }
    isRangeCheck = true;
    if (rangePrefab) {
        // Half a cell is added to reach the middle of the item's cell: cell (3, 2) puts the
        // preview at (3.5, 2.5).
        rangePrefab->transform().localPosition
            = {static_cast<float>(itemPos.x) + 0.5f, static_cast<float>(itemPos.y) + 0.5f, 0.0f};
        rangePrefab->SetActive(true);
    }
}

void ItemWindow::InventoryOpenCheck()
{
    GameManager& hub = GameManager::Instance();
    if (hub.activeObject && hub.activeObject->activeSelf()) {
        hub.OpenMenuCheck(Util::OpenMenuList::Inventory, hub.activeObject.Get(), true);
    }
}

void ItemWindow::CloseAllWindow()
{
    if (IsShown(rangePrefab)) {
        // With isRangeCheck set, RangItem takes its closing branch, which also slides the content
        // back and parks the preview.
        RangItem();
    }
    // The window's own view is left as it is; MapCursor::ItemWindowClose closes that after this
    // call.
    OpenPlaneCheck(PlaneType::Delete);
    if (mapItemData) {
        mapItemData->CloseItemView();
    }
}
