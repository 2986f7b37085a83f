/*
 * Builds the conquest hub's ship and its hidden module window in code, and hands the finished
 * parts to the components that run them. RegisterTables leaves a pointer to the module table in
 * the engine's context; Build later finds it there and fills the SeizeManager before the module
 * buttons are made. The helpers then work from the canvas inward and write raw pointers into
 * SeizeManager, TextInfoView, SeizeButton and ForwardBaseShip. Creation order matters twice: later
 * siblings draw over earlier ones, and some helpers use what earlier ones made. Presses go through
 * Bind to the component that owns the action.
 */
#include "game/scenes/SeizeHub.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/conquest/ForwardBaseShip.h"
#include "game/conquest/SeizeButton.h"
#include "game/conquest/SeizeManager.h"
#include "game/conquest/TextInfoView.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/interface/PlayerObjectClick.h"
#include "game/scenes/SceneUi.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace SeizeHub {
namespace {

using SceneUi::Element;
using SceneUi::Picture;

// The modules of the loaded tables, for the scenes built during this run.
struct ModuleTable {
    const std::vector<DefenseTower>* modules = nullptr;
};

const std::string ui(Util::uiTable);
constexpr engine::Vector2 centre{0.5f, 0.5f};
// The window sits between the HUD's top bar and its bottom buttons, which draw over the scene's canvas.
constexpr engine::Vector2 windowSize{1900.0f, 780.0f};
constexpr engine::Vector2 windowPosition{0.0f, -40.0f};
constexpr engine::Vector2 moduleButtonSize{140.0f, 130.0f};
constexpr engine::Vector2 modulePictureSize{104.0f, 104.0f};
constexpr engine::Vector2 imagePointPosition{-660.0f, 60.0f};
constexpr engine::Vector2 moveImageRest{-660.0f, -300.0f};
constexpr engine::Vector3 shipPosition{5.4f, 5.6f, 0.0f};
constexpr engine::Vector2 shipSize{5.2f, 3.0f};
constexpr engine::Color titleColor{0.75f, 0.93f, 1.0f, 1.0f};
constexpr engine::Color valueColor{1.0f, 0.94f, 0.8f, 1.0f};
constexpr engine::Color captionColor{0.62f, 0.78f, 0.95f, 1.0f};
constexpr engine::Color lineColor{0.95f, 0.3f, 0.9f, 0.9f};
// These names serve both as the child objects of the ship picture and as the paths the pose clips
// animate, so the two uses must stay the same. The index is the pose number, shared with
// poseSprites: 0 front, 1 bottom, 2 top.
constexpr const char* poseNames[] = {"PoseFront", "PoseBottom", "PoseTop"};
constexpr const char* poseSprites[] = {"module_ship_front", "module_ship_bottom", "module_ship_top"};

// The callbacks bound here hold plain references, so the owner passed must be the very component
// the callback calls; its Life() goes with the listener to tie the two together.
void Bind(engine::Button& button, std::function<void()> press, engine::Component& owner)
{
    button.onClick.Add(std::move(press), &owner, owner.Life());
}

// Makes an outer box for the place and size, with the text on a child named Text. An empty key
// also drops the table name, which leaves a label for code to fill. The returned reference lets a
// caller override the colour, as the window title does.
engine::Text& Caption(engine::Transform& parent, const std::string& name, engine::Vector2 position,
    engine::Vector2 size, float fontSize, const std::string& key, engine::TextAnchor alignment)
{
    engine::RectTransform& rect = Element(name, parent, centre, position, size);
    engine::Text& text = SceneUi::Label(rect.transform(), "Text", fontSize, key.empty() ? std::string() : ui, key);
    text.alignment = alignment;
    text.color = captionColor;
    return text;
}

engine::Text& ValueText(engine::Transform& parent, const std::string& name, engine::Vector2 position,
    engine::Vector2 size, float fontSize, engine::TextAnchor alignment)
{
    engine::RectTransform& rect = Element(name, parent, centre, position, size);
    engine::Text& text = SceneUi::TextOn(rect.gameObject(), fontSize, alignment, valueColor);
    return text;
}

// One pose of the ship: only its own picture shows; the picture settles in from a slight tilt over one second.
std::shared_ptr<engine::AnimationClip> PoseClip(int pose)
{
    auto clip = std::make_shared<engine::AnimationClip>(std::string(poseNames[pose]), 1.0f);
    for (int other = 0; other < 3; ++other) {
        // Each clip sets all three poses, not just its own, so it gives the right picture
        // whichever pose was showing before. For pose 1 the flags are false, true, false.
        clip->Active(poseNames[other], {{0.0f, other == pose}});
    }
    // The front pose turns in from -8 degrees and the other two from 8; they end at 0 degrees and
    // full size, so the picture rests upright.
    clip->LocalScale(poseNames[pose], {{0.0f, {0.86f, 0.86f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}})
        .RotationZ(poseNames[pose], {{0.0f, pose == 0 ? -8.0f : 8.0f}, {1.0f, 0.0f}});
    return clip;
}

// The ship picture turns to show the part of the module chosen: front for the laser, bottom for the gun and the
// missile, top for the armour.
std::shared_ptr<engine::AnimatorController> ShipController()
{
    auto controller = std::make_shared<engine::AnimatorController>("ModuleShip");
    controller->Trigger("isFront").Trigger("isBottom").Trigger("isTop");
    controller->State("Front", PoseClip(0), false).State("Bottom", PoseClip(1), false).State("Top", PoseClip(2), false);
    // Has to agree with BuildShipPicture, which leaves only pose 0 active.
    controller->DefaultState("Front");
    // A trigger for the pose already shown plays it again, so it is always used up.
    controller->AnyState("Front").If("isFront").canTransitionToSelf = true;
    controller->AnyState("Bottom").If("isBottom").canTransitionToSelf = true;
    controller->AnyState("Top").If("isTop").canTransitionToSelf = true;
    return controller;
}

// The tappable ship in the hub view.
ForwardBaseShip& BuildShip(engine::Transform& hubGroup)
{
    engine::GameObject& ship = engine::GameObject::Create("ForwardBaseShip", &hubGroup);
    ship.transform().localPosition = shipPosition;
    auto& renderer = ship.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = "forward_base_ship";
    renderer.sortingLayerName = "Object";
    renderer.sortingOrder = 2;
    renderer.size = shipSize;
    ship.AddComponent<engine::BoxCollider2D>().SetSize({shipSize.x * 0.9f, shipSize.y * 0.8f});
    ship.AddComponent<PlayerObjectClick>().type = PlayerObjectClick::StarlabType::STARSHIP;
    return ship.AddComponent<ForwardBaseShip>();
}

// The four module buttons on the right, each with its picture, and their highlights on the ship picture.
void BuildModuleButtons(engine::Transform& window, engine::Transform& shipPicture, SeizeManager& manager)
{
    // Index i stands for the same module in weaponValue, btnBg, btnItemImages and weaponList. The
    // last three are only appended to here, so they must be empty when the loop starts and must
    // grow together, or the indexes no longer match.
    for (int i = 0; i < SeizeManager::moduleCount; ++i) {
        // points[0] is where the button stands and points[1] where the line meets the ship, both
        // measured from the window's centre. The highlight below is a child of the ship picture,
        // so it subtracts that picture's position: a line end at (500, 0) becomes (80, 40).
        const auto& points = SeizeManager::linePoints[static_cast<size_t>(i)];
        engine::Button& button = SceneUi::PictureButton(
            fmt::format("ModuleButton{}", i), window, "module_button_bg", centre, points[0], moduleButtonSize);
        engine::RectTransform& pictureRect
            = Element("Picture", button.transform(), centre, {0.0f, 0.0f}, modulePictureSize);
        // A table with fewer modules than moduleCount still gets the full set of buttons; those
        // past its end have no picture sprite.
        const std::string sprite = static_cast<size_t>(i) < manager.weaponValue.size()
            ? manager.weaponValue[static_cast<size_t>(i)].itemImage
            : std::string();
        engine::Image& picture = Picture(pictureRect, sprite, false);
        picture.preserveAspect = true;
        manager.btnBg.emplace_back(button.gameObject().GetComponent<engine::Image>());
        manager.btnItemImages.emplace_back(&picture);
        Bind(
            button, [&manager, i] { manager.ButtonFunction(i); }, manager);

        // The highlight sits where the line ends; the picture's centre is the window's (420, -40).
        engine::RectTransform& highlight = Element(fmt::format("WeaponPart{}", i), shipPicture, centre,
            {points[1].x - 420.0f, points[1].y + 40.0f}, {120.0f, 120.0f});
        Picture(highlight, "module_highlight", false);
        highlight.gameObject().SetActive(false);
        manager.weaponList.emplace_back(&highlight.gameObject());
    }
}

// The ship picture with its three poses.
engine::RectTransform& BuildShipPicture(engine::Transform& window, SeizeManager& manager)
{
    // The position (420, -40) is repeated as plain numbers in BuildModuleButtons; moving the
    // picture here means changing them there too, or the highlights drift off the line ends.
    engine::RectTransform& picture = Element("ShipPicture", window, centre, {420.0f, -40.0f}, {560.0f, 420.0f});
    for (int pose = 0; pose < 3; ++pose) {
        engine::RectTransform& rect
            = Element(poseNames[pose], picture.transform(), centre, {0.0f, 0.0f}, {560.0f, 420.0f});
        Picture(rect, poseSprites[pose], false).preserveAspect = true;
        rect.gameObject().SetActive(pose == 0);
    }
    auto& animator = picture.gameObject().AddComponent<engine::Animator>();
    animator.SetController(ShipController());
    manager.anim = &animator;
    return picture;
}

// The selected module's details: title, description, battle value with its icon, star point gain and price.
void BuildDetails(engine::Transform& window, SeizeManager& manager, TextInfoView& texts, SeizeButton& buttons)
{
    // The details, the hint bubble included, are children of this group, so hiding the group hides
    // them all at once. Positions inside are measured from the group's centre, not the window's.
    engine::RectTransform& group = Element("WeaponGroup", window, centre, {-120.0f, 40.0f}, {620.0f, 560.0f});
    engine::Transform& g = group.transform();
    engine::RectTransform& titleRect = Element("Title", g, centre, {0.0f, 230.0f}, {600.0f, 70.0f});
    LocalizeView& title = SceneUi::LocalizedLabel(titleRect.transform(), "Text", 46.0f, engine::TextAnchor::MiddleLeft);
    auto* titleText = title.GetComponent<engine::Text>();
    titleText->color = titleColor;
    titleText->bold = true;
    texts.titleText = &title;
    engine::RectTransform& infoRect = Element("Info", g, centre, {0.0f, 120.0f}, {600.0f, 140.0f});
    texts.weaponInfo = &SceneUi::LocalizedLabel(infoRect.transform(), "Text", 30.0f, engine::TextAnchor::UpperLeft);

    // Icon 0 (damage) and icon 1 (shield) stand in the same place; each is also its hint's button.
    for (int i = 0; i < 2; ++i) {
        engine::Button& icon = SceneUi::PictureButton(fmt::format("HintIcon{}", i), g,
            i == 0 ? "module_icon_damage" : "module_icon_shield", centre, {-250.0f, 0.0f}, {84.0f, 84.0f});
        Bind(
            icon, [&buttons, i] { buttons.HintIconButton(i); }, buttons);
        // Only the damage icon starts active. As the two overlap, code that shows one has to hide
        // the other. manager.icons keeps the same order, 0 damage and 1 shield.
        icon.gameObject().SetActive(i == 0);
        manager.icons.emplace_back(&icon.gameObject());
    }
    Caption(g, "ValueCaption", {-40.0f, 20.0f}, {300.0f, 40.0f}, 26.0f, "module_value", engine::TextAnchor::MiddleLeft);
    texts.weaponDamage
        = &ValueText(g, "WeaponDamage", {-40.0f, -22.0f}, {300.0f, 50.0f}, 40.0f, engine::TextAnchor::MiddleLeft);
    Caption(g, "PointCaption", {-40.0f, -90.0f}, {300.0f, 40.0f}, 26.0f, "module_point_gain",
        engine::TextAnchor::MiddleLeft);
    // Going by its caption, damageText holds the star point gain, while the battle value is in
    // weaponDamage above.
    texts.damageText
        = &ValueText(g, "DamageText", {-40.0f, -132.0f}, {300.0f, 50.0f}, 40.0f, engine::TextAnchor::MiddleLeft);
    Caption(g, "CostCaption", {-40.0f, -200.0f}, {300.0f, 40.0f}, 26.0f, "module_cost", engine::TextAnchor::MiddleLeft);
    texts.weaponCost
        = &ValueText(g, "WeaponCost", {-40.0f, -242.0f}, {300.0f, 50.0f}, 40.0f, engine::TextAnchor::MiddleLeft);
    group.gameObject().SetActive(false);
    manager.weaponGroup = &group.gameObject();

    // The hint bubble opens over the details.
    engine::RectTransform& bubble = Element("HintBox", g, centre, {40.0f, 110.0f}, {560.0f, 200.0f});
    Picture(bubble, "module_hint_box", false);
    buttons.hintText = &SceneUi::LocalizedLabel(bubble.transform(), "Text", 28.0f);
    // Zero width as well as inactive: code that opens the bubble must activate it and also bring
    // the x scale back to 1.
    bubble.transform().localScale = {0.0f, 1.0f, 1.0f};
    bubble.gameObject().SetActive(false);
    buttons.hintBox = &bubble.gameObject();
}

// The purchase button with its label.
void BuildPurchase(engine::Transform& window, SeizeManager& manager, TextInfoView& texts)
{
    engine::Button& button = SceneUi::PictureButton(
        "UpgradeButton", window, "module_upgrade_button", centre, {-420.0f, -310.0f}, {420.0f, 120.0f});
    button.interactable = false;
    manager.upgradeBtn = &button;
    manager.upgradeBtnImage = button.gameObject().GetComponent<engine::Image>();
    engine::Text& label = SceneUi::Label(button.transform(), "Text", 44.0f, ui, "module_upgrade");
    label.bold = true;
    texts.upgradeBtnText = &label;
    Bind(
        button, [&manager] { manager.PointUpgradeButton(); }, manager);
}

// The module window, hidden: star point, selected picture, details, ship picture, point line and module buttons.
engine::GameObject& BuildWindow(
    engine::Transform& canvas, SeizeManager& manager, TextInfoView& texts, ForwardBaseShip& ship)
{
    engine::RectTransform& window = Element("ModuleWindow", canvas, centre, windowPosition, windowSize);
    Picture(window, "module_window", true);
    engine::Transform& w = window.transform();
    auto& buttons = window.gameObject().AddComponent<SeizeButton>();

    Caption(w, "WindowTitle", {120.0f, 330.0f}, {900.0f, 70.0f}, 44.0f, "module_window_title",
        engine::TextAnchor::MiddleCenter)
        .color
        = titleColor;
    texts.starPoint
        = &ValueText(w, "StarPoint", {-560.0f, 330.0f}, {640.0f, 70.0f}, 40.0f, engine::TextAnchor::MiddleLeft);
    texts.starPoint->color = engine::Color::white();

    engine::RectTransform& point = Element("ImagePoint", w, centre, imagePointPosition, {352.0f, 352.0f});
    manager.imagePoint = &point;
    engine::Image& selected = Picture(point, "", false);
    selected.preserveAspect = true;
    manager.itemBgImage = &selected;
    manager.seizeAtlas = engine::SpriteAtlas("seize");
    selected.sprite = manager.seizeAtlas.GetSprite("Module-Item");

    BuildDetails(w, manager, texts, buttons);
    BuildPurchase(w, manager, texts);

    // The line runs under the buttons and the ship picture; its points are in the window's own units.
    engine::RectTransform& lineRect = Element("PointLine", w, centre, {0.0f, 0.0f}, windowSize);
    // Its object has the same centre and size as the window, so the linePoints that place the
    // module buttons also serve as line points without conversion.
    auto& line = lineRect.gameObject().AddComponent<engine::UILineRenderer>();
    line.lineThickness = 5.0f;
    line.color = lineColor;
    manager.uILine = &line;
    // Must come before the module buttons, whose highlights become children of this picture.
    engine::RectTransform& shipPicture = BuildShipPicture(w, manager);
    BuildModuleButtons(w, shipPicture.transform(), manager);

    engine::RectTransform& flight = Element("MoveImage", w, centre, moveImageRest, modulePictureSize);
    Picture(flight, "", false).preserveAspect = true;
    flight.transform().localScale = {1.0f, 1.0f, 0.0f};
    flight.gameObject().SetActive(false);
    manager.moveImage = flight.gameObject().GetComponent<engine::Image>();

    engine::Button& close = SceneUi::PictureButton(
        "ModuleCloseButton", w, "module_close_button", centre, {870.0f, 330.0f}, {88.0f, 88.0f});
    Bind(
        close, [&ship] { ship.CloseButton(); }, ship);

    // Closed in the same way as the hint bubble, so opening has to undo both the zero x scale and
    // the inactive state. The cover is a separate object and has to be switched on its own.
    window.transform().localScale = {0.0f, 1.0f, 1.0f};
    window.gameObject().SetActive(false);
    return window.gameObject();
}

// The way back to the home star, at the lower left of the hub view; built before the window and its cover, so that
// they lie over it.
engine::Button& BuildBottomIcon(engine::Transform& canvas)
{
    // Anchored to the canvas's lower left corner. The press is not bound here, because the
    // component that handles it does not exist yet.
    return SceneUi::PictureButton(
        "BottomIcon0", canvas, "scene_home_button", {0.0f, 0.0f}, {40.0f, 40.0f}, {150.0f, 150.0f});
}

} // namespace

void RegisterTables(const GameTables& tables)
{
    // Stores a pointer only, so the tables must outlive every later Build. It goes into the
    // context current at this moment, and Build must run under the same one to find it. A second
    // call replaces the first table.
    engine::Context::Current().Get<ModuleTable>().modules = &tables.seizeModules;
}

// Meant to run once per manager object: a SeizeManager is reused if present, but a TextInfoView is
// added on each call. The steps are ordered so that what each needs exists already: module data,
// ship, home button, cover, window, and last the home button's press.
void Build(engine::GameObject& manager, engine::Transform& hubGroup, engine::Transform& canvas)
{
    auto& seize = manager.GetComponent<SeizeManager>() != nullptr ? *manager.GetComponent<SeizeManager>()
                                                                  : manager.AddComponent<SeizeManager>();
    const ModuleTable* table = engine::Context::Current().Find<ModuleTable>();
    // The hub is still built in this case; the module buttons then show pictures only for what
    // weaponValue already held.
    if (table == nullptr || table->modules == nullptr) {
        engine::Log::Error("SeizeHub: no module table was registered; the module window has no modules");
    } else {
        // Has to happen before BuildWindow, which reads each module's itemImage from weaponValue.
        seize.weaponValue = *table->modules;
    }
    auto& texts = manager.AddComponent<TextInfoView>();
    ForwardBaseShip& ship = BuildShip(hubGroup);
    ship.seizeManager = &seize;
    engine::Button& home = BuildBottomIcon(canvas);

    // The cover stands behind the window and catches every tap on the world while the window is open.
    engine::RectTransform& cover = Element("ModuleCover", canvas, centre, {0.0f, 0.0f}, {0.0f, 0.0f});
    cover.Stretch();
    Picture(cover, "", true).color = {0.0f, 0.02f, 0.08f, 0.6f};
    cover.gameObject().SetActive(false);
    ship.coverImage = &cover.gameObject();

    engine::GameObject& window = BuildWindow(canvas, seize, texts, ship);
    ship.uiMain = &window;
    // The window carries the SeizeButton added in BuildWindow, which is why the home button,
    // though built early, is bound last.
    auto& buttons = *window.GetComponent<SeizeButton>();
    Bind(
        home, [&buttons] { buttons.BottomIcon(0); }, buttons);
}

} // namespace SeizeHub
