/*
 * Builds the star base scene in code: the tile world, the managers that run it and the interface
 * over it. Build places the camera, creates the world objects, adds MapManager and MapCursor and
 * gives them the table rows, tiles and world objects, then passes both to the interface builders,
 * which store widgets in their fields and bind buttons to their methods. BaseTiles supplies one
 * shared tile library, and RegisterTemplates registers the builders of the placeable items.
 * Managers, list entries and templates keep pointers into the GameTables, so those tables must
 * stay in place while the scene is in use.
 */
#include "game/scenes/StarBaseScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CompositeBoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Json.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/TileLibrary.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/BuildListEntries.h"
#include "game/base/ItemCreateMenu.h"
#include "game/base/ItemWindow.h"
#include "game/base/MapCursor.h"
#include "game/base/MapItemPrefab.h"
#include "game/base/MapManager.h"
#include "game/base/MapUtil.h"
#include "game/core/CamCollider.h"
#include "game/core/DataManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/scenes/BaseInside.h"
#include "game/scenes/SceneUi.h"

#include <nlohmann/json.hpp>

#include <string>

namespace StarBaseScene {

namespace {

// World layout, in world units (cells).
constexpr engine::Vector3 kCameraPosition{9.0f, 5.0f, -10.0f};
// Half the height of the view: 5 shows 10 cells, from y 0 to 10 around the starting camera.
constexpr float kCameraSize = 5.0f;
constexpr int kLandWidth = 40;
constexpr int kLandHeight = 20;
constexpr engine::Vector3Int kCoreRoom{8, 4, 0};
// Smaller than a cell, so that items in neighbouring cells do not touch: boxes with centres one
// cell apart stay 0.2 apart.
constexpr float kItemBox = 0.8f;
constexpr float kItemSprite = 0.92f;
// Side of the square power area, centred on its generator: it reaches 2.5 cells from the centre,
// which is the generator's own cell and two more on either side. The trigger and the preview
// picture both use it.
constexpr float kRangeCells = 5.0f;
constexpr int kHazeRows = 4;

// Interface layout, in canvas units of the 1920 x 1080 reference.
constexpr float kToolSize = 110.0f;
constexpr float kToolGap = 18.0f;
constexpr float kToolLeft = 40.0f;
constexpr float kToolBottom = 36.0f;
constexpr engine::Vector2 kListSize{160.0f, 700.0f};
// Shift of the closed list beyond the right edge of the screen. Of its 160 units 30 stay visible,
// with the open button hanging on their left.
constexpr float kListClosedX = 130.0f;
constexpr float kListEntry = 120.0f;
constexpr float kListNarrow = 150.0f;
constexpr engine::Vector2 kInfoSize{560.0f, 230.0f};
constexpr float kInfoTop = -160.0f;
constexpr float kInfoX = 200.0f; // right of the HUD's help and notice buttons
constexpr float kMessageTop = -116.0f;
constexpr engine::Vector2 kItemViewSize{720.0f, 520.0f};
constexpr float kItemViewX = 80.0f;
constexpr engine::Vector2 kItemPlaneSize{500.0f, 520.0f};
constexpr engine::Vector2 kDeletePlaneSize{200.0f, 240.0f};
// With this x the delete slide covers 365 to 565 of the item window, inside the 80 to 580 of the
// content plane drawn over it, so it is hidden until it moves.
constexpr float kDeletePlaneClosedX = 365.0f;
constexpr engine::Vector2 kAttentionSize{760.0f, 380.0f};
constexpr engine::Vector2 kPopupSize{220.0f, 150.0f};
// One cell equals 100 canvas units, so the 220 x 150 popup measures 2.2 x 1.5 cells.
constexpr float kWorldCanvasScale = 0.01f;
constexpr engine::Color kPale{0.78f, 0.94f, 1.0f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.69f, 0.0f, 1.0f};
constexpr engine::Color kLabelClosed{0.88f, 0.96f, 1.0f, 1.0f};
constexpr engine::Color kLabelOpen{1.0f, 0.55f, 0.45f, 1.0f};

constexpr const char* kAtlas = "base";

/// The base's tile assets: the land, the room (its sprite follows the rooms beside it), the roof and the floors.
/// The room's middle sprite "MapTile-A_33" is also what a new room may join on its left or right.
constexpr const char* kTilesJson = R"({"tiles": [
    {"name": "Land A", "sprite": "base_land_a", "collider": "none"},
    {"name": "Land B", "sprite": "base_land_b", "collider": "none"},
    {"name": "Land C", "sprite": "base_land_c", "collider": "none"},
    {"name": "Land D", "sprite": "base_land_d", "collider": "none"},
    {"name": "Room Rule Tile", "sprite": "MapTile-A_35", "rules": [
        {"neighbours": ["???", "X X", "???"], "sprite": "MapTile-A_33"},
        {"neighbours": ["???", "- X", "???"], "sprite": "MapTile-A_32"},
        {"neighbours": ["???", "X -", "???"], "sprite": "MapTile-A_34"}]},
    {"name": "Building Top", "sprite": "MapTile-Top"},
    {"name": "Eraser", "sprite": ""},
    {"name": "Floor Metal", "sprite": "base_floor_metal"},
    {"name": "Floor Stone", "sprite": "base_floor_stone"},
    {"name": "Floor Grass", "sprite": "base_floor_grass"},
    {"name": "Floor Glass", "sprite": "base_floor_glass"}
]})";
constexpr const char* kLandTiles[] = {"Land A", "Land B", "Land C", "Land D"};

using SceneUi::AspectPicture;
using SceneUi::Child;
using SceneUi::Rect;
using SceneUi::TextOn;

// The text and its view share one object, and the view is returned so that its owner can keep it.
// Labels whose content depends on a selection are created with the key "Null" as a placeholder.
LocalizeView& LocalLabel(engine::GameObject& object, float fontSize, engine::TextAnchor alignment, engine::Color color,
    std::string_view table, const std::string& key)
{
    TextOn(object, fontSize, alignment, color);
    auto& view = object.AddComponent<LocalizeView>();
    view.LocalizeTextString(std::string(table), key);
    return view;
}

/// A button named after what it does, with a picture.
engine::Button& PictureButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
    engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = Child(parent, name);
    Rect(object, anchor, pivot, position, size);
    // The picture keeps its proportions and can therefore be smaller than the button's rect. It
    // sits on the button's own object, where BuildTools later looks for it.
    AspectPicture(object, sprite, true);
    return object.AddComponent<engine::Button>();
}

/// A framed button with a label from the UI table.
engine::Button& LabelButton(engine::Transform& parent, const std::string& name, const std::string& key,
    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = Child(parent, name);
    Rect(object, anchor, {0.5f, 0.5f}, position, size);
    // AspectPicture keeps a picture's proportions; a frame has to fill the whole rect, so that is
    // switched off here.
    AspectPicture(object, "button_frame", true).preserveAspect = false;
    // The child's name matters: BuildItemWindow and BuildPopup find the label by it.
    engine::GameObject& label = Child(object.transform(), "Label");
    label.AddComponent<engine::RectTransform>().Stretch();
    LocalLabel(label, 34.0f, engine::TextAnchor::MiddleCenter, engine::Color::white(), Util::uiTable, key);
    return object.AddComponent<engine::Button>();
}

// A frame stretched over the whole rect. It takes taps itself, so that a tap between a window's
// controls does not fall through to what lies behind.
engine::Image& Panel(engine::GameObject& object)
{
    auto& image = AspectPicture(object, "panel_frame", true);
    image.preserveAspect = false;
    return image;
}

// Runs op on the component at a click. The component may be gone by then, so it is held by a Ref
// and tested first. That test covers the component only: whatever else op captures needs a check
// of its own, as the close buttons do for their rects.
template <class C, class Op> void Bind(engine::Button& button, C& component, Op op)
{
    engine::Ref<C> target = &component;
    button.onClick.Add(
        [target, op] {
            if (target) {
                op(*target);
            }
        },
        &component, component.Life());
}

// ---------------------------------------------------------------------------------------------------------------
// Item templates

/// Shows a machine's working look exactly while its animator runs: a paused animator would otherwise leave the look
/// frozen half way when the power goes.
class WorkingLook : public engine::Component {
public:
    // BuildItem sets both. Without an animator the look counts as off, and without a working
    // object nothing happens.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> working;

protected:
    // Runs after the frame's ordinary updates, so an animator switched on or off in one of them is
    // followed in the same frame.
    void LateUpdate() override
    {
        const bool isOn = anim && anim->enabled();
        // Touches the object only when its state differs, not in every frame.
        if (working && working->activeSelf() != isOn) {
            working->SetActive(isOn);
        }
    }
};

/// The working look of a machine: its `<itemImage>_work` sprite on a child that pulses while the animator runs
/// (the animator runs while the machine has power).
std::shared_ptr<const engine::AnimatorController> WorkingController()
{
    // Built when the first machine needs it and then shared by the later ones; it is const, so one
    // machine cannot change the look of another.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto working = std::make_shared<engine::AnimationClip>("ItemWorking", 1.2f);
        // The tracks address the child by the name "Working", which must match the one BuildItem
        // creates. Alpha falls from 1 to 0.35 at 0.6 s and is back at 1 at 1.2 s, and the scale
        // also ends where it began, so a repeat shows no jump.
        working->Active("Working", {{0.0f, true}})
            .Alpha("Working", {{0.0f, 1.0f}, {0.6f, 0.35f}, {1.2f, 1.0f}})
            .LocalScale(
                "Working", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.6f, {1.04f, 1.04f, 1.0f}}, {1.2f, {1.0f, 1.0f, 1.0f}}});
        auto made = std::make_shared<engine::AnimatorController>("ItemWorking");
        made->State("Working", working, true);
        return made;
    }();
    return controller;
}

/// The idle sprite of an item is its `itemImage`, the working one `<itemImage>_work`.
void BuildItem(engine::GameObject& root, const MapItemValue& value, bool isGenerator)
{
    root.tag = "item";
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = value.itemImage;
    sprite.size = {kItemSprite, kItemSprite};
    sprite.sortingLayerName = "Object";
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or collisions, yet it gives the item the body that
    // trigger contacts need, such as those with a power area or the haze.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetSize({kItemBox, kItemBox});
    box.isTrigger = false;
    auto& item = root.AddComponent<MapItemPrefab>();
    item.Configure(value);
    item.boxCollider2D = &box;
    if (isGenerator) {
        // The power area: on the Ignore Raycast layer, so that a tap reaches the item or cell beneath it.
        engine::GameObject& range = Child(root.transform(), "range");
        range.tag = "range";
        range.layer = engine::Physics2D::IgnoreRaycastLayer;
        auto& area = range.AddComponent<engine::BoxCollider2D>();
        area.SetSize({kRangeCells, kRangeCells});
        area.isTrigger = true;
        // A generator ends here: it gets no animator and no working look, and the item's `anim` is
        // left as it was.
        return;
    }
    // The name is the path used by the tracks of the shared clip, relative to the root that
    // carries the animator.
    engine::GameObject& working = Child(root.transform(), "Working");
    auto& glow = working.AddComponent<engine::SpriteRenderer>();
    glow.sprite = value.itemImage + "_work";
    glow.size = {kItemSprite, kItemSprite};
    glow.sortingLayerName = "Object";
    // One above the idle sprite of the same size and layer, so that the working picture covers it.
    glow.sortingOrder = 1;
    // Hidden from the start; WorkingLook shows it once it finds the animator enabled.
    working.SetActive(false);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(WorkingController());
    item.anim = &animator;
    auto& look = root.AddComponent<WorkingLook>();
    look.anim = &animator;
    look.working = &working;
}

// ---------------------------------------------------------------------------------------------------------------
// World

struct World {
    // Plain pointers without ownership: the scene keeps the objects, and Build uses this struct
    // just to pass them on to the manager, the cursor and the item window.
    engine::Tilemap* land = nullptr;
    engine::Tilemap* build = nullptr;
    engine::GameObject* items = nullptr;
    engine::GameObject* space = nullptr;
    engine::GameObject* particle = nullptr;
    engine::GameObject* range = nullptr;
};

// Creates the world's objects and fills in the pointers of the result, so Build can use them
// without a test. The land map is left unpainted here; the manager receives it together with the
// land tiles.
World BuildWorld(const std::shared_ptr<const engine::TileLibrary>& tiles)
{
    World world;
    engine::GameObject& space = engine::GameObject::Create("spaceObj");
    // With a size of 48 x 14 the backdrop covers x -15 to 33 and y 4 to 18, centred on the
    // camera's x.
    space.transform().localPosition = {9.0f, 11.0f, 0.0f};
    auto& backdrop = space.AddComponent<engine::SpriteRenderer>();
    backdrop.sprite = "space_background";
    backdrop.sortingLayerName = "Background";
    backdrop.size = {48.0f, 14.0f};
    world.space = &space;

    engine::GameObject& grid = engine::GameObject::Create("Grid");
    grid.AddComponent<engine::Grid>();
    engine::GameObject& land = Child(grid.transform(), "LandTileMap");
    world.land = &land.AddComponent<engine::Tilemap>();
    auto& landRenderer = land.AddComponent<engine::TilemapRenderer>();
    landRenderer.sortingLayerName = "Background";
    // The land shares the backdrop's layer, so the higher order is what draws it in front.
    landRenderer.sortingOrder = 1;
    engine::GameObject& build = Child(grid.transform(), "BuildTileMap");
    world.build = &build.AddComponent<engine::Tilemap>();
    auto& buildRenderer = build.AddComponent<engine::TilemapRenderer>();
    buildRenderer.sortingLayerName = "Default";
    build.AddComponent<engine::CompositeBoxCollider2D>();
    build.AddComponent<engine::TilemapCollider2D>();

    // The core room: painted with the scene, never recorded, and protected from the eraser.
    world.build->SetTile(kCoreRoom, tiles->Find("Room Rule Tile"));
    // The roof belongs in the cell above its room, here (8, 5). With no room on either side, none
    // of the room tile's three rules fits and the core room starts with the default sprite.
    world.build->SetTile(kCoreRoom + engine::Vector3Int::up(), tiles->Find("Building Top"));

    engine::GameObject& particle = engine::GameObject::Create("settingParticle");
    particle.transform().localPosition = {9.0f, 6.5f, 0.0f};
    auto& dust = particle.AddComponent<engine::ParticleSystem>();
    dust.looping = true;
    dust.playOnAwake = true;
    // At 3 particles a second, each living 4 to 7 seconds, about 12 to 21 are in the air once the
    // effect has settled. They fade to alpha 0, so none vanishes abruptly.
    dust.rateOverTime = 3.0f;
    dust.startLifetime = {4.0f, 7.0f};
    dust.startSpeed = {0.05f, 0.25f};
    dust.startSize = {0.05f, 0.14f};
    dust.startColor = {0.62f, 0.95f, 1.0f, 0.6f};
    dust.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    dust.shapeRadius = 8.0f;
    dust.sprite = "spark";
    dust.sortingLayerName = "Effect";
    world.particle = &particle;

    // A haze over the land's bottom rows: items under it are hidden while they overlap it.
    const int xPoint = kLandWidth / 2 - 9;
    engine::GameObject& haze = engine::GameObject::Create("camCollider");
    haze.tag = "camCollider";
    // A tap passes through the haze to the map beneath, as it does with a generator's power area.
    haze.layer = engine::Physics2D::IgnoreRaycastLayer;
    // 6 - 20 gives -14, so the four haze rows cover y -14 to -10 and their centre is at -12.
    const float hazeBottom = static_cast<float>(6 - kLandHeight);
    // xPoint is 40 / 2 - 9 = 11, so the haze runs from x -11 to 29 and is centred on 9, the
    // camera's x. The sprite and the box are placed by their centre, hence the added halves.
    haze.transform().localPosition
        = {static_cast<float>(-xPoint) + kLandWidth / 2.0f, hazeBottom + kHazeRows / 2.0f, 0.0f};
    auto& hazeSprite = haze.AddComponent<engine::SpriteRenderer>();
    hazeSprite.sprite = "base_haze";
    hazeSprite.size = {static_cast<float>(kLandWidth), static_cast<float>(kHazeRows)};
    hazeSprite.sortingLayerName = "Effect";
    auto& hazeBox = haze.AddComponent<engine::BoxCollider2D>();
    hazeBox.SetSize({static_cast<float>(kLandWidth), static_cast<float>(kHazeRows)});
    // As a trigger it reports overlaps without pushing anything.
    hazeBox.isTrigger = true;
    haze.AddComponent<CamCollider>();

    engine::GameObject& items = engine::GameObject::Create("Items");
    world.items = &items;

    engine::GameObject& range = engine::GameObject::Create("RangePreview");
    range.transform().localPosition = {9.0f, 17.0f, 0.0f};
    auto& rangeSprite = range.AddComponent<engine::SpriteRenderer>();
    rangeSprite.sprite = "base_range";
    // The same size as the trigger BuildItem gives a generator, so that the preview shows the real
    // area. The object stays inactive until it is needed and is handed to the item window.
    rangeSprite.size = {kRangeCells, kRangeCells};
    rangeSprite.sortingLayerName = "Effect";
    range.SetActive(false);
    world.range = &range;
    return world;
}

// ---------------------------------------------------------------------------------------------------------------
// Interface

engine::Canvas& BuildCanvas(const std::string& name, engine::RenderMode mode, int order)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.renderMode = mode;
    canvas.sortingOrder = order;
    // Only an overlay canvas follows the screen size. The world canvas keeps a fixed ratio to the
    // cells, set by BuildPopup.
    if (mode == engine::RenderMode::ScreenSpaceOverlay) {
        auto& scaler = object.AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
        scaler.matchWidthOrHeight = 0.5f;
    }
    // Added for both modes; BuildPopup fetches it afterwards to size the world canvas and relies
    // on its being there.
    object.AddComponent<engine::RectTransform>();
    return canvas;
}

/// The Move, Create, zoom, top-view and home buttons along the bottom left, and the active tool's picture.
void BuildTools(engine::Transform& canvas, MapCursor& cursor, MapManager& manager)
{
    engine::SpriteAtlas atlas(kAtlas);
    // Lower left corner of slot i, counted from the left. The step is 110 + 18 = 128, so slot 2
    // starts at x = 40 + 256 = 296.
    const auto at = [](int i) {
        return engine::Vector2{kToolLeft + static_cast<float>(i) * (kToolSize + kToolGap), kToolBottom};
    };
    const engine::Vector2 corner{0.0f, 0.0f};
    const engine::Vector2 size{kToolSize, kToolSize};
    engine::Button& move
        = PictureButton(canvas, "MoveToolButton", atlas.GetSprite("Move"), corner, corner, at(0), size);
    Bind(move, cursor, [](MapCursor& c) { c.MapIconButton(static_cast<int>(Util::IconSelect::Move)); });
    engine::Button& create
        = PictureButton(canvas, "CreateToolButton", atlas.GetSprite("Create"), corner, corner, at(1), size);
    Bind(create, cursor, [](MapCursor& c) { c.MapIconButton(static_cast<int>(Util::IconSelect::Create)); });
    engine::Button& zoomOut
        = PictureButton(canvas, "ZoomOutButton", atlas.GetSprite("CamZoomOutNone"), corner, corner, at(2), size);
    // True means out and false means in; the two zoom buttons share this one method.
    Bind(zoomOut, cursor, [](MapCursor& c) { c.ZoomButtom(true); });
    engine::Button& zoomIn
        = PictureButton(canvas, "ZoomInButton", atlas.GetSprite("CamZoomIn"), corner, corner, at(3), size);
    Bind(zoomIn, cursor, [](MapCursor& c) { c.ZoomButtom(false); });
    engine::Button& up = PictureButton(canvas, "UpButton", atlas.GetSprite("TopView"), corner, corner, at(4), size);
    Bind(up, cursor, [](MapCursor& c) { c.UpButton(); });
    engine::Button& home = PictureButton(canvas, "HomeButton", atlas.GetSprite("Home"), corner, corner, at(5), size);
    Bind(home, cursor, [](MapCursor& c) { c.HomeButton(); });

    // The cursor gets the atlas and the images of the first five buttons. The home button's
    // picture is not handed over.
    cursor.atlas = atlas;
    cursor.moveIcon = move.gameObject().GetComponent<engine::Image>();
    cursor.createIcon = create.gameObject().GetComponent<engine::Image>();
    cursor.ZoomOut = zoomOut.gameObject().GetComponent<engine::Image>();
    cursor.ZoomIn = zoomIn.gameObject().GetComponent<engine::Image>();
    cursor.topMoveIcon = up.gameObject().GetComponent<engine::Image>();

    engine::GameObject& tool = Child(canvas, "SelectToolImage");
    // Sits 14 units above the first tool button, at y = 36 + 110 + 14 = 160, and takes no taps.
    Rect(tool, corner, corner, {at(0).x, kToolBottom + kToolSize + 14.0f}, {80.0f, 80.0f});
    manager.selectToolImage = &AspectPicture(tool, atlas.GetSprite("MoveIcon"), false);
}

/// The build lists at the right edge: the tile kinds first (without the roof, which comes with a room), then the
/// items, in one scrolling list whose view widens to two columns.
void BuildLists(engine::Transform& canvas, MapManager& manager, const GameTables& tables)
{
    engine::GameObject& panel = Child(canvas, "TileListObject");
    // Anchor and pivot are both on the right edge, so x alone slides the panel: 0 puts it flush
    // with the screen's edge and kListClosedX is the closed position.
    manager.tileListObject = &Rect(panel, {1.0f, 0.5f}, {1.0f, 0.5f}, {kListClosedX, 0.0f}, kListSize);

    // The right side of the button is pinned to the panel's left edge, so it hangs outside the
    // panel and can still be reached while the list is closed.
    engine::Button& open = PictureButton(panel.transform(), "OpenListMenu", "base_list_button", {0.0f, 0.5f},
        {1.0f, 0.5f}, {0.0f, 0.0f}, {70.0f, 140.0f});
    Bind(open, manager, [](MapManager& m) { m.OpenListMenu(); });
    engine::GameObject& arrow = Child(open.transform(), "OpenArrow");
    manager.openBtnImage = &Rect(arrow, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {44.0f, 44.0f});
    AspectPicture(arrow, "base_arrow", false);

    engine::GameObject& view = Child(panel.transform(), "ListView");
    // The view is 60 units shorter than the 700-unit panel and lowered by 30, so their bottom
    // edges meet and the top keeps room for the 56-unit size button.
    engine::RectTransform& viewRect
        = Rect(view, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -30.0f}, {kListNarrow, kListSize.y - 60.0f});
    manager.viewSize = &viewRect;
    Panel(view);
    // Cuts off the entries that scroll out of the view.
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;

    engine::Button& size = PictureButton(panel.transform(), "ViewSizeControlButton", "base_list_button", {1.0f, 1.0f},
        {1.0f, 1.0f}, {0.0f, 0.0f}, {kListNarrow, 56.0f});
    Bind(size, manager, [](MapManager& m) { m.ViewSizeControlButton(); });
    engine::GameObject& sizeArrow = Child(size.transform(), "SizeArrow");
    manager.arrowImage = &Rect(sizeArrow, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {40.0f, 40.0f});
    AspectPicture(sizeArrow, "base_arrow", false);

    engine::GameObject& content = Child(view.transform(), "ListContent");
    int entries = 0;
    // Counts the entries created below, which the content's height depends on. The roof is
    // recognised by its address, so roomTileTop has to point into mapTiles itself and not to a
    // copy.
    for (const MapTileValue& tile : tables.mapTiles) {
        entries += &tile != tables.roomTileTop ? 1 : 0;
    }
    entries += static_cast<int>(tables.mapItems.size());
    // The height fits a single column: 10 entries need 10 * 128 + 16 = 1296 units. The width of
    // 320 is ready for the wide view, where two columns take 14 + 120 + 8 + 120 + 14 = 276.
    auto& contentRect = Rect(content, {0.5f, 1.0f}, {0.5f, 1.0f}, {},
        {kListSize.x * 2.0f, static_cast<float>(entries) * (kListEntry + 8.0f) + 16.0f});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kListEntry, kListEntry};
    grid.spacing = {8.0f, 8.0f};
    grid.padding = {14.0f, 14.0f, 8.0f, 8.0f};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    // Starts with one column to match the narrow view; the manager holds both the grid and the
    // view's rect.
    grid.constraintCount = 1;
    scroll.content = &contentRect;
    manager.gridLayout = &grid;

    // Makes the part that tile and item entries have in common: frame, button and an "Icon" child
    // whose picture is still to be set. The caller then adds TileItem or MapItem and finds the
    // icon by that name.
    const auto entry = [&content](const std::string& name) -> engine::GameObject& {
        engine::GameObject& object = Child(content.transform(), name);
        object.AddComponent<engine::RectTransform>().sizeDelta = {kListEntry, kListEntry};
        auto& frame = AspectPicture(object, "slot_frame", true);
        frame.preserveAspect = false;
        object.AddComponent<engine::Button>();
        engine::GameObject& icon = Child(object.transform(), "Icon");
        Rect(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kListEntry - 26.0f, kListEntry - 26.0f});
        AspectPicture(icon, "", false);
        return object;
    };
    for (const MapTileValue& tile : tables.mapTiles) {
        if (&tile == tables.roomTileTop) {
            continue;
        }
        engine::GameObject& object = entry("TileItem-" + tile.itemName);
        auto& item = object.AddComponent<TileItem>();
        // Points at the table's row. The loop variable must stay a reference, since a copy would
        // be gone after the iteration.
        item.tileValue = &tile;
        item.backGroundImage = object.GetComponent<engine::Image>();
        item.viewImage = object.transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
    }
    // Items follow the tiles because the grid places its children in the order they were created.
    for (const MapItemValue& value : tables.mapItems) {
        engine::GameObject& object = entry("MapItem-" + value.itemName);
        auto& item = object.AddComponent<MapItem>();
        item.itemModel = &value;
        item.backGroundImage = object.GetComponent<engine::Image>();
        item.imageView = object.transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
    }
}

/// The information window of the picked entry, at the top centre, with its details window.
void BuildInfoWindow(engine::Transform& canvas, MapManager& manager)
{
    engine::GameObject& window = Child(canvas, "ListItemImageView");
    // Hangs from the top centre, with y counted downwards from the screen's edge; the details
    // window below takes its place from the same constants.
    engine::RectTransform& rect = Rect(window, {0.5f, 1.0f}, {0.5f, 1.0f}, {kInfoX, kInfoTop}, kInfoSize);
    Panel(window);
    manager.listItemImageView = &rect;
    engine::GameObject& picture = Child(window.transform(), "SelectItemImage");
    Rect(picture, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 0.0f}, {170.0f, 170.0f});
    manager.selectItemImage = &AspectPicture(picture, "", false);
    engine::GameObject& name = Child(window.transform(), "ItemName");
    Rect(name, {0.0f, 1.0f}, {0.0f, 1.0f}, {214.0f, -22.0f}, {300.0f, 56.0f});
    manager.itemName
        = &LocalLabel(name, 38.0f, engine::TextAnchor::MiddleLeft, engine::Color::white(), Util::mpaItemTable, "Null");
    engine::GameObject& price = Child(window.transform(), "ItemPrice");
    Rect(price, {0.0f, 1.0f}, {0.0f, 1.0f}, {214.0f, -84.0f}, {300.0f, 48.0f});
    manager.itemPrice = &TextOn(price, 32.0f, engine::TextAnchor::MiddleLeft, kGold);
    engine::Button& more = PictureButton(window.transform(), "OpenWindowButton", "ui_info_button", {1.0f, 0.0f},
        {1.0f, 0.0f}, {-20.0f, 20.0f}, {64.0f, 64.0f});
    engine::Button& close = PictureButton(
        window.transform(), "CloseButton", "ui_close", {1.0f, 1.0f}, {1.0f, 1.0f}, {-14.0f, -14.0f}, {56.0f, 56.0f});

    // A sibling of the information window rather than its child, so that it is not scaled along
    // with it. Its top is at -160 - 230 - 6 = -396, which is 6 units below the information window.
    engine::GameObject& details = Child(canvas, "InfoWindow");
    engine::RectTransform& detailsRect
        = Rect(details, {0.5f, 1.0f}, {0.5f, 1.0f}, {kInfoX, kInfoTop - kInfoSize.y - 6.0f}, {kInfoSize.x, 150.0f});
    Panel(details);
    engine::GameObject& info = Child(details.transform(), "ItemInfo");
    Rect(info, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kInfoSize.x - 40.0f, 130.0f});
    manager.itemInfo = &LocalLabel(info, 28.0f, engine::TextAnchor::MiddleLeft, kPale, Util::mapItemInfoTable, "Null");
    manager.infoWindow = &detailsRect;
    details.SetActive(false);

    // Bind guards the manager only, so the two rects are captured as Refs and tested when the
    // button is clicked.
    engine::Ref<engine::RectTransform> detailsRef = &detailsRect;
    engine::Ref<engine::RectTransform> windowRef = &rect;
    Bind(more, manager, [detailsRef](MapManager& m) {
        if (detailsRef) {
            m.OpenWindowButton(*detailsRef);
        }
    });
    Bind(close, manager, [windowRef](MapManager& m) {
        if (windowRef) {
            m.CloseButton(*windowRef);
        }
    });
    // The closed state is shrunk to nothing in x and y, and inactive.
    window.transform().localScale = {0.0f, 0.0f, 1.0f};
    window.SetActive(false);
}

/// The window of a selected item, at the left middle; its content slides aside for the range preview and the
/// delete slide comes out from behind it.
ItemWindow& BuildItemWindow(engine::Transform& canvas, MapManager& manager, engine::GameObject& range)
{
    engine::GameObject& view = Child(canvas, "Item Window");
    engine::RectTransform& viewRect = Rect(view, {0.0f, 0.5f}, {0.0f, 0.5f}, {kItemViewX, 0.0f}, kItemViewSize);
    // Added before its parts exist, so that they can be stored in its fields as they are made.
    // Those fields are complete only when this function returns.
    auto& window = view.AddComponent<ItemWindow>();
    window.itemView = &viewRect;
    window.mapManager = &manager;
    window.rangePrefab = &range;
    window.iconAtlas = engine::SpriteAtlas(kAtlas);
    // The order counts: the closed colour comes first, the open one second.
    window.buttonTextColor = {kLabelClosed, kLabelOpen};

    // Behind the content, so that it slides out from under it.
    engine::GameObject& slide = Child(view.transform(), "DeletePlane");
    window.deletePlane = &Rect(slide, {0.0f, 0.5f}, {0.0f, 0.5f}, {kDeletePlaneClosedX, -80.0f}, kDeletePlaneSize);
    Panel(slide);
    engine::Button& confirm
        = LabelButton(slide.transform(), "DeleteButton", "delete", {0.5f, 0.5f}, {20.0f, 0.0f}, {150.0f, 80.0f});
    Bind(confirm, window, [](ItemWindow& w) { w.DeleteButton(); });
    // Inactive while closed, so the delete button behind the content cannot be pressed.
    slide.SetActive(false);

    engine::GameObject& plane = Child(view.transform(), "ItemPlane");
    // Starts 80 units from the left of the 720-unit view and ends at 580, which leaves room for
    // the slide to come out on the right.
    window.itemPlane = &Rect(plane, {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 0.0f}, kItemPlaneSize);
    Panel(plane);
    engine::GameObject& picture = Child(plane.transform(), "ItemImage");
    Rect(picture, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -30.0f}, {160.0f, 160.0f});
    window.itemImage = &AspectPicture(picture, "", false);
    engine::GameObject& name = Child(plane.transform(), "ItemName");
    Rect(name, {0.0f, 1.0f}, {0.0f, 1.0f}, {210.0f, -36.0f}, {260.0f, 56.0f});
    window.itemName
        = &LocalLabel(name, 38.0f, engine::TextAnchor::MiddleLeft, engine::Color::white(), Util::mpaItemTable, "Null");
    engine::GameObject& time = Child(plane.transform(), "TimeText");
    Rect(time, {0.0f, 1.0f}, {0.0f, 1.0f}, {210.0f, -100.0f}, {200.0f, 48.0f});
    window.timeText = &TextOn(time, 34.0f, engine::TextAnchor::MiddleLeft, kPale);
    engine::GameObject& power = Child(plane.transform(), "PowerIcon");
    Rect(power, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -104.0f}, {56.0f, 56.0f});
    window.powerIcon = &AspectPicture(power, engine::SpriteAtlas(kAtlas).GetSprite("Power-Out"), false);
    engine::GameObject& info = Child(plane.transform(), "ItemInfo");
    Rect(info, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -210.0f}, {440.0f, 140.0f});
    window.iteminfo = &LocalLabel(info, 28.0f, engine::TextAnchor::UpperLeft, kPale, Util::mapItemInfoTable, "Null");

    engine::Button& panelButton = PictureButton(plane.transform(), "CreatePlaneButton", "base_craft_button",
        {0.0f, 0.0f}, {0.0f, 0.0f}, {30.0f, 30.0f}, {110.0f, 110.0f});
    Bind(panelButton, window, [](ItemWindow& w) { w.CreatePlaneButton(); });
    // A picture without a click handler, next to the craft button and hidden at first.
    engine::GameObject& hiddenIcon = Child(plane.transform(), "ItemIcon");
    Rect(hiddenIcon, {0.0f, 0.0f}, {0.0f, 0.0f}, {150.0f, 30.0f}, {110.0f, 110.0f});
    AspectPicture(hiddenIcon, "base_craft_button", false);
    hiddenIcon.SetActive(false);
    // Occupies the same spot as the craft button, so just one of the two should be visible at a
    // time.
    engine::Button& rangeButton = PictureButton(plane.transform(), "RangItem", "base_range_button", {0.0f, 0.0f},
        {0.0f, 0.0f}, {30.0f, 30.0f}, {110.0f, 110.0f});
    Bind(rangeButton, window, [](ItemWindow& w) { w.RangItem(); });
    // Index 0 is the craft button, 1 the hidden picture and 2 the range button. Inserting an entry
    // would shift those behind it.
    window.iconListItem = {&panelButton.gameObject(), &hiddenIcon, &rangeButton.gameObject()};

    engine::Button& slideButton = LabelButton(
        plane.transform(), "DeleteButtonPanel", "delete", {1.0f, 0.0f}, {-110.0f, 70.0f}, {180.0f, 80.0f});
    Bind(slideButton, window, [](ItemWindow& w) { w.DeleteButtonPanel(); });
    // LabelButton creates this child with both a LocalizeView and a Text, so the lookups are used
    // without a test. Changing the child's name there would break this line.
    engine::GameObject& slideLabel = slideButton.transform().Find("Label")->gameObject();
    window.deleteButton = slideLabel.GetComponent<LocalizeView>();
    window.buttonText = slideLabel.GetComponent<engine::Text>();

    engine::Ref<engine::RectTransform> viewRef = &viewRect;
    engine::Button& close = PictureButton(plane.transform(), "OpenWindowYscaleButton", "ui_close", {1.0f, 1.0f},
        {1.0f, 1.0f}, {-14.0f, -14.0f}, {56.0f, 56.0f});
    // Closing goes through the manager, not the window, so the view's rect is passed along and
    // tested first.
    Bind(close, manager, [viewRef](MapManager& m) {
        if (viewRef) {
            m.OpenWindowYscaleButton(*viewRef);
        }
    });
    // Unlike the information window, this one is closed by flattening y alone.
    view.transform().localScale = {1.0f, 0.0f, 1.0f};
    view.SetActive(false);
    return window;
}

/// The attention dialog before a room with an item is erased (500 gold), with the cover that blocks the map.
void BuildAttention(engine::Transform& canvas, MapManager& manager)
{
    // Created before the dialog, so it lies under the dialog but over the interface parts that
    // Build made earlier.
    engine::GameObject& cover = Child(canvas, "AttentionCover");
    cover.AddComponent<engine::RectTransform>().Stretch();
    AspectPicture(cover, "", true).color = {0.0f, 0.0f, 0.0f, 0.45f};
    cover.SetActive(false);
    manager.attentionCover = &cover;

    engine::GameObject& dialog = Child(canvas, "AttentionWindowPanel");
    manager.attentionWindow = &Rect(dialog, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kAttentionSize);
    Panel(dialog);
    engine::GameObject& title = Child(dialog.transform(), "AttentionTitle");
    Rect(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {700.0f, 60.0f});
    LocalLabel(title, 42.0f, engine::TextAnchor::MiddleCenter, kGold, Util::uiTable, "base_attention_title");
    engine::GameObject& text = Child(dialog.transform(), "AttentionText");
    Rect(text, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 20.0f}, {680.0f, 150.0f});
    LocalLabel(
        text, 30.0f, engine::TextAnchor::MiddleCenter, engine::Color::white(), Util::uiTable, "base_attention_text");
    engine::Button& confirm = LabelButton(dialog.transform(), "DeleteItemAttention", "base_attention_ok", {0.5f, 0.0f},
        {-150.0f, 70.0f}, {240.0f, 84.0f});
    // Confirming runs the deletion, while cancelling below just closes the dialog through
    // AttentionWindow(false).
    Bind(confirm, manager, [](MapManager& m) { m.DeleteItemAttention(); });
    engine::Button& cancel = LabelButton(
        dialog.transform(), "AttentionWindow", "key_cancel", {0.5f, 0.0f}, {150.0f, 70.0f}, {240.0f, 84.0f});
    Bind(cancel, manager, [](MapManager& m) { m.AttentionWindow(false); });
    // The dialog's closed state is flat in x, with y left at 1.
    dialog.transform().localScale = {0.0f, 1.0f, 1.0f};
    dialog.SetActive(false);
}

/// The placement popup, on a world-space canvas beside the tapped cell.
void BuildPopup(engine::Camera& camera, MapManager& manager)
{
    engine::Canvas& canvas = BuildCanvas("WorldCanvas", engine::RenderMode::WorldSpace, 0);
    // A world-space canvas needs a camera to turn screen positions into points on it.
    canvas.worldCamera = &camera;
    canvas.gameObject().transform().localScale = {kWorldCanvasScale, kWorldCanvasScale, 1.0f};
    // 4000 units at a scale of 0.01 span 40 cells, the width of the land.
    canvas.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {4000.0f, 4000.0f};
    engine::Transform& root = canvas.transform();

    engine::GameObject& popup = Child(root, "ItemMenu");
    // The start position is 1000 units, or 10 cells, above the canvas centre; the manager holds
    // the rect, so it can be moved to the tapped cell.
    manager.itemMenu = &Rect(popup, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 1000.0f}, kPopupSize);
    Panel(popup);
    engine::GameObject& picture = Child(popup.transform(), "ItemMenuImage");
    Rect(picture, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -8.0f}, {80.0f, 80.0f});
    auto& menu = popup.AddComponent<ItemCreateMenu>();
    menu.itemImage = &AspectPicture(picture, "", false);
    manager.itemMenuObject = &menu;
    // The two buttons cover x -100 to -4 and 4 to 100, leaving a gap of 8 and a margin of 10 on
    // either side of the 220-unit popup.
    engine::Button& ok = LabelButton(
        popup.transform(), "ItemMenuOkButton", "base_place", {0.5f, 0.0f}, {-52.0f, 30.0f}, {96.0f, 44.0f});
    Bind(ok, manager, [](MapManager& m) { m.ItemMenuOption(true); });
    engine::Button& cancel = LabelButton(
        popup.transform(), "ItemMenuCancelButton", "key_cancel", {0.5f, 0.0f}, {52.0f, 30.0f}, {96.0f, 44.0f});
    Bind(cancel, manager, [](MapManager& m) { m.ItemMenuOption(false); });
    // LabelButton sets a font of 34, too large for buttons 44 units high, so both labels are
    // reduced after they are built.
    for (engine::Button* button : {&ok, &cancel}) {
        if (auto* label = button->transform().Find("Label")) {
            label->gameObject().GetComponent<engine::Text>()->fontSize = 22.0f;
        }
    }
    popup.transform().localScale = {1.0f, 0.0f, 1.0f};
    popup.SetActive(false);
}

} // namespace

// Parses the tile text at the first call and returns the same library from then on, so tile
// pointers found by different callers agree. Problems found while loading are logged one by one,
// and the library is still returned.
std::shared_ptr<const engine::TileLibrary> BaseTiles()
{
    static const std::shared_ptr<const engine::TileLibrary> library = [] {
        auto tiles = std::make_shared<engine::TileLibrary>();
        for (const std::string& problem : tiles->Load(engine::Json::Value::parse(kTilesJson))) {
            engine::Log::Error("Base tiles: {}", problem);
        }
        return tiles;
    }();
    return library;
}

// Registers one template per item row, under the row's itemObject name. The builder runs later and
// keeps a pointer to the row, so mapItems must not be resized or destroyed while templates are in
// use. An empty table registers nothing.
void RegisterTemplates(const GameTables& tables)
{
    for (std::size_t i = 0; i < tables.mapItems.size(); ++i) {
        const MapItemValue* value = &tables.mapItems[i];
        // The first row is the generator. Reordering the table would give the power area to
        // another item.
        const bool isGenerator = i == 0;
        engine::Templates::Register({value->itemObject,
            [value, isGenerator](engine::GameObject& root) { BuildItem(root, *value, isGenerator); }});
    }
}

// The order follows the dependencies: world objects first, then the manager and the cursor that
// refer to them, then the interface that binds to both. Item templates are not registered here;
// that is the task of RegisterTemplates.
void Build(const GameTables& tables, engine::Camera& camera)
{
    camera.transform().localPosition = kCameraPosition;
    camera.orthographicSize = kCameraSize;
    const std::shared_ptr<const engine::TileLibrary> tiles = BaseTiles();
    const World world = BuildWorld(tiles);

    engine::GameObject& managerObject = engine::GameObject::Create("MapManager");
    auto& sounds = managerObject.AddComponent<SceneSoundPool>();
    // Effect 0 of the base starts a craft.
    sounds.fxSounds.push_back({"CraftStart", engine::Audio::Current().Clip("CraftStart"), {}, false});
    auto& manager = managerObject.AddComponent<MapManager>();
    manager.sceneSound = &sounds;
    manager.landTileMap = world.land;
    manager.buildTileMap = world.build;
    manager.xMap = kLandWidth;
    manager.yMap = kLandHeight;
    // The empty "Items" object is the parent meant for placed items, which keeps them together in
    // the scene.
    manager.parent = world.items;
    manager.tileLibrary = tiles;
    // The order of kLandTiles becomes the order of tileBase, and the names must match those in the
    // tile text.
    for (const char* name : kLandTiles) {
        manager.tileBase.push_back(tiles->Find(name));
    }
    // Addresses of the rows themselves are stored, so the loop has to run over references; the
    // same goes for the tile rows below.
    for (const MapItemValue& value : tables.mapItems) {
        manager.mapItemList.push_back(&value);
    }
    for (const MapTileValue& value : tables.mapTiles) {
        manager.tileValues.push_back(&value);
    }
    // The roof is also among tileValues above; just the build list leaves it out. This pointer is
    // what tells it apart.
    manager.roomTileTop = tables.roomTileTop;

    engine::GameObject& cursorObject = engine::GameObject::Create("MapCursor");
    // MapUtil shares the cursor's object but is handed to the manager, and its message label is
    // set further down, once the canvas exists.
    auto& util = cursorObject.AddComponent<MapUtil>();
    auto& cursor = cursorObject.AddComponent<MapCursor>();
    manager.mapUtil = &util;
    cursor.mapManager = &manager;
    cursor.spaceObj = world.space;
    cursor.settingParticle = world.particle;
    engine::GameObject& marker = Child(cursorObject.transform(), "CursorMarker");
    // Half a cell up and right, so that the marker's centre falls in the middle of a cell when its
    // parent stands on the cell's lower left corner.
    marker.transform().localPosition = {0.5f, 0.5f, 0.0f};
    auto& markerSprite = marker.AddComponent<engine::SpriteRenderer>();
    markerSprite.sprite = "base_cursor";
    markerSprite.size = {1.0f, 1.0f};
    markerSprite.sortingLayerName = "Effect";

    // Order 5 keeps the base interface below the settings window, which uses 20.
    engine::Canvas& canvas = BuildCanvas("BaseCanvas", engine::RenderMode::ScreenSpaceOverlay, 5);
    engine::Transform& ui = canvas.transform();
    engine::GameObject& message = Child(ui, "MessageText");
    Rect(message, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, kMessageTop}, {900.0f, 44.0f});
    util.messageText = &LocalLabel(
        message, 32.0f, engine::TextAnchor::MiddleCenter, engine::Color::white(), Util::mpaItemTable, "Null");

    // Parts made later on the same canvas are drawn over earlier ones, so the attention cover and
    // dialog come after the tools, windows and lists they have to block.
    BuildTools(ui, cursor, manager);
    BaseInside::AddInsideButton(ui);
    // Adding 0.5 to the cell (8, 4) gives the room's centre, (8.5, 4.5). The negative z is on the
    // camera's side of the map.
    BaseInside::AddResearcher({kCoreRoom.x + 0.5f, kCoreRoom.y + 0.5f, -0.5f});
    BuildInfoWindow(ui, manager);
    manager.itemWindow = &BuildItemWindow(ui, manager, *world.range);
    BuildLists(ui, manager, tables);
    BuildAttention(ui, manager);
    BuildPopup(camera, manager);
}

} // namespace StarBaseScene
