/*
 * Assembles the turret-building part of the main scene: four tappable nodes with gates, and two
 * canvases of windows that start hidden. Build registers the templates and fills the pools, then
 * creates the NodeManager and the WeaponStateMenu, points each at the other and hands them to the
 * window builders. Those builders store pointers to the widgets they make in the fields of the
 * manager, the menus and the detail view, and bind the buttons to methods of the manager and the
 * menus. Opening, buying, selling and upgrading happen in those components; the code here only
 * creates and wires. Sibling order matters throughout, because later children of a canvas draw
 * over earlier ones.
 */
#include "game/scenes/MainSceneWeapons.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EnemyPool.h"
#include "game/core/LocalizeView.h"
#include "game/core/ObjectPool.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/defence/ClickWeaponBuyView.h"
#include "game/defence/Node.h"
#include "game/defence/NodeManager.h"
#include "game/defence/RobotMissile.h"
#include "game/defence/UpgradeMenu.h"
#include "game/defence/WeaponSelectMenu.h"
#include "game/defence/WeaponStateMenu.h"
#include "game/scenes/WeaponTemplates.h"

#include <memory>
#include <string>

namespace MainSceneWeapons {
namespace {

// The card positions in BuildShop are worked out for four cards. A fifth would be centred at x
// 875, outside the window's half width of 740.
constexpr int kCardCount = 4;
// Also the length of each parallel list in UpgradeMenu, since BuildUpgradeWindow pushes one
// element per row into every one of them.
constexpr int kUpgradeRows = 6;
constexpr engine::Color kPale{0.78f, 0.94f, 1.0f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.69f, 0.0f, 1.0f};
// Alpha 0.6 darkens what lies beneath but leaves it visible. Covers and block overlays share it.
constexpr engine::Color kShade{0.0f, 0.02f, 0.06f, 0.6f};

// A small kit for the panels below: rectangles in canvas units of the 1920 x 1080 reference.
engine::GameObject& Element(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // One value serves as both anchors and the pivot, so a position is the offset between the same
    // point of parent and child. With anchor {1, 1} and position {-30, -30}, the element's
    // top-right corner sits 30 units inside the parent's top-right corner. Equal anchors also make
    // sizeDelta the plain size.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

// Adds the image and returns it so that callers can adjust it. Those that use a stretchable frame
// switch preserveAspect off again, and the shades set their colour.
engine::Image& Picture(engine::GameObject& object, const std::string& sprite, bool isRaycastTarget)
{
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = isRaycastTarget;
    // Decided once from the name given here. A sprite assigned later to an image created without
    // one fills its whole rectangle unless preserveAspect is set then.
    image.preserveAspect = !sprite.empty();
    return image;
}

engine::Text& Label(engine::GameObject& object, float fontSize, engine::TextAnchor alignment, engine::Color color)
{
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = color;
    return text;
}

// Puts the Text and the LocalizeView on the same object and returns the view, because the view is
// what the menus keep in order to change the caption.
LocalizeView& KeyLabel(engine::GameObject& object, float fontSize, const std::string& key, engine::Color color)
{
    Label(object, fontSize, engine::TextAnchor::MiddleCenter, color).bold = true;
    auto& view = object.AddComponent<LocalizeView>();
    // With an empty key no lookup is set up, which leaves the text to whoever holds the returned
    // view.
    if (!key.empty()) {
        view.LocalizeTextString(std::string(Util::uiTable), key);
    }
    return view;
}

/// Components of type T in the scene being built (not in the objects kept across loads).
template <class T> std::vector<T*> InThisScene()
{
    std::vector<T*> found;
    for (engine::GameObject* root : engine::SceneManager::Current().GetActiveScene().GetRootGameObjects()) {
        // The true includes inactive objects, so a component is found even when its object is
        // switched off while the scene is being built.
        for (T* t : root->GetComponentsInChildren<T>(true)) {
            found.push_back(t);
        }
    }
    return found;
}

/// A full-screen shade that takes the taps behind a window.
engine::GameObject& Cover(engine::Transform& parent, const std::string& name)
{
    engine::GameObject& cover = engine::GameObject::Create(name, &parent);
    cover.AddComponent<engine::RectTransform>().Stretch();
    Picture(cover, "", true).color = kShade;
    // Starts hidden. The owner that keeps the pointer has to activate it together with the window
    // it backs.
    cover.SetActive(false);
    return cover;
}

/// A framed button with a localised caption.
engine::Button& CaptionButton(engine::Transform& parent, const std::string& name, const std::string& key,
    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = Element(parent, name, anchor, position, size);
    // Picture keeps the aspect for a named sprite. The frame must instead stretch to the button's
    // size, so that is undone here.
    Picture(object, "button_frame", true).preserveAspect = false;
    engine::GameObject& caption = engine::GameObject::Create("Caption", &object.transform());
    // Stretched over the whole button, so the centred caption follows any size passed in.
    caption.AddComponent<engine::RectTransform>().Stretch();
    KeyLabel(caption, 34.0f, key, engine::Color::white());
    return object.AddComponent<engine::Button>();
}

// Creates a root object with its own canvas, so the windows sort independently of the rest of the
// interface. A higher sortingOrder draws on top: the weapon menu at 21 lies over the shop at 20.
engine::Canvas& WindowCanvas(const std::string& name, int sortingOrder)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // Halfway between matching width and matching height, so both screen dimensions count equally
    // in the scale.
    scaler.matchWidthOrHeight = 0.5f;
    object.AddComponent<engine::RectTransform>();
    // The canvas component is disabled while its object stays active. Showing a window therefore
    // takes two steps: enable the canvas and activate the window inside it.
    canvas.SetEnabled(false);
    return canvas;
}

/// A window that opens by scaling its Y from 0.
engine::GameObject& Window(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
    engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& window = Element(parent, name, anchor, position, size);
    Picture(window, "panel_frame", true).preserveAspect = false;
    // Flat and inactive at the start. Whoever opens the window must activate it and also bring Y
    // up to 1; either step alone leaves nothing to see.
    window.transform().localScale = {1.0f, 0.0f, 1.0f};
    window.SetActive(false);
    return window;
}

// Builds one controller that the four gates share; each gate plays it through its own Animator.
// The clips address the leaves by child name, so "Left" and "Right" must match the names BuildNode
// gives to GateLeaf.
std::shared_ptr<const engine::AnimatorController> GateController()
{
    auto open = std::make_shared<engine::AnimationClip>("GateOpen", 0.4f);
    // Each leaf narrows to 5 percent of its width in 0.4 seconds: 0.46 units become 0.023. Keeping
    // a sliver avoids a scale of zero.
    open->LocalScale("Left", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.4f, {0.05f, 1.0f, 1.0f}}})
        .LocalScale("Right", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.4f, {0.05f, 1.0f, 1.0f}}});
    auto close = std::make_shared<engine::AnimationClip>("GateClose", 0.4f);
    // The exact reverse of the opening clip, so a fully opened gate starts to close without a
    // jump. A gate caught halfway would snap to the open pose first.
    close->LocalScale("Left", {{0.0f, {0.05f, 1.0f, 1.0f}}, {0.4f, {1.0f, 1.0f, 1.0f}}})
        .LocalScale("Right", {{0.0f, {0.05f, 1.0f, 1.0f}}, {0.4f, {1.0f, 1.0f, 1.0f}}});
    auto controller = std::make_shared<engine::AnimatorController>("Gate");
    controller->Trigger("isOpen").Trigger("isClose");
    // Closed has no clip, so it animates nothing and the leaves keep the full scale they were
    // built with.
    controller->State("Closed", nullptr).State("Open", open, false).State("Closing", close, false);
    // Both transitions start from any state, so a trigger takes effect whatever the gate is doing.
    // The trigger names are what code holding the Animator must use.
    controller->AnyState("Open").If("isOpen");
    controller->AnyState("Closing").If("isClose");
    return controller;
}

void GateLeaf(engine::GameObject& gate, const char* name, float x)
{
    engine::GameObject& leaf = engine::GameObject::Create(name, &gate.transform());
    leaf.transform().localPosition = {x, 0.0f, 0.0f};
    auto& look = leaf.AddComponent<engine::SpriteRenderer>();
    look.sprite = "node_gate";
    // The offsets passed in are half this width, -0.23 and 0.23, so the two centred leaves meet at
    // the middle of the gate. Change the width and the offsets together.
    look.size = {0.46f, 0.9f};
    look.sortingLayerName = "Object";
    // Puts the leaf above the pad, which is on the same layer with its order left at the default.
    look.sortingOrder = 1;
    // The right leaf mirrors the left one, so a single sprite serves both.
    look.flipX = x > 0.0f;
}

// Builds one pad with its tap area and gate, and hands the parts to the Node component. The index
// must be within nodePositions, 0 to 3; it picks the place and the name.
Node& BuildNode(engine::Transform& parent, int index, const std::shared_ptr<const engine::AnimatorController>& gates)
{
    engine::GameObject& object = engine::GameObject::Create("Node" + std::to_string(index), &parent);
    object.transform().localPosition = {nodePositions[index][0], nodePositions[index][1], 0.0f};
    auto& pad = object.AddComponent<engine::SpriteRenderer>();
    pad.sprite = "node_pad";
    pad.size = {1.2f, 1.2f};
    pad.sortingLayerName = "Object";
    auto& tap = object.AddComponent<engine::BoxCollider2D>();
    // Slightly smaller than the 1.2 pad. Nodes stand 1.6 apart in x and 1.4 in y, so tap areas
    // keep gaps of 0.5 and 0.3 and one tap cannot hit two nodes.
    tap.SetSize({1.1f, 1.1f});
    tap.isTrigger = true;
    // The gate stands at the node's origin, so a weapon rebuilt from the gate lands where it was bought.
    engine::GameObject& gate = engine::GameObject::Create("Gate", &object.transform());
    GateLeaf(gate, "Left", -0.23f);
    GateLeaf(gate, "Right", 0.23f);
    auto& anim = gate.AddComponent<engine::Animator>();
    anim.SetController(gates);
    auto& node = object.AddComponent<Node>();
    // The node keeps the gate object as well as its Animator, so it can handle the whole gate and
    // not just play its clips.
    node.gate = &gate;
    node.gateOpenAnim = &anim;
    node.boxCollider2D = &tap;
    return node;
}

engine::ParticleSystem& BuildSettingParticle(engine::Transform& parent)
{
    engine::GameObject& object = engine::GameObject::Create("SettingParticle", &parent);
    // The centre of the four nodes: x is (4.2 + 5.8) / 2 and y is (4.6 + 3.2) / 2. Move it along
    // with nodePositions.
    object.transform().localPosition = {5.0f, 3.9f, 0.0f};
    auto& sparks = object.AddComponent<engine::ParticleSystem>();
    sparks.looping = true;
    sparks.duration = 2.0f;
    // At four sparks a second living 1 to 1.8 seconds, only about four to seven are alive at a
    // time.
    sparks.rateOverTime = 4.0f;
    sparks.startLifetime = {1.0f, 1.8f};
    sparks.startSpeed = {0.1f, 0.35f};
    sparks.startSize = {0.05f, 0.12f};
    sparks.startColor = {0.55f, 0.85f, 1.0f, 0.8f};
    // Alpha runs down to 0, so sparks fade out instead of vanishing at the end of their life.
    sparks.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    sparks.sprite = "spark";
    sparks.sortingLayerName = "Effect";
    sparks.playOnAwake = true;
    return sparks;
}

// The shop: one card per catalogue weapon, a close button, and the purchase detail view over a cover.
void BuildShop(NodeManager& manager, const GameTables& tables)
{
    // Children are created in drawing order: the shop window, then the cover, then the detail
    // view. The cover thus shades the shop but not the view on top of it.
    engine::Canvas& canvas = WindowCanvas("WeaponShopCanvas", 20);
    manager.createMenuCanvas = &canvas;
    engine::GameObject& window
        = Window(canvas.transform(), "WeaponShop", {0.5f, 0.5f}, {0.0f, -40.0f}, {1480.0f, 660.0f});
    manager.createWeaponWindow = &window;
    KeyLabel(Element(window.transform(), "Title", {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 70.0f}), 44.0f,
        "weapon_choose", kPale);
    for (int i = 0; i < kCardCount; ++i) {
        // Centres fall at -525, -175, 175 and 525. With cards 320 wide that leaves 30 between
        // neighbours and 55 to each side of the window.
        engine::GameObject& card = Element(window.transform(), "WeaponCard" + std::to_string(i), {0.5f, 0.5f},
            {-525.0f + 350.0f * static_cast<float>(i), -30.0f}, {320.0f, 440.0f});
        Picture(card, "slot_frame", true).preserveAspect = false;
        auto& menu = card.AddComponent<WeaponSelectMenu>();
        // The same index identifies the card, its row in the weapons table and the argument of
        // WeaponBuyButton, so all three must keep the same order.
        menu.weaponIndex = i;
        engine::GameObject& picture
            = Element(card.transform(), "Picture", {0.5f, 1.0f}, {0.0f, -40.0f}, {220.0f, 220.0f});
        menu.weaponImage = &Picture(picture, "", false);
        // A catalogue with fewer than four weapons still gets every card, but the surplus ones
        // have no name label. Without this test the lookup below would run past the end of the
        // table.
        if (static_cast<std::size_t>(i) < tables.weapons.size()) {
            KeyLabel(Element(card.transform(), "Name", {0.5f, 0.0f}, {0.0f, 110.0f}, {300.0f, 60.0f}), 36.0f,
                tables.weapons[static_cast<std::size_t>(i)].itemName, engine::Color::white());
        }
        engine::GameObject& price = Element(card.transform(), "Price", {0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 60.0f});
        menu.priceText = &Label(price, 38.0f, engine::TextAnchor::MiddleCenter, kGold);
        // Created after the picture, name and price, so when shown it shades the whole card.
        engine::GameObject& block = engine::GameObject::Create("Block", &card.transform());
        block.AddComponent<engine::RectTransform>().Stretch();
        Picture(block, "", true).color = kShade;
        block.SetActive(false);
        menu.blockImage = &block;
        auto& button = card.AddComponent<engine::Button>();
        menu.cardButton = &button;
        // The listener runs long after this function has returned, so it captures the pointer and
        // the index by value rather than referring to locals.
        NodeManager* owner = &manager;
        button.onClick.Add([owner, i] { owner->WeaponBuyButton(i); }, owner, manager.Life());
        // Cards start hidden, and the manager reaches them through createMenuObject, where
        // position i is weapon i.
        card.SetActive(false);
        manager.createMenuObject.push_back(&card);
    }
    CaptionButton(
        window.transform(), "WeaponShopCloseButton", "key_cancel", {1.0f, 1.0f}, {-30.0f, -30.0f}, {200.0f, 80.0f})
        .onClick.Add([owner = &manager] { owner->CloseCreateWindow(); }, &manager, manager.Life());

    engine::GameObject& cover = Cover(canvas.transform(), "WeaponBuyCover");
    manager.coverImage = &cover;
    engine::GameObject& view
        = Window(canvas.transform(), "WeaponBuyView", {0.5f, 0.5f}, {0.0f, 0.0f}, {980.0f, 600.0f});
    auto& detail = view.AddComponent<ClickWeaponBuyView>();
    manager.buyView = &detail;
    detail.itemImage
        = &Picture(Element(view.transform(), "Picture", {0.0f, 1.0f}, {40.0f, -40.0f}, {260.0f, 260.0f}), "", false);
    detail.itemName = &KeyLabel(
        Element(view.transform(), "Name", {0.0f, 1.0f}, {330.0f, -40.0f}, {600.0f, 70.0f}), 44.0f, "", kPale);
    engine::GameObject& info = Element(view.transform(), "Info", {0.0f, 1.0f}, {330.0f, -120.0f}, {600.0f, 120.0f});
    Label(info, 28.0f, engine::TextAnchor::UpperLeft, kPale);
    // The info text gets its view directly instead of through KeyLabel, because it is left-aligned
    // at the top and not bold.
    detail.itemInfoText = &info.AddComponent<LocalizeView>();
    detail.itemPrice = &Label(Element(view.transform(), "Price", {0.0f, 1.0f}, {40.0f, -320.0f}, {260.0f, 60.0f}),
        40.0f, engine::TextAnchor::MiddleCenter, kGold);
    // Each entry serves as the localisation key and as the suffix of the object names. It is
    // paired by position with the field in the array below, so reorder both together.
    const char* const captions[] = {"upgrade_damage", "upgrade_bullet", "upgrade_range", "upgrade_turn"};
    // Pointers to the detail view's own references, so that the loop assigns the fields themselves
    // and not copies.
    engine::Ref<engine::Text>* values[]
        = {&detail.itemDamage, &detail.itemBulletSpeed, &detail.itemRadar, &detail.itemRotationSpeed};
    for (int row = 0; row < 4; ++row) {
        // Rows start at -260, -312, -364 and -416. Each is 48 high, so the last ends at -464, just
        // above the buttons, whose top edge is at -480.
        const float y = -260.0f - 52.0f * static_cast<float>(row);
        KeyLabel(Element(view.transform(), std::string("Caption") + captions[row], {0.0f, 1.0f}, {330.0f, y},
                     {340.0f, 48.0f}),
            28.0f, captions[row], kPale);
        *values[row] = &Label(
            Element(view.transform(), std::string("Value") + captions[row], {0.0f, 1.0f}, {690.0f, y}, {240.0f, 48.0f}),
            30.0f, engine::TextAnchor::MiddleCenter, engine::Color::white());
    }
    CaptionButton(view.transform(), "WeaponBuyOkButton", "weapon_buy", {0.5f, 0.0f}, {-150.0f, 30.0f}, {260.0f, 90.0f})
        .onClick.Add([owner = &manager] { owner->WeaponBuy(); }, &manager, manager.Life());
    CaptionButton(
        view.transform(), "WeaponBuyCancelButton", "key_cancel", {0.5f, 0.0f}, {150.0f, 30.0f}, {260.0f, 90.0f})
        .onClick.Add([owner = &manager] { owner->WeaponBuyCancel(); }, &manager, manager.Life());
}

void BuildUpgradeWindow(engine::Transform& parent, WeaponStateMenu& menu)
{
    // Uses Element rather than Window, so the Y scale stays at 1 and activating the object is
    // enough to show it.
    engine::GameObject& window = Element(parent, "UpgradeWindow", {0.5f, 0.5f}, {0.0f, 40.0f}, {1180.0f, 900.0f});
    Picture(window, "panel_frame", true).preserveAspect = false;
    window.SetActive(false);
    // Two fields differ only in the case of their first letter: UpgradeMenu holds the window
    // object, upgradeMenu the component on it.
    menu.UpgradeMenu = &window;
    auto& upgrade = window.AddComponent<UpgradeMenu>();
    menu.upgradeMenu = &upgrade;
    upgrade.mainImage
        = &Picture(Element(window.transform(), "Picture", {0.0f, 1.0f}, {30.0f, -24.0f}, {110.0f, 110.0f}), "", false);
    upgrade.itemName = &Label(Element(window.transform(), "Name", {0.0f, 1.0f}, {160.0f, -40.0f}, {600.0f, 80.0f}),
        44.0f, engine::TextAnchor::MiddleLeft, kPale);
    // Each pass appends once to every list of the upgrade menu, so index r means the same row in
    // all of them. Skipping an append for one row would shift the later ones.
    for (int r = 0; r < kUpgradeRows; ++r) {
        // Rows are 108 high at steps of 118, which leaves 10 between them. The last starts at -740
        // and ends at -848, inside the 900-high window.
        engine::GameObject& row = Element(window.transform(), "UpgradeRow" + std::to_string(r), {0.5f, 1.0f},
            {0.0f, -150.0f - 118.0f * static_cast<float>(r)}, {1120.0f, 108.0f});
        // The row's background takes no taps; the purchase button inside it does.
        Picture(row, "slot_frame", false).preserveAspect = false;
        upgrade.upgradeMenuObject.push_back(&row);
        upgrade.titleImage.push_back(
            &Picture(Element(row.transform(), "Icon", {0.0f, 0.5f}, {14.0f, 0.0f}, {84.0f, 84.0f}), "", false));
        upgrade.titleText.push_back(&KeyLabel(
            Element(row.transform(), "Title", {0.0f, 0.5f}, {110.0f, 0.0f}, {300.0f, 80.0f}), 30.0f, "", kPale));
        upgrade.textValue1.push_back(
            &Label(Element(row.transform(), "Value", {0.0f, 0.5f}, {420.0f, 0.0f}, {260.0f, 80.0f}), 30.0f,
                engine::TextAnchor::MiddleCenter, engine::Color::white()));
        engine::GameObject& picture
            = Element(row.transform(), "UpgradePicture", {0.0f, 0.5f}, {690.0f, 0.0f}, {96.0f, 96.0f});
        upgrade.upWindowImage.push_back(&Picture(picture, "", false));
        // Only the picture is hidden here, separately from its row, so showing the row does not
        // bring it up.
        picture.SetActive(false);
        engine::GameObject& buy = Element(row.transform(), "UpgradeRow" + std::to_string(r) + "Button", {1.0f, 0.5f},
            {-16.0f, 0.0f}, {300.0f, 86.0f});
        Picture(buy, "button_frame", true).preserveAspect = false;
        upgrade.textValue2.push_back(
            &Label(Element(buy.transform(), "Cost", {0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 80.0f}), 34.0f,
                engine::TextAnchor::MiddleCenter, kGold));
        UpgradeMenu* owner = &upgrade;
        buy.AddComponent<engine::Button>().onClick.Add(
            [owner, r] { owner->UpgradeButtonType(r); }, owner, upgrade.Life());
        // The last child of the row, so it shades the purchase button as well as the texts.
        engine::GameObject& block = engine::GameObject::Create("Block", &row.transform());
        block.AddComponent<engine::RectTransform>().Stretch();
        Picture(block, "", true).color = kShade;
        block.SetActive(false);
        upgrade.blockImage.push_back(&block);
        row.SetActive(false);
    }
    // Bound to the weapon menu, not to the upgrade menu, because the former holds the window and
    // takes the player back.
    CaptionButton(
        window.transform(), "UpgradeBackButton", "key_cancel", {1.0f, 1.0f}, {-24.0f, -30.0f}, {220.0f, 84.0f})
        .onClick.Add([owner = &menu] { owner->UpgradeMenuBack(); }, &menu, menu.Life());
}

// The placed-weapon menu at the bottom of the screen, its sale confirmation and the upgrade window.
void BuildWeaponMenu(WeaponStateMenu& menu)
{
    engine::Canvas& canvas = WindowCanvas("WeaponMenuCanvas", 21);
    menu.weaponMenuCanvas = &canvas;
    // First child of the canvas, so the menu view, the sale question and the upgrade window built
    // after it stay above the shade.
    engine::GameObject& block = Cover(canvas.transform(), "WeaponMenuBlock");
    menu.blockImage = &block;
    engine::GameObject& view
        = Window(canvas.transform(), "WeaponMenuView", {0.5f, 0.0f}, {0.0f, 30.0f}, {1500.0f, 330.0f});
    menu.menuView = &view;
    menu.itemImage
        = &Picture(Element(view.transform(), "Picture", {0.0f, 0.5f}, {30.0f, 0.0f}, {240.0f, 240.0f}), "", false);
    menu.itemName = &KeyLabel(
        Element(view.transform(), "Name", {0.0f, 1.0f}, {300.0f, -24.0f}, {420.0f, 64.0f}), 42.0f, "", kPale);
    engine::GameObject& info = Element(view.transform(), "Info", {0.0f, 1.0f}, {300.0f, -96.0f}, {420.0f, 200.0f});
    Label(info, 26.0f, engine::TextAnchor::UpperLeft, kPale);
    menu.itemInfo = &info.AddComponent<LocalizeView>();
    // Titles and values are paired by position: damage goes with A, range with B and speed with C.
    const char* const titles[] = {"upgrade_damage", "upgrade_range", "speed"};
    engine::Ref<engine::Text>* values[] = {&menu.propertyAvalue, &menu.propertyBvalue, &menu.propertyCvalue};
    for (int row = 0; row < 3; ++row) {
        // Rows start at -40, -118 and -196. With a height of 64 the last ends at -260, inside the
        // 330-high view.
        const float y = -40.0f - 78.0f * static_cast<float>(row);
        LocalizeView& title = KeyLabel(Element(view.transform(), std::string("Title") + std::to_string(row),
                                           {0.0f, 1.0f}, {750.0f, y}, {300.0f, 64.0f}),
            30.0f, titles[row], kPale);
        // The menu receives only the third title, so it can change that caption; the first two
        // stay as set here.
        if (row == 2) {
            menu.titleTextView = &title;
        }
        *values[row] = &Label(Element(view.transform(), std::string("Value") + std::to_string(row), {0.0f, 1.0f},
                                  {1060.0f, y}, {200.0f, 64.0f}),
            32.0f, engine::TextAnchor::MiddleCenter, engine::Color::white());
    }
    // The three buttons share the right edge and hang from its top, middle and bottom. In a
    // 330-high view they cover 24 to 108, 123 to 207 and 222 to 306 from the top, which leaves 15
    // between them.
    CaptionButton(view.transform(), "WeaponSellButton", "item_sell", {1.0f, 1.0f}, {-24.0f, -24.0f}, {200.0f, 84.0f})
        .onClick.Add([owner = &menu] { owner->SaleCheckMenuOpen(); }, &menu, menu.Life());
    CaptionButton(
        view.transform(), "WeaponUpgradeButton", "weapon_upgrade", {1.0f, 0.5f}, {-24.0f, 0.0f}, {200.0f, 84.0f})
        .onClick.Add([owner = &menu] { owner->UpgradeBtn(); }, &menu, menu.Life());
    CaptionButton(
        view.transform(), "WeaponMenuCloseButton", "weapon_close", {1.0f, 0.0f}, {-24.0f, 24.0f}, {200.0f, 84.0f})
        .onClick.Add([owner = &menu] { owner->CloseButton(); }, &menu, menu.Life());

    // Another plain Element: it appears at full size as soon as it is activated.
    engine::GameObject& sale
        = Element(canvas.transform(), "SaleCheckMenu", {0.5f, 0.5f}, {0.0f, 120.0f}, {760.0f, 320.0f});
    Picture(sale, "message_frame", true).preserveAspect = false;
    KeyLabel(Element(sale.transform(), "Question", {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 120.0f}), 36.0f,
        "weapon_sell_check", kPale);
    CaptionButton(
        sale.transform(), "WeaponSellYesButton", "weapon_sell_yes", {0.5f, 0.0f}, {-150.0f, 30.0f}, {240.0f, 90.0f})
        .onClick.Add([owner = &menu] { owner->SellOkButton(); }, &menu, menu.Life());
    CaptionButton(sale.transform(), "WeaponSellNoButton", "key_cancel", {0.5f, 0.0f}, {150.0f, 30.0f}, {240.0f, 90.0f})
        .onClick.Add([owner = &menu] { owner->SellCancelButton(); }, &menu, menu.Life());
    sale.SetActive(false);
    menu.saleCheckMenu = &sale;

    BuildUpgradeWindow(canvas.transform(), menu);
}

/// The turrets' entries of the scene's pools: shells and their burst in the effect list, the robot missile at
/// enemy-pool entry 7. Entry 0 (the explosion) belongs to the field; a scene without it gets the burst there.
void FillPools()
{
    auto pools = InThisScene<ObjectPool>();
    if (pools.empty()) {
        // Only logged. The loop below then does nothing, and the enemy pools are still filled.
        engine::Log::Error("The main scene has no object pool; the turrets fire no shells");
    }
    for (ObjectPool* pool : pools) {
        auto& effects = pool->effectObjects;
        // Grows the list but never shortens it, so further entries set up elsewhere survive. A new
        // effect index of 4 or more needs a larger size here.
        if (effects.size() < 4) {
            effects.resize(4);
        }
        // Filled only when no prefab is named, so an explosion already set by the field is kept.
        // The turrets' entries below are overwritten regardless.
        if (effects[0].goPerfab.empty()) {
            effects[0] = {"explosion", std::string(WeaponTemplates::shellBurst), 6};
        }
        effects[WeaponTemplates::vulcanBulletEntry] = {"vulcan bullet", std::string(WeaponTemplates::vulcanBullet), 40};
        effects[WeaponTemplates::shellBurstEntry] = {"shell burst", std::string(WeaponTemplates::shellBurst), 24};
        effects[WeaponTemplates::cannonShellEntry] = {"cannon shell", std::string(WeaponTemplates::cannonShell), 12};
    }
    for (EnemyPool* pool : InThisScene<EnemyPool>()) {
        auto& entries = pool->enemyObjects;
        // An index of 7 needs at least eight entries. Slots added below it stay at their defaults
        // for their owners to fill.
        if (entries.size() <= static_cast<std::size_t>(RobotMissile::kPoolEntry)) {
            entries.resize(static_cast<std::size_t>(RobotMissile::kPoolEntry) + 1);
        }
        entries[RobotMissile::kPoolEntry] = {"robot missile", std::string(WeaponTemplates::robotMissile), 4};
    }
}

} // namespace

void Build(const GameTables& tables)
{
    // Comes before FillPools, whose entries refer to these templates by name.
    WeaponTemplates::Register(tables);
    FillPools();

    engine::GameObject& field = engine::GameObject::Create("Weapons");
    auto& manager = field.AddComponent<NodeManager>();
    const auto gates = GateController();
    // The count must match nodePositions, and the order of nodeList follows it.
    for (int i = 0; i < 4; ++i) {
        manager.nodeList.push_back(&BuildNode(field.transform(), i, gates));
    }
    // The main screen's own controls, when the scene has them, hide while a weapon window is open.
    engine::GameObject* mainScreen = engine::GameObject::Find("GameUI");
    // The pointer is null when no "GameUI" object is found. MainSceneStory::Build creates a canvas
    // of that name, so it has to run earlier for the controls to be hidden.
    manager.mainScreenUI = mainScreen;

    engine::GameObject& menuObject = engine::GameObject::Create("WeaponStateMenu", &field.transform());
    auto& menu = menuObject.AddComponent<WeaponStateMenu>();
    // Manager and menu refer to each other, and both links are set before the windows that use
    // them are built.
    menu.nodeManager = &manager;
    menu.mainCanvas = mainScreen;
    menu.settingParticle = &BuildSettingParticle(field.transform());
    manager.weaponStatemenu = &menu;

    BuildShop(manager, tables);
    BuildWeaponMenu(menu);
}

} // namespace MainSceneWeapons
