/*
 * Makes, links, hides and destroys the crafting panels of placed items. A panel is reached in two
 * ways, through the hub's list by cell and through the item's MapItemPrefab; MakePanel sets up
 * both, while LinkPanel restores only the second. The hide and fold calls go through the item and
 * do nothing when it has no panel body.
 */
#include "game/base/MapCraftLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/base/ItemCreateTime.h"
#include "game/base/MapItemPrefab.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"

namespace MapCraftLink {

namespace {

// Null when the item has no prefab, no linked panel or no body, so callers test one pointer for
// all three.
engine::GameObject* Body(IMapData& item)
{
    MapItemPrefab* prefab = item.GetMapItemPrefab();
    if (prefab == nullptr || !prefab->timePlane || !prefab->timePlane->timePlaneMain) {
        return nullptr;
    }
    return prefab->timePlane->timePlaneMain.Get();
}

} // namespace

engine::GameObject* MakePanel(engine::GameObject& item, Cell cell)
{
    DataManager& data = DataManager::Instance();
    GameManager& hub = GameManager::Instance();
    if (!data.timePlane.build || hub.itemPlanePos == nullptr) {
        engine::Log::Error(
            "No crafting panel for {} at ({}, {}): the hub has no panel template or parent", item.name, cell.x, cell.y);
        return nullptr;
    }
    engine::GameObject& panel = engine::Instantiate(data.timePlane, {hub.itemPlanePos});
    auto* time = panel.GetComponent<ItemCreateTime>();
    if (time == nullptr) {
        engine::Log::Error("The crafting panel template has no ItemCreateTime");
        // The copy already sits under the hub, so it is removed rather than left there unlisted.
        engine::Destroy(panel);
        return nullptr;
    }
    if (time->timePlaneMain) {
        time->timePlaneMain->transform().localScale = {1.0f, 0.0f, 1.0f};
    }
    ItemPlaneModel plane;
    plane.pos = cell;
    plane.item = time;
    plane.panel = engine::Ref<ICraftingPanel>(time);
    hub.itemPlaneList.push_back(plane);
    // An item object without a MapItemPrefab still gets a listed panel, only without the link.
    if (auto* prefab = item.GetComponent<MapItemPrefab>()) {
        prefab->timePlane = time;
    }
    return &panel;
}

void LinkPanel(engine::GameObject& item, const ItemPlaneModel& plane)
{
    if (auto* prefab = item.GetComponent<MapItemPrefab>()) {
        prefab->timePlane = plane.item;
    }
}

void ResetPower(engine::GameObject& item)
{
    if (auto* prefab = item.GetComponent<MapItemPrefab>()) {
        prefab->ItemColliderReset();
    }
}

// The hub's list is not touched; ItemWindow::SelectItemDelete takes the entry out before calling
// this.
void DestroyPanel(const ItemPlaneModel& plane)
{
    if (plane.item) {
        engine::Destroy(plane.item->gameObject());
    }
}

void HidePanelBody(IMapData& item)
{
    engine::GameObject* body = Body(item);
    if (body != nullptr && body->activeSelf()) {
        // A fold still running would go on writing the scale after the body is hidden, so it is
        // stopped first.
        engine::TweenManager::Current().Kill(&body->transform());
        body->transform().localScale = {1.0f, 0.0f, 1.0f};
        body->SetActive(false);
    }
}

void FoldPanelBody(IMapData& item, float seconds)
{
    engine::GameObject* body = Body(item);
    if (body == nullptr || !body->activeSelf()) {
        return;
    }
    // The body may be destroyed before the fold ends, so the callback tests a Ref instead of using
    // the raw pointer.
    engine::Ref<engine::GameObject> target = body;
    engine::TweenManager::Current().Kill(&body->transform());
    engine::Tweens::ScaleY(body->transform(), 0.0f, seconds).OnComplete([target] {
        if (target) {
            target->SetActive(false);
        }
    });
}

} // namespace MapCraftLink
