/*
 * Builds the settings window in code and wires its controls to a StartMenu. Build first makes a
 * canvas with its scaler and the menu component, because the control callbacks capture that menu
 * by reference. It then adds a blocking background and a window holding two volume sliders, four
 * language toggles and the close and exit buttons, with small helpers that create a rect and put
 * images, labels and controls on it. At the end it stores the finished objects in the menu's
 * fields, binds the HUD's settings button and returns the menu. Background and window start
 * inactive.
 */
#include "game/scenes/SettingsWindow.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Util.h"
#include "game/interface/intro/SoundSliderValue.h"
#include "game/interface/intro/StartMenu.h"
#include "game/scenes/SceneUi.h"

#include <string>

namespace SettingsWindow {
namespace {

// Drawn above the HUD (10) and its loading screen.
constexpr int kSortingOrder = 20;

using SceneUi::Element;

// The flag decides whether the image takes taps. A control's frame or track passes true, while
// marks, fills and handles pass false so that they do not take the tap from the control they lie
// on.
engine::Image& Picture(engine::RectTransform& rect, const char* sprite, bool isRaycastTarget)
{
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = isRaycastTarget;
    return image;
}

// Leaves the text empty. LocalLabel fills it from the UI table, and LanguageToggle sets it
// directly.
engine::Text& Label(engine::RectTransform& rect, float fontSize, engine::TextAnchor alignment)
{
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.alignment = alignment;
    text.color = {0.86f, 0.95f, 1.0f, 1.0f};
    return text;
}

// Adds the localized entry on the same object as the text that Label has just made, so the key,
// not a fixed string, decides what is shown.
engine::Text& LocalLabel(engine::RectTransform& rect, const char* key, float fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = Label(rect, fontSize, alignment);
    rect.gameObject().AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
    return text;
}

// A volume slider with its caption on the left; its value shows the stored volume whenever it appears.
engine::Slider& VolumeSlider(
    engine::Transform& window, const char* name, const char* captionKey, float y, Util::SoundType type, StartMenu& menu)
{
    // Anchored to the window's top edge, so a more negative y lies lower. With y = -150 the
    // caption runs from -150 to -220 and the track from -163 to -207, and both are centred on
    // -185.
    engine::RectTransform& caption
        = Element(std::string(name) + "Caption", window, {0.5f, 1.0f}, {-250.0f, y}, {300.0f, 70.0f});
    LocalLabel(caption, captionKey, 40.0f, engine::TextAnchor::MiddleLeft);

    // Centred on its caption, which is taller.
    engine::RectTransform& track = Element(name, window, {0.5f, 1.0f}, {150.0f, y - 13.0f}, {460.0f, 44.0f});
    Picture(track, "settings_slider_track", true);
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    engine::RectTransform& fillArea = Element("FillArea", track.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fillArea.Stretch();
    // On a stretched rect sizeDelta is the difference from the parent's size: the 460 x 44 track
    // leaves a fill area of 436 x 28, which is 12 units less at either end.
    fillArea.sizeDelta = {-24.0f, -16.0f};
    engine::RectTransform& fill = Element("Fill", fillArea.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fill.Stretch();
    Picture(fill, "settings_slider_fill", false);
    engine::RectTransform& handleArea
        = Element("HandleSlideArea", track.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    handleArea.Stretch();
    // Uses the same 12-unit side margins as the fill area, so that the handle's travel lines up
    // with the end of the fill.
    handleArea.sizeDelta = {-24.0f, 0.0f};
    engine::RectTransform& handle
        = Element("Handle", handleArea.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f});
    // The centre pivot puts the middle of the handle, not its left edge, on the slider's current
    // point.
    handle.pivot = {0.5f, 0.5f};
    Picture(handle, "settings_slider_handle", false);
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // A type other than FXSound lands on the background volume. The lambda holds a plain
    // reference, so it must not run once the menu is gone; the menu and its Life() go along as the
    // listener's owner.
    if (type == Util::SoundType::FXSound) {
        slider.onValueChanged.Add([&menu](float value) { menu.FxSoundVolume(value); }, &menu, menu.Life());
    } else {
        slider.onValueChanged.Add([&menu](float value) { menu.BgSoundVolume(value); }, &menu, menu.Life());
    }
    auto& shown = track.gameObject().AddComponent<SoundSliderValue>();
    // Slider and type must agree with the callback chosen above, or the slider would show one
    // volume and change the other.
    shown.slider = &slider;
    shown.type = type;
    return slider;
}

// One language toggle: a frame with its mark and the language's own name.
engine::Toggle& LanguageToggle(
    engine::Transform& window, const char* name, const char* languageName, float x, engine::ToggleGroup& group)
{
    // Build passes x values 220 apart, which leaves 30 units between frames 190 wide; the outer
    // edges lie at -425 and 425, inside the 1000-unit window.
    engine::RectTransform& frame = Element(name, window, {0.5f, 1.0f}, {x, -470.0f}, {190.0f, 110.0f});
    Picture(frame, "settings_toggle_frame", true);
    engine::RectTransform& mark = Element("Checkmark", frame.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    mark.Stretch();
    engine::Image& markImage = Picture(mark, "settings_toggle_mark", false);
    engine::RectTransform& labelRect = Element("Label", frame.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    labelRect.Stretch();
    // Plain text instead of a table key, so that a player can find their own language whichever
    // one is active.
    Label(labelRect, 34.0f, engine::TextAnchor::MiddleCenter).SetText(languageName);
    auto& toggle = frame.gameObject().AddComponent<engine::Toggle>();
    toggle.graphic = &markImage;
    toggle.SetGroup(&group);
    return toggle;
}

// Position is measured from the middle of the window's bottom edge. The frame image takes the tap,
// the label is stretched over it, and the caller binds the click.
engine::Button& TextButton(
    engine::Transform& window, const char* name, const char* sprite, const char* key, engine::Vector2 position)
{
    engine::RectTransform& rect = Element(name, window, {0.5f, 0.0f}, position, {300.0f, 96.0f});
    Picture(rect, sprite, true);
    engine::RectTransform& labelRect = Element("Label", rect.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    labelRect.Stretch();
    LocalLabel(labelRect, key, 38.0f, engine::TextAnchor::MiddleCenter);
    return rect.gameObject().AddComponent<engine::Button>();
}

} // namespace

// The HUD canvas should already hold its settings button, since the lookup happens once, here. The
// returned menu is a component of the new canvas object and lives no longer than that object.
StartMenu& Build(engine::Transform& hub, engine::Transform& hudCanvas)
{
    engine::GameObject& canvasObject = engine::GameObject::Create("SettingCanvas", &hub);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kSortingOrder;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::RectTransform>();
    // Added before the controls because their callbacks refer to it. Its object pointers are
    // filled in only at the end, so nothing in between should call into it.
    auto& menu = canvasObject.AddComponent<StartMenu>();

    // The blocking background: it dims the screen and takes every tap while the window is open.
    engine::GameObject& block = engine::GameObject::Create("SettingBlockImage", &canvasObject.transform());
    block.AddComponent<engine::RectTransform>().Stretch();
    block.AddComponent<engine::Image>().color = {0.0f, 0.02f, 0.06f, 0.72f};
    block.SetActive(false);

    engine::RectTransform& windowRect
        = Element("SoundSettingWindow", canvasObject.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 760.0f});
    // Taking taps here keeps a tap on an empty part of the window from reaching the background
    // behind it.
    Picture(windowRect, "settings_window", true);
    engine::Transform& window = windowRect.transform();
    engine::RectTransform& title = Element("Title", window, {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 90.0f});
    LocalLabel(title, "settings_title", 56.0f, engine::TextAnchor::MiddleCenter);

    VolumeSlider(window, "FxSoundSlider", "settings_fx_volume", -150.0f, Util::SoundType::FXSound, menu);
    VolumeSlider(window, "BgSoundSlider", "settings_bg_volume", -250.0f, Util::SoundType::BGSound, menu);

    engine::RectTransform& languageCaption
        = Element("LanguageCaption", window, {0.5f, 1.0f}, {0.0f, -355.0f}, {900.0f, 60.0f});
    LocalLabel(languageCaption, "settings_language", 40.0f, engine::TextAnchor::MiddleCenter);
    engine::GameObject& groupObject = engine::GameObject::Create("LanguageToggles", &window);
    // Stretched over the window, so that the toggles' offsets count from the window's own top
    // edge, like those of the captions.
    groupObject.AddComponent<engine::RectTransform>().Stretch();
    auto& group = groupObject.AddComponent<engine::ToggleGroup>();
    engine::Toggle& english = LanguageToggle(groupObject.transform(), "EnglishToggle", "English", -330.0f, group);
    engine::Toggle& japanese = LanguageToggle(groupObject.transform(), "JapaneseToggle", "日本語", -110.0f, group);
    engine::Toggle& korean = LanguageToggle(groupObject.transform(), "KoreanToggle", "한국어", 110.0f, group);
    engine::Toggle& spanish = LanguageToggle(groupObject.transform(), "SpanishToggle", "Español", 330.0f, group);
    // Listeners are added after the four toggles have joined the group, so value changes during
    // that set-up do not reach the menu. The handlers receive the new state, on or off.
    english.onValueChanged.Add([&menu](bool on) { menu.EnglishToggle(on); }, &menu, menu.Life());
    japanese.onValueChanged.Add([&menu](bool on) { menu.JapaneseToggle(on); }, &menu, menu.Life());
    korean.onValueChanged.Add([&menu](bool on) { menu.KoreanToggle(on); }, &menu, menu.Life());
    spanish.onValueChanged.Add([&menu](bool on) { menu.SpanishToggle(on); }, &menu, menu.Life());

    engine::Button& close
        = TextButton(window, "SettingCloseButton", "settings_button", "settings_close", {-180.0f, 60.0f});
    close.onClick.Add([&menu] { menu.GameMenuClose(); }, &menu, menu.Life());
    engine::Button& exit
        = TextButton(window, "GameExitButton", "settings_exit_button", "settings_exit", {180.0f, 60.0f});
    exit.onClick.Add([&menu] { menu.GameExitMenu(); }, &menu, menu.Life());

    // Closed means flat in y as well as inactive; x and z stay at 1.
    window.localScale = {1.0f, 0.0f, 1.0f};
    windowRect.gameObject().SetActive(false);

    menu.blockImage = &block;
    menu.soundSettingWindow = &windowRect.gameObject();
    menu.en = &english;
    menu.ja = &japanese;
    menu.kr = &korean;
    menu.es = &spanish;

    // A missing button is logged and does not stop the build, as the returned menu still serves
    // the title.
    if (engine::Transform* settingsButton = hudCanvas.Find("TopButtons/SettingsButton")) {
        if (auto* button = settingsButton->gameObject().GetComponent<engine::Button>()) {
            button->onClick.Add([&menu] { menu.GameSettingMenu(); }, &menu, menu.Life());
        }
    } else {
        engine::Log::Error("The HUD has no TopButtons/SettingsButton; the settings open from the title only");
    }
    return menu;
}

} // namespace SettingsWindow
