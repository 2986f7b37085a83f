/*
 * Puts a home button with a caption on the scene's canvas. Build decides from the scene's name
 * whether one is needed, and Button makes the picture, the click handler and the caption.
 */
#include "game/scenes/SceneButtons.h"

#include "engine/core/GameObject.h"
#include "game/core/Util.h"
#include "game/interface/menu/SceneMove.h"
#include "game/scenes/SceneUi.h"

#include <string>

namespace SceneButtons {
namespace {

void Button(const char* name, const char* sprite, Util::MoveScenes target, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size)
{
    engine::Canvas& canvas = SceneUi::SceneCanvas("SceneUI");
    engine::Button& button = SceneUi::PictureButton(name, canvas.transform(), sprite, anchor, position, size);
    auto& move = button.gameObject().AddComponent<SceneMove>();
    move.moveScenes = target;
    button.onClick.Add([&move] { move.StarObjectClick(); }, &move, move.Life());
    // Anchor and pivot are both the bottom edge, so 44 units down at a height of 44 puts the
    // caption right under the picture. A 136-wide button gets a 216-wide caption.
    engine::RectTransform& caption
        = SceneUi::Element("Caption", button.transform(), {0.5f, 0.0f}, {0.0f, -44.0f}, {size.x + 80.0f, 44.0f});
    SceneUi::Label(
        caption.transform(), "Text", 32.0f, std::string(Util::uiTable), "scene_" + std::string(Util::Name(target)))
        .color
        = {0.78f, 0.95f, 1.0f, 1.0f};
}

} // namespace

void Build(std::string_view sceneName)
{
    // A name that does not parse gives no value and so no button.
    const std::optional<Util::MoveScenes> scene = Util::ParseMoveScenes(sceneName);
    if (!scene || *scene == Util::MoveScenes::IntroScene || *scene == Util::MoveScenes::MainScene) {
        return;
    }
    // Bottom left: the HUD holds the top corners and the bag button at the bottom right.
    Button(
        "HomeButton", "scene_home_button", Util::MoveScenes::MainScene, {0.0f, 0.0f}, {48.0f, 84.0f}, {136.0f, 136.0f});
}

} // namespace SceneButtons
