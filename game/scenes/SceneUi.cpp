/*
 * Creates interface objects and sets their components, so that scene builders can put a screen
 * together from short calls. The larger helpers rest on the smaller ones: PictureButton is Element
 * plus Picture plus a button, and LocalizedLabel is a Label without an entry. Each returns a
 * reference to the part it made, for the caller to adjust further; SceneCanvas alone may return
 * one that already existed.
 */
#include "game/scenes/SceneUi.h"

#include "engine/localization/LocalizedText.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/LocalizeView.h"

namespace SceneUi {

engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // One point serves as both anchor and pivot: with {0, 1} and position {0, -62}, the top left
    // corner lies 62 units below the parent's top left corner.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::GameObject& Child(engine::Transform& parent, const std::string& name)
{
    return engine::GameObject::Create(name, &parent);
}

engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 pivot,
    engine::Vector2 position, engine::Vector2 size)
{
    // Adds a rectangle without looking for one, so this is meant for an object that has none yet,
    // such as one fresh from Child.
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Image& AspectPicture(engine::GameObject& object, const std::string& sprite, bool isRaycastTarget)
{
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = isRaycastTarget;
    image.preserveAspect = true;
    return image;
}

engine::Text& TextOn(engine::GameObject& object, float fontSize, engine::TextAnchor alignment, engine::Color color)
{
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = color;
    return text;
}

engine::Image& Picture(engine::RectTransform& rect, const std::string& sprite, bool isRaycastTarget)
{
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = isRaycastTarget;
    return image;
}

engine::Text& Label(engine::Transform& parent, const std::string& name, float fontSize, const std::string& table,
    const std::string& key)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    // The text has no size of its own and follows its parent's rectangle.
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // Without a key no LocalizedText is added, and the text is left for the caller to fill.
    if (!key.empty()) {
        object.AddComponent<engine::LocalizedText>().SetEntry(table, key);
    }
    return text;
}

LocalizeView& LocalizedLabel(
    engine::Transform& parent, const std::string& name, float fontSize, engine::TextAnchor alignment)
{
    // No key is passed, so the LocalizeView is the only localising component on this text.
    engine::Text& text = Label(parent, name, fontSize);
    text.alignment = alignment;
    return text.gameObject().AddComponent<LocalizeView>();
}

engine::Button& PictureButton(const std::string& name, engine::Transform& parent, const std::string& sprite,
    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size)
{
    engine::RectTransform& rect = Element(name, parent, anchor, position, size);
    // The picture must take the pointer, or the button would get no clicks.
    Picture(rect, sprite, true);
    return rect.gameObject().AddComponent<engine::Button>();
}

engine::Canvas& SceneCanvas(const std::string& name)
{
    // An object of this name without a canvas is passed over, and a second object with the same
    // name is created.
    if (engine::GameObject* existing = engine::GameObject::Find(name)) {
        if (auto* canvas = existing->GetComponent<engine::Canvas>()) {
            return *canvas;
        }
    }
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    // Under the HUD's canvas (10), so that the HUD's windows cover the scene's buttons.
    canvas.sortingOrder = 5;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Halfway between 0 and 1, so width and height count equally in the scale.
    scaler.matchWidthOrHeight = 0.5f;
    object.AddComponent<engine::RectTransform>();
    return canvas;
}

} // namespace SceneUi
