#include "game/scenes/MainSceneStations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "game/core/Util.h"
#include "game/interface/menu/ObjectClick.h"
#include "game/interface/menu/SubMenu.h"
#include "game/scenes/SceneUi.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace MainSceneStations {
namespace {

/// The view frames about 23 units across at 16:9 (orthographic size 6.5).
constexpr float orthographicSize = 6.5f;

// Finds the build nodes, the attack button and the camera-move button the defence field builds, whichever builder
// ran first, once the whole scene exists (every Awake runs after the scene's builders). The camera-move button
// opens the camera bar when it is closed and closes it when it is open.
class StationLinks : public engine::Component {
public:
    engine::Ref<SubMenu> menu;

protected:
    void Awake() override
    {
        SubMenu& subMenu = *menu;
        if (!subMenu.playButtonUI) {
            subMenu.playButtonUI = engine::GameObject::Find("AttackButton");
        }
        if (subMenu.nodeStageObject.empty()) {
            for (int i = 0;; ++i) {
                engine::GameObject* node = engine::GameObject::Find(fmt::format("Node{}", i));
                if (node == nullptr) {
                    break;
                }
                subMenu.nodeStageObject.push_back(node);
            }
        }
        engine::GameObject* starMap = engine::GameObject::Find("StarMapButton");
        engine::Button* button = starMap != nullptr ? starMap->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) {
            button->onClick.Add(
                [&subMenu] {
                    const bool isOpen
                        = subMenu.starMoveObject && subMenu.starMoveObject->transform().localScale.x > 0.5f;
                    subMenu.StarMoveButton(!isOpen);
                },
                &subMenu, subMenu.Life());
        }
    }
};

std::shared_ptr<const engine::AnimatorController> DoorController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // Idle: the door's light swells and fades once; the frame itself is left to the press pulse.
        auto glow = std::make_shared<engine::AnimationClip>("DoorGlow", 1.6f);
        glow->Alpha("Glow", {{0.0f, 0.0f}, {0.5f, 0.95f}, {1.6f, 0.0f}});
        glow->LocalScale(
            "Glow", {{0.0f, {0.9f, 0.9f, 1.0f}}, {0.5f, {1.15f, 1.15f, 1.0f}}, {1.6f, {0.9f, 0.9f, 1.0f}}});
        auto still = std::make_shared<engine::AnimationClip>("DoorStill", 1.0f);
        still->Alpha("Glow", {{0.0f, 0.0f}, {1.0f, 0.0f}});
        auto door = std::make_shared<engine::AnimatorController>("Door");
        door->Trigger("isPlay");
        door->State("Still", still).State("Idle", glow, false);
        door->Transition("Still", "Idle").If("isPlay");
        door->Transition("Idle", "Still").ExitTime(1.0f);
        return door;
    }();
    return controller;
}

engine::SpriteRenderer& Sprite(const std::string& name, const std::string& sprite, engine::Transform* parent,
    engine::Vector3 position, engine::Vector2 size, int order = 0, const char* layer = "Object")
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.transform().localPosition = position;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// A door: its frame takes the tap, a light behind it plays the idle animation, the scene's name stands under it.
void Door(const char* name, const char* sprite, Util::MoveScenes scene, engine::Transform& group, float x)
{
    engine::SpriteRenderer& frame
        = Sprite(name, sprite, &group, {x - group.localPosition.x, 0.0f, 0.0f}, {3.0f, 3.4f}, 2);
    engine::GameObject& door = frame.gameObject();
    engine::SpriteRenderer& light = Sprite("Glow", "door_glow", &door.transform(), {}, {4.6f, 4.6f}, 1);
    light.color.a = 0.0f;
    auto& collider = door.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({3.0f, 3.4f});
    auto& animator = door.AddComponent<engine::Animator>();
    animator.SetController(DoorController());
    auto& click = door.AddComponent<ObjectClick>();
    click.moveScenes = scene;
    click.isSceneCheck = true;
    click.anim = &animator;

    engine::GameObject& label = engine::GameObject::Create("Label", &door.transform());
    label.transform().localPosition = {0.0f, -2.2f, 0.0f};
    auto& text = label.AddComponent<engine::TextMesh>();
    text.fontSize = 44;
    text.bold = true;
    text.color = {0.78f, 0.95f, 1.0f, 1.0f};
    text.sortingLayerName = "Object";
    text.sortingOrder = 3;
    label.AddComponent<engine::LocalizedText>().SetEntry(
        std::string(Util::uiTable), "scene_" + std::string(Util::Name(scene)));
}

engine::GameObject& Group(int element, float x)
{
    engine::GameObject& group = engine::GameObject::Create(fmt::format("StarField{}", element));
    group.transform().localPosition = {x, MainSceneStations::doorY, 0.0f};
    return group;
}

// The bar of camera buttons, bottom left of the scene's canvas (clear of the HUD's bag button at the bottom right
// and of the attack button at the bottom centre); it opens on its X scale.
engine::GameObject& CameraBar(SubMenu& menu)
{
    engine::Canvas& canvas = SceneUi::SceneCanvas("GameUI");
    engine::RectTransform& bar
        = SceneUi::Element("StarMoveObject", canvas.transform(), {0.0f, 0.0f}, {36.0f, 36.0f}, {584.0f, 156.0f});
    SceneUi::Picture(bar, "camera_bar", true);
    for (int i = 0; i < 4; ++i) {
        engine::Button& button = SceneUi::PictureButton(fmt::format("CameraButton{}", i), bar.transform(),
            fmt::format("camera_station_{}", i), {0.0f, 0.5f}, {22.0f + 140.0f * static_cast<float>(i), 0.0f},
            {120.0f, 120.0f});
        button.onClick.Add([&menu, i] { menu.StarMoveButton(i); }, &menu, menu.Life());
    }
    bar.transform().localScale = {0.0f, 1.0f, 1.0f};
    return bar.gameObject();
}

} // namespace

void Build()
{
    if (engine::GameObject* cameraObject = engine::GameObject::Find("Main Camera")) {
        cameraObject->transform().localPosition = {9.0f, 5.0f, SubMenu::cameraDepth};
        if (auto* camera = cameraObject->GetComponent<engine::Camera>()) {
            camera->orthographicSize = orthographicSize;
        }
    }

    engine::GameObject& menuObject = engine::GameObject::Create("SubMenu");
    auto& menu = menuObject.AddComponent<SubMenu>();
    const auto stationX = [&menu](int station) { return static_cast<float>(menu.starPosition[station][0]); };

    // Space behind stations 1 to 3, always there, so that a glide never shows the void between them.
    for (int station = 1; station < 4; ++station) {
        Sprite(fmt::format("StationSpace{}", station), "station_space", nullptr, {stationX(station), 5.0f, 1.0f},
            {26.0f, 14.6f}, -1, "Background");
    }

    // 0: the star base's planet, seen from station 1 and on the way there.
    engine::GameObject& baseView = Group(0, stationX(1));
    Sprite("BasePlanet", "station_base_planet", &baseView.transform(), {-6.5f, 2.8f, 0.5f}, {7.0f, 7.0f}, 0);
    // 1: the star base's door, opened on arrival at station 1.
    engine::GameObject& baseDoor = Group(1, stationX(1));
    Door("DoorStarBase", "door_star_base", Util::MoveScenes::StarBase, baseDoor.transform(), stationX(1));
    // 2: the meteor belt and the lab's dome around station 2.
    engine::GameObject& mineView = Group(2, stationX(2));
    Sprite("MeteorBelt", "station_meteor_belt", &mineView.transform(), {0.0f, 3.0f, 0.5f}, {22.0f, 4.0f}, 0);
    // 3: the mineral space's and the star lab's doors, opened on arrival at station 2.
    engine::GameObject& mineDoors = Group(3, stationX(2));
    Door("DoorMineralSpace", "door_mineral_space", Util::MoveScenes::MineralSpace, mineDoors.transform(),
        stationX(2) - 3.5f);
    Door("DoorStarLab", "door_star_lab", Util::MoveScenes::StarLab, mineDoors.transform(), stationX(2) + 3.5f);
    // 4: the star map's nebula and its door, all of station 3.
    engine::GameObject& seizeView = Group(4, stationX(3));
    Sprite("SeizeNebula", "station_seize_nebula", &seizeView.transform(), {5.5f, 2.5f, 0.5f}, {9.0f, 7.0f}, 0);
    Door("DoorSeize", "door_seize", Util::MoveScenes::Seize, seizeView.transform(), stationX(3));

    for (engine::GameObject* group : {&baseView, &baseDoor, &mineView, &mineDoors, &seizeView}) {
        menu.starField.push_back(group);
        group->SetActive(false);
    }
    // The door groups open on their X scale when the camera arrives.
    baseDoor.transform().localScale = {0.0f, 1.0f, 1.0f};
    mineDoors.transform().localScale = {0.0f, 1.0f, 1.0f};

    menu.starMoveObject = &CameraBar(menu);
    menuObject.AddComponent<StationLinks>().menu = &menu;
}

} // namespace MainSceneStations
