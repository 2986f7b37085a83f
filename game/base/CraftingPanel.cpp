/*
 * Builds the crafting window in code and hands its parts to ItemCreateTime, which runs it.
 * Template pairs a name with BuildPanel; when that runs, it creates the object tree under the
 * given root, stores the widgets in the panel's fields and binds the buttons to the panel's
 * methods. Small helpers add the rectangle, picture or label of each object. SetUpLayer is
 * separate and turns an object into the overlay canvas for such windows.
 */
#include "game/base/CraftingPanel.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/ItemCreateTime.h"
#include "game/core/ClickeEventCheck.h"
#include "game/core/LocalizeView.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/inventory/DropDownItem.h"

#include <fmt/format.h>

#include <string>

namespace CraftingPanel {

namespace {

/// The body sits at the right of the screen, clear of the HUD's top row and its bag button.
constexpr engine::Vector2 kBodyPosition{-60.0f, 40.0f};
constexpr engine::Vector2 kBodySize{560.0f, 420.0f};
// Side of a square slot. The product picture and the chooser use it as well as the materials, so
// those two cover exactly the same spot.
constexpr float kSlot = 84.0f;
constexpr engine::Color kTextColor{0.92f, 0.95f, 1.0f, 1.0f};
/// The name of the craft-start effect, the panel's own effect 0.
constexpr const char* kCraftStartClip = "CraftStart";

// One point serves as both anchors and pivot, so `position` is the distance between that point of
// the parent and the same point of the object. Anchor {1, 1} with {-16, -16} puts the top-right
// corner 16 units in from the parent's right and top edges. As the anchors coincide, sizeDelta is
// the full size. It adds the RectTransform itself, so objects that use Stretch are created without
// it.
engine::RectTransform& Place(
    engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size)
{
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::GameObject& Child(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Place(object, anchor, position, size);
    return object;
}

// Pass true for what should take a press or stop it from reaching things behind, and false for
// decoration. An empty sprite name marks a picture that gets its sprite later.
engine::Image& Picture(engine::GameObject& object, const char* sprite, bool isRaycastTarget)
{
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = isRaycastTarget;
    return image;
}

// Sets the style only; the wording comes from SetText or from a LocalizeView on the same object.
engine::Text& Label(engine::GameObject& object, float fontSize, engine::TextAnchor alignment)
{
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = kTextColor;
    text.bold = true;
    return text;
}

// A label showing a fixed entry of the "Map Item Info" table.
void InfoCaption(engine::GameObject& object, const char* key, float fontSize)
{
    Label(object, fontSize, engine::TextAnchor::MiddleCenter);
    object.AddComponent<LocalizeView>().LocalizeTextString(std::string(Util::mapItemInfoTable), key);
}

engine::Template EntryTemplate()
{
    // The button shares the root with a picture that is a raycast target, so the whole 200 by 70
    // entry can be pressed. No listener is bound here; the entry only receives its button and
    // title.
    return {"DropDownItem", [](engine::GameObject& root) {
                Place(root, {0.5f, 1.0f}, {0.0f, 0.0f}, {200.0f, 70.0f});
                Picture(root, "ui_dropdown_entry", true);
                auto& entry = root.AddComponent<DropDownItem>();
                entry.dropButton = &root.AddComponent<engine::Button>();
                engine::GameObject& title = engine::GameObject::Create("ItemTitle", &root.transform());
                title.AddComponent<engine::RectTransform>().Stretch();
                Label(title, 26.0f, engine::TextAnchor::MiddleCenter);
                entry.itemTitle = &title.AddComponent<LocalizeView>();
            }};
}

void BuildPanel(engine::GameObject& root)
{
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& panel = root.AddComponent<ItemCreateTime>();

    // The panel's own sound route: it lives with the panel, in every scene.
    auto& pool = root.AddComponent<SceneSoundPool>();
    // This must stay the pool's first effect, since the route below plays index 0.
    pool.fxSounds.push_back({kCraftStartClip, engine::Audio::Current().Clip(kCraftStartClip), {}, false});
    engine::Ref<SceneSoundPool> poolRef = &pool;
    // Requests for another kind or index are dropped. The Ref turns the call into nothing once the
    // pool is gone.
    panel.sound = [poolRef](const std::string& kind, int index) {
        if (poolRef && kind == "fx" && index == 0) {
            poolRef->PlaySound(kind, index);
        }
    };

    // The body is a child of its own, so it can be switched off while the root, with
    // ItemCreateTime and the sound pool, stays active. Its right edge lies 60 units inside the
    // root's and its middle 40 units above the root's.
    engine::GameObject& body = Child("TimePlaneMain", root.transform(), {1.0f, 0.5f}, kBodyPosition, kBodySize);
    Picture(body, "craft_panel_frame", true);
    // It starts both folded to zero height and inactive, so showing it takes a change of scale as
    // well as SetActive.
    body.transform().localScale = {1.0f, 0.0f, 1.0f};
    body.SetActive(false);
    panel.timePlaneMain = &body;

    engine::GameObject& close
        = Child("TimePlaneCloseButton", body.transform(), {1.0f, 1.0f}, {-16.0f, -16.0f}, {64.0f, 64.0f});
    Picture(close, "ui_close", true);
    // Copied into the button callbacks below, which test it first, so a press does nothing once
    // the panel is gone.
    engine::Ref<ItemCreateTime> self = &panel;
    ClickeEventCheck::AddEventListenerNone(close.AddComponent<engine::Button>(), [self] {
        if (self) {
            self->TimePlaneCloseButton(true);
        }
    });

    engine::GameObject& title = Child("Title", body.transform(), {0.5f, 1.0f}, {0.0f, -20.0f}, {400.0f, 56.0f});
    InfoCaption(title, "craft_panel_title", 34.0f);

    // The recipe: one icon per material, each over its background.
    engine::GameObject& materials
        = Child("Materials", body.transform(), {0.0f, 1.0f}, {36.0f, -96.0f}, {kSlot * kMaterialSlots, kSlot});
    // Both picture lists grow in the same pass, so index i means the same slot in materialImageBg,
    // in materialImage and in the number given to ItemButton. Adding to one list alone would break
    // that match.
    for (int i = 0; i < kMaterialSlots; ++i) {
        // The pitch is ItemCreateTime's own constant, so the slots built here and the panel's code
        // share one step: slot 2 starts at twice kInfoStep.
        engine::GameObject& bg = Child(fmt::format("MaterialBg{}", i), materials.transform(), {0.0f, 1.0f},
            {static_cast<float>(i) * ItemCreateTime::kInfoStep, 0.0f}, {kSlot, kSlot});
        panel.materialImageBg.push_back(&Picture(bg, "craft_material_bg", true));
        engine::GameObject& icon = engine::GameObject::Create(fmt::format("MaterialImage{}", i), &bg.transform());
        icon.AddComponent<engine::RectTransform>().Stretch();
        // The icon lies over the slot but is no raycast target, so the press goes to the
        // background, which carries the button.
        engine::Image& image = Picture(icon, "", false);
        image.preserveAspect = true;
        panel.materialImage.push_back(&image);
        ClickeEventCheck::AddEventListener<int>(bg.AddComponent<engine::Button>(), i, [self](int index) {
            if (self) {
                self->ItemButton(index);
            }
        });
        bg.SetActive(false);
    }

    // The material bubble.
    engine::GameObject& info
        = Child("ItemInfoView", materials.transform(), {0.0f, 1.0f}, {0.0f, 0.0f}, {260.0f, 110.0f});
    // The bubble is a child of the materials row with the same top-left anchor as the slots, so
    // its position is measured from the same origin as theirs. Its frame takes no presses, which
    // leaves the slots under it usable.
    Picture(info, "panel_frame", false);
    // Child has already added the RectTransform, so it is fetched here, not added again.
    panel.itemInfoView = info.GetComponent<engine::RectTransform>();
    engine::GameObject& infoName
        = Child("ItemNameText", info.transform(), {0.5f, 1.0f}, {0.0f, -8.0f}, {240.0f, 46.0f});
    Label(infoName, 26.0f, engine::TextAnchor::MiddleCenter);
    panel.itemNameText = &infoName.AddComponent<LocalizeView>();
    engine::GameObject& infoState
        = Child("ItemStateText", info.transform(), {0.5f, 0.0f}, {0.0f, 8.0f}, {240.0f, 46.0f});
    Label(infoState, 22.0f, engine::TextAnchor::MiddleCenter);
    panel.itemStateText = &infoState.AddComponent<LocalizeView>();
    info.SetActive(false);

    // The product: a picture in single-recipe mode, a chooser otherwise.
    engine::GameObject& productMenu
        = Child("CreateItemImageMenu", body.transform(), {1.0f, 1.0f}, {-40.0f, -96.0f}, {kSlot, kSlot});
    // This menu and the chooser below have the same place and size, so only one should be active
    // at a time. This one starts active and the chooser starts inactive.
    Picture(productMenu, "craft_material_bg", false);
    engine::GameObject& product = engine::GameObject::Create("CreateItemImage", &productMenu.transform());
    product.AddComponent<engine::RectTransform>().Stretch();
    panel.createItemImage = &Picture(product, "", false);
    panel.createItemImage->preserveAspect = true;
    panel.createItemImageMenu = &productMenu;

    engine::GameObject& chooser
        = Child("DropDownMenu", body.transform(), {1.0f, 1.0f}, {-40.0f, -96.0f}, {kSlot, kSlot});
    Picture(chooser, "craft_material_bg", false);
    engine::GameObject& selected = engine::GameObject::Create("SelectItemImage", &chooser.transform());
    selected.AddComponent<engine::RectTransform>().Stretch();
    panel.selectItemImage = &Picture(selected, "", false);
    panel.selectItemImage->preserveAspect = true;
    engine::GameObject& dropButton
        = Child("DropDownSelectButton", chooser.transform(), {0.5f, 0.0f}, {0.0f, -52.0f}, {84.0f, 44.0f});
    Picture(dropButton, "ui_dropdown", true);
    // The panel keeps this button in a field, unlike the close and start buttons, which are only
    // bound.
    panel.dropDownButton = &dropButton.AddComponent<engine::Button>();
    ClickeEventCheck::AddEventListenerNone(*panel.dropDownButton, [self] {
        if (self) {
            self->DropDownSelectButton();
        }
    });
    // The list's top edge is 150 units below the chooser's top. The slot takes 84 and the button
    // ends 52 below that, at 136, which leaves a gap of 14.
    engine::GameObject& list
        = Child("DropDownWindow", chooser.transform(), {0.5f, 1.0f}, {0.0f, -150.0f}, {220.0f, 110.0f});
    Picture(list, "panel_frame", true);
    // The list is folded by its scale and not deactivated, so opening it is a matter of scale once
    // the chooser is active.
    list.transform().localScale = {1.0f, 0.0f, 1.0f};
    panel.dropDownWindow = list.GetComponent<engine::RectTransform>();
    panel.dropDownItemPrefab = EntryTemplate();
    panel.dropDownMenu = &chooser;
    chooser.SetActive(false);

    // The progress, the time left and the power state.
    engine::GameObject& fillBack
        = Child("UiFillBack", body.transform(), {0.5f, 0.0f}, {-60.0f, 120.0f}, {360.0f, 36.0f});
    Picture(fillBack, "craft_fill_back", false);
    engine::GameObject& fill = engine::GameObject::Create("UiFill", &fillBack.transform());
    fill.AddComponent<engine::RectTransform>().Stretch();
    engine::Image& fillImage = Picture(fill, "craft_fill", false);
    // A filled picture shows only the part given by fillAmount: 0.25 covers 90 of the 360 units.
    // It starts at 0, an empty bar.
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0.0f;
    panel.uiFill = &fillImage;
    engine::GameObject& timeText = Child("UiText", body.transform(), {1.0f, 0.0f}, {-30.0f, 96.0f}, {120.0f, 84.0f});
    panel.uiText = &Label(timeText, 30.0f, engine::TextAnchor::MiddleCenter);
    // The text has two lines, which is why its box is 84 units high for a font size of 30.
    panel.uiText->SetText("00:00\n00");
    engine::GameObject& power = Child("PowerIcon", body.transform(), {0.0f, 0.0f}, {30.0f, 100.0f}, {72.0f, 72.0f});
    Picture(power, "craft_power_off", false);
    panel.powerIcon = &power;

    engine::GameObject& start = Child("CreateStart", body.transform(), {0.5f, 0.0f}, {0.0f, 24.0f}, {240.0f, 72.0f});
    Picture(start, "button_frame", true);
    ClickeEventCheck::AddEventListenerNone(start.AddComponent<engine::Button>(), [self] {
        if (self) {
            self->CreateStart();
        }
    });
    engine::GameObject& startLabel = engine::GameObject::Create("CreateStartLabel", &start.transform());
    startLabel.AddComponent<engine::RectTransform>().Stretch();
    InfoCaption(startLabel, "craft_start", 32.0f);
    // Despite its name, the field holds the label's Text and not a colour. InfoCaption returns
    // nothing, so the component is fetched back from the object.
    panel.buttonTextColor = startLabel.GetComponent<engine::Text>();
    // Replaces the colour set by Label, so it must come after InfoCaption. It also needs textColor
    // to hold at least two entries by now.
    panel.buttonTextColor->color = panel.textColor[1];
}

} // namespace

// Nothing is built by this call; the objects appear when the template's function is run on a root.
engine::Template Template() { return {"TimePlane", BuildPanel}; }

// Adds the canvas, scaler and rectangle itself, so call it once, on an object that has none of
// them.
void SetUpLayer(engine::GameObject& itemPlanePos)
{
    auto& canvas = itemPlanePos.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = kSortingOrder;
    auto& scaler = itemPlanePos.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Halfway between following the screen's width and following its height.
    scaler.matchWidthOrHeight = 0.5f;
    itemPlanePos.AddComponent<engine::RectTransform>();
}

} // namespace CraftingPanel
