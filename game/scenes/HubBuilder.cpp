#include "game/scenes/HubBuilder.h"

#include "game/scenes/InventoryWindow.h"
#include "game/ui/MessageBox.h"
#include "game/ui/inventory/Inventory.h"
#include "game/scenes/MessagePanel.h"
#include "game/scenes/PersistenceBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "engine/audio/Audio.h"
#include "game/core/GeneralMethod.h"
#include "game/core/SoundManager.h"
#include "game/core/Util.h"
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
    canvas.sortingOrder = 10;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::RectTransform>();

    // The gold label sits in a frame at the top left of the screen.
    engine::GameObject& goldFrame = engine::GameObject::Create("GoldFrame", &canvasObject.transform());
    auto& goldFrameRect = goldFrame.AddComponent<engine::RectTransform>();
    goldFrameRect.anchorMin = goldFrameRect.anchorMax = goldFrameRect.pivot = {0.0f, 1.0f};
    goldFrameRect.anchoredPosition = {40.0f, -36.0f};
    goldFrameRect.sizeDelta = {420.0f, 84.0f};
    auto& goldFrameImage = goldFrame.AddComponent<engine::Image>();
    goldFrameImage.sprite = "panel_frame";
    goldFrameImage.raycastTarget = false;
    engine::GameObject& goldObject = engine::GameObject::Create("GoldText", &goldFrame.transform());
    goldObject.AddComponent<engine::RectTransform>().Stretch();
    auto& gold = goldObject.AddComponent<engine::Text>();
    gold.fontSize = 44.0f;
    gold.bold = true;
    gold.color = {1.0f, 0.69f, 0.0f, 1.0f};
    gold.alignment = engine::TextAnchor::MiddleCenter;
    gold.SetText("0");
    const InventoryWindow::Parts inventoryParts = InventoryWindow::Build(canvasObject.transform(), tables);
    general.message = MessagePanel::Build(canvasObject.transform());
    engine::GameObject& stateUi = engine::GameObject::Create("StateUI", &canvasObject.transform());
    engine::GameObject& topButtons = engine::GameObject::Create("TopButtons", &canvasObject.transform());
    auto& stateRect = stateUi.AddComponent<engine::RectTransform>();
    stateRect.anchorMin = stateRect.anchorMax = stateRect.pivot = {0.5f, 1.0f};
    stateRect.anchoredPosition = {0.0f, -36.0f};
    stateRect.sizeDelta = {360.0f, 84.0f};
    engine::GameObject& stageObject = engine::GameObject::Create("StageText", &stateUi.transform());
    stageObject.AddComponent<engine::RectTransform>().Stretch();
    auto& stageText = stageObject.AddComponent<engine::Text>();
    stageText.fontSize = 40.0f;
    stageText.alignment = engine::TextAnchor::MiddleCenter;
    stageText.SetText("1");
    general.indexText = &stageText;
    engine::GameObject& speedBadge = engine::GameObject::Create("SpeedCountView", &canvasObject.transform());
    speedBadge.SetActive(false);
    general.speedCountView = &speedBadge;

    // The loading screen covers everything during scene changes; it starts hidden.
    engine::GameObject& loading = engine::GameObject::Create("LoadingImage", &canvasObject.transform());
    loading.AddComponent<engine::RectTransform>().Stretch();
    auto& backdrop = loading.AddComponent<engine::Image>();
    backdrop.color = {0.02f, 0.03f, 0.08f, 1.0f};
    auto& emblem = engine::GameObject::Create("LoadingEmblem", &loading.transform()).AddComponent<engine::Image>();
    emblem.sprite = "loading_emblem";
    loading.SetActive(false);

    engine::GameObject& itemPlanes = engine::GameObject::Create("ItemPlanePos", &hub.transform());

    // The sound service: the effects in Util.SoundName order, then music 0 battle and 1 home.
    engine::GameObject& soundObject = engine::GameObject::Create("SoundManager", &hub.transform());
    auto& sound = soundObject.AddComponent<SoundManager>();
    engine::Audio& audio = engine::Audio::Current();
    for (const auto& member : Util::Members<Util::SoundName>()) {
        sound.fxSounds.push_back({std::string(member.second), audio.Clip(member.second), {}, false});
    }
    sound.bgSounds.push_back({"battle", audio.Clip("battle"), {}, true});
    sound.bgSounds.push_back({"home", audio.Clip("home"), {}, true});

    // The hub component goes last, so that its creation step finds every reference set.
    auto& manager = hub.AddComponent<GameManager>();
    manager.generalMethod = &general;
    manager.mainCanvas = &canvas;
    manager.goldText = &gold;
    manager.goldInventoryText = inventoryParts.goldText;
    manager.inventoryObj = inventoryParts.window;
    manager.inventory = inventoryParts.inventory;
    manager.stateUI = &stateUi;
    manager.topButtons = &topButtons;
    manager.itemPlanePos = &itemPlanes.transform();
    manager.loadingImage = &loading;
    manager.fadeInOutImage = {&backdrop, &emblem};
    // The mixer follows every volume change (a listener of the scene data, so the hub keeps it).
    manager.soundValueEvent.Add([&sound] { sound.GameSoundSetting(); }, &sound, sound.Life());
    for (const CreatedWeaponInfo& weapon : tables.weapons) {
        manager.weaponItem.push_back(&weapon);
    }
    PersistenceBuilder::Build(hub.transform(), manager);
    return manager;
}

} // namespace HubBuilder
