/*
 * Builds the whole conquest scene: a hub view and a star map that sit far apart in one world, with
 * a group of objects for each and the InvasionPanel to switch between them. Build sets up the
 * camera and the shared components first, then the hub through SeizeHub, the gate, and the map,
 * where Layout is joined by name to the star table. Stars are made in one pass and linked in a
 * second. The helpers return references, which Build wires into components as raw pointers, so
 * these objects must live as long as their users.
 */
#include "game/scenes/SeizeScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/conquest/InvasionControl.h"
#include "game/conquest/InvasionPanel.h"
#include "game/conquest/SeizeManager.h"
#include "game/conquest/StarBattle.h"
#include "game/conquest/StarLink.h"
#include "game/conquest/StarUiBox.h"
#include "game/conquest/WarpGate.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/interface/PlayerObjectClick.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/SeizeHub.h"

#include <algorithm>
#include <map>
#include <string>

namespace SeizeScene {

namespace {

// World layout, in world units.
constexpr float kCameraSize = 5.4f;
constexpr engine::Vector2 kGatePosition{14.5f, 5.0f};
constexpr float kGateSize = 2.6f;
constexpr float kStarSize = 1.1f;
constexpr float kHomeStarSize = 1.5f;
// Wider than the picture of an ordinary star, whose half size is 0.55, so a near miss still
// counts; the home star's picture reaches 0.75, just past it.
constexpr float kStarTapRadius = 0.7f;
constexpr float kMarkWidth = 1.6f;

// Interface layout, in canvas units of the 1920 x 1080 reference. The map view keeps its middle third clear:
// the box stands at the right edge, the buttons in the bottom left.
constexpr engine::Vector2 kBoxSize{470.0f, 560.0f};
constexpr float kBoxRight = -36.0f;
constexpr float kButton = 120.0f;
constexpr float kButtonLeft = 40.0f;
constexpr float kButtonBottom = 70.0f;
constexpr float kButtonGap = 28.0f;

constexpr engine::Color kPale{0.80f, 0.92f, 1.0f, 1.0f};
constexpr engine::Color kPointColor{1.0f, 0.86f, 0.35f, 1.0f};

constexpr const char* kAtlas = "seize";
constexpr const char* kLineSprite = "seize_line";

using SceneUi::Child;
using SceneUi::Rect;

// Star colours by strength: the weakest are green, then blue, violet, orange and red.
const char* StarSprite(float starPoint)
{
    // Each test relies on the earlier ones having returned, and a limit belongs to the stronger
    // colour: 29.9 is green, 30 is blue, 450 and up is red.
    if (starPoint < 30.0f) {
        return "seize_star_green";
    }
    if (starPoint < 120.0f) {
        return "seize_star_blue";
    }
    if (starPoint < 260.0f) {
        return "seize_star_violet";
    }
    if (starPoint < 450.0f) {
        return "seize_star_orange";
    }
    return "seize_star_red";
}

engine::SpriteRenderer& Sprite(
    engine::GameObject& object, const std::string& sprite, const char* layer, engine::Vector2 size, int order = 0)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    renderer.size = size;
    return renderer;
}

// With a parent, the canvas is shown and hidden with that group; with null it stands alone and
// serves both views. The hub and map canvases use order 5 and the shared one 6, which puts the
// warp cover in front.
engine::Canvas& OwnCanvas(const std::string& name, engine::Transform* parent, int order)
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = order;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.matchWidthOrHeight = 0.5f;
    object.AddComponent<engine::RectTransform>();
    return canvas;
}

engine::Text& Caption(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color, const std::string& key = {})
{
    engine::RectTransform& rect = SceneUi::Element(name, parent, anchor, position, size);
    engine::Text& text = SceneUi::Label(
        rect.transform(), "Text", fontSize, key.empty() ? std::string() : std::string(Util::uiTable), key);
    text.color = color;
    return text;
}

// Only x differs in the placing of the map buttons, so they stand in one row: the first at 40, the
// second at 40 + 120 + 28 = 188. The caption is a child and moves with its button; its box is 200
// wide, 80 more than the button.
engine::Button& MapButton(engine::Transform& canvas, const char* name, const char* sprite, float x, const char* key)
{
    engine::Button& button
        = SceneUi::PictureButton(name, canvas, sprite, {0.0f, 0.0f}, {x, kButtonBottom}, {kButton, kButton});
    Caption(button.transform(), "Caption", {0.5f, 0.0f}, {0.0f, -40.0f}, {kButton + 80.0f, 40.0f}, 28.0f, kPale, key);
    return button;
}

// One box serves every star; BuildStar gives each link a pointer to it. It starts closed, with
// zero width and inactive, and opening has to undo both.
StarUiBox& BuildBox(engine::Transform& canvas)
{
    engine::RectTransform& rect = SceneUi::Element("StarUiBox", canvas, {1.0f, 0.5f}, {kBoxRight, 0.0f}, kBoxSize);
    SceneUi::Picture(rect, "seize_box", true);
    auto& box = rect.gameObject().AddComponent<StarUiBox>();
    engine::Transform& at = rect.transform();
    box.title = &Caption(at, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, {400.0f, 64.0f}, 48.0f, engine::Color::white());
    Caption(at, "CurrentLabel", {0.5f, 1.0f}, {0.0f, -130.0f}, {400.0f, 40.0f}, 28.0f, kPale, "seize_own_point");
    box.currentPoint = &Caption(at, "CurrentPoint", {0.5f, 1.0f}, {0.0f, -180.0f}, {400.0f, 50.0f}, 36.0f, kPointColor);
    Caption(at, "PointLabel", {0.5f, 1.0f}, {0.0f, -250.0f}, {400.0f, 40.0f}, 28.0f, kPale, "seize_star_point");
    box.pointText = &Caption(
        at, "PointText", {0.5f, 1.0f}, {0.0f, -310.0f}, {400.0f, 70.0f}, StarUiBox::restFontSize, kPointColor);
    engine::Button& battle = SceneUi::PictureButton(
        "BattleButton", at, "seize_battle_button", {0.5f, 0.0f}, {0.0f, 60.0f}, {340.0f, 110.0f});
    box.battleBtn = &battle;
    box.battleBtnImage = battle.gameObject().GetComponent<engine::Image>();
    box.btnText = &SceneUi::Label(battle.transform(), "Text", 40.0f, std::string(Util::uiTable), "seize_battle");
    battle.onClick.Add([&box] { box.StarBattleButton(); }, &box, box.Life());
    rect.transform().localScale = {0.0f, 1.0f, 1.0f};
    rect.gameObject().SetActive(false);
    return box;
}

// Each star is needed in two roles when the links are made: link as the start that holds the list,
// object as the end put into it. Neither pointer owns anything.
struct BuiltStar {
    engine::GameObject* object = nullptr;
    StarLink* link = nullptr;
};

// Null data marks the home star: it gets its own picture and size and no point, name or mark
// objects, so its link keeps pointText and occupuText as StarLink sets them and gains nothing in
// textObj.
BuiltStar BuildStar(const std::string& name, engine::Vector2 position, const SeizeStarData* data,
    engine::Transform& group, StarUiBox& box)
{
    engine::GameObject& object = engine::GameObject::Create(name, &group);
    object.transform().localPosition = {position.x, position.y, 0.0f};
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(kStarTapRadius);
    auto& link = object.AddComponent<StarLink>();
    link.uiBox = &box;
    // Points into the star table, so the tables passed to Build must outlive the scene's stars.
    link.starData = data;
    link.isOrveilCheck = data == nullptr;
    link.spriteAtlas = engine::SpriteAtlas(kAtlas);

    engine::GameObject& picture = Child(object.transform(), "StarImage");
    const float size = data == nullptr ? kHomeStarSize : kStarSize;
    link.startImage
        = &Sprite(picture, data == nullptr ? "seize_star_home" : StarSprite(data->starPoint), "star", {size, size}, 10);
    if (data != nullptr) {
        engine::GameObject& label = Child(object.transform(), "PointText");
        label.transform().localPosition = {0.0f, -0.95f, 0.0f};
        auto& text = label.AddComponent<engine::TextMesh>();
        text.fontSize = 30;
        text.bold = true;
        text.richText = false;
        text.color = kPointColor;
        link.pointText = &text;

        engine::GameObject& nameLabel = Child(object.transform(), "NameText");
        nameLabel.transform().localPosition = {0.0f, 0.85f, 0.0f};
        auto& nameText = nameLabel.AddComponent<engine::TextMesh>();
        nameText.text = data->starName;
        nameText.fontSize = 28;
        nameText.richText = false;
        nameText.color = kPale;
        nameText.sortingLayerName = "star";
        nameText.sortingOrder = 20;
        // textObj holds the name first and the mark second; the point text is left out and has its
        // own field.
        link.textObj.push_back(&nameLabel);

        engine::GameObject& mark = Child(object.transform(), "OccupuText");
        // No sprite yet, just the size: 1.6 wide and 1.6 x 0.375 = 0.6 high. Order 30 puts it over
        // the name at 20 and the star at 10.
        link.occupuText = &Sprite(mark, "", "star", {kMarkWidth, kMarkWidth * 0.375f}, 30);
        link.textObj.push_back(&mark);
    }
    return {&object, &link};
}

} // namespace

// Links are given one way, outward from home, and each other star is the target of exactly one
// link, so the map is a tree. Apart from HomeStar, names must match the star table's to the
// letter, as Build looks them up. The list is made on the first call and shared by later ones.
const std::vector<StarPlace>& Layout()
{
    // The three weakest paying stars stand in the opening view; stronger stars lie farther out, the last ones
    // only reached by dragging (docs/data.md).
    static const std::vector<StarPlace> layout{
        {"HomeStar", homeStar, {"Nareth", "Kovia"}},
        {"Nareth", {96.0f, 3.0f}, {"Lumen", "Brisa"}},
        {"Kovia", {104.5f, 7.0f}, {"Astrel", "Cedros"}},
        {"Lumen", {94.0f, 8.0f}, {"Drava", "Gaelis"}},
        {"Astrel", {106.5f, 2.5f}, {"Fyra"}},
        {"Brisa", {92.5f, 3.8f}, {}},
        {"Cedros", {109.0f, 8.5f}, {"Erebon"}},
        {"Drava", {89.0f, 7.0f}, {"Helion"}},
        {"Erebon", {106.0f, 15.0f}, {}},
        {"Fyra", {112.5f, 4.0f}, {"Iskar"}},
        {"Gaelis", {91.0f, 14.0f}, {}},
        {"Helion", {86.0f, 11.0f}, {}},
        {"Iskar", {114.5f, 13.0f}, {}},
    };
    return layout;
}

void Build(const GameTables& tables, engine::Camera& camera)
{
    // The layer list is global, so the check keeps a second build from adding "star" twice. This
    // must come before the first star sprite. The layer goes in just before Effect; if Effect is
    // missing, find gives end() and "star" becomes the last layer.
    if (!engine::SortingLayers::Find("star")) {
        std::vector<std::string> names = engine::SortingLayers::Names();
        const auto effect = std::find(names.begin(), names.end(), "Effect");
        names.insert(effect, "star");
        engine::SortingLayers::SetNames(std::move(names));
    }
    camera.transform().localPosition = InvasionPanel::cameraPos[0];
    camera.orthographicSize = kCameraSize;

    // The manager: its start, the line material and the view switch.
    engine::GameObject& managerObject = engine::GameObject::Create("SeizeManager");
    auto& sounds = managerObject.AddComponent<SceneSoundPool>();
    sounds.bgSounds.push_back({"Seize", engine::Audio::Current().Clip("Seize"), {}, true});
    // Has to be added before SeizeHub::Build, which reuses a SeizeManager found on this object;
    // added later, there would be two.
    auto& manager = managerObject.AddComponent<SeizeManager>();
    manager.lineMaterial = kLineSprite;
    manager.soundPool = &sounds;
    // Made early because the gate and the map buttons need its address; its own fields are filled
    // as the parts appear, the last near the end of Build.
    auto& panel = managerObject.AddComponent<InvasionPanel>();

    // The screen canvas both views share: the warp gate's cover.
    engine::Canvas& shared = OwnCanvas("SeizeCanvas", nullptr, 6);
    engine::GameObject& coverObject = Child(shared.transform(), "WarpCover");
    Rect(coverObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f});
    auto& cover = coverObject.AddComponent<engine::Image>();
    cover.sprite = "seize_warp_cover";
    // A horizontal fill lets the cover wipe across by changing only its fill amount, and as a
    // raycast target it takes the taps beneath it while it is active.
    cover.type = engine::ImageType::Filled;
    cover.fillMethod = engine::FillMethod::Horizontal;
    cover.raycastTarget = true;
    coverObject.SetActive(false);

    // The map camera's drag, on an object active in both views.
    engine::GameObject& controlObject = engine::GameObject::Create("InvasionControl");
    auto& control = controlObject.AddComponent<InvasionControl>();
    control.yMap = yMap;
    panel.invasionControl = &control;

    // [0] the hub view.
    engine::GameObject& hubGroup = engine::GameObject::Create("HubGroup");
    Sprite(Child(hubGroup.transform(), "HubSpace"), "seize_hub_space", "Background", {22.0f, 12.0f})
        .transform()
        .localPosition
        = {9.0f, 5.0f, 0.0f};
    engine::Canvas& hubCanvas = OwnCanvas("HubCanvas", &hubGroup.transform(), 5);
    SeizeHub::Build(managerObject, hubGroup.transform(), hubCanvas.transform());

    // The warp gate stands in the hub but lives outside both groups, so that its wipe runs on across the switch;
    // the map camera never comes near it.
    engine::GameObject& gate = engine::GameObject::Create("WarpGate");
    gate.transform().localPosition = {kGatePosition.x, kGatePosition.y, 0.0f};
    Sprite(gate, "seize_warp_gate", "Object", {kGateSize, kGateSize});
    gate.AddComponent<engine::CircleCollider2D>().SetRadius(kGateSize * 0.45f);
    auto& warp = gate.AddComponent<WarpGate>();
    warp.invasionPanel = &panel;
    warp.isInvasion = true;
    auto& gateClick = gate.AddComponent<PlayerObjectClick>();
    gateClick.type = PlayerObjectClick::StarlabType::WARPGATE;
    gateClick.coverImage = &cover;
    gateClick.invasionControl = &control;

    // [1] the star map.
    engine::GameObject& mapGroup = engine::GameObject::Create("MapGroup");
    mapGroup.AddComponent<StarBattle>();
    Sprite(Child(mapGroup.transform(), "MapSpace"), "seize_map_space", "Background", {56.0f, 32.0f})
        .transform()
        .localPosition
        = {100.0f, 8.0f, 0.0f};
    engine::Canvas& mapCanvas = OwnCanvas("MapCanvas", &mapGroup.transform(), 5);
    StarUiBox& box = BuildBox(mapCanvas.transform());
    control.uiBox = &box;

    std::map<std::string, BuiltStar, std::less<>> stars;
    for (const StarPlace& place : Layout()) {
        const bool isHome = place.starName == "HomeStar";
        const SeizeStarData* data = isHome ? nullptr : tables.FindSeizeStar(place.starName);
        // A place without a table row is skipped, home excepted, since null data would make
        // BuildStar build a second home star.
        if (!isHome && data == nullptr) {
            engine::Log::Warn("Seize: the map places \"{}\", which the star table lacks", place.starName);
            continue;
        }
        const std::string name = isHome ? "HomeStar" : "Star " + std::string(place.starName);
        stars[std::string(place.starName)] = BuildStar(name, place.position, data, mapGroup.transform(), box);
    }
    // The check the other way round: such a star is reported and not built, as no position is
    // known for it.
    for (const SeizeStarData& data : tables.seizeStars) {
        if (!stars.contains(data.starName)) {
            engine::Log::Warn("Seize: the star \"{}\" has no place on the map", data.starName);
        }
    }
    // A second pass is needed because links point to stars later in the list: HomeStar names
    // Nareth before Nareth is built. Links from or to a skipped star are dropped without a further
    // message.
    for (const StarPlace& place : Layout()) {
        const auto from = stars.find(place.starName);
        if (from == stars.end()) {
            continue;
        }
        for (std::string_view target : place.links) {
            if (const auto to = stars.find(target); to != stars.end()) {
                from->second.link->starLinks.push_back(to->second.object);
            }
        }
    }

    engine::Transform& ui = mapCanvas.transform();
    engine::Button& close = MapButton(ui, "MapCloseButton", "seize_map_close", kButtonLeft, "seize_map_close");
    close.onClick.Add([&panel] { panel.CloseButton(); }, &panel, panel.Life());
    engine::Button& home
        = MapButton(ui, "MapHomeButton", "seize_map_home", kButtonLeft + kButton + kButtonGap, "seize_map_home");
    home.onClick.Add([&panel] { panel.SeizeHomeButton(); }, &panel, panel.Life());
    // Takes the third slot of the button row: 40 + 2 x (120 + 28) = 336 from the left, and 10
    // higher than the buttons.
    engine::RectTransform& hint = SceneUi::Element("bottomMoveIcon", ui, {0.0f, 0.0f},
        {kButtonLeft + 2.0f * (kButton + kButtonGap), kButtonBottom + 10.0f}, {200.0f, 100.0f});
    SceneUi::Picture(hint, "seize_move_hint", false);

    // The order has a meaning: 0 is the hub and 1 the map, and the camera starts at cameraPos[0]
    // to match the hub.
    panel.starGroup = {&hubGroup, &mapGroup};
    panel.bottomMoveIcon = &hint.gameObject();
    // The hint is a child of the map canvas, so both its own flag and the map group's must be on
    // for it to be seen.
    hint.gameObject().SetActive(false);
    mapGroup.SetActive(false);
}

} // namespace SeizeScene
