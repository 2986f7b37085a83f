/*
 * Builds the lab's information display and the window that belongs to it, entirely in code.
 * BuildWindow puts a weapon list on the left and, on the right, a power and materials block above
 * a ships block. Each sub-builder adds the component for its part and stores pointers to the texts
 * and images it made in that component's fields. No live values are filled in here: rows, icons
 * and pop-up are left empty, folded or hidden for the components to change. Build makes the window
 * first and ends by giving the display a pointer to it.
 */
#include "game/scenes/StarLabInfo.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/interface/PlayerObjectClick.h"
#include "game/mining/MaterialItem.h"
#include "game/mining/MiningShipDetails.h"
#include "game/mining/MiningShipItem.h"
#include "game/mining/StarLabMining.h"
#include "game/mining/StarLabShieldInfo.h"
#include "game/mining/StarLabWeaponItem.h"
#include "game/mining/StarUpgradeInfo.h"
#include "game/mining/UpgradeDefenceWeapon.h"
#include "game/scenes/SceneUi.h"

#include <fmt/format.h>

#include <string>

namespace StarLabInfo {
namespace {

using SceneUi::Element;
using SceneUi::Picture;

const std::string ui(Util::uiTable);
/// The lab's own sprites: the display, the empty weapon row and the ship icon.
constexpr const char* labAtlas = "lab";
constexpr engine::Color captionColor{0.78f, 0.95f, 1.0f, 1.0f};
constexpr engine::Color valueColor{1.0f, 0.88f, 0.39f, 1.0f};

// Layout in the 1920 x 1080 reference: the window stands below the HUD's gold, bar and buttons and between its
// bottom corner buttons; the weapon area on the left holds up to four rows in two columns, the power and materials
// block and the ships block stand on the right.
constexpr engine::Vector2 windowSize{1440.0f, 840.0f};
// Centred 100 below the middle, the 840-high window spans y from +320 down to -520, which leaves
// 20 units above the bottom edge of the 1080-high reference.
constexpr engine::Vector2 windowPosition{0.0f, -100.0f};
// From x 32 the list reaches 932; the right-hand blocks, 460 wide and 28 from the window's edge,
// begin at 952. Widening either side uses up that 20-unit gap.
constexpr engine::Vector2 listSize{900.0f, 640.0f};
// Ten units smaller each way than a list cell (900/2 by 640/2, so 450 by 320); BuildWeaponRow's
// 5-unit offset turns that into an even margin.
constexpr engine::Vector2 rowSize{440.0f, 310.0f};
// Four is what the 2 by 2 cells hold. A fifth row (index 4) would get y = -640, just below the
// list.
constexpr int weaponRows = 4;
// BuildShips sets three icons to a line, so six make two lines. A third line would start at y =
// -330 in a block 360 high and not fit.
constexpr int shipIcons = 6;
constexpr engine::Vector2 displaySize{1.6f, 1.8f};

// The element is named after its key, so two captions with the same key under one parent would
// share a name. The text itself is a child of that element.
void Caption(engine::Transform& parent, const char* key, engine::Vector2 anchor, engine::Vector2 position,
    engine::Vector2 size, float fontSize)
{
    engine::RectTransform& rect = Element(fmt::format("Caption_{}", key), parent, anchor, position, size);
    engine::Text& text = SceneUi::Label(rect.transform(), "Text", fontSize, ui, key);
    text.color = captionColor;
    text.bold = true;
}

// The tappable display standing in the lab: its body takes the press pulse, the collider the tap.
UpgradeDefenceWeapon& BuildDisplay(engine::Vector3 position)
{
    engine::GameObject& display = engine::GameObject::Create("InfoDisplay");
    display.transform().localPosition = position;
    // The collider sits on the root and the sprite on the child, so scaling the body does not
    // change the area that takes the tap.
    display.AddComponent<engine::BoxCollider2D>().SetSize(displaySize);
    engine::GameObject& body = engine::GameObject::Create("Body", &display.transform());
    auto& renderer = body.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::SpriteAtlas(labAtlas).GetSprite("lab_info_display");
    renderer.size = displaySize;
    renderer.sortingLayerName = "Object";
    renderer.sortingOrder = 2;
    auto& click = display.AddComponent<PlayerObjectClick>();
    click.type = PlayerObjectClick::StarlabType::STARSHIP;
    click.aniBody = &body;
    // The opener is returned with its upgradeInfo not yet set; Build must assign it before the
    // display is used.
    auto& opener = display.AddComponent<UpgradeDefenceWeapon>();
    opener.bodyObject = &body;
    return opener;
}

StarLabWeaponItem& BuildWeaponRow(engine::Transform& list, int index)
{
    const float x = static_cast<float>(index % 2) * (listSize.x / 2.0f);
    const float y = -static_cast<float>(index / 2) * (listSize.y / 2.0f);
    engine::RectTransform& rect
        = Element(fmt::format("WeaponRow{}", index), list, {0.0f, 1.0f}, {x + 5.0f, y - 5.0f}, rowSize);
    Picture(rect, "panel_frame", false);
    auto& row = rect.gameObject().AddComponent<StarLabWeaponItem>();
    engine::RectTransform& pictureRect
        = Element("WeaponImage", rect.transform(), {0.0f, 0.5f}, {16.0f, 0.0f}, {130.0f, 130.0f});
    row.weaponImage = &Picture(pictureRect, "", false);
    row.weaponImage->preserveAspect = true;
    // Names and values are pushed together, so entry k of upgradeNames and entry k of values stand
    // on the same line. Lines are 60 high at a step of 66: k = 1 sits at y = -96.
    for (int k = 0; k < StarLabWeaponItem::upgradeRows; ++k) {
        engine::RectTransform& line = Element(fmt::format("Upgrade{}", k), rect.transform(), {1.0f, 1.0f},
            {-18.0f, -30.0f - 66.0f * static_cast<float>(k)}, {270.0f, 60.0f});
        row.upgradeNames.push_back(
            &SceneUi::LocalizedLabel(line.transform(), "Name", 24.0f, engine::TextAnchor::MiddleLeft));
        engine::Text& value = SceneUi::Label(line.transform(), "Value", 28.0f);
        value.alignment = engine::TextAnchor::MiddleRight;
        value.color = valueColor;
        row.values.push_back(&value);
    }
    // The row starts inactive, so a weapon slot with nothing to show leaves its place in the list
    // blank until the row is activated.
    rect.gameObject().SetActive(false);
    return row;
}

// Slots are 96 wide at a step of 108, and the block is 460 wide: index 3 starts at 22 + 324 = 346
// and ends at 442, while index 4 would run past the edge.
MaterialItem& BuildMaterial(engine::Transform& block, int index)
{
    const float x = 22.0f + 108.0f * static_cast<float>(index);
    engine::Button& button = SceneUi::PictureButton(
        fmt::format("LabMaterial{}", index), block, "slot_frame", {0.0f, 0.0f}, {x, 86.0f}, {96.0f, 96.0f});
    auto& item = button.gameObject().AddComponent<MaterialItem>();
    engine::RectTransform& iconRect = Element("Icon", button.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    item.itemImage = &Picture(iconRect, "", false);
    item.itemImage->preserveAspect = true;
    // With the icon disabled the slot shows just its frame; whoever sets a material has to enable
    // the image as well as give it a sprite.
    item.itemImage->SetEnabled(false);
    // The name box is 12 units wider than the slot and shifted 6 to the left, which keeps the two
    // centred. Its width equals the step, so neighbouring names meet but do not overlap.
    engine::RectTransform& nameRect
        = Element(fmt::format("LabMaterialName{}", index), block, {0.0f, 0.0f}, {x - 6.0f, 14.0f}, {108.0f, 66.0f});
    item.localizeText = &SceneUi::LocalizedLabel(nameRect.transform(), "Text", 20.0f);
    item.localizeText->LocalizeTextString(std::string(Util::mpaItemTable), "Null");
    // The lambda captures a plain reference to the item, so the item's Life() is handed over with
    // the handler. Other click handlers in this builder follow the same pattern.
    button.onClick.Add([&item] { item.MaterialInfoViewButton(); }, &item, item.Life());
    return item;
}

StarLabShieldInfo& BuildShieldInfo(engine::Transform& window)
{
    engine::RectTransform& block = Element("ShieldInfo", window, {1.0f, 1.0f}, {-28.0f, -130.0f}, {460.0f, 300.0f});
    Picture(block, "help_panel", false);
    auto& info = block.gameObject().AddComponent<StarLabShieldInfo>();
    engine::RectTransform& powerRect
        = Element("PowerValue", block.transform(), {0.5f, 1.0f}, {0.0f, -18.0f}, {420.0f, 60.0f});
    info.powerValue = &SceneUi::Label(powerRect.transform(), "Text", 36.0f);
    info.powerValue->bold = true;
    Caption(block.transform(), "labinfo_materials", {0.5f, 1.0f}, {0.0f, -84.0f}, {420.0f, 44.0f}, 26.0f);
    // The position in items is also the slot's place from left to right, so material i must be
    // shown through items[i].
    for (int i = 0; i < StarLabShieldInfo::materialCount; ++i) {
        info.items.push_back(&BuildMaterial(block.transform(), i));
    }
    return info;
}

MiningShipDetails& BuildShipDetails(engine::Transform& block)
{
    engine::RectTransform& rect = Element("MiningShipDetails", block, {0.5f, 0.0f}, {0.0f, 10.0f}, {440.0f, 190.0f});
    // Taps reach the icons under the unfolded pop-up.
    Picture(rect, "help_caption_box", false);
    auto& details = rect.gameObject().AddComponent<MiningShipDetails>();
    engine::RectTransform& nameRect
        = Element("ShipName", rect.transform(), {0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 50.0f});
    details.shipName = &SceneUi::LocalizedLabel(nameRect.transform(), "Text", 30.0f);
    // Lines follow the ship's name at a step equal to their height: index 0 is at y = -60 and
    // index 2 at -140, ending 10 units above the bottom of the 190-high box.
    const auto line = [&rect](const char* name, int index) -> engine::Text& {
        engine::RectTransform& lineRect = Element(
            name, rect.transform(), {0.5f, 1.0f}, {0.0f, -60.0f - 40.0f * static_cast<float>(index)}, {400.0f, 40.0f});
        engine::Text& text = SceneUi::Label(lineRect.transform(), "Text", 26.0f);
        text.alignment = engine::TextAnchor::MiddleLeft;
        return text;
    };
    details.shipNo = &line("ShipNo", 0);
    details.shipSpeed = &line("ShipSpeed", 1);
    details.miningSpeed = &line("MiningSpeed", 2);
    // Folded flat by a zero y scale but left active, so unfolding is a matter of scale alone.
    rect.transform().localScale = {1.0f, 0.0f, 1.0f};
    return details;
}

StarLabMining& BuildShips(engine::Transform& window)
{
    engine::RectTransform& block = Element("StarLabMining", window, {1.0f, 1.0f}, {-28.0f, -450.0f}, {460.0f, 360.0f});
    Picture(block, "help_panel", false);
    auto& mining = block.gameObject().AddComponent<StarLabMining>();
    // This must come before the icon loop, which takes the outline sprite from mining.iconAtlas.
    mining.iconAtlas = engine::SpriteAtlas("mining"); // the mineral space's ship counter
    Caption(block.transform(), "labinfo_ships", {0.5f, 1.0f}, {0.0f, -12.0f}, {420.0f, 46.0f}, 26.0f);
    // The details pop-up is made after the icons so that it lies over them, hence this list to
    // hand each icon the pop-up afterwards.
    std::vector<MiningShipItem*> icons;
    for (int i = 0; i < shipIcons; ++i) {
        const float x = 40.0f + 136.0f * static_cast<float>(i % 3);
        const float y = -70.0f - 130.0f * static_cast<float>(i / 3);
        engine::Button& button = SceneUi::PictureButton(
            fmt::format("LabShipIcon{}", i), block.transform(), "slot_frame", {0.0f, 1.0f}, {x, y}, {112.0f, 112.0f});
        auto& item = button.gameObject().AddComponent<MiningShipItem>();
        engine::RectTransform& iconRect
            = Element("Icon", button.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {94.0f, 94.0f});
        // Without a ship the slot shows a faint outline of one.
        item.itemImage = &Picture(iconRect, mining.iconAtlas.GetSprite(StarLabMining::shipIcon), false);
        item.itemImage->preserveAspect = true;
        item.itemImage->color = {1.0f, 1.0f, 1.0f, 0.18f};
        button.onClick.Add([&item] { item.MiningShipInfoViewButton(); }, &item, item.Life());
        mining.shipItem.push_back(&item);
        icons.push_back(&item);
    }
    // The pop-up stands 10 to 200 units above the block's bottom, so it covers the second line of
    // icons when unfolded.
    MiningShipDetails& details = BuildShipDetails(block.transform());
    for (MiningShipItem* item : icons) {
        item->shipDetails = &details;
    }
    return mining;
}

StarUpgradeInfo& BuildWindow(engine::Transform& canvas)
{
    engine::RectTransform& window = Element("StarUpgradeInfo", canvas, {0.5f, 0.5f}, windowPosition, windowSize);
    Picture(window, "hud_window_frame", true);
    auto& info = window.gameObject().AddComponent<StarUpgradeInfo>();
    info.mainView = &window;
    info.icons = engine::SpriteAtlas(labAtlas);
    Caption(window.transform(), "labinfo_title", {0.5f, 1.0f}, {0.0f, -14.0f}, {900.0f, 64.0f}, 40.0f);
    Caption(window.transform(), "labinfo_weapons", {0.0f, 1.0f}, {32.0f, -82.0f}, {900.0f, 44.0f}, 28.0f);

    engine::GameObject& listObject = SceneUi::Child(window.transform(), "WeaponListView");
    engine::RectTransform& list = SceneUi::Rect(listObject, {0.0f, 1.0f}, {0.0f, 1.0f}, {32.0f, -130.0f}, listSize);
    auto& listBackground = listObject.AddComponent<engine::Image>();
    listBackground.sprite = "help_panel";
    // The background does not take part in hit tests; the window's own picture behind it does.
    listBackground.raycastTarget = false;
    info.mainListView = &list;
    for (int i = 0; i < weaponRows; ++i) {
        info.weaponList.push_back(&BuildWeaponRow(list.transform(), i));
    }
    info.shieldInfo = &BuildShieldInfo(window.transform());
    info.starLabMining = &BuildShips(window.transform());

    engine::Button& close = SceneUi::PictureButton(
        "LabInfoCloseButton", window.transform(), "ui_close", {1.0f, 1.0f}, {-20.0f, -20.0f}, {76.0f, 76.0f});
    close.onClick.Add([&info] { info.CloseDataView(); }, &info, info.Life());

    // Hidden twice, by a zero x scale and by being inactive. Showing the window needs both undone:
    // activation alone would leave it with no width.
    window.transform().localScale = {0.0f, 1.0f, 1.0f};
    window.gameObject().SetActive(false);
    return info;
}

} // namespace

void Build(engine::Transform& canvas, engine::Vector3 displayPosition)
{
    // The window is a live object when the display receives its address; both are owned by the
    // scene, not by this function.
    StarUpgradeInfo& window = BuildWindow(canvas);
    BuildDisplay(displayPosition).upgradeInfo = &window;
}

} // namespace StarLabInfo
