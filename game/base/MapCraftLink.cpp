#include "game/base/MapCraftLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "game/base/ItemCreateTime.h"
#include "game/base/MapItemPrefab.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"

namespace MapCraftLink {

namespace {

engine::GameObject* ShownBody(IMapData& item)
{
    MapItemPrefab* prefab = item.GetMapItemPrefab();
    if (prefab == nullptr || !prefab->timePlane || !prefab->timePlane->timePlaneMain) {
        return nullptr;
    }
    engine::GameObject* body = prefab->timePlane->timePlaneMain.Get();
    return body->activeSelf() ? body : nullptr;
}

} // namespace

engine::GameObject* MakePanel(engine::GameObject& item, Cell cell)
{
    GameManager& hub = GameManager::Instance();
    if (!DataManager::HasInstance() || !DataManager::Instance().timePlane.build || hub.itemPlanePos == nullptr) {
        engine::Log::Error(
            "No crafting panel for {} at ({}, {}): no panel template or parent", item.name, cell.x, cell.y);
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = hub.itemPlanePos;
    engine::GameObject& object = engine::Instantiate(DataManager::Instance().timePlane, options);
    auto* panel = object.GetComponent<ItemCreateTime>();
    if (panel == nullptr) {
        engine::Log::Error("The crafting panel template has no panel component");
        engine::Destroy(object);
        return nullptr;
    }
    if (panel->timePlaneMain) {
        panel->timePlaneMain->transform().localScale = {1.0f, 0.0f, 1.0f};
    }
    hub.itemPlaneList.push_back(ItemPlaneModel{cell, panel, panel});
    if (auto* prefab = item.GetComponent<MapItemPrefab>()) {
        prefab->timePlane = panel;
    }
    return &object;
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

void DestroyPanel(const ItemPlaneModel& plane)
{
    if (ItemCreateTime* panel = plane.item.Get()) {
        engine::Destroy(panel->gameObject());
    }
}

void HidePanelBody(IMapData& item)
{
    if (engine::GameObject* body = ShownBody(item)) {
        body->transform().localScale.y = 0.0f;
        body->SetActive(false);
    }
}

void FoldPanelBody(IMapData& item, float seconds)
{
    engine::GameObject* shown = ShownBody(item);
    if (shown == nullptr) {
        return;
    }
    engine::Ref<engine::GameObject> body = shown;
    engine::Tweens::ScaleY(body->transform(), 0.0f, seconds).SetLink(body->Life()).OnComplete([body] {
        if (body) {
            body->SetActive(false);
        }
    });
}

} // namespace MapCraftLink
