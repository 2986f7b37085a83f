/*
 * Assembles the star base's interior from code, along with two pieces for the base outside: the
 * button that leads in and the researcher of a room. Build makes the view object first, then fills
 * it in: the camera, the space backdrop, and the floors in the order the view is to list them. The
 * floors are all created at the same spot, since spreading them out is left to the view. One
 * animator controller and one set of looks are shared by all the workers. The canvas comes last
 * and needs nothing from the view.
 */
#include "game/scenes/BaseInside.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/CenterRoom.h"
#include "game/base/InsideEv.h"
#include "game/base/InsideSystem.h"
#include "game/base/RoomWorker.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/scenes/SceneUi.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace BaseInside {

namespace {

/// A floor's background: a 1920 x 120 band. The view stacks the floors three heights apart, so at the interior's
/// zoom (orthographic size 3.6, 7.2 units high) the floor faced sits in the middle and the edges of the floors above
/// and below show at the top and bottom, to be tapped.
constexpr engine::Vector2 kFloorSize{19.2f, 1.2f};
// Used for both the camera and the floors, so that a floor's middle is also the middle of the
// view. Changing it in one place only would push the floors off centre.
constexpr float kFloorX = 0.5f;
/// The walls the workers turn at, either side of the floor's middle, and the line they walk on.
constexpr float kWallHalfSpan = 6.5f;
// Local to the floor. Walls and workers share it, so a worker's box (0.7 high) always lies within
// the height of a wall's box (1.0 high).
constexpr float kWalkLineY = 0.0f;
// The drawn size only; the collider that meets the walls is narrower, at 0.3 x 0.7.
constexpr engine::Vector2 kWorkerSize{0.5f, 0.78f};
// Stems of sprite names: Looks() appends "_idle", "_work" and "_walk", so a new entry needs those
// three sprites.
constexpr const char* kLooks[] = {"worker_a", "worker_b", "worker_c"};
constexpr float kResearcherZone = 0.08f;

// Makes one sprite library asset per look, all with the same five labels, so a single animator
// controller can drive any of them. The second frame of both working and walking reuses the idle
// sprite, which is why three sprites fill five labels.
std::vector<std::shared_ptr<const engine::SpriteLibraryAsset>> Looks()
{
    std::vector<std::shared_ptr<const engine::SpriteLibraryAsset>> looks;
    for (const char* look : kLooks) {
        auto asset = std::make_shared<engine::SpriteLibraryAsset>(look);
        asset->Add("idle", std::string(look) + "_idle");
        asset->Add("work0", std::string(look) + "_work");
        asset->Add("work1", std::string(look) + "_idle");
        asset->Add("walk0", std::string(look) + "_walk");
        asset->Add("walk1", std::string(look) + "_idle");
        looks.push_back(asset);
    }
    return looks;
}

// Adds a turning mark. It is a trigger, so it reports contact without blocking, and its layer
// keeps it from catching taps meant for the floor. With the wall at 6.5 and 0.3 wide, its inner
// edge is at 6.35; a worker 0.3 wide touches it when the worker's middle reaches 6.2.
void Wall(engine::Transform& floor, const char* tag, float x)
{
    engine::GameObject& wall = engine::GameObject::Create(fmt::format("Wall-{}", tag), &floor);
    wall.tag = tag;
    wall.layer = engine::Physics2D::IgnoreRaycastLayer;
    wall.transform().localPosition = {x, kWalkLineY, 0.0f};
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.SetSize({0.3f, 1.0f});
    box.isTrigger = true;
}

// Adds one worker to a floor. Index 0 starts left of the middle and every other index at 2.0, so a
// third worker per floor would start on top of the second.
void Worker(engine::Transform& floor, int index, const std::shared_ptr<const engine::AnimatorController>& controller,
    const std::vector<std::shared_ptr<const engine::SpriteLibraryAsset>>& looks)
{
    engine::GameObject& figure = engine::GameObject::Create(fmt::format("RoomWorker{}", index), &floor);
    figure.tag = "person";
    figure.layer = engine::Physics2D::IgnoreRaycastLayer;
    figure.transform().localPosition = {index == 0 ? -2.5f : 2.0f, kWalkLineY, -0.1f};
    // The walls have no body, so the worker must carry one for the trigger contacts to be
    // reported. Kinematic leaves its movement to scripts rather than to gravity and collisions.
    figure.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    figure.AddComponent<engine::BoxCollider2D>().SetSize({0.3f, 0.7f});
    auto& sprite = figure.AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayerName = "Object";
    sprite.size = kWorkerSize;
    auto& library = figure.AddComponent<engine::SpriteLibrary>();
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& worker = figure.AddComponent<RoomWorker>();
    worker.person = &figure.transform();
    worker.anim = &animator;
    worker.spriteRenderer = &sprite;
    worker.library = &library;
    // The worker gets the whole list together with the library component; no asset is put into the
    // library here.
    worker.libraryAsset = looks;
}

using SceneUi::Element;

// Fills the parent with a centred text. The key serves as both the object's name and the table
// entry, and no words are set here, because LocalizedText supplies them.
void Caption(engine::Transform& parent, const char* key, float fontSize)
{
    engine::GameObject& object = engine::GameObject::Create(key, &parent);
    object.AddComponent<engine::RectTransform>().Stretch();
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.alignment = engine::TextAnchor::MiddleCenter;
    object.AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
}

engine::Button& SceneButton(const char* name, engine::Transform& canvas, engine::Vector2 anchor,
    engine::Vector2 position, const char* sprite, const char* label, Util::MoveScenes target)
{
    engine::RectTransform& rect = Element(name, canvas, anchor, position, {240.0f, 96.0f});
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    // The target is captured by value, since the parameter is gone by the time the button is
    // pressed.
    button.onClick.Add([target] { GameManager::Instance().SceneMove(target); });
    Caption(rect.transform(), label, 30.0f);
    return button;
}

void BuildCanvas()
{
    engine::GameObject& canvasObject = engine::GameObject::Create("InsideCanvas");
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = 1;
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Weighs screen width and height equally when the scale is worked out.
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::RectTransform>();
    engine::RectTransform& title
        = Element("InsideTitle", canvasObject.transform(), {0.5f, 1.0f}, {0.0f, -40.0f}, {720.0f, 80.0f});
    Caption(title.transform(), "inside_title", 44.0f);
    engine::RectTransform& hint
        = Element("InsideHint", canvasObject.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 60.0f});
    Caption(hint.transform(), "inside_hint", 30.0f);
    // Bottom left: clear of the HUD's gold label (top left) and bag button (bottom right).
    SceneButton("InsideBackButton", canvasObject.transform(), {0.0f, 0.0f}, {40.0f, 40.0f}, "button_frame",
        "inside_back", Util::MoveScenes::StarBase);
}

} // namespace

// Expects the camera object to exist already. Without it the view gets a null camera and the space
// backdrop becomes a root object that no longer follows the view.
void Build()
{
    engine::GameObject* cameraObject = engine::GameObject::Find("Main Camera");
    engine::Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (camera != nullptr) {
        cameraObject->transform().localPosition = {kFloorX, 0.0f, -10.0f};
    }

    engine::GameObject& root = engine::GameObject::Create("InsideSystem");
    auto& view = root.AddComponent<InsideSystem>();
    view.mainCamera = camera;

    // The space behind the windows, carried with the camera; floor "2" shows it and floor "3" hides it.
    engine::GameObject& space
        = engine::GameObject::Create("SpaceObject", cameraObject != nullptr ? &cameraObject->transform() : nullptr);
    // Cancels the camera's z of -10, so the backdrop lies at world z 0 with the floors. Its
    // sorting order of -10 then puts it behind them within the shared layer.
    space.transform().localPosition = {0.0f, 0.0f, 10.0f};
    auto& spaceSprite = space.AddComponent<engine::SpriteRenderer>();
    spaceSprite.sprite = "space_background";
    spaceSprite.sortingLayerName = "Background";
    spaceSprite.sortingOrder = -10;
    spaceSprite.size = {19.2f, 10.8f};
    space.SetActive(false);
    view.spaceObject = &space;

    // Made once, outside the loop, so the eight workers (four floors of two) share the same
    // assets.
    const auto controller = RoomWorker::Controller();
    const auto looks = Looks();
    for (int i = 0; i < static_cast<int>(std::size(kFloorNames)); ++i) {
        engine::GameObject& floor = engine::GameObject::Create(kFloorNames[i]);
        floor.transform().localPosition = {kFloorX, 0.0f, 0.0f};
        auto& background = floor.AddComponent<engine::SpriteRenderer>();
        background.sprite = fmt::format("inside_floor_{}", i + 1);
        background.sortingLayerName = "Background";
        background.size = kFloorSize;
        // Not on the ignore-raycast layer, unlike the walls and workers, so a tap that lands on a
        // worker still reaches the floor.
        floor.AddComponent<engine::BoxCollider2D>().SetSize(kFloorSize);
        floor.AddComponent<InsideEv>();
        // The position in this list is the floor's place from the top, so the push order must
        // follow kFloorNames.
        view.evBackGrroundImage.push_back(&floor);
        Wall(floor.transform(), "left", -kWallHalfSpan);
        Wall(floor.transform(), "right", kWallHalfSpan);
        for (int w = 0; w < kWorkersPerFloor; ++w) {
            Worker(floor.transform(), w, controller, looks);
        }
    }
    BuildCanvas();
}

engine::Button& AddInsideButton(engine::Transform& canvas)
{
    return SceneButton("InsideButton", canvas, {0.0f, 1.0f}, {40.0f, -150.0f}, "button_frame", "inside_enter",
        Util::MoveScenes::Inside);
}

void AddResearcher(engine::Vector3 roomCentre)
{
    engine::GameObject& room = engine::GameObject::Create("CenterRoom");
    room.layer = engine::Physics2D::IgnoreRaycastLayer;
    room.transform().SetPosition(roomCentre);
    room.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    // A small trigger in the room's top corner: it meets a haze over the room, but never the box of a machine
    // standing in the room (0.8 wide in its middle), whose power any other trigger would cut.
    auto& zone = room.AddComponent<engine::BoxCollider2D>();
    // The square spans -0.49 to -0.41 across, while a machine 0.8 wide ends at -0.4. That leaves a
    // gap of 0.01, so a larger zone or a smaller offset would reach the machine's box.
    zone.SetSize({kResearcherZone, kResearcherZone});
    zone.SetOffset({-0.45f, 0.45f});
    zone.isTrigger = true;
    engine::GameObject& researcher = engine::GameObject::Create("Researcher", &room.transform());
    researcher.transform().localPosition = {0.2f, -0.05f, -0.1f};
    auto& sprite = researcher.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "worker_b_work";
    sprite.sortingLayerName = "Object";
    sprite.size = {0.45f, 0.7f};
    researcher.SetActive(false);
    // The component sits on the room rather than on the researcher, so it stays on an active
    // object while the figure is hidden.
    room.AddComponent<CenterRoom>().person = &researcher;
}

} // namespace BaseInside
