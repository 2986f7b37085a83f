/*
 * Builds the inventory window in code: a scrolling grid of slots, the pop-up for selling or using
 * an item, the picture that follows a drag, and the HUD button. Build assembles the hierarchy with
 * the helpers above it and stores pointers to the pieces in the Inventory, ItemMenu, Slot and
 * DragSlot components, which run the window afterwards. Siblings draw in creation order, so
 * several pieces are created early or late on purpose. The window and the pop-up are left folded
 * to zero scale on one axis and inactive, ready to be opened.
 */
#include "game/scenes/InventoryWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/inventory/DragSlot.h"
#include "game/core/inventory/DropDownItem.h"
#include "game/core/inventory/Inventory.h"
#include "game/core/inventory/InventoryButton.h"
#include "game/core/inventory/ItemMenu.h"
#include "game/core/inventory/Slot.h"
#include "game/scenes/SceneUi.h"

#include <fmt/format.h>

namespace InventoryWindow {

namespace {

// Layout, in canvas units of the 1920 x 1080 reference.
constexpr engine::Vector2 kWindowSize{720.0f, 860.0f};
constexpr engine::Vector2 kWindowOffset{-220.0f, -60.0f}; // from the right middle, clear of the HUD buttons
constexpr int kColumns = 5;
constexpr float kCell = 110.0f;
constexpr float kCellGap = 16.0f;
constexpr float kGridPadding = 10.0f;
// The width fits the columns exactly: 5 * 110 + 4 * 16 + 2 * 10 = 634, inside the 720 of the
// window. A change to the column count or cell size carries through to it.
constexpr engine::Vector2 kScrollSize{kColumns * kCell + (kColumns - 1) * kCellGap + 2 * kGridPadding, 620.0f};
// The grid area starts 200 below the window's top, under the title and the gold row, and ends at
// 820 of 860.
constexpr float kScrollTop = -200.0f;
constexpr float kIconSize = 84.0f;
constexpr float kGhostSize = 96.0f;
constexpr engine::Vector2 kMenuSize{380.0f, 470.0f};
constexpr engine::Vector2 kInfoSize{270.0f, 230.0f};
constexpr float kInfoTop = -70.0f;
// Here the info window spans -10 to 260 across the 380-wide pop-up, so all but a 10-unit strip on
// the left is hidden behind the body.
constexpr float kInfoHiddenX = -10.0f;
constexpr engine::Vector2 kButtonSize{150.0f, 150.0f};
constexpr engine::Vector2 kButtonOffset{-40.0f, 40.0f}; // from the bottom right corner
constexpr engine::Color kGold{1.0f, 0.69f, 0.0f, 1.0f};
constexpr engine::Color kPale{0.78f, 0.94f, 1.0f, 1.0f};

using SceneUi::AspectPicture;
using SceneUi::Child;
using SceneUi::Rect;
using SceneUi::TextOn;

/// A label that follows the locale, showing `key` of the UI table.
void LocalLabel(engine::GameObject& object, float fontSize, const std::string& key)
{
    // The text goes on before the view, so that the view has a text on its own object to write to.
    TextOn(object, fontSize, engine::TextAnchor::MiddleCenter, engine::Color::white()).bold = true;
    object.AddComponent<LocalizeView>().LocalizeTextString(std::string(Util::uiTable), key);
}

// The object should already have its rect. The picture is a raycast target so that the button can
// be pressed, and the handler is left to the caller.
engine::Button& PressButton(engine::GameObject& object, const std::string& sprite)
{
    AspectPicture(object, sprite, true);
    return object.AddComponent<engine::Button>();
}

// Makes one empty cell: a pressable frame with an icon and a count on top. The frame alone takes
// raycasts, so a press on the icon still reaches the slot.
Slot& BuildSlot(engine::Transform& parent, const std::string& name)
{
    engine::GameObject& cell = Child(parent, name);
    // Only the size is set, because the position comes from the layout of the parent.
    cell.AddComponent<engine::RectTransform>().sizeDelta = {kCell, kCell};
    AspectPicture(cell, "slot_frame", true);
    auto& button = cell.AddComponent<engine::Button>();
    auto& slot = cell.AddComponent<Slot>();
    engine::GameObject& icon = Child(cell.transform(), "Icon");
    Rect(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 6.0f}, {kIconSize, kIconSize});
    auto& iconImage = AspectPicture(icon, "", false);
    // The icon starts fully transparent, so an empty slot shows just its frame. Whatever puts an
    // item in the slot has to raise the alpha as well as set the sprite.
    iconImage.color.a = 0.0f;
    engine::GameObject& count = Child(cell.transform(), "Count");
    // The count is 110 - 16 = 94 wide and ends 10 short of the right edge, so it covers 6 to 100
    // across the cell and long numbers grow leftwards inside the frame.
    Rect(count, {1.0f, 0.0f}, {1.0f, 0.0f}, {-10.0f, 4.0f}, {kCell - 16.0f, 34.0f});
    auto& countText = TextOn(count, 26.0f, engine::TextAnchor::LowerRight, engine::Color::white());
    countText.bold = true;
    slot.itemimage = &iconImage;
    slot.numberText = &countText;
    engine::Ref<Slot> slotRef(&slot);
    button.onClick.Add([slotRef] { slotRef->SlotButton(); }, &slot, slot.Life());
    return slot;
}

// Minus and plus differ just in picture, place and `isAdd`. No engine button is added: the
// CountButton component handles the press itself and reaches the menu through its pointer, so both
// fields must be set.
ItemMenu::CountButton& CountButtonAt(engine::Transform& parent, const std::string& name, const std::string& sprite,
    engine::Vector2 position, ItemMenu& menu, bool isAdd)
{
    engine::GameObject& object = Child(parent, name);
    Rect(object, {0.5f, 1.0f}, {0.5f, 0.5f}, position, {76.0f, 76.0f});
    AspectPicture(object, sprite, true);
    auto& count = object.AddComponent<ItemMenu::CountButton>();
    count.menu = &menu;
    count.isAdd = isAdd;
    return count;
}

// Fills the view for selling and hands the menu its arrow, count and price. The info button lives
// in this view while the info window belongs to the pop-up's root, so hiding the view takes away
// the button but not the window.
void BuildSellView(ItemMenu& menu, engine::GameObject& view)
{
    engine::Transform& parent = view.transform();
    engine::GameObject& info = Child(parent, "InfoButton");
    Rect(info, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -24.0f}, {64.0f, 64.0f});
    auto& infoButton = PressButton(info, "ui_info_button");
    infoButton.onClick.Add([&menu] { menu.InfoButton(); }, &menu, menu.Life());
    engine::GameObject& arrow = Child(info.transform(), "Arrow");
    Rect(arrow, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {40.0f, 40.0f});
    // The arrow lies on top of the info button and ignores raycasts, so that it does not block the
    // press.
    AspectPicture(arrow, "ui_info_arrow", false);
    menu.showButtonImage = &arrow;

    engine::GameObject& title = Child(parent, "SellTitle");
    // The title is shifted 30 to the right to clear the info button: it spans 110 to 330 of the
    // 380 width, and the button ends at 88.
    Rect(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {30.0f, -30.0f}, {220.0f, 56.0f});
    LocalLabel(title, 34.0f, "item_sell");

    // The three pieces share one row centred 160 below the top. Minus covers -158 to -82, the
    // count -75 to 75 and plus 82 to 158, so 7 units remain on either side of the count.
    CountButtonAt(parent, "MinusButton", "ui_minus", {-120.0f, -160.0f}, menu, false);
    CountButtonAt(parent, "PlusButton", "ui_plus", {120.0f, -160.0f}, menu, true);
    engine::GameObject& count = Child(parent, "CountText");
    Rect(count, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -160.0f}, {150.0f, 70.0f});
    menu.countText = &TextOn(count, 44.0f, engine::TextAnchor::MiddleCenter, engine::Color::white());
    menu.countText->bold = true;

    engine::GameObject& price = Child(parent, "GoldText");
    Rect(price, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -260.0f}, {320.0f, 64.0f});
    menu.goldText = &TextOn(price, 42.0f, engine::TextAnchor::MiddleCenter, kGold);
    menu.goldText->bold = true;

    engine::GameObject& sell = Child(parent, "SellButton");
    Rect(sell, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {240.0f, 90.0f});
    auto& sellButton = PressButton(sell, "ui_sell");
    sellButton.onClick.Add([&menu] { menu.ItemSell(); }, &menu, menu.Life());
    engine::GameObject& sellLabel = Child(sell.transform(), "Label");
    sellLabel.AddComponent<engine::RectTransform>().Stretch();
    LocalLabel(sellLabel, 36.0f, "item_sell");
}

// Fills the view for using an upgrade item on a weapon picked from a drop-down list. It occupies
// the same area as the sell view, so the two are not meant to be active together.
void BuildUpgradeView(ItemMenu& menu, engine::GameObject& view)
{
    engine::Transform& parent = view.transform();
    engine::GameObject& icon = Child(parent, "UpgradeItemImage");
    Rect(icon, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -30.0f}, {96.0f, 96.0f});
    menu.upgradeItemImage = &AspectPicture(icon, "", false);

    engine::GameObject& info = Child(parent, "UpgradeItemInfoText");
    Rect(info, {0.0f, 1.0f}, {0.0f, 1.0f}, {140.0f, -30.0f}, {215.0f, 110.0f});
    TextOn(info, 26.0f, engine::TextAnchor::MiddleLeft, kPale);
    // The menu keeps the localizing view rather than the text, so that the description can follow
    // a change of language.
    menu.upgradeItemInfoText = &info.AddComponent<LocalizeView>();

    engine::GameObject& weapon = Child(parent, "WeaponImage");
    Rect(weapon, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -250.0f}, {110.0f, 110.0f});
    menu.weaponImage = &AspectPicture(weapon, "", false);
    // No weapon is chosen at first, so the picture stays transparent until one is.
    menu.weaponImage->color.a = 0.0f;

    engine::GameObject& use = Child(parent, "UseButton");
    Rect(use, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {240.0f, 90.0f});
    auto& useButton = PressButton(use, "ui_sell");
    useButton.onClick.Add([&menu] { menu.UseUpgradeItemButton(); }, &menu, menu.Life());
    engine::GameObject& useLabel = Child(use.transform(), "Label");
    useLabel.AddComponent<engine::RectTransform>().Stretch();
    LocalLabel(useLabel, 36.0f, "item_use");

    engine::GameObject& bar = Child(parent, "DropDownBar");
    Rect(bar, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, {300.0f, 64.0f});
    auto& barButton = PressButton(bar, "ui_dropdown");
    barButton.onClick.Add([&menu] { menu.DropDownBar(); }, &menu, menu.Life());
    engine::GameObject& barLabel = Child(bar.transform(), "Label");
    Rect(barLabel, {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {220.0f, 56.0f});
    LocalLabel(barLabel, 28.0f, "weapon_choose");

    // The list comes last so that it opens over the weapon picture and the use button.
    engine::GameObject& list = Child(parent, "DropDownMenu");
    // The bar starts at -150 and is 64 high, so the list hangs from its lower edge at -214. Its
    // height of 50 is the vertical padding alone, 25 + 25, which is the size of a list with no
    // entries.
    auto& listRect = Rect(list, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -214.0f}, {280.0f, 50.0f});
    AspectPicture(list, "panel_frame", true).preserveAspect = false;
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.padding = {10.0f, 10.0f, 25.0f, 25.0f};
    layout.childControlWidth = true;
    // The list is folded rather than deactivated. Its pivot is at the top, so raising the Y scale
    // unrolls it downwards from the bar.
    list.transform().localScale = {1.0f, 0.0f, 1.0f};
    menu.dropDownMenu = &listRect;
    // The menu receives a builder instead of a finished object, so entries can be made when they
    // are needed.
    menu.entryTemplate = {"DropDownItem", BuildDropDownEntry};
}

// Builds the pop-up with both views and leaves it folded and inactive. The menu component is added
// first because the view builders store pointers in it and bind their buttons to it.
ItemMenu& BuildItemMenu(engine::Transform& parent)
{
    engine::GameObject& root = Child(parent, "ItemMenu");
    Rect(root, {0.5f, 0.5f}, {1.0f, 1.0f}, {}, kMenuSize);
    auto& menu = root.AddComponent<ItemMenu>();

    // Drawn before the body, so that it slides out from behind the pop-up.
    engine::GameObject& info = Child(root.transform(), "InfoWindow");
    auto& infoRect = Rect(info, {0.0f, 1.0f}, {0.0f, 1.0f}, {kInfoHiddenX, kInfoTop}, kInfoSize);
    AspectPicture(info, "panel_frame", true).preserveAspect = false;
    menu.infoWindow = &infoRect;
    engine::GameObject& name = Child(info.transform(), "ItemName");
    Rect(name, {0.0f, 1.0f}, {0.0f, 1.0f}, {22.0f, -24.0f}, {200.0f, 50.0f});
    TextOn(name, 32.0f, engine::TextAnchor::MiddleLeft, engine::Color::white()).bold = true;
    menu.itemName = &name.AddComponent<LocalizeView>();
    engine::GameObject& kind = Child(info.transform(), "ItemType");
    Rect(kind, {0.0f, 1.0f}, {0.0f, 1.0f}, {22.0f, -84.0f}, {200.0f, 44.0f});
    TextOn(kind, 28.0f, engine::TextAnchor::MiddleLeft, kPale);
    menu.itemType = &kind.AddComponent<LocalizeView>();
    engine::GameObject& price = Child(info.transform(), "ItemPrice");
    Rect(price, {0.0f, 1.0f}, {0.0f, 1.0f}, {22.0f, -140.0f}, {200.0f, 50.0f});
    menu.itemPrice = &TextOn(price, 32.0f, engine::TextAnchor::MiddleLeft, kGold);

    engine::GameObject& body = Child(root.transform(), "Body");
    body.AddComponent<engine::RectTransform>().Stretch();
    // The body takes raycasts so that presses on the pop-up do not fall through to the slots
    // behind it. Its aspect is released to let the panel fill the whole rect.
    AspectPicture(body, "item_menu_panel", true).preserveAspect = false;

    engine::GameObject& sell = Child(root.transform(), "SellView");
    sell.AddComponent<engine::RectTransform>().Stretch();
    BuildSellView(menu, sell);
    menu.sellView = &sell;

    engine::GameObject& upgrade = Child(root.transform(), "UpgradeView");
    upgrade.AddComponent<engine::RectTransform>().Stretch();
    BuildUpgradeView(menu, upgrade);
    // The sell view is the one that starts active. The menu still needs both pointers to swap
    // them.
    upgrade.SetActive(false);
    menu.upgradeView = &upgrade;

    engine::GameObject& close = Child(root.transform(), "CloseButton");
    // The button's centre is 14 inside the corner and its half size is 30, so it sticks out by 16.
    // It comes after the views and therefore stays on top of whichever is shown.
    Rect(close, {1.0f, 1.0f}, {0.5f, 0.5f}, {-14.0f, -14.0f}, {60.0f, 60.0f});
    PressButton(close, "ui_close").onClick.Add([&menu] { menu.CloseButton(); }, &menu, menu.Life());

    // The pivot is at the top right, so the pop-up unfolds downwards from its top edge.
    root.transform().localScale = {1.0f, 0.0f, 1.0f};
    root.SetActive(false);
    return menu;
}

} // namespace

// Gives other code the same cell as the grid uses, with its press handler bound, while the builder
// itself stays private.
Slot& BuildCell(engine::Transform& parent, const std::string& name) { return BuildSlot(parent, name); }

// Turns the given object into one entry of the weapon list. The width of 260 is the list's 280
// less its side padding of 10 + 10. The button gets no handler here; the entry component holds it
// along with the title.
void BuildDropDownEntry(engine::GameObject& root)
{
    root.name = "DropDownItem";
    root.AddComponent<engine::RectTransform>().sizeDelta = {260.0f, 70.0f};
    auto& button = PressButton(root, "ui_dropdown_entry");
    root.GetComponent<engine::Image>()->preserveAspect = false;
    auto& entry = root.AddComponent<DropDownItem>();
    engine::GameObject& label = Child(root.transform(), "ItemTitle");
    label.AddComponent<engine::RectTransform>().Stretch();
    TextOn(label, 30.0f, engine::TextAnchor::MiddleCenter, engine::Color::white());
    entry.dropButton = &button;
    entry.itemTitle = &label.AddComponent<LocalizeView>();
}

// The returned pointers do not own anything: the objects belong to the hierarchy under `canvas`
// and are valid as long as it is.
Parts Build(engine::Transform& canvas, const GameTables& /*tables*/)
{
    Parts parts;
    engine::GameObject& window = Child(canvas, "Inventory");
    Rect(window, {1.0f, 0.5f}, {1.0f, 0.5f}, kWindowOffset, kWindowSize);
    AspectPicture(window, "inventory_panel", true).preserveAspect = false;
    auto& inventory = window.AddComponent<Inventory>();

    engine::GameObject& title = Child(window.transform(), "Title");
    Rect(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -28.0f}, {480.0f, 70.0f});
    LocalLabel(title, 46.0f, "inventory_title");

    engine::GameObject& goldIcon = Child(window.transform(), "GoldIcon");
    Rect(goldIcon, {0.0f, 1.0f}, {0.0f, 0.5f}, {60.0f, -140.0f}, {56.0f, 56.0f});
    AspectPicture(goldIcon, "ui_gold_coin", false);
    engine::GameObject& goldObject = Child(window.transform(), "GoldText");
    Rect(goldObject, {0.0f, 1.0f}, {0.0f, 0.5f}, {130.0f, -140.0f}, {420.0f, 60.0f});
    auto& gold = TextOn(goldObject, 40.0f, engine::TextAnchor::MiddleLeft, kGold);
    gold.bold = true;
    gold.SetText("0");

    engine::GameObject& close = Child(window.transform(), "InventoryClose");
    Rect(close, {1.0f, 1.0f}, {0.5f, 0.5f}, {-46.0f, -46.0f}, {72.0f, 72.0f});
    // The hub is looked up at the time of the press because it does not exist yet while the window
    // is being built.
    PressButton(close, "ui_close").onClick.Add([] { InventoryButton::Close(GameManager::Instance()); });

    engine::GameObject& scroll = Child(window.transform(), "SlotScroll");
    Rect(scroll, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, kScrollTop}, kScrollSize);
    // The faint backdrop is a raycast target so that a drag starting in a gap between slots still
    // scrolls the grid.
    auto& viewportImage = AspectPicture(scroll, "", true);
    viewportImage.color = {0.0f, 0.0f, 0.0f, 0.18f};
    scroll.AddComponent<engine::RectMask>();
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect.horizontal = false;
    scrollRect.vertical = true;

    engine::GameObject& content = Child(scroll.transform(), "SlotParent");
    // Rounds up so that a partly filled last row gets its space: 12 slots would give (12 + 4) / 5
    // = 3 rows, and 10 slots give 2.
    const int rows = (kSlotCount + kColumns - 1) / kColumns;
    // The content is as tall as its rows, e.g. 3 * 110 + 2 * 16 + 20 = 382 for three. Five rows
    // need 634, more than the 620 visible, so scrolling begins there. The top pivot keeps the
    // first row at the top.
    auto& contentRect = Rect(content, {0.5f, 1.0f}, {0.5f, 1.0f}, {},
        {kScrollSize.x, rows * kCell + (rows - 1) * kCellGap + 2 * kGridPadding});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kCell, kCell};
    grid.spacing = {kCellGap, kCellGap};
    grid.padding = {kGridPadding, kGridPadding, kGridPadding, kGridPadding};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = kColumns;
    scrollRect.content = &contentRect;

    inventory.slotParent = &content;
    inventory.scrollbar = &scrollRect;
    // Slots are stored in the order they are created, which is also the grid's order: slot 7 is in
    // the second row, third column.
    for (int i = 0; i < kSlotCount; ++i) {
        inventory.slots.emplace_back(&BuildSlot(content.transform(), fmt::format("Slot{}", i)));
    }

    // The pop-up is a child of the window and not of the scroll area, so the mask does not clip
    // it, and coming after the grid it draws over the slots.
    inventory.itemMenu = &BuildItemMenu(window.transform());

    // The ghost goes last so that it draws over the grid and the pop-up.
    engine::GameObject& ghost = Child(window.transform(), "DragSlot");
    Rect(ghost, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kGhostSize, kGhostSize});
    // The ghost ignores raycasts, since it would otherwise lie under the pointer and hide the slot
    // an item is dropped on.
    auto& ghostImage = AspectPicture(ghost, "", false);
    ghostImage.color.a = 0.0f;
    ghost.AddComponent<DragSlot>().image = &ghostImage;

    // The pivot is on the right edge, so the window unfolds leftwards as its X scale grows.
    // Opening it takes both steps, activating and scaling.
    window.transform().localScale = {0.0f, 1.0f, 1.0f};
    window.SetActive(false);

    // The button is a child of the canvas, because inside the window it would vanish whenever the
    // window is inactive.
    engine::GameObject& buttonObject = Child(canvas, "HudInventoryButton");
    Rect(buttonObject, {1.0f, 0.0f}, {1.0f, 0.0f}, kButtonOffset, kButtonSize);
    auto& press = PressButton(buttonObject, "ui_inventory_icon");
    auto& button = buttonObject.AddComponent<InventoryButton>();
    press.onClick.Add([&button] { button.OnPress(); }, &button, button.Life());

    parts.window = &window;
    parts.goldText = &gold;
    parts.inventory = &inventory;
    parts.button = &button;
    return parts;
}

} // namespace InventoryWindow
