#pragma once
// Small builders of interface parts shared by the scene builders: rectangles, pictures, texts, localised captions,
// buttons and a scene's own canvas.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

class LocalizeView;

namespace SceneUi {

/// Text materials of the tab bars' titles (`textMaterial` element 0 and 1 of `TabMenu` and `HelpBox`), registered
/// with the scenes.
inline constexpr std::string_view tabTitleSelected = "TabTitleSelected";
inline constexpr std::string_view tabTitle = "TabTitle";

/// A rectangle under `parent`, anchored and pivoted at `anchor` (0..1 of the parent), at `position` canvas units
/// from that anchor, `size` units large.
engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size);
engine::Image& Picture(engine::RectTransform& rect, const std::string& sprite, bool isRaycastTarget);
/// A text filling `parent`, centred; with a non-empty `key` it shows that entry of `table` in the selected language.
engine::Text& Label(engine::Transform& parent, const std::string& name, float fontSize, const std::string& table = {},
    const std::string& key = {});
/// A label bound later through its LocalizeView (the way the help pages bind theirs at start).
LocalizeView& LocalizedLabel(engine::Transform& parent, const std::string& name, float fontSize,
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
/// A picture that takes clicks.
engine::Button& PictureButton(const std::string& name, engine::Transform& parent, const std::string& sprite,
    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
/// A new child object of `parent`.
engine::GameObject& Child(engine::Transform& parent, const std::string& name);
/// Gives `object` a rectangle anchored at `anchor`, pivoted at `pivot`, at `position` canvas units, `size` large.
engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 pivot,
    engine::Vector2 position, engine::Vector2 size);
/// A picture on `object` that keeps its sprite's aspect.
engine::Image& AspectPicture(engine::GameObject& object, const std::string& sprite, bool isRaycastTarget);
/// A text on `object` itself.
engine::Text& TextOn(engine::GameObject& object, float fontSize, engine::TextAnchor alignment, engine::Color color);
/// The scene's own screen canvas named `name` (1920x1080 reference, drawn under the HUD): the one already built in
/// this scene, or a new one.
engine::Canvas& SceneCanvas(const std::string& name);

} // namespace SceneUi
