/*
 * Creates the long-lived hub hierarchy in code and wires its parts together, from the HUD and
 * windows to the sound service. Build runs top to bottom: the shared helper is filled from the
 * tables, the canvas gets its children, and the hub component is added near the end to receive
 * pointers to what was made before it. Later children of the canvas draw over earlier ones, so the
 * order of the calls is also the drawing order. The parts refer to one another by pointer and
 * share one lifetime as descendants of the hub object.
 */
#include "game/scenes/HubBuilder.h"

#include "engine/audio/Audio.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/CraftingPanel.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/MessageBox.h"
#include "game/core/SoundManager.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/core/inventory/Inventory.h"
#include "game/interface/help/HelpBox.h"
#include "game/interface/hud/GoldUI.h"
#include "game/interface/hud/HpBar.h"
#include "game/interface/notice/NoticeReader.h"
#include "game/scenes/AdOffersBuilder.h"
#include "game/scenes/HelpWindow.h"
#include "game/scenes/InventoryWindow.h"
#include "game/scenes/MessagePanel.h"
#include "game/scenes/NoticeBoardBuilder.h"
#include "game/scenes/PersistenceBuilder.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/SettingsWindow.h"

#include <string>

namespace HubBuilder {
namespace {

using SceneUi::Element;

// Raycasting is turned on just for pictures that take presses. A decorative picture leaves it off,
// so that it does not swallow a press meant for something beneath it.
engine::Image& Picture(engine::RectTransform& rect, const char* sprite, bool isRaycastTarget)
{
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = isRaycastTarget;
    return image;
}

// A label filling its parent that shows one entry of the UI table in the selected language.
engine::Text& Caption(engine::Transform& parent, const char* key, float fontSize)
{
    // The table key doubles as the object's name, so the hierarchy shows which entry a label
    // reads.
    engine::GameObject& object = engine::GameObject::Create(key, &parent);
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.alignment = engine::TextAnchor::MiddleCenter;
    object.AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
    return text;
}

// Makes a square 96 x 96 button with no handler; the caller binds one to the returned button. Its
// picture has to be a raycast target, since it is the only graphic here that can receive the
// press.
engine::Button& PictureButton(
    const char* name, engine::Transform& parent, const char* sprite, engine::Vector2 anchor, engine::Vector2 position)
{
    engine::RectTransform& rect = Element(name, parent, anchor, position, {96.0f, 96.0f});
    Picture(rect, sprite, true);
    return rect.gameObject().AddComponent<engine::Button>();
}

// The help window with its pages, and its dim cover.
HelpBox& BuildHelpWindow(engine::Transform& canvas, engine::GameObject*& cover)
{
    return HelpWindow::Build(canvas, cover);
}

// The star's HP bar under the gold label, with the help and notice buttons at its right end.
HpBar& BuildHpBar(engine::Transform& canvas)
{
    engine::RectTransform& barRect = Element("HpBar", canvas, {0.0f, 1.0f}, {40.0f, -140.0f}, {560.0f, 56.0f});
    Picture(barRect, "hud_hp_frame", false);
    auto& slider = barRect.gameObject().AddComponent<engine::Slider>();
    // The slider serves as a gauge: code moves it, and the player cannot drag it.
    slider.interactable = false;
    engine::GameObject& fillArea = engine::GameObject::Create("FillArea", &barRect.transform());
    auto& fillAreaRect = fillArea.AddComponent<engine::RectTransform>();
    fillAreaRect.Stretch();
    // With stretched anchors the size delta is relative to the parent, so the fill area is 560 -
    // 24 = 536 wide and 56 - 20 = 36 high, which keeps the fill inside the frame's border.
    fillAreaRect.sizeDelta = {-24.0f, -20.0f};
    engine::GameObject& fillObject = engine::GameObject::Create("Fill", &fillArea.transform());
    auto& fillRect = fillObject.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.sprite = "hud_hp_fill";
    fill.raycastTarget = false;
    // The slider resizes this rect to show its value, so the fill needs its own object inside the
    // fill area, which stays fixed as the full extent.
    slider.fillRect = &fillRect;
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    // The range is set before the value, so that 100 already lies within it. Setting it without
    // notifying keeps listeners from taking the starting value for a change of HP.
    slider.SetValueWithoutNotify(100.0f);

    auto& bar = barRect.gameObject().AddComponent<HpBar>();
    bar.slider = &slider;
    bar.fill = &fill;
    // The colour runs from red at 0 through yellow at 0.5 to green at 1, and the single alpha key
    // keeps it opaque throughout. The gradient works on a fraction while the slider runs from 0 to
    // 100, so a value of 50 corresponds to the yellow key at 0.5.
    bar.gradient.SetKeys(
        {{{0.93f, 0.22f, 0.25f, 1.0f}, 0.0f}, {{1.0f, 0.78f, 0.2f, 1.0f}, 0.5f}, {{0.25f, 0.9f, 0.55f, 1.0f}, 1.0f}},
        {{1.0f, 0.0f}});
    // The bar starts full, so the fill takes the colour at 1.0 to match the slider's 100.
    fill.color = bar.gradient.Evaluate(1.0f);

    engine::Button& helpButton
        = PictureButton("HelpButton", canvas, "hud_help_button", {0.0f, 1.0f}, {620.0f, -120.0f});
    // The handler captures the bar by reference, so it must not run once the bar is gone; the
    // bar's life token is registered along with it.
    helpButton.onClick.Add([&bar] { bar.HelpBox(); }, &bar, bar.Life());
    // The two buttons sit 110 units apart and are 96 wide, which leaves 14 between them.
    engine::Button& noticeButton
        = PictureButton("NoticeButton", canvas, "hud_notice_button", {0.0f, 1.0f}, {730.0f, -120.0f});
    noticeButton.onClick.Add([&bar] { bar.NoticeBox(); }, &bar, bar.Life());
    return bar;
}

} // namespace

// The tables must outlive the hub and keep their rows in place, because the item and weapon lists
// built here store the addresses of the rows.
GameManager& Build(const GameTables& tables)
{
    engine::GameObject& hub = engine::GameObject::Create("GameManager");

    engine::GameObject& helpers = engine::GameObject::Create("GeneralMethod", &hub.transform());
    auto& general = helpers.AddComponent<GeneralMethod>();
    // Binding by reference matters: a copied loop variable would leave every stored pointer aimed
    // at a temporary.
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
    // Anchors and pivot share the top left corner, so the position is the offset between the two
    // corners. The frame runs from 36 to 120 units below the top edge, above the HP bar placed at
    // -140.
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
    // The parts are kept because the hub component that needs them does not exist yet. The message
    // panel is created second and so draws over the inventory.
    const InventoryWindow::Parts inventoryParts = InventoryWindow::Build(canvasObject.transform(), tables);
    general.message = MessagePanel::Build(canvasObject.transform());
    if (inventoryParts.goldText != nullptr) {
        // The window's label shows the total again each time the window opens.
        inventoryParts.goldText->gameObject().AddComponent<GoldUI>();
    }
    engine::GameObject& stateUi = engine::GameObject::Create("StateUI", &canvasObject.transform());
    engine::GameObject& topButtons = engine::GameObject::Create("TopButtons", &canvasObject.transform());
    auto& stateRect = stateUi.AddComponent<engine::RectTransform>();
    stateRect.anchorMin = stateRect.anchorMax = stateRect.pivot = {0.5f, 1.0f};
    stateRect.anchoredPosition = {0.0f, -36.0f};
    stateRect.sizeDelta = {440.0f, 84.0f};
    Picture(stateRect, "hud_status_bar", false);
    // Caption and number hang from opposite ends of the bar: widths of 240 and 140 plus two
    // offsets of 24 make 428, which fits in the 440 available.
    engine::RectTransform& stageCaption
        = Element("StageCaption", stateUi.transform(), {0.0f, 0.5f}, {24.0f, 0.0f}, {240.0f, 72.0f});
    Caption(stageCaption.transform(), "hud_stage", 36.0f).color = {0.75f, 0.92f, 1.0f, 1.0f};
    engine::RectTransform& stageRect
        = Element("StageText", stateUi.transform(), {1.0f, 0.5f}, {-24.0f, 0.0f}, {140.0f, 72.0f});
    engine::GameObject& stageObject = stageRect.gameObject();
    auto& stageText = stageObject.AddComponent<engine::Text>();
    stageText.fontSize = 40.0f;
    stageText.alignment = engine::TextAnchor::MiddleCenter;
    stageText.SetText("1");
    // The helper gets the label itself, so the "1" is just what shows until the text is replaced.
    general.indexText = &stageText;
    // The top-right button of the settings window, which binds its own handler.
    auto& topRect = topButtons.AddComponent<engine::RectTransform>();
    topRect.anchorMin = topRect.anchorMax = topRect.pivot = {1.0f, 1.0f};
    topRect.anchoredPosition = {-40.0f, -30.0f};
    topRect.sizeDelta = {96.0f, 96.0f};
    PictureButton("SettingsButton", topButtons.transform(), "hud_settings_button", {1.0f, 0.5f}, {0.0f, 0.0f});

    // The windows come after the bar so that they are drawn over it.
    HpBar& bar = BuildHpBar(canvasObject.transform());
    // The help window's builder fills this through its reference parameter, so it can be handed to
    // the bar only after that call.
    engine::GameObject* helpCover = nullptr;
    bar.helpBox = &BuildHelpWindow(canvasObject.transform(), helpCover);
    bar.notice = &NoticeBoardBuilder::Build(canvasObject.transform(), hub.transform());
    bar.backgroundCover = helpCover;
    // This has to follow the assignments above, since it binds the covers that close the bar's
    // help window and notice board.
    HelpWindow::Finish(bar, general, tables);

    AdOffersBuilder::Build(hub.transform(), canvasObject.transform(), general);

    // The loading screen covers everything during scene changes; it starts hidden.
    engine::GameObject& loading = engine::GameObject::Create("LoadingImage", &canvasObject.transform());
    loading.AddComponent<engine::RectTransform>().Stretch();
    auto& backdrop = loading.AddComponent<engine::Image>();
    backdrop.color = {0.02f, 0.03f, 0.08f, 1.0f};
    engine::RectTransform& emblemRect
        = Element("LoadingEmblem", loading.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 360.0f});
    engine::Image& emblem = Picture(emblemRect, "loading_emblem", false);
    // Switching off the root hides the emblem with it, so the whole screen is shown or hidden
    // through this one object.
    loading.SetActive(false);

    engine::GameObject& itemPlanes = engine::GameObject::Create("ItemPlanePos", &hub.transform());
    CraftingPanel::SetUpLayer(itemPlanes);

    // The sound service: the effects in Util.SoundName order, then music 0 battle and 1 home.
    engine::GameObject& soundObject = engine::GameObject::Create("SoundManager", &hub.transform());
    auto& sound = soundObject.AddComponent<SoundManager>();
    engine::Audio& audio = engine::Audio::Current();
    // A member's name is both the sound's name and the clip's name. A new member therefore needs a
    // clip of the same name, and its place in the enum decides its place in the list.
    for (const auto& member : Util::Members<Util::SoundName>()) {
        sound.fxSounds.push_back({std::string(member.second), audio.Clip(member.second), {}, false});
    }
    sound.bgSounds.push_back({"battle", audio.Clip("battle"), {}, true});
    sound.bgSounds.push_back({"home", audio.Clip("home"), {}, true});

    SettingsWindow::Build(hub.transform(), canvasObject.transform());

    // The hub component goes last, so that its creation step finds every reference set.
    auto& manager = hub.AddComponent<GameManager>();
    // Both members point to the same helper object, so replacing one means replacing the other.
    manager.generalMethod = &general;
    manager.generalCalls = &general;
    manager.mainCanvas = &canvas;
    manager.goldText = &gold;
    // The total has two labels, one in the HUD frame and one inside the inventory window, and the
    // hub holds both.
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
    // Persistence is built last because it receives the hub, which by now has its references and
    // its weapon list.
    PersistenceBuilder::Build(hub.transform(), manager, tables);
    return manager;
}

} // namespace HubBuilder
