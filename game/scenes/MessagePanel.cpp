/*
 * Builds the notice panel under a canvas and returns its MessageBox with the parts already
 * assigned. A fixed root holds the component, and a body below it stacks header, message, info,
 * gold and an item grid. The layout group and the size fitter set the body's height from the lines
 * that are switched on. Build finishes by turning the lines off and hiding the body, so the caller
 * gets a closed panel.
 */
#include "game/scenes/MessagePanel.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/LocalizeView.h"
#include "game/core/MessageBox.h"

#include <string>

namespace MessagePanel {

namespace {

constexpr float kPanelWidth = 600.0f;
constexpr float kMargin = 32.0f;
// 600 less two margins of 32 gives 536, the full inner width of the body.
constexpr float kLineWidth = kPanelWidth - 2.0f * kMargin;
/// Below the stage label at the top of the HUD.
constexpr float kPanelTop = -132.0f;
// At six columns this makes four rows. The cells are created in advance, so a notice can show at
// most 24 items.
constexpr int kItemCells = 24;
constexpr int kItemColumns = 6;
constexpr float kCell = 64.0f;
constexpr engine::Color kTitleColor{0.49f, 0.93f, 1.0f, 1.0f};
constexpr engine::Color kLineColor{0.92f, 0.95f, 1.0f, 1.0f};

/// A child placed from the top-left corner of its parent: `position` is its top-left corner (y down negative).
engine::RectTransform& PlaceTopLeft(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size)
{
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Anchors and pivot at the top-left corner make the position the offset of that corner, with
    // downward offsets negative.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& AddLine(engine::Transform& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
    float fontSize, engine::TextAnchor alignment)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    PlaceTopLeft(object, position, size);
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = kLineColor;
    return text;
}

// Returns the view, while the Text sits on the same object. A caller that needs the label's style
// gets it from there, as Build does for the title.
LocalizeView& AddLocalizedLine(engine::Transform& parent, const char* name, engine::Vector2 position,
    engine::Vector2 size, float fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = AddLine(parent, name, position, size, fontSize, alignment);
    return text.gameObject().AddComponent<LocalizeView>();
}

} // namespace

// The returned pointer does not own the box, which lives on the object created under the canvas.
MessageBox* Build(engine::Transform& canvas)
{
    engine::GameObject& root = engine::GameObject::Create("MessageBox", &canvas);
    auto& rootRect = root.AddComponent<engine::RectTransform>();
    rootRect.anchorMin = rootRect.anchorMax = rootRect.pivot = {0.5f, 1.0f};
    rootRect.anchoredPosition = {0.0f, kPanelTop};
    // The root has no height of its own; it only fixes the top centre point from which the body
    // hangs.
    rootRect.sizeDelta = {kPanelWidth, 0.0f};
    // The component sits on the root, which stays active, so hiding the body does not deactivate
    // it.
    auto& box = root.AddComponent<MessageBox>();
    box.atlas = engine::SpriteAtlas("ui");

    // The body grows downwards from its top edge, so its pivot sits there; its height follows the shown lines.
    engine::GameObject& body = engine::GameObject::Create("MainBody", &root.transform());
    auto& bodyRect = body.AddComponent<engine::RectTransform>();
    bodyRect.anchorMin = bodyRect.anchorMax = bodyRect.pivot = {0.5f, 1.0f};
    // The 300 is only a starting height, which the size fitter replaces.
    bodyRect.sizeDelta = {kPanelWidth, 300.0f};
    auto& frame = body.AddComponent<engine::Image>();
    frame.sprite = "message_frame";
    // A notice never asks for a tap, so it lets taps through to what lies beneath.
    frame.raycastTarget = false;
    auto& stack = body.AddComponent<engine::VerticalLayoutGroup>();
    // With only header and message showing, the height comes to 28 + 96 + 12 + 104 + 32 = 272.
    stack.padding = {kMargin, kMargin, 28.0f, 32.0f};
    stack.spacing = 12.0f;
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    body.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    box.mainBody = &body;

    // The order in which the body's children are created is their order from top to bottom. Their
    // {0, 0} positions are placeholders that the layout group overrides.
    engine::GameObject& header = engine::GameObject::Create("HeaderRow", &body.transform());
    PlaceTopLeft(header, {0.0f, 0.0f}, {kLineWidth, 96.0f});
    box.headerRow = &header;
    engine::GameObject& icon = engine::GameObject::Create("ImageIcon", &header.transform());
    PlaceTopLeft(icon, {0.0f, 0.0f}, {96.0f, 96.0f});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    box.imageIcon = &iconImage;
    // The title starts 20 units after the 96-wide icon and takes the remaining 420 of the line.
    LocalizeView& title = AddLocalizedLine(header.transform(), "TitleText", {116.0f, 0.0f},
        {kLineWidth - 116.0f, 96.0f}, 40.0f, engine::TextAnchor::MiddleLeft);
    auto* titleLabel = title.GetComponent<engine::Text>();
    titleLabel->bold = true;
    titleLabel->color = kTitleColor;
    box.titleText = &title;

    box.messageText = &AddLocalizedLine(
        body.transform(), "MessageText", {0.0f, 0.0f}, {kLineWidth, 104.0f}, 34.0f, engine::TextAnchor::MiddleCenter);
    box.infoText = &AddLocalizedLine(
        body.transform(), "InfoText", {0.0f, 0.0f}, {kLineWidth, 72.0f}, 32.0f, engine::TextAnchor::MiddleCenter);
    engine::Text& gold = AddLine(
        body.transform(), "GoldText", {0.0f, 0.0f}, {kLineWidth, 56.0f}, 44.0f, engine::TextAnchor::MiddleCenter);
    gold.bold = true;
    box.goldText = &gold;

    // Six cells of 64 across the 490-wide area, rows 84 apart.
    engine::GameObject& items = engine::GameObject::Create("ItemListBody", &body.transform());
    // Starts one row high. Four full rows would need 4 x 64 + 3 x 20 = 316.
    engine::RectTransform& itemsRect = PlaceTopLeft(items, {0.0f, 0.0f}, {MessageBox::kItemAreaWidth, kCell});
    auto& grid = items.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kCell, kCell};
    // Horizontally (490 - 384) / 5 = 21.2 between cells, so six columns fill the area exactly;
    // vertically 20. The division needs at least two columns.
    grid.spacing = {(MessageBox::kItemAreaWidth - kCell * kItemColumns) / (kItemColumns - 1), 84.0f - kCell};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = kItemColumns;
    box.itemListBody = &itemsRect;
    for (int k = 0; k < kItemCells; ++k) {
        engine::GameObject& cell = engine::GameObject::Create("ItemImage" + std::to_string(k), &items.transform());
        cell.AddComponent<engine::RectTransform>().sizeDelta = {kCell, kCell};
        auto& cellImage = cell.AddComponent<engine::Image>();
        cellImage.preserveAspect = true;
        cellImage.raycastTarget = false;
        box.itemImage.push_back(&cellImage);
        // Each cell is switched off on its own, so showing the list reveals only the cells that
        // are activated for a notice.
        cell.SetActive(false);
    }
    items.SetActive(false);

    // Closed at start: flat and hidden, with every line of both forms off.
    box.ViewActive(false, false);
    // Called once the parts are assigned, since it switches those same lines.
    box.ViewActive(true, false);
    // Whoever opens the panel must restore the Y scale as well as activate the body.
    body.transform().localScale.y = 0.0f;
    body.SetActive(false);
    return &box;
}

} // namespace MessagePanel
