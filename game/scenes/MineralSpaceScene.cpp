/*
 * Assembles the whole scene in code. Build places the camera, creates the world objects and the
 * interface, and then writes pointers to them into the fields of MotherShipManager, which ties the
 * parts together. Ships and list rows are not created here: they are registered as templates, and
 * the manager gets their names along with the parents for the lists. Order matters, because the
 * meteor panel must exist before the meteors that refer to it, and the manager is wired after the
 * panels, gates and create point. Panels are left inactive with one scale axis at zero, ready to
 * be opened.
 */
#include "game/scenes/MineralSpaceScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/localization/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/LocalizeView.h"
#include "game/core/SceneSoundPool.h"
#include "game/core/Util.h"
#include "game/interface/PlayerObject.h"
#include "game/interface/TabMenu.h"
#include "game/mining/Meteor.h"
#include "game/mining/MeteorView.h"
#include "game/mining/MiningItemCard.h"
#include "game/mining/MiningShip.h"
#include "game/mining/MotherShipManager.h"
#include "game/mining/ShipItem.h"
#include "game/scenes/MiningUpgradeView.h"
#include "game/scenes/SceneButtons.h"
#include "game/scenes/SceneUi.h"

#include <fmt/format.h>

#include <string>

namespace MineralSpaceScene {

namespace {

// World layout, in world units. The camera frames y -9 to 2.
constexpr engine::Vector3 kCameraPosition{0.0f, -3.5f, -10.0f};
// Half the height of the view, as orthographic sizes are: -3.5 - 5.5 gives the lower edge at -9
// and -3.5 + 5.5 the upper one at 2.
constexpr float kCameraSize = 5.5f;
constexpr engine::Vector3 kMotherShip{-8.3f, -5.6f, 0.0f};
constexpr engine::Vector2 kMotherShipSize{3.4f, 6.4f};
// Midway between the two gates and at their height: (-9.0 + -7.6) / 2 = -8.3. Move it together
// with the gates.
constexpr engine::Vector3 kCreatePoint{-8.3f, -2.9f, 0.0f};
/// The gates stand over the hangar mouth where a bought ship comes out.
constexpr float kGateY = -2.9f;
// The gates' centres are 1.4 apart, which is the width of one door, so the closed doors meet
// exactly at x -8.3.
constexpr float kGateLeftX = -9.0f;
constexpr float kGateRightX = -7.6f;
/// The returning ships' ray meets this line just in front of the mother ship.
constexpr engine::Vector3 kEndLine{-6.6f, -5.8f, 0.0f};
// Centred on y -5.8, the line reaches from -8.0 to -3.6. A ship that returns outside that span
// would send its ray past it.
constexpr engine::Vector2 kEndLineSize{0.1f, 4.4f};
constexpr engine::Vector3 kMeteorA{7.6f, -4.0f, 0.0f};
constexpr engine::Vector3 kMeteorB{8.4f, -6.6f, 0.0f};
constexpr float kMeteorARadius = 1.3f;
// The circles must not overlap, or a press between them could belong to either. The centres are
// about 2.72 apart and the radii add up to 2.5.
constexpr float kMeteorBRadius = 1.2f;
/// Each meteor's "Finish" trigger, in the meteor's space: a band across its lanes short of its ships' point.
constexpr engine::Vector3 kFinishA{-1.4f, -0.4f, 0.0f};
// With meteor A at (7.6, -4.0) the band covers x 6.05 to 6.35 and y -5.2 to -3.6 in the world.
constexpr engine::Vector2 kFinishASize{0.3f, 1.6f};
constexpr engine::Vector3 kFinishB{-0.5f, 0.0f, 0.0f};
constexpr engine::Vector2 kFinishBSize{0.3f, 1.8f};
constexpr engine::Vector3 kLabelAnchorA{0.0f, 1.9f, 0.0f};
constexpr engine::Vector3 kLabelAnchorB{-1.6f, -1.5f, 0.0f};

// The ship template.
constexpr engine::Vector2 kShipSize{1.1f, 0.55f};
// Smaller than the picture, so that an overlap begins only once the hull itself, and not the
// picture's margin, reaches a trigger.
constexpr engine::Vector2 kShipBody{0.8f, 0.36f};
// Lies to the left of the hull, towards the mother ship, and outside the ship's own collider,
// which ends 0.4 from the centre.
constexpr engine::Vector3 kRayPoint{-0.9f, 0.0f, 0.0f};
// Serves as the turn clip's length, its last key and the time of its event, so the three cannot
// drift apart.
constexpr float kTurnSeconds = 0.6f;

// Interface, in canvas units of the 1920 x 1080 reference.
constexpr engine::Vector2 kPanelSize{1200.0f, 700.0f};
/// The upgrade cards stand two by two on their page.
constexpr engine::Vector2 kCardCell{560.0f, 170.0f};
constexpr engine::Vector2 kMeteorPanelSize{620.0f, 640.0f};
constexpr engine::Vector2 kRowSize{820.0f, 150.0f};
constexpr engine::Vector2 kMinedRowSize{820.0f, 90.0f};
// Limited by the panel's width: slots step by 80 from x 38, so the seventh runs from 518 to 588 in
// a panel of 620. An eighth would stick out.
constexpr int kListImages = 7;
/// The ship counter's places, right of the HUD's help and notice buttons.
constexpr float kCounterX = 40.0f;
constexpr float kCounterStep = 70.0f;
constexpr float kCounterY = -140.0f;
constexpr engine::Color kPale{0.78f, 0.94f, 1.0f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.69f, 0.0f, 1.0f};

constexpr const char* kAtlas = "mining";

using SceneUi::AspectPicture;
using SceneUi::Child;
using SceneUi::Rect;
using SceneUi::TextOn;

// Everything made here shares the "Object" sorting layer, so `order` alone decides what covers
// what: meteors 4, mother ship 5, gate doors 6, ships 12. The meteors' lines and labels and the
// ships' work bar use the same scale.
engine::SpriteRenderer& Sprite(engine::GameObject& object, const std::string& sprite, engine::Vector2 size, int order)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingLayerName = "Object";
    renderer.sortingOrder = order;
    return renderer;
}

// Without a parent the object stands at the root of the scene, and `local` is then its world
// position.
engine::GameObject& WorldChild(engine::Transform* parent, const std::string& name, engine::Vector3 local)
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.transform().localPosition = local;
    return object;
}

// Returns the view and not the text, because the fields filled from it take a LocalizeView. Both
// components sit on the same object.
LocalizeView& LocalText(engine::GameObject& object, float fontSize, engine::TextAnchor alignment, engine::Color color)
{
    TextOn(object, fontSize, alignment, color);
    return object.AddComponent<LocalizeView>();
}

// Switches the aspect lock off again, so that the frame fills its whole rectangle whatever the
// sprite's proportions are.
engine::Image& Panel(engine::GameObject& object, const char* sprite = "panel_frame")
{
    auto& image = AspectPicture(object, sprite, true);
    image.preserveAspect = false;
    return image;
}

// ---------------------------------------------------------------------------------------------------------------
// Animations

std::shared_ptr<const engine::AnimatorController> GateController(float slide)
{
    // The clips move the child called "Door" relative to its gate, so one set of keys serves any
    // gate position; only the direction and distance in `slide` differ.
    auto open = std::make_shared<engine::AnimationClip>("GateOpen", 0.8f);
    open->LocalPosition("Door", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.8f, {slide, 0.0f, 0.0f}}});
    // Starts from the fully open offset, so it joins on smoothly when the 0.8 second opening has
    // run to its end.
    auto shut = std::make_shared<engine::AnimationClip>("GateClose", 0.8f);
    shut->LocalPosition("Door", {{0.0f, {slide, 0.0f, 0.0f}}, {0.8f, {0.0f, 0.0f, 0.0f}}});
    auto still = std::make_shared<engine::AnimationClip>("GateShut", 1.0f);
    still->LocalPosition("Door", {{0.0f, {0.0f, 0.0f, 0.0f}}});
    // The sign of `slide` stands for the side: negative is the left gate. Gate picks the door's
    // sprite by the same rule.
    auto made = std::make_shared<engine::AnimatorController>(slide < 0.0f ? "GateLeft" : "GateRight");
    made->Trigger("isOpen").Trigger("isClose");
    made->State("Shut", still).State("Open", open, false).State("Close", shut, false);
    // Reached from any state, so the triggers work without a link for each pair of states.
    made->AnyState("Open").If("isOpen");
    made->AnyState("Close").If("isClose");
    return made;
}

/// The launch: the ship flies out nose down, then turns towards the meteors; the turn's end starts its trips.
std::shared_ptr<const engine::AnimatorController> LaunchController()
{
    // Built on the first call and then shared by each ship's animator, which works because nothing
    // in it depends on a single ship. The gates need a controller each, since their slide differs.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto fly = std::make_shared<engine::AnimationClip>("ShipFlyOut", 1.0f);
        // A single key holds the nose down for as long as the state lasts, however long the flight
        // out takes.
        fly->RotationZ("Sprite", {{0.0f, -90.0f}});
        auto turn = std::make_shared<engine::AnimationClip>("ShipTurn", kTurnSeconds);
        turn->RotationZ("Sprite", {{0.0f, -90.0f}, {kTurnSeconds, 0.0f}});
        // Placed at the very end of the clip, so the ship is level at 0 degrees when the event
        // fires.
        turn->Event(kTurnSeconds, "EndShipAnimation");
        auto made = std::make_shared<engine::AnimatorController>("MiningShipLaunch");
        made->Trigger("isTurn");
        made->State("FlyOut", fly).State("Turn", turn, false);
        // Time alone does not end the flight out: the ship keeps its nose down until "isTurn" is
        // set.
        made->Transition("FlyOut", "Turn").If("isTurn");
        return made;
    }();
    return controller;
}

// ---------------------------------------------------------------------------------------------------------------
// Templates

void BuildMiningShip(engine::GameObject& root)
{
    // The layer is set on the root and again on each child, because a child does not take it from
    // its parent. Raycasts that leave this layer out then pass through ships to what lies behind
    // them. A new child needs the same line.
    root.layer = engine::Physics2D::IgnoreRaycastLayer;
    // Kinematic, so that forces and gravity do not move the ship. The body still lets the trigger
    // box report overlaps with the meteors' "Finish" bands, which have no rigid body of their own.
    root.AddComponent<engine::Rigidbody2D>().SetKinematic(true);
    auto& body = root.AddComponent<engine::BoxCollider2D>();
    body.SetSize(kShipBody);
    body.isTrigger = true;

    engine::GameObject& picture = WorldChild(&root.transform(), "Ship", {});
    picture.layer = engine::Physics2D::IgnoreRaycastLayer;
    engine::SpriteRenderer& ship = Sprite(picture, "MiningShip-A", kShipSize, 12);
    // This picture and the launch sprite have the same place, size and order. It starts disabled
    // so that only the launch sprite shows during the flight out.
    ship.SetEnabled(false);

    engine::GameObject& point = WorldChild(&root.transform(), "Point", kRayPoint);
    point.layer = engine::Physics2D::IgnoreRaycastLayer;

    engine::GameObject& launch = WorldChild(&root.transform(), "Launch", {});
    launch.layer = engine::Physics2D::IgnoreRaycastLayer;
    engine::GameObject& launchSprite = WorldChild(&launch.transform(), "Sprite", {});
    // Equals the first key of the launch clip, so the sprite already points down before the
    // animator has written its first pose.
    launchSprite.transform().localEulerAngles = {0.0f, 0.0f, -90.0f};
    Sprite(launchSprite, "MiningShip-A", kShipSize, 12);
    auto& animator = launch.AddComponent<engine::Animator>();
    animator.SetController(LaunchController());

    // The work bar: a world canvas above the ship.
    engine::GameObject& barObject = WorldChild(&root.transform(), "WorkBar", {0.0f, 0.5f, 0.0f});
    barObject.layer = engine::Physics2D::IgnoreRaycastLayer;
    // Turns canvas units into world units: the 90 x 12 bar becomes 0.9 x 0.12, a little narrower
    // than the ship's 1.1.
    barObject.transform().localScale = {0.01f, 0.01f, 1.0f};
    auto& canvas = barObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.sortingLayerName = "Object";
    // Above the ships' order of 12, so a neighbouring ship does not hide the bar.
    canvas.sortingOrder = 14;
    barObject.AddComponent<engine::RectTransform>().sizeDelta = {90.0f, 12.0f};
    engine::GameObject& back = Child(barObject.transform(), "Back");
    back.AddComponent<engine::RectTransform>().Stretch();
    AspectPicture(back, "mining_bar_back", false).preserveAspect = false;
    engine::GameObject& fill = Child(barObject.transform(), "Fill");
    fill.AddComponent<engine::RectTransform>().Stretch();
    engine::Image& fillImage = AspectPicture(fill, "mining_bar_fill", false);
    fillImage.preserveAspect = false;
    // A filled image shows the share given by fillAmount, so progress is displayed by writing a
    // number from 0 to 1, without resizing the rectangle.
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillAmount = 0.0f;

    // Added after the parts, whose addresses it takes. They are all children of the same root and
    // go away with it.
    auto& mining = root.AddComponent<MiningShip>();
    mining.miningShip = &ship;
    mining.point = &point.transform();
    // A bit mask and not a layer number: 1 << 8 = 256 selects layer 8 alone.
    mining.layer = 1 << endLineLayer;
    mining.anim = &animator;
    mining.miningShipImages = {"MiningShip-A", "MiningShip-B"};
    mining.cw = &canvas;
    mining.slider = &fillImage;
    // Stands on the animator's own object, where the turn clip's event is raised, and holds the
    // link to the MiningShip on the root.
    launch.AddComponent<MiningShipAnimation>().miningShip = &mining;
}

/// A shop row: picture, name and description, price and the buy button.
void BuildShipRow(engine::GameObject& root)
{
    // The offset is left at zero because the vertical layout of the shop page places the rows.
    Rect(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, kRowSize);
    Panel(root, "craft_material_bg");
    // The builder only connects the fields. The item's name, picture and price are not known here
    // and have to be written into each row afterwards.
    auto& row = root.AddComponent<ShipItem>();

    engine::GameObject& picture = Child(root.transform(), "Picture");
    Rect(picture, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {190.0f, 110.0f});
    row.itemImage = &AspectPicture(picture, "", false);

    engine::GameObject& title = Child(root.transform(), "Title");
    Rect(title, {0.0f, 1.0f}, {0.0f, 1.0f}, {230.0f, -14.0f}, {360.0f, 44.0f});
    row.title = &LocalText(title, 34.0f, engine::TextAnchor::MiddleLeft, engine::Color::white());
    engine::GameObject& info = Child(root.transform(), "Info");
    Rect(info, {0.0f, 1.0f}, {0.0f, 1.0f}, {230.0f, -60.0f}, {360.0f, 80.0f});
    row.itemInfo = &LocalText(info, 22.0f, engine::TextAnchor::UpperLeft, kPale);

    engine::GameObject& buy = Child(root.transform(), "BuyButton");
    // Hung from the right edge: in a row of 820 it covers x 600 to 800, which leaves 10 units
    // after the texts that end at 590.
    Rect(buy, {1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {200.0f, 90.0f});
    Panel(buy, "button_frame");
    row.buyButton = &buy.AddComponent<engine::Button>();
    engine::GameObject& coin = Child(buy.transform(), "Coin");
    Rect(coin, {0.0f, 0.5f}, {0.0f, 0.5f}, {14.0f, 0.0f}, {44.0f, 44.0f});
    AspectPicture(coin, "ui_gold_coin", false);
    engine::GameObject& price = Child(buy.transform(), "Price");
    Rect(price, {1.0f, 0.5f}, {1.0f, 0.5f}, {-14.0f, 0.0f}, {130.0f, 60.0f});
    row.goldText = &TextOn(price, 30.0f, engine::TextAnchor::MiddleRight, kGold);
}

/// A mined-items row: picture, count, name, kind and unit price.
void BuildMinedRow(engine::GameObject& root)
{
    // The columns are packed closely: picture 16 to 86, count 96 to 206, name 220 to 480, kind 490
    // to 650, price 660 to 800. Widening one means moving those after it.
    Rect(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, kMinedRowSize);
    Panel(root, "craft_material_bg");
    auto& row = root.AddComponent<MiningItemCard>();
    engine::GameObject& picture = Child(root.transform(), "Picture");
    Rect(picture, {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {70.0f, 70.0f});
    row.itemImage = &AspectPicture(picture, "", false);
    engine::GameObject& count = Child(root.transform(), "Count");
    Rect(count, {0.0f, 0.5f}, {0.0f, 0.5f}, {96.0f, 0.0f}, {110.0f, 60.0f});
    row.itemIndex = &TextOn(count, 32.0f, engine::TextAnchor::MiddleLeft, engine::Color::white());
    engine::GameObject& name = Child(root.transform(), "Name");
    Rect(name, {0.0f, 0.5f}, {0.0f, 0.5f}, {220.0f, 0.0f}, {260.0f, 60.0f});
    row.itemName = &LocalText(name, 28.0f, engine::TextAnchor::MiddleLeft, engine::Color::white());
    engine::GameObject& kind = Child(root.transform(), "Kind");
    Rect(kind, {0.0f, 0.5f}, {0.0f, 0.5f}, {490.0f, 0.0f}, {160.0f, 60.0f});
    row.itemType = &LocalText(kind, 24.0f, engine::TextAnchor::MiddleLeft, kPale);
    engine::GameObject& price = Child(root.transform(), "Price");
    Rect(price, {1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {140.0f, 60.0f});
    row.itemPrice = &TextOn(price, 28.0f, engine::TextAnchor::MiddleRight, kGold);
}

// ---------------------------------------------------------------------------------------------------------------
// World

engine::Animator& Gate(const char* name, float x, float slide)
{
    // The gate object itself stays put and carries the animator; only its "Door" child slides.
    // Renaming that child would leave the clips without a target.
    engine::GameObject& gate = WorldChild(nullptr, name, {x, kGateY, 0.0f});
    engine::GameObject& door = WorldChild(&gate.transform(), "Door", {});
    Sprite(door, slide < 0.0f ? "mother_ship_gate_left" : "mother_ship_gate_right", {1.4f, 0.8f}, 6);
    auto& animator = gate.AddComponent<engine::Animator>();
    animator.SetController(GateController(slide));
    return animator;
}

// Builds the pressable body with its "Finish" band, label and leader line, then hands the parts to
// the Meteor component. Both meteors are given the same `view`, so they share one panel, which has
// to be created first.
Meteor& BuildMeteor(const char* name, const char* sprite, const char* key, bool isMeteorA, engine::Vector3 at,
    float radius, engine::Vector3 finish, engine::Vector2 finishSize, engine::Vector3 labelAnchor, MeteorView& view)
{
    engine::GameObject& object = WorldChild(nullptr, name, at);
    Sprite(object, sprite, {radius * 2.0f, radius * 2.0f}, 4);
    object.AddComponent<engine::CircleCollider2D>().SetRadius(radius);

    engine::GameObject& trigger = WorldChild(&object.transform(), "Finish", finish);
    trigger.tag = "Finish";
    // The band reaches over the meteor's edge. On this layer it does not take a press meant for
    // the meteor's circle from raycasts that skip the layer.
    trigger.layer = engine::Physics2D::IgnoreRaycastLayer;
    auto& band = trigger.AddComponent<engine::BoxCollider2D>();
    band.SetSize(finishSize);
    band.isTrigger = true;

    engine::GameObject& anchor = WorldChild(&object.transform(), "LabelAnchor", labelAnchor);
    anchor.layer = engine::Physics2D::IgnoreRaycastLayer;
    auto& line = anchor.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    // Runs from the label back to a point 0.6 radii above the meteor's centre. Subtracting the
    // anchor undoes its offset: for meteor B, (1.6, 1.5 + 0.72) seen from the anchor is (0, 0.72)
    // seen from the meteor.
    line.SetPositions({{0.0f, 0.0f, 0.0f}, {-labelAnchor.x, -labelAnchor.y + radius * 0.6f, 0.0f}});
    line.SetWidth(0.03f);
    line.SetColor({0.55f, 0.85f, 1.0f, 0.7f});
    line.sortingLayerName = "Object";
    line.sortingOrder = 5;
    // A child of its own, apart from the line, so that the transform given to Meteor moves the
    // text and leaves the line in place.
    engine::GameObject& label = WorldChild(&anchor.transform(), "Label", {});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.fontSize = 40;
    text.bold = true;
    text.color = kPale;
    text.sortingLayerName = "Object";
    text.sortingOrder = 8;
    label.AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);

    auto& meteor = object.AddComponent<Meteor>();
    meteor.meteorView = &view;
    meteor.spriteMeteor = sprite;
    // The same key names the label's entry in the localization table and is kept by the meteor, so
    // the entry must exist under this name.
    meteor.nameMeteor = key;
    meteor.text = &label.transform();
    meteor.lineRenderer = &line;
    meteor.isMeteorA = isMeteorA;
    return meteor;
}

// ---------------------------------------------------------------------------------------------------------------
// Interface

MeteorView& BuildMeteorPanel(engine::Transform& canvas)
{
    engine::GameObject& root = Child(canvas, "MeteorView");
    // Left of the meteors, so that a press on the other meteor reaches it while the panel is open.
    Rect(root, {1.0f, 0.5f}, {1.0f, 0.5f}, {-380.0f, -20.0f}, kMeteorPanelSize);
    Panel(root, "hud_window_frame");
    auto& view = root.AddComponent<MeteorView>();

    engine::GameObject& outline = Child(root.transform(), "Outline");
    Rect(outline, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {230.0f, 230.0f});
    view.outlineImage = &AspectPicture(outline, "", false);
    // Tints a picture that shares its centre with the main one, 155 units below the top edge. At
    // 230 against 200 units it shows as a rim 15 wide, and being created first it lies behind.
    view.outlineImage->color = {0.5f, 0.85f, 1.0f, 0.35f};
    engine::GameObject& picture = Child(root.transform(), "Picture");
    Rect(picture, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -55.0f}, {200.0f, 200.0f});
    view.mainImage = &AspectPicture(picture, "", false);

    engine::GameObject& title = Child(root.transform(), "Title");
    Rect(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -280.0f}, {560.0f, 50.0f});
    view.localizeView = &LocalText(title, 38.0f, engine::TextAnchor::MiddleCenter, engine::Color::white());
    engine::GameObject& content = Child(root.transform(), "Content");
    Rect(content, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -335.0f}, {560.0f, 120.0f});
    view.contentText = &LocalText(content, 24.0f, engine::TextAnchor::UpperCenter, kPale);

    for (int k = 0; k < kListImages; ++k) {
        engine::GameObject& slot = Child(root.transform(), fmt::format("MeteorMineral{}", k));
        Rect(slot, {0.0f, 0.0f}, {0.0f, 0.0f}, {38.0f + 80.0f * static_cast<float>(k), 40.0f}, {70.0f, 70.0f});
        engine::Image& image = AspectPicture(slot, "", true);
        view.listImage.push_back(&image);
        // `k` is captured by value, so each button keeps its own number, which equals the position
        // of its image in listImage. The view and its Life() are handed over as the listener's
        // owner.
        slot.AddComponent<engine::Button>().onClick.Add([&view, k] { view.ItemButton(k); }, &view, view.Life());
    }

    engine::GameObject& popup = Child(root.transform(), "InfoView");
    Rect(popup, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {380.0f, 110.0f});
    Panel(popup, "item_menu_panel");
    engine::GameObject& itemPicture = Child(popup.transform(), "Picture");
    Rect(itemPicture, {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {80.0f, 80.0f});
    view.itemImage = &AspectPicture(itemPicture, "", false);
    engine::GameObject& itemText = Child(popup.transform(), "Text");
    Rect(itemText, {0.0f, 0.5f}, {0.0f, 0.5f}, {112.0f, 0.0f}, {250.0f, 80.0f});
    view.itemInfo = &LocalText(itemText, 28.0f, engine::TextAnchor::MiddleLeft, engine::Color::white());
    // Flat as well as inactive: whoever opens the pop-up has to activate it and also bring the y
    // scale up, or nothing will be seen.
    popup.transform().localScale = {1.0f, 0.0f, 1.0f};
    popup.SetActive(false);
    view.infoView = &popup;

    // Done last, once the parts and listeners are in place. As with the pop-up, opening takes both
    // the activation and the y scale.
    root.transform().localScale = {1.0f, 0.0f, 1.0f};
    root.SetActive(false);
    return view;
}

engine::GameObject& Page(engine::Transform& panel, const char* name, bool shown, bool isGrid = false)
{
    engine::GameObject& page = Child(panel, name);
    // Leaves 110 units free at the top (700 - 30 - 560), where the tabs take up 24 to 104.
    Rect(page, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {kPanelSize.x - 40.0f, kPanelSize.y - 140.0f});
    if (isGrid) {
        auto& grid = page.AddComponent<engine::GridLayoutGroup>();
        // Two columns just fit: 10 + 560 + 16 + 560 + 10 = 1156 of the page's 1160. A wider cell
        // or gap would drop the grid to a single column.
        grid.cellSize = kCardCell;
        grid.spacing = {16.0f, 12.0f};
        grid.padding = {10.0f, 10.0f, 10.0f, 10.0f};
        grid.childAlignment = engine::TextAnchor::UpperCenter;
    } else {
        auto& layout = page.AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 10.0f;
        layout.padding = {10.0f, 10.0f, 10.0f, 10.0f};
        layout.childAlignment = engine::TextAnchor::UpperCenter;
    }
    page.SetActive(shown);
    return page;
}

// Hands the parts that Build needs out of BuildShipPanel. The pointers own nothing; the objects
// belong to the canvas hierarchy.
struct ShipPanel {
    engine::GameObject* root = nullptr;
    TabMenu* tabs = nullptr;
    engine::Transform* shop = nullptr;
    engine::Transform* cards = nullptr;
    engine::Transform* mined = nullptr;
};

// Creates the three pages and then the tabs, entering everything in TabMenu's parallel lists. Tab
// 0 and the shop page begin selected, so the colours and sprites chosen here have to agree with
// the one page made visible.
ShipPanel BuildShipPanel(engine::Transform& canvas)
{
    ShipPanel built;
    engine::GameObject& root = Child(canvas, "MotherShipPanel");
    Rect(root, {0.0f, 0.5f}, {0.0f, 0.5f}, {250.0f, -70.0f}, kPanelSize);
    Panel(root, "hud_window_frame");
    auto& tabs = root.AddComponent<TabMenu>();
    // The colours are set before the loop because the loop reads them back for the tabs' first
    // look.
    tabs.activeColor = {0.37f, 0.91f, 1.0f, 1.0f};
    tabs.inactiveColor = {0.45f, 0.55f, 0.75f, 1.0f};
    tabs.activeTextColor = {0.02f, 0.05f, 0.15f, 1.0f};
    tabs.inactiveTextColor = kPale;
    tabs.textMaterial = {std::string(SceneUi::tabTitleSelected), std::string(SceneUi::tabTitle)};
    const char* titles[] = {"mothership_tab_shop", "mothership_tab_cards", "mothership_tab_mined"};
    // Same order as `titles`. Braced initialisers run from left to right, so the pages are also
    // created in this order.
    engine::GameObject* pages[] = {&Page(root.transform(), "ShopPage", true),
        &Page(root.transform(), "UpgradePage", false, true), &Page(root.transform(), "MinedPage", false)};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& tab = Child(root.transform(), fmt::format("MotherShipTab{}", i));
        // Tabs start at 30, 305 and 580, each 260 wide with a gap of 15.
        Rect(tab, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f + 275.0f * static_cast<float>(i), -24.0f}, {260.0f, 80.0f});
        engine::Image& background = Panel(tab, i == 0 ? "Tab Open" : "Tab Close");
        background.color = i == 0 ? tabs.activeColor : tabs.inactiveColor;
        engine::GameObject& title = Child(tab.transform(), "Title");
        title.AddComponent<engine::RectTransform>().Stretch();
        engine::Text& text = TextOn(
            title, 30.0f, engine::TextAnchor::MiddleCenter, i == 0 ? tabs.activeTextColor : tabs.inactiveTextColor);
        // The five lists are filled in one pass, so index i means the same tab in each of them.
        // Leaving out one push would shift the tabs after it.
        tabs.tabMenu.push_back(&background);
        tabs.titleText.push_back(&text);
        tabs.localizes.push_back(&title.AddComponent<LocalizeView>());
        tabs.titleKeyName.emplace_back(titles[i]);
        tabs.content.push_back(pages[i]);
        tab.AddComponent<engine::Button>().onClick.Add([&tabs, i] { tabs.TabMenuButton(i); }, &tabs, tabs.Life());
    }
    // Flattened along x, unlike the meteor panel, so this one unfolds sideways.
    root.transform().localScale = {0.0f, 1.0f, 1.0f};
    root.SetActive(false);
    built.root = &root;
    built.tabs = &tabs;
    built.shop = &pages[0]->transform();
    built.cards = &pages[1]->transform();
    built.mined = &pages[2]->transform();
    return built;
}

} // namespace

void RegisterTemplates()
{
    // The three templates are registered together, so finding the first means that the others are
    // there too. This makes a second build of the scene harmless to the registry.
    if (engine::Templates::Find(miningShipTemplate) != nullptr) {
        return;
    }
    engine::Templates::Register({std::string(miningShipTemplate), BuildMiningShip});
    engine::Templates::Register({std::string(shipRowTemplate), BuildShipRow});
    engine::Templates::Register({std::string(minedRowTemplate), BuildMinedRow});
}

// Needs MiningUpgradeView::UseTables to have been called, since the upgrade window raises a fault
// without it. `tables` must outlive the scene, because the manager keeps pointers into it.
void Build(const GameTables& tables, engine::Camera& camera)
{
    RegisterTemplates();
    camera.transform().localPosition = kCameraPosition;
    camera.orthographicSize = kCameraSize;

    engine::GameObject& backdrop = WorldChild(nullptr, "Background", {kCameraPosition.x, kCameraPosition.y, 0.0f});
    auto& sky = backdrop.AddComponent<engine::SpriteRenderer>();
    sky.sprite = "mineral_space_backdrop";
    sky.sortingLayerName = "Background";
    // A tenth larger than 19.6 x 11, so the picture reaches 0.55 units beyond the view's upper and
    // lower edges.
    sky.size = {19.6f * 1.1f, 11.0f * 1.1f};

    engine::Canvas& canvas = SceneUi::SceneCanvas("MineralSpaceUI");
    MeteorView& meteorView = BuildMeteorPanel(canvas.transform());
    BuildMeteor("MeteorA", "meteor_a", "meteor_a", true, kMeteorA, kMeteorARadius, kFinishA, kFinishASize,
        kLabelAnchorA, meteorView);
    BuildMeteor("MeteorB", "meteor_b", "meteor_b", false, kMeteorB, kMeteorBRadius, kFinishB, kFinishBSize,
        kLabelAnchorB, meteorView);

    engine::GameObject& endLine = WorldChild(nullptr, "EndLine", kEndLine);
    endLine.tag = "endLine";
    endLine.layer = endLineLayer;
    auto& line = endLine.AddComponent<engine::BoxCollider2D>();
    line.SetSize(kEndLineSize);
    // A trigger, so the line can be found by the ships' ray without standing in the way of
    // anything.
    line.isTrigger = true;

    ShipPanel panel = BuildShipPanel(canvas.transform());
    // The upgrade window comes after the mother ship's panel, so that it draws over the cards.
    engine::GameObject& upgradeWindow = MiningUpgradeView::Build(canvas.transform());

    engine::GameObject& mother = WorldChild(nullptr, "MotherShip", kMotherShip);
    Sprite(mother, "mother_ship", kMotherShipSize, 5);
    // Covers the whole picture. Its right edge, at -8.3 + 1.7 = -6.6, lies on the end line's
    // centre.
    mother.AddComponent<engine::BoxCollider2D>().SetSize(kMotherShipSize);
    auto& playerObject = mother.AddComponent<PlayerObject>();
    playerObject.playerUI = panel.root;
    // The doors part by 0.9 each, opening a gap of 1.8 around the create point. That is wide
    // enough for a ship flying nose down, which is 0.55 across.
    engine::Animator& gateLeft = Gate("GateLeft", kGateLeftX, -0.9f);
    engine::Animator& gateRight = Gate("GateRight", kGateRightX, 0.9f);
    engine::GameObject& createPoint = WorldChild(nullptr, "CreatePoint", kCreatePoint);

    // The ship counter, top centre under the HUD's bar.
    // The sound pool comes first on the manager's object: it sets its sources up before the manager plays music.
    engine::GameObject& managerObject = engine::GameObject::Create("MotherShipManager");
    auto& sounds = managerObject.AddComponent<SceneSoundPool>();
    auto& manager = managerObject.AddComponent<MotherShipManager>();
    // One picture for each ship the player can own, pushed from left to right, so the position in
    // countImage is also the place on screen.
    for (int i = 0; i < MotherShipManager::maxShips; ++i) {
        engine::GameObject& counter = Child(canvas.transform(), fmt::format("ShipCount{}", i));
        Rect(counter, {0.5f, 1.0f}, {0.5f, 1.0f}, {kCounterX + kCounterStep * static_cast<float>(i), kCounterY},
            {56.0f, 56.0f});
        manager.countImage.push_back(&AspectPicture(counter, "ship_count_back", false));
    }

    // The info box of a refused purchase.
    engine::GameObject& infoBox = Child(canvas.transform(), "MiningInfoBox");
    Rect(infoBox, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -220.0f}, {760.0f, 120.0f});
    Panel(infoBox, "message_frame");
    engine::GameObject& infoText = Child(infoBox.transform(), "Text");
    infoText.AddComponent<engine::RectTransform>().Stretch();
    manager.infoText = &LocalText(infoText, 28.0f, engine::TextAnchor::MiddleCenter, engine::Color::white());
    infoBox.transform().localScale = {1.0f, 0.0f, 1.0f};
    infoBox.SetActive(false);
    manager.infoBox = &infoBox;
    // A press on the box answers with the click sound, through the manager's sound operation.
    infoBox.AddComponent<engine::Button>().onClick.Add(
        [&manager] { manager.PlaySound(static_cast<int>(Util::SoundName::ClickSound)); }, &manager, manager.Life());

    engine::Audio& audio = engine::Audio::Current();
    // The lists are filled after the pool was added, so it cannot have seen them while being
    // added. They must be complete before the first sound is asked for.
    sounds.fxSounds.push_back({"GateOpen", audio.Clip("GateOpen"), {}, false});
    sounds.fxSounds.push_back({"GateClose", audio.Clip("GateClose"), {}, false});
    sounds.fxSounds.push_back({"LaunchDone", audio.Clip("LaunchDone"), {}, false});
    sounds.bgSounds.push_back({"mineralSpace", audio.Clip("mineralSpace"), {}, true});

    manager.soundPool = &sounds;
    manager.shipAtals = engine::SpriteAtlas(kAtlas);
    // Each list gets a parent and a template name that belong together: shop with ship rows, cards
    // page with upgrade cards, mined page with item rows. The page's layout group then places what
    // is created under it.
    manager.listContent = panel.shop;
    manager.shipListItem = std::string(shipRowTemplate);
    manager.playerObject = &playerObject;
    manager.upgradeContent = panel.cards;
    manager.upgradeCardPrefab = std::string(MiningUpgradeView::CardTemplate());
    manager.upgradeView = &upgradeWindow;
    manager.miningContent = panel.mined;
    manager.miningCardPrefab = std::string(minedRowTemplate);
    // Iterates by reference on purpose: the stored address is that of the table's own element.
    // Growing or replacing miningItems later would leave these pointers dangling.
    for (const MiningItem& type : tables.miningItems) {
        manager.shipData.push_back(&type);
    }
    manager.shipPrefab = std::string(miningShipTemplate);
    manager.createPoint = &createPoint.transform();
    manager.gateLeftAnimation = &gateLeft;
    manager.gateRightAnimation = &gateRight;
    // Table order decides here: the first item gives meteor A's start point and the second meteor
    // B's. With fewer than two items both points keep the manager's own defaults.
    if (tables.miningItems.size() >= 2) {
        manager.miningStartPointA = tables.miningItems[0].startPoint;
        manager.miningStartPointB = tables.miningItems[1].startPoint;
    }
    // Closes the circle: the tabs were built before the manager existed, so their link to it can
    // only be set now.
    panel.tabs->motherShipManager = &manager;

    SceneButtons::Build(Util::Name(Util::MoveScenes::MineralSpace));
}

} // namespace MineralSpaceScene
