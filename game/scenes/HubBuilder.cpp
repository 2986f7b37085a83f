#include "game/scenes/HubBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/GameTables.h"

namespace HubBuilder {

GameManager& Build(const GameTables& tables)
{
    engine::GameObject& hub = engine::GameObject::Create("GameManager");

    engine::GameObject& helpers = engine::GameObject::Create("GeneralMethod", &hub.transform());
    auto& general = helpers.AddComponent<GeneralMethod>();
    for (const Item& item : tables.items) {
        general.items.push_back(&item);
    }
    general.itmeTypeA = tables.itmeTypeA;
    general.itmeTypeB = tables.itmeTypeB;

    engine::GameObject& canvasObject = engine::GameObject::Create("MainCanvas", &hub.transform());
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    auto& gold = engine::GameObject::Create("GoldText", &canvasObject.transform()).AddComponent<engine::Text>();
    gold.SetText("0");
    engine::GameObject& inventoryWindow = engine::GameObject::Create("Inventory", &canvasObject.transform());
    auto& inventoryGold
        = engine::GameObject::Create("GoldText", &inventoryWindow.transform()).AddComponent<engine::Text>();
    inventoryGold.SetText("0");
    inventoryWindow.SetActive(false);
    engine::GameObject& stateUi = engine::GameObject::Create("StateUI", &canvasObject.transform());
    engine::GameObject& topButtons = engine::GameObject::Create("TopButtons", &canvasObject.transform());
    auto& stageText = engine::GameObject::Create("StageText", &stateUi.transform()).AddComponent<engine::Text>();
    stageText.SetText("1");
    general.indexText = &stageText;
    engine::GameObject& speedBadge = engine::GameObject::Create("SpeedCountView", &canvasObject.transform());
    speedBadge.SetActive(false);
    general.speedCountView = &speedBadge;

    // The loading screen covers everything during scene changes; it starts hidden.
    engine::GameObject& loading = engine::GameObject::Create("LoadingImage", &canvasObject.transform());
    auto& backdrop = loading.AddComponent<engine::Image>();
    backdrop.color = {0.02f, 0.03f, 0.08f, 1.0f};
    auto& emblem = engine::GameObject::Create("LoadingEmblem", &loading.transform()).AddComponent<engine::Image>();
    emblem.sprite = "loading_emblem";
    loading.SetActive(false);

    engine::GameObject& itemPlanes = engine::GameObject::Create("ItemPlanePos", &hub.transform());

    // The hub component goes last, so that its creation step finds every reference set.
    auto& manager = hub.AddComponent<GameManager>();
    manager.generalMethod = &general;
    manager.mainCanvas = &canvas;
    manager.goldText = &gold;
    manager.goldInventoryText = &inventoryGold;
    manager.inventoryObj = &inventoryWindow;
    manager.stateUI = &stateUi;
    manager.topButtons = &topButtons;
    manager.itemPlanePos = &itemPlanes.transform();
    manager.loadingImage = &loading;
    manager.fadeInOutImage = {&backdrop, &emblem};
    for (const CreatedWeaponInfo& weapon : tables.weapons) {
        manager.weaponItem.push_back(&weapon);
    }
    return manager;
}

} // namespace HubBuilder
