/*
 * Builds the star lab in code: the floor and its furniture, the tower, the upgrade machine, the
 * bank, the workers and the windows. It runs no game rules; it creates objects and links their
 * components through pointers. StarLabManager is the hub, so it is created early and passed to the
 * builders, which fill its fields with the anchors, texts, images and buttons they make. Templates
 * have to be registered before the tower and the workers are built, and the machine and the bank
 * must exist before the menu and the bank window that they control. Windows and covers start
 * hidden.
 */
#include "game/scenes/StarLabScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/Slot.h"
#include "game/interface/PlayerObjectClick.h"
#include "game/mining/StarLabManager.h"
#include "game/mining/TowerAnimation.h"
#include "game/mining/UpgradeMachine.h"
#include "game/mining/Worker.h"
#include "game/scenes/InventoryWindow.h"
#include "game/scenes/LabWorkers.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/StarLabInfo.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace StarLabScene {

namespace {

// World layout (units; the camera shows 19.2 x 10.8 around the origin). The floor is a diamond whose edges run at
// the workers' slopes (one up for two across), so a worker walking along a direction meets the edge square on.
constexpr engine::Vector2 kFloorCentre{0.0f, -1.2f};
// Keep this at twice the half height, or the edge loses the workers' slope: 3.5 / 7 is one up for
// two across. With the centre at y = -1.2 the diamond spans y from -4.7 to 2.3, inside the
// camera's view.
constexpr float kFloorHalfWidth = 7.0f;
constexpr float kFloorHalfHeight = 3.5f;
constexpr engine::Vector3 kTowerPosition{-5.6f, 1.4f, 0.0f};
constexpr engine::Vector2 kTowerSize{2.8f, 4.0f};
constexpr engine::Vector3 kMachinePosition{4.4f, 1.2f, 0.0f};
constexpr engine::Vector2 kMachineSize{2.0f, 2.0f};
constexpr engine::Vector3 kBankPosition{7.8f, 0.6f, 0.0f};
constexpr engine::Vector2 kBankSize{2.4f, 2.6f};
constexpr engine::Vector3 kDisplayPosition{1.9f, 2.6f, 0.0f};
// Start points must lie inside the diamond, where |dx| / 7 + |dy| / 3.5 is below 1. For {1.8,
// -2.0} that is 0.257 + 0.229 = 0.486. If kWorkerCount grows without new entries, the extra
// workers start at {0, 0}.
constexpr engine::Vector2 kWorkerPlaces[kWorkerCount] = {{-1.5f, -1.0f}, {1.8f, -2.0f}, {0.2f, 0.4f}};

// One piece of floor furniture. The object's position is the centre of its footprint, not of its
// picture, so moving a piece means choosing where it touches the floor.
struct Furniture {
    const char* name;
    const char* sprite;
    engine::Vector2 at;
    // Size of the picture, which may stand much taller than the footprint.
    engine::Vector2 size;
    // Size of the collider on the floor; only this part counts as the obstacle.
    engine::Vector2 footprint;
};
constexpr Furniture kFurniture[] = {
    {"LabDesk", "lab_desk", {-3.0f, -1.4f}, {1.6f, 1.1f}, {1.2f, 0.5f}},
    {"LabShelf", "lab_shelf", {2.8f, -0.5f}, {1.2f, 1.6f}, {0.9f, 0.5f}},
    {"LabConsole", "lab_console", {0.6f, -3.2f}, {1.4f, 1.2f}, {1.0f, 0.5f}},
};

// The tower's face: the block anchors in rows of nine, filled from the bottom, on a world canvas of 100 units per
// world unit.
constexpr int kBlockColumns = 9;
// Turns canvas units into world units: the 200 by 250 face becomes 2.0 by 2.5, which fits on the
// 2.8 by 4.0 tower.
constexpr float kCanvasScale = 0.01f;
constexpr engine::Vector2 kTowerFace{200.0f, 250.0f};
// Nine columns take 9 * 20 + 8 * 2 = 196 of the face's 200 units. Upwards, nine rows take 9 * 24 +
// 8 * 2 = 232 of 250 and a tenth would not fit, so the face has room for 81 anchors at these
// sizes.
constexpr float kBlockWidth = 20.0f;
constexpr float kBlockHeight = 24.0f;
constexpr float kBlockGap = 2.0f;
constexpr float kFaceLift = 0.03f;
constexpr float kRiseSeconds = 1.2f;

// Interface layout, in canvas units of the 1920 x 1080 reference.
constexpr engine::Vector2 kMenuSize{920.0f, 660.0f};
constexpr engine::Vector2 kMaterialSize{130.0f, 130.0f};
// Centre to centre, so frames 130 wide stand 50 apart.
constexpr float kMaterialStep = 180.0f;
constexpr engine::Vector2 kOfferSize{780.0f, 480.0f};
constexpr engine::Vector2 kBankWindowSize{720.0f, 860.0f};
constexpr engine::Vector2 kBankWindowOffset{140.0f, -60.0f}; // from the left middle: the inventory opens on the right
constexpr int kBankColumns = 5;
constexpr float kCell = 110.0f;
constexpr float kCellGap = 16.0f;
constexpr float kGridPadding = 10.0f;
// The width is exactly what five columns need: 550 for cells, 64 for gaps and 20 for padding, 634
// in all. BuildBankWindow uses the same constants for the grid, so a change to cell or gap carries
// through to both.
constexpr engine::Vector2 kBankScrollSize{
    kBankColumns * kCell + (kBankColumns - 1) * kCellGap + 2 * kGridPadding, 640.0f};
constexpr engine::Color kHighlight{1.0f, 0.88f, 0.39f, 1.0f};
constexpr engine::Color kPale{0.82f, 0.94f, 1.0f, 1.0f};
constexpr engine::Color kWarning{1.0f, 0.42f, 0.36f, 1.0f};
constexpr engine::Color kCoverColor{0.0f, 0.02f, 0.06f, 0.6f};

// RegisterTemplates and BuildTower both go by this name; they must agree or the tower finds no
// block.
constexpr const char* kBlockTemplate = "LabTowerBlock";

using SceneUi::AspectPicture;
using SceneUi::Child;
using SceneUi::Rect;
using SceneUi::TextOn;

// Puts the picture in the "Object" layer, where `order` decides what covers what. The renderer is
// returned for further settings, such as the glow's starting alpha.
engine::SpriteRenderer& Sprite(engine::GameObject& object, const char* sprite, engine::Vector2 size, int order)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingLayerName = "Object";
    renderer.sortingOrder = order;
    return renderer;
}

void BuildFloor()
{
    engine::GameObject& floor = engine::GameObject::Create("LabFloor");
    floor.transform().localPosition = {kFloorCentre.x, kFloorCentre.y, 0.0f};
    auto& floorSprite = floor.AddComponent<engine::SpriteRenderer>();
    floorSprite.sprite = "lab_floor";
    // The picture is 0.4 wider and 0.2 higher than the walkable diamond, so workers turn just
    // before the painted border.
    floorSprite.size = {2.0f * kFloorHalfWidth + 0.4f, 2.0f * kFloorHalfHeight + 0.2f};
    floorSprite.sortingLayerName = "Background";
    floorSprite.sortingOrder = 1;

    engine::GameObject& backdrop = engine::GameObject::Create("LabBackdrop");
    auto& back = backdrop.AddComponent<engine::SpriteRenderer>();
    back.sprite = "lab_backdrop";
    back.size = {19.2f, 10.8f};
    // No sortingOrder is set here; the floor asks for 1 in the same layer so that it lies over the
    // backdrop.
    back.sortingLayerName = "Background";

    // The floor's edge, which turns the workers round; on Ignore Raycast so that taps and the workers' rays pass.
    engine::GameObject& edge = engine::GameObject::Create("LabEndLine", &floor.transform());
    edge.tag = "endLine";
    edge.layer = engine::Physics2D::IgnoreRaycastLayer;
    auto& line = edge.AddComponent<engine::EdgeCollider2D>();
    // The points are relative to the floor's centre, as the edge is a child of the floor. The
    // first point is repeated at the end because an edge collider is an open chain: without it the
    // lower left side would have no edge.
    line.SetPoints({{-kFloorHalfWidth, 0.0f}, {0.0f, kFloorHalfHeight}, {kFloorHalfWidth, 0.0f},
        {0.0f, -kFloorHalfHeight}, {-kFloorHalfWidth, 0.0f}});
    // As a trigger the edge reports contact without pushing anything back; turning round is left
    // to whoever receives the contact.
    line.isTrigger = true;

    for (const Furniture& piece : kFurniture) {
        engine::GameObject& object = engine::GameObject::Create(piece.name);
        object.tag = "item";
        object.transform().localPosition = {piece.at.x, piece.at.y, 0.0f};
        engine::GameObject& picture = engine::GameObject::Create("Sprite", &object.transform());
        // Lifts the picture so that its lower side meets the lower side of the footprint. For the
        // desk the lift is 0.55 - 0.25 = 0.3, so the picture runs from -0.25 to 0.85 around a
        // footprint from -0.25 to 0.25.
        picture.transform().localPosition = {0.0f, piece.size.y / 2.0f - piece.footprint.y / 2.0f, 0.0f};
        Sprite(picture, piece.sprite, piece.size, 20);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(piece.footprint);
        box.isTrigger = true;
    }
}

/// One block of the tower's face: a lit brick on the tower canvas.
void BuildBlock(engine::GameObject& root)
{
    auto& rect = root.AddComponent<engine::RectTransform>();
    // The same size as the TowerNode anchors, so a block centred on an anchor fills its cell and
    // keeps the gaps even.
    rect.sizeDelta = {kBlockWidth, kBlockHeight};
    root.AddComponent<engine::Image>().sprite = "lab_tower_block";
}

// Makes the tower's two states: Idle, which holds the glow dark, and Rise, a flash with a slight
// swell that the trigger starts. The clips find their targets by the child names "Glow" and
// "Body", so those names in BuildTower must not change alone.
std::shared_ptr<const engine::AnimatorController> TowerController()
{
    auto rise = std::make_shared<engine::AnimationClip>("LabTowerRise", kRiseSeconds);
    // Glow and swell peak at 30 percent of the clip, 0.36 s of 1.2 s, and are back at their
    // starting values at the end, so the return to Idle shows no jump. The EndSignal event sits on
    // the very last moment of the clip.
    rise->Alpha("Glow", {{0.0f, 0.0f}, {kRiseSeconds * 0.3f, 1.0f}, {kRiseSeconds, 0.0f}})
        .LocalScale("Body",
            {{0.0f, {1.0f, 1.0f, 1.0f}}, {kRiseSeconds * 0.3f, {1.04f, 1.06f, 1.0f}},
                {kRiseSeconds, {1.0f, 1.0f, 1.0f}}})
        .Event(kRiseSeconds, "EndSignal");
    auto idle = std::make_shared<engine::AnimationClip>("LabTowerIdle", 1.0f);
    idle->Alpha("Glow", {{0.0f, 0.0f}});
    auto controller = std::make_shared<engine::AnimatorController>("LabTower");
    controller->Trigger(TowerAnimation::playTrigger);
    controller->State("Idle", idle).State("Rise", rise, false);
    // The trigger works from either state. ToSelf lets it start Rise afresh while Rise is still
    // playing, and a rise cut short in this way does not reach its EndSignal.
    controller->AnyState("Rise").If(TowerAnimation::playTrigger).ToSelf();
    // There is no condition besides the exit time, so Rise plays through once and then falls back
    // to Idle by itself.
    controller->Transition("Rise", "Idle").ExitTime(1.0f);
    return controller;
}

void BuildTower(StarLabManager& manager)
{
    // A function-local static: the controller is made on the first call and shared by later builds
    // of the scene, so it must hold nothing that belongs to one tower.
    static const std::shared_ptr<const engine::AnimatorController> controller = TowerController();
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    tower.transform().localPosition = kTowerPosition;
    engine::GameObject& body = engine::GameObject::Create("Body", &tower.transform());
    Sprite(body, "lab_tower", kTowerSize, 10);
    engine::GameObject& glow = engine::GameObject::Create("Glow", &tower.transform());
    // Larger than the body (3.92 by 4.8 against 2.8 by 4.0) and one order above it, so the light
    // spills over the edges. It starts invisible, matching the Idle clip.
    Sprite(glow, "lab_tower_glow", {kTowerSize.x * 1.4f, kTowerSize.y * 1.2f}, 11).color.a = 0.0f;

    // The face carrying the blocks: a world canvas over the tower's body.
    engine::GameObject& face = engine::GameObject::Create("TowerFace", &body.transform());
    // The face is a child of the body rather than of the tower, so the blocks swell together with
    // the body during Rise.
    face.transform().localPosition = {0.0f, kFaceLift, 0.0f};
    face.transform().localScale = {kCanvasScale, kCanvasScale, 1.0f};
    auto& canvas = face.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.sortingLayerName = "Object";
    face.AddComponent<engine::RectTransform>().sizeDelta = kTowerFace;
    // Division rounded up, so a partly filled top row still counts: 20 anchors give (20 + 8) / 9 =
    // 3 rows, where plain division would give 2.
    const int rows = (kAnchorCount + kBlockColumns - 1) / kBlockColumns;
    // Centre of the first column when the whole grid is centred on the face: -196 / 2 + 10 = -88.
    // Column 8 then lands on -88 + 8 * 22 = 88, the mirror image.
    const float left = -(kBlockColumns * kBlockWidth + (kBlockColumns - 1) * kBlockGap) / 2.0f + kBlockWidth / 2.0f;
    // The same for the lowest row. With 3 rows this is -76 / 2 + 12 = -26, and row 2 lands on 26.
    const float bottom = -(rows * kBlockHeight + (rows - 1) * kBlockGap) / 2.0f + kBlockHeight / 2.0f;
    for (int i = 0; i < kAnchorCount; ++i) {
        const int column = i % kBlockColumns;
        const int row = i / kBlockColumns;
        engine::GameObject& anchor = engine::GameObject::Create(fmt::format("TowerNode{}", i), &face.transform());
        auto& rect = anchor.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {kBlockWidth, kBlockHeight};
        rect.anchoredPosition = {left + column * (kBlockWidth + kBlockGap), bottom + row * (kBlockHeight + kBlockGap)};
        // Anchors are stored in filling order, left to right and then upwards: index 10 is column
        // 1 of row 1. Code that goes through nodeGridBase in order therefore builds the face from
        // the bottom.
        manager.nodeGridBase.emplace_back(&anchor.transform());
    }
    // The result of Find is dereferenced directly, so RegisterTemplates must have run before this.
    manager.nodeGrid = *engine::Templates::Find(kBlockTemplate);

    // The animator belongs on the tower's root, since "Body" and "Glow" are looked up as its
    // children.
    auto& animator = tower.AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& animation = tower.AddComponent<TowerAnimation>();
    animation.towerAnim = &animator;
    // Manager and animation point at each other: one starts the rise, the other can report back.
    animation.labManager = &manager;
    manager.towerAnim = &animation;
}

engine::GameObject& WorldTappable(const char* name, const char* sprite, engine::Vector3 at, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().localPosition = at;
    Sprite(object, sprite, size, 10);
    // The collider is four fifths of the picture, so taps on the picture's outer margin miss. For
    // the machine it is 1.6 by 1.6 out of 2.0 by 2.0.
    object.AddComponent<engine::BoxCollider2D>().SetSize({size.x * 0.8f, size.y * 0.8f});
    return object;
}

/// A caption following the locale, filling `object`.
engine::Text& Caption(engine::GameObject& object, float fontSize, const char* key, engine::Color color)
{
    auto& text = TextOn(object, fontSize, engine::TextAnchor::MiddleCenter, color);
    // Bold by default; callers that want running text, such as the offer's body, switch it off on
    // the returned reference.
    text.bold = true;
    object.AddComponent<LocalizeView>().LocalizeTextString(std::string(Util::uiTable), key);
    return text;
}

// Makes the dark layer that goes behind a window. Call it before creating the window on the same
// canvas, so that the window comes later and lies on top. It is returned inactive and has to be
// switched on together with its window.
engine::GameObject& Cover(engine::Transform& canvas, const char* name)
{
    engine::GameObject& cover = Child(canvas, name);
    cover.AddComponent<engine::RectTransform>().Stretch();
    cover.AddComponent<engine::Image>().color = kCoverColor;
    cover.SetActive(false);
    return cover;
}

// The pivot is the button's middle, so `position` places its centre relative to the anchor. A
// 76-unit close button at {-50, -50} from the upper right corner ends 12 units inside the panel.
engine::Button& PressButton(engine::Transform& parent, const char* name, const char* sprite, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = Child(parent, name);
    Rect(object, anchor, {0.5f, 0.5f}, position, size);
    // The frame is stretched to the given size instead of keeping the sprite's proportions, so a
    // button fills its rectangle exactly.
    AspectPicture(object, sprite, true).preserveAspect = false;
    return object.AddComponent<engine::Button>();
}

// Anchored to the middle of the parent's bottom edge, so a positive y moves the button up. At y =
// 80 a 96-high button has its lower side 32 units above the edge.
engine::Button& CaptionButton(engine::Transform& parent, const char* name, const char* key, engine::Vector2 position)
{
    engine::Button& button = PressButton(parent, name, "button_frame", {0.5f, 0.0f}, position, {300.0f, 96.0f});
    engine::GameObject& label = Child(button.transform(), "Label");
    label.AddComponent<engine::RectTransform>().Stretch();
    Caption(label, 34.0f, key, engine::Color::white());
    return button;
}

// For numbers and other text set from code. It has no LocalizeView, so a change of locale does not
// touch it.
engine::Text& PlainText(engine::Transform& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
    float fontSize, engine::Color color)
{
    engine::GameObject& object = Child(parent, name);
    Rect(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& text = TextOn(object, fontSize, engine::TextAnchor::MiddleCenter, color);
    text.bold = true;
    return text;
}

// A centred frame with a localized title, returned active; the callers fold and deactivate it once
// its contents are in place. The title is 160 narrower than the panel, leaving 80 free on both
// sides.
engine::GameObject& Panel(engine::Transform& canvas, const char* name, engine::Vector2 size, const char* titleKey)
{
    engine::GameObject& panel = Child(canvas, name);
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    AspectPicture(panel, "lab_panel", true).preserveAspect = false;
    engine::GameObject& title = Child(panel.transform(), "Title");
    Rect(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -26.0f}, {size.x - 160.0f, 70.0f});
    Caption(title, 44.0f, titleKey, kPale);
    return panel;
}

// Fills the tower's upgrade menu. The texts, pictures and upgrade button go to the manager, which
// updates them, while the menu and its cover go to the machine, which opens and closes them.
void BuildTowerMenu(engine::Transform& canvas, StarLabManager& manager, UpgradeMachine& machine)
{
    engine::GameObject& cover = Cover(canvas, "TowerMenuCover");
    engine::GameObject& menu = Panel(canvas, "TowerMenu", kMenuSize, "lab_menu_title");
    engine::Transform& ui = menu.transform();

    manager.upgradeValue = &PlainText(ui, "LevelText", {0.0f, 200.0f}, {600.0f, 56.0f}, 38.0f, engine::Color::white());
    engine::GameObject& needs = Child(ui, "MaterialsCaption");
    Rect(needs, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 140.0f}, {600.0f, 44.0f});
    Caption(needs, 28.0f, "lab_materials", kPale).bold = false;
    for (int i = 0; i < StarLabManager::materialCount; ++i) {
        // Centres the row whatever the number of materials: three would stand at -180, 0 and 180,
        // four at -270, -90, 90 and 270. The count is halved as a float so that an even number
        // does not lose its half step.
        const float x = (static_cast<float>(i) - (StarLabManager::materialCount - 1) / 2.0f) * kMaterialStep;
        engine::GameObject& frame = Child(ui, fmt::format("MaterialFrame{}", i));
        Rect(frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 40.0f}, kMaterialSize);
        AspectPicture(frame, "slot_frame", false);
        engine::GameObject& picture = Child(frame.transform(), fmt::format("Material{}", i));
        Rect(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kMaterialSize.x - 30.0f, kMaterialSize.y - 30.0f});
        auto& image = AspectPicture(picture, "", false);
        // Pictures start in the colour of a missing material, so none looks available before the
        // manager has checked the stock.
        image.color = StarLabManager::missingColor;
        manager.itemImages.emplace_back(&image);
    }
    manager.powerValue = &PlainText(ui, "PowerText", {0.0f, -70.0f}, {600.0f, 52.0f}, 36.0f, engine::Color::white());
    engine::GameObject& coin = Child(ui, "GoldIcon");
    Rect(coin, {0.5f, 0.5f}, {0.5f, 0.5f}, {-150.0f, -140.0f}, {52.0f, 52.0f});
    AspectPicture(coin, "ui_gold_coin", false);
    manager.goldText = &PlainText(ui, "PriceText", {40.0f, -140.0f}, {320.0f, 56.0f}, 38.0f, kHighlight);

    engine::Button& upgrade = CaptionButton(ui, "DefenceUpgradeButton", "lab_upgrade_button", {0.0f, 80.0f});
    upgrade.onClick.Add([&manager] { manager.DefenceUpgradeButton(); }, &manager, manager.Life());
    manager.upgradeButton = &upgrade;
    // The image PressButton put on the same object, kept separately so that the manager can change
    // the button's look as well as its state.
    manager.upgradeButtonImage = upgrade.gameObject().GetComponent<engine::Image>();

    engine::Button& close
        = PressButton(ui, "TowerMenuCloseButton", "ui_close", {1.0f, 1.0f}, {-50.0f, -50.0f}, {76.0f, 76.0f});
    // Closing goes to the machine, since it holds the menu and the cover; the manager knows
    // neither.
    close.onClick.Add([&machine] { machine.TowerMenuClose(); }, &machine, machine.Life());

    // Folded upwards by a zero y scale as well as inactive, so the menu must be activated and
    // scaled back to 1 to be seen.
    menu.transform().localScale = {1.0f, 0.0f, 1.0f};
    menu.SetActive(false);
    machine.coverImage = &cover;
    machine.towerUI = &menu;
}

void BuildBankOffer(engine::Transform& canvas, StarLabManager& manager)
{
    engine::GameObject& cover = Cover(canvas, "BankOfferCover");
    engine::GameObject& offer = Panel(canvas, "BankBuyView", kOfferSize, "lab_bank_title");
    engine::Transform& ui = offer.transform();
    engine::GameObject& body = Child(ui, "OfferText");
    Rect(body, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {kOfferSize.x - 120.0f, 140.0f});
    Caption(body, 32.0f, "lab_bank_offer", engine::Color::white()).bold = false;
    engine::GameObject& coin = Child(ui, "GoldIcon");
    Rect(coin, {0.5f, 0.5f}, {0.5f, 0.5f}, {-110.0f, -40.0f}, {48.0f, 48.0f});
    AspectPicture(coin, "ui_gold_coin", false);
    // Written once from the manager's own constant, so the price on show and the price in the
    // rules come from the same place.
    PlainText(ui, "OfferPrice", {30.0f, -40.0f}, {240.0f, 52.0f}, 38.0f, kHighlight)
        .SetText(GameManager::GoldTextConvert(StarLabManager::bankPrice));

    engine::GameObject& note = Child(ui, "GoldStateText");
    Rect(note, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 170.0f}, {kOfferSize.x - 120.0f, 44.0f});
    Caption(note, 28.0f, "lab_bank_short", kWarning);
    // The warning about too little gold stays out of sight until the manager switches it on
    // through goldStateText.
    note.SetActive(false);

    engine::Button& buy = CaptionButton(ui, "BankBuyButton", "lab_bank_buy", {0.0f, 80.0f});
    buy.onClick.Add([&manager] { manager.BankBuyButton(); }, &manager, manager.Life());
    engine::Button& close
        = PressButton(ui, "BankOfferCloseButton", "ui_close", {1.0f, 1.0f}, {-50.0f, -50.0f}, {76.0f, 76.0f});
    close.onClick.Add([&manager] { manager.UiCloseButton(0); }, &manager, manager.Life());

    offer.transform().localScale = {0.0f, 1.0f, 1.0f};
    offer.SetActive(false);
    // This is the offer's cover. The tower menu's cover belongs to the machine and the bank
    // window's to the bank's click handler, so the three windows darken the scene independently.
    manager.coverImage = &cover;
    manager.bankBuyView = &offer.transform();
    manager.goldStateText = &note;
}

// Builds the bank's slots on a canvas of their own, above the lab's interface. The click handler
// gets the canvas, window and cover it needs to open the bank, and the manager gets the Inventory
// that holds the slots.
void BuildBankWindow(StarLabManager& manager, PlayerObjectClick& bank)
{
    engine::Canvas& canvas = SceneUi::SceneCanvas("BankCanvas");
    canvas.sortingOrder = 6;
    engine::Transform& ui = canvas.transform();
    engine::GameObject& cover = Cover(ui, "BankCover");

    engine::GameObject& window = Child(ui, "BankInventory");
    Rect(window, {0.0f, 0.5f}, {0.0f, 0.5f}, kBankWindowOffset, kBankWindowSize);
    AspectPicture(window, "inventory_panel", true).preserveAspect = false;
    auto& inventory = window.AddComponent<Inventory>();
    engine::GameObject& title = Child(window.transform(), "Title");
    Rect(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -28.0f}, {480.0f, 70.0f});
    Caption(title, 46.0f, "lab_bank_title", engine::Color::white());

    engine::GameObject& scroll = Child(window.transform(), "BankScroll");
    Rect(scroll, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -140.0f}, kBankScrollSize);
    auto& viewport = AspectPicture(scroll, "", true);
    viewport.color = {0.0f, 0.0f, 0.0f, 0.18f};
    // Clips the cells that are scrolled beyond the view; without it they would be drawn over the
    // title and below the panel.
    scroll.AddComponent<engine::RectMask>();
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect.horizontal = false;
    scrollRect.vertical = true;
    engine::GameObject& content = Child(scroll.transform(), "BankSlotParent");
    // Rounded up, so that a last row with fewer than five slots still gets its height: 26 slots
    // give (26 + 4) / 5 = 6 rows.
    const int rows = (kBankSlotCount + kBankColumns - 1) / kBankColumns;
    // Content is as high as its rows, and hangs from the top of the view. Five rows need 634 and
    // fit in the 640-high view; six need 760 and leave 120 to scroll.
    auto& contentRect = Rect(content, {0.5f, 1.0f}, {0.5f, 1.0f}, {},
        {kBankScrollSize.x, rows * kCell + (rows - 1) * kCellGap + 2 * kGridPadding});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kCell, kCell};
    grid.spacing = {kCellGap, kCellGap};
    grid.padding = {kGridPadding, kGridPadding, kGridPadding, kGridPadding};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    // Must match the column count used for the rows above, or the content's height would no longer
    // fit its cells.
    grid.constraintCount = kBankColumns;
    scrollRect.content = &contentRect;
    inventory.slotParent = &content;
    // Despite the field's name, this is the scroll view itself, not a separate bar.
    inventory.scrollbar = &scrollRect;
    for (int i = 0; i < kBankSlotCount; ++i) {
        Slot& slot = InventoryWindow::BuildCell(content.transform(), fmt::format("BankSlot{}", i));
        // Marks the cell as a bank slot; the cell comes from the same builder as the inventory
        // window's, so this flag is what tells the two apart.
        slot.isBank = true;
        inventory.slots.emplace_back(&slot);
    }

    engine::Button& close = PressButton(
        window.transform(), "BankCloseButton", "ui_close", {1.0f, 1.0f}, {-46.0f, -46.0f}, {72.0f, 72.0f});
    close.onClick.Add([&manager] { manager.BnakCloseButton(); }, &manager, manager.Life());

    window.transform().localScale = {0.0f, 1.0f, 1.0f};
    window.SetActive(false);
    // Three things now keep the window hidden: the canvas is disabled, the window inactive and its
    // x scale zero. Opening has to reverse them all and switch on the cover too.
    canvas.SetEnabled(false);
    bank.bankCanvas = &canvas;
    bank.bankInventory = &window;
    bank.bankCover = &cover;
    manager.bankInventory = &inventory;
}

void BuildHomeButton(engine::Transform& canvas, StarLabManager& manager)
{
    // The lab's own way home (its LabHomeButton), in the scene buttons' place and under their name, so that every
    // scene's way home answers to "HomeButton"; the lab stops its workers on the way out.
    engine::Button& button = SceneUi::PictureButton(
        "HomeButton", canvas, "scene_home_button", {0.0f, 0.0f}, {48.0f, 84.0f}, {136.0f, 136.0f});
    button.onClick.Add([&manager] { manager.BottomButton(0); }, &manager, manager.Life());
    // The caption's offset below the button equals its height of 44, so it hangs directly beneath
    // the picture.
    engine::RectTransform& caption
        = SceneUi::Element("Caption", button.transform(), {0.5f, 0.0f}, {0.0f, -44.0f}, {216.0f, 44.0f});
    SceneUi::Label(caption.transform(), "Text", 32.0f, std::string(Util::uiTable), "scene_MainScene").color
        = {0.78f, 0.95f, 1.0f, 1.0f};
}

void RegisterTemplates()
{
    LabWorkers::Register();
    // The lab may be built more than once while the template registry lives on, so the block is
    // registered just the first time.
    if (engine::Templates::Find(kBlockTemplate) == nullptr) {
        engine::Templates::Register({kBlockTemplate, BuildBlock});
    }
}

} // namespace

void Build(engine::Camera& camera)
{
    // Must stay first: BuildTower looks up the block template and the worker loop instantiates
    // another.
    RegisterTemplates();
    camera.transform().localPosition = {0.0f, 0.0f, -10.0f};
    BuildFloor();

    engine::GameObject& managerObject = engine::GameObject::Create("StarLabManager");
    // The pool first, so that its sources exist when the manager starts.
    auto& sounds = managerObject.AddComponent<SceneSoundPool>();
    engine::Audio& audio = engine::Audio::Current();
    sounds.fxSounds.push_back({"LabUpgrade", audio.Clip("LabUpgrade"), {}, false});
    sounds.bgSounds.push_back({"lab", audio.Clip("lab"), {}, true});
    // Created before the tower, machine, bank and windows, because their builders store pointers
    // in it or to it.
    auto& manager = managerObject.AddComponent<StarLabManager>();
    manager.soundPool = &sounds;

    BuildTower(manager);

    engine::GameObject& machineObject
        = WorldTappable("UpgradeMachine", "lab_upgrade_machine", kMachinePosition, kMachineSize);
    auto& machineClick = machineObject.AddComponent<PlayerObjectClick>();
    machineClick.type = PlayerObjectClick::StarlabType::STARSHIP;
    auto& machine = machineObject.AddComponent<UpgradeMachine>();
    machine.labManager = &manager;

    engine::GameObject& bankObject = WorldTappable("Bank", "lab_bank", kBankPosition, kBankSize);
    // The handler and the manager refer to each other. Its canvas, window and cover remain unset
    // until BuildBankWindow runs at the end.
    auto& bank = bankObject.AddComponent<PlayerObjectClick>();
    bank.type = PlayerObjectClick::StarlabType::BANK;
    bank.starLab = &manager;
    manager.bankClick = &bank;

    for (int i = 0; i < kWorkerCount; ++i) {
        engine::GameObject& root = engine::Instantiate(
            LabWorkers::workerTemplate, {.position = engine::Vector3{kWorkerPlaces[i].x, kWorkerPlaces[i].y, 0.0f}});
        root.name = fmt::format("LabWorker{}", i);
        // The workers are kept in order of creation, so worker[i] is the object named LabWorker
        // followed by i and starts at kWorkerPlaces[i].
        manager.worker.emplace_back(root.GetComponent<Worker>());
    }

    engine::Canvas& canvas = SceneUi::SceneCanvas("LabCanvas");
    // The home button goes onto the canvas before the windows, so an opened window and its cover
    // lie over it.
    BuildHomeButton(canvas.transform(), manager);
    StarLabInfo::Build(canvas.transform(), kDisplayPosition);
    BuildTowerMenu(canvas.transform(), manager, machine);
    BuildBankOffer(canvas.transform(), manager);
    // Takes no canvas because it makes its own; it needs the bank's click handler, which must
    // therefore already exist.
    BuildBankWindow(manager, bank);
}

} // namespace StarLabScene
