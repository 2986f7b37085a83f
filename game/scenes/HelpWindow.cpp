/*
 * Builds the help window in code and later fills it from the game tables. Build makes a dimming
 * cover and a closed window with three tabs and their pages, and ties the buttons to HelpBox and
 * the two Content components. Finish then expects that box in bar.helpBox and gives the weapon
 * pages and the editor grid their data and pictures. The two halves meet by position: the order in
 * which lists such as contentList, content and itemImages are filled is the index that buttons
 * pass on and Finish counts by.
 */
#include "game/scenes/HelpWindow.h"

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/GameTables.h"
#include "game/interface/CoverView.h"
#include "game/interface/help/CardInfo.h"
#include "game/interface/help/CardItem.h"
#include "game/interface/help/Content.h"
#include "game/interface/help/HelpBox.h"
#include "game/interface/help/UpgradeItemInfo.h"
#include "game/interface/hud/HpBar.h"
#include "game/interface/notice/NoticeReader.h"
#include "game/scenes/SceneUi.h"

#include <fmt/format.h>

#include <string>

namespace HelpWindow {
namespace {

using SceneUi::Element;
using SceneUi::Picture;

const std::string ui(Util::uiTable);
constexpr engine::Color captionColor{0.78f, 0.95f, 1.0f, 1.0f};

// A card of the deck: a frame with the weapon's picture in it; its own button flips it.
void BuildCard(engine::GameObject& root)
{
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {300.0f, 400.0f};
    auto& background = root.AddComponent<engine::Image>();
    background.sprite = "help_card_frame";
    root.AddComponent<engine::Button>();
    engine::RectTransform& pictureRect
        = Element("Picture", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 240.0f});
    engine::Image& picture = Picture(pictureRect, "", false);
    picture.preserveAspect = true;
    auto& card = root.AddComponent<CardItem>();
    card.cardBackgroundImage = &background;
    card.cardItemImage = &picture;
}

// Ties a handler to the box through its Life() value. The handlers capture the box by reference,
// so they must not run once it is gone; the buttons that call a Content do the same with that
// component's own Life().
void Button(engine::Button& button, std::function<void()> press, HelpBox& box)
{
    button.onClick.Add(std::move(press), &box, box.Life());
}

// One weapon's page: picture, description, upgrade pictures that open the upgrade panel.
CardInfo& BuildWeaponPage(engine::Transform& deckPage, int position, UpgradeItemInfo& upgradePanel)
{
    // All weapon pages stand on the same spot, 20 units in from the right edge. On the 1140 wide
    // tab page that is x 480 to 1120, clear of the deck's right page button, which ends at 460.
    engine::RectTransform& page
        = Element(fmt::format("WeaponPage{}", position), deckPage, {1.0f, 0.5f}, {-20.0f, 20.0f}, {640.0f, 500.0f});
    Picture(page, "help_panel", false);
    auto& info = page.gameObject().AddComponent<CardInfo>();
    engine::RectTransform& pictureRect
        = Element("WeaponPicture", page.transform(), {0.0f, 1.0f}, {24.0f, -24.0f}, {220.0f, 220.0f});
    info.itemImageE = &Picture(pictureRect, "", false);
    info.itemImageE->preserveAspect = true;
    engine::RectTransform& textRect
        = Element("Description", page.transform(), {1.0f, 1.0f}, {-24.0f, -24.0f}, {360.0f, 220.0f});
    info.localizeView = &SceneUi::LocalizedLabel(textRect.transform(), "Text", 32.0f, engine::TextAnchor::MiddleLeft);
    engine::RectTransform& caption
        = Element("UpgradeCaption", page.transform(), {0.5f, 0.0f}, {0.0f, 190.0f}, {620.0f, 50.0f});
    SceneUi::Label(caption.transform(), "Text", 30.0f, ui, "help_upgrades").color = captionColor;
    // Centres the four slots on the page: i = 0 to 3 gives x -225, -75, 75 and 225. They reach
    // from 40 up to 168, which leaves 22 units below the caption at 190.
    for (int i = 0; i < 4; ++i) {
        engine::Button& button = SceneUi::PictureButton(fmt::format("UpgradeImage{}", i), page.transform(),
            "slot_frame", {0.5f, 0.0f}, {-225.0f + 150.0f * static_cast<float>(i), 40.0f}, {128.0f, 128.0f});
        engine::RectTransform& iconRect
            = Element("Icon", button.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f});
        // Picture and button are added in the same pass, so entry i of both lists belongs to the
        // same slot.
        info.upgradeImage.push_back(&Picture(iconRect, "", false));
        info.upgradImageButton.push_back(&button);
        // The slots start hidden, so the page shows no empty frames before they are given
        // pictures.
        button.gameObject().SetActive(false);
    }
    // One panel is shared by all weapon pages, so it shows one upgrade at a time whichever page
    // opened it.
    info.upgradeItemInfo = &upgradePanel;
    // As the pages overlap, just one may be active. The deck opens on the last position: with a
    // deckSize of 4, page 3 shows and pages 0 to 2 are hidden.
    page.gameObject().SetActive(position == HelpBox::deckSize - 1);
    return info;
}

// Tab 0: the deck on the left with its page buttons and indicator, the weapons' pages on the right.
void BuildDefencePage(HelpBox& box, engine::Transform& page, UpgradeItemInfo& upgradePanel)
{
    engine::RectTransform& deck = Element("CardParent", page, {0.0f, 0.5f}, {230.0f, 40.0f}, {300.0f, 400.0f});
    // The rectangle's pivot is its left edge; the cards stand on its centre.
    deck.pivot = {0.5f, 0.5f};
    box.cardParent = &deck.gameObject();
    // The box holds the template's name, not a card object, so BuildCard must be registered under
    // that name before any card can be made; Build sees to that first.
    box.cardItem = cardTemplate;
    for (int i = 0; i < HelpBox::deckSize; ++i) {
        // The list order is the weapon order: Finish gives page i the weapon at index i of the
        // tables.
        box.contentList.push_back(&BuildWeaponPage(page, i, upgradePanel).gameObject());
    }
    // With its centre at 230 the deck covers x 80 to 380. This button takes 0 to 76 and the right
    // one 384 to 460, so both stand 4 units off the cards.
    engine::Button& left
        = SceneUi::PictureButton("HelpPageLeft", page, "help_page_left", {0.0f, 0.5f}, {0.0f, 40.0f}, {76.0f, 76.0f});
    Button(
        left, [&box] { box.PageButton(true); }, box);
    engine::Button& right = SceneUi::PictureButton(
        "HelpPageRight", page, "help_page_right", {0.0f, 0.5f}, {384.0f, 40.0f}, {76.0f, 76.0f});
    Button(
        right, [&box] { box.PageButton(false); }, box);
    engine::RectTransform& sliderRect = Element("PageSlider", page, {0.0f, 0.0f}, {100.0f, 60.0f}, {260.0f, 20.0f});
    Picture(sliderRect, "hud_hp_frame", false);
    auto& slider = sliderRect.gameObject().AddComponent<engine::Slider>();
    // The slider is only an indicator: the player can't drag it, and whole numbers keep it from
    // resting between two pages.
    slider.interactable = false;
    slider.wholeNumbers = true;
    engine::GameObject& fill = engine::GameObject::Create("Fill", &sliderRect.transform());
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect.Stretch();
    fill.AddComponent<engine::Image>().color = {0.37f, 0.91f, 1.0f, 1.0f};
    slider.fillRect = &fillRect;
    box.pageSlider = &slider;
}

// Tab 1: the two meteors, the minerals of the one chosen with their detail box, and the mining-ship upgrade card.
void BuildMineralPage(engine::Transform& page)
{
    engine::GameObject& pageObject = page.gameObject();
    // This page and the editor page use the same component. isContentBcheck is true here and false
    // there, and each builder sets only the fields its own page needs, so code in Content must not
    // expect the other page's pointers to be set.
    auto& content = pageObject.AddComponent<Content>();
    content.isContentBcheck = true;
    const char* meteorSprites[] = {"help_meteor_a", "help_meteor_b"};
    const char* meteorKeys[] = {"meteor_a", "meteor_b"};
    for (int i = 0; i < 2; ++i) {
        engine::Button& card = SceneUi::PictureButton(fmt::format("MeteorCard{}", i), page, meteorSprites[i],
            {0.0f, 1.0f}, {30.0f + 230.0f * static_cast<float>(i), -20.0f}, {210.0f, 260.0f});
        engine::RectTransform& caption
            = Element("Caption", card.transform(), {0.5f, 0.0f}, {0.0f, 8.0f}, {200.0f, 44.0f});
        SceneUi::Label(caption.transform(), "Text", 30.0f, ui, meteorKeys[i]).color = captionColor;
        // Taken as a value of its own so that the handler keeps it after the loop ends. Card 0
        // asks for type A, card 1 for the other meteor.
        const bool isTypeA = i == 0;
        card.onClick.Add([&content, isTypeA] { content.HelpMeteorButton(isTypeA); }, &content, content.Life());
        content.meteorCard.push_back(card.gameObject().GetComponent<engine::RectTransform>());
    }
    for (int i = 0; i < 6; ++i) {
        engine::Button& slot = SceneUi::PictureButton(fmt::format("HelpItemSlot{}", i), page, "slot_frame",
            {0.0f, 0.0f}, {30.0f + 150.0f * static_cast<float>(i), 30.0f}, {130.0f, 130.0f});
        engine::RectTransform& iconRect
            = Element("Icon", slot.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
        // Icon, frame and click index all follow i: ItemButton(i) refers to entry i of both
        // itemImages and itemImageBg, so the three must stay in step.
        content.itemImages.push_back(&Picture(iconRect, "", false));
        content.itemImageBg.push_back(slot.gameObject().GetComponent<engine::RectTransform>());
        slot.onClick.Add([&content, i] { content.ItemButton(i); }, &content, content.Life());
    }
    engine::RectTransform& detail = Element("ItemDetail", page, {1.0f, 1.0f}, {-20.0f, -20.0f}, {600.0f, 300.0f});
    Picture(detail, "help_panel", true);
    engine::RectTransform& detailPicture
        = Element("ItemPicture", detail.transform(), {0.0f, 0.5f}, {24.0f, 0.0f}, {180.0f, 180.0f});
    content.itemInfoImage = &Picture(detailPicture, "", false);
    engine::RectTransform& nameRect
        = Element("ItemName", detail.transform(), {1.0f, 1.0f}, {-24.0f, -30.0f}, {350.0f, 60.0f});
    content.itemName = &SceneUi::LocalizedLabel(nameRect.transform(), "Text", 40.0f, engine::TextAnchor::MiddleLeft);
    engine::RectTransform& typeRect
        = Element("ItemType", detail.transform(), {1.0f, 1.0f}, {-24.0f, -110.0f}, {350.0f, 50.0f});
    content.itemType = &SceneUi::LocalizedLabel(typeRect.transform(), "Text", 32.0f, engine::TextAnchor::MiddleLeft);
    engine::RectTransform& priceRect
        = Element("ItemPrice", detail.transform(), {1.0f, 1.0f}, {-24.0f, -180.0f}, {350.0f, 50.0f});
    engine::Text& price = SceneUi::Label(priceRect.transform(), "Text", 34.0f);
    price.alignment = engine::TextAnchor::MiddleLeft;
    price.color = {1.0f, 0.69f, 0.0f, 1.0f};
    content.itemPrice = &price;
    // Folded shut on its X scale: the box is active but has no width, and it shows once the scale
    // returns to 1. This lets it share the corner with the upgrade card, which starts open.
    detail.transform().localScale = {0.0f, 1.0f, 1.0f};
    content.textInfo = &detail;

    engine::RectTransform& upgrade = Element("UpgradeCard", page, {1.0f, 1.0f}, {-20.0f, -20.0f}, {600.0f, 330.0f});
    Picture(upgrade, "help_panel", false);
    const char* texts[] = {"engine_help", "detector_help"};
    for (int i = 0; i < 2; ++i) {
        // Each block is 150 high: the first title is at -24 with its text from -78 to -168, the
        // second title at -174 with its text down to -318, which still fits the card's height of
        // 330.
        const float y = -24.0f - 150.0f * static_cast<float>(i);
        engine::RectTransform& titleRect
            = Element(fmt::format("Title{}", i), upgrade.transform(), {0.0f, 1.0f}, {24.0f, y}, {552.0f, 50.0f});
        // Content keeps the two titles and can change them; the texts beneath them have fixed keys
        // and are not kept.
        LocalizeView& label
            = SceneUi::LocalizedLabel(titleRect.transform(), "Text", 36.0f, engine::TextAnchor::MiddleLeft);
        (i == 0 ? content.enginText : content.senseText) = &label;
        engine::RectTransform& textRect
            = Element(fmt::format("Text{}", i), upgrade.transform(), {0.0f, 1.0f}, {24.0f, y - 54.0f}, {552.0f, 90.0f});
        engine::Text& text = SceneUi::Label(textRect.transform(), "Text", 28.0f, ui, texts[i]);
        text.alignment = engine::TextAnchor::UpperLeft;
        text.color = captionColor;
    }
    content.upgradeCard = &upgrade.gameObject();
    // Placed 20 units below the detail box, which ends at -320, so the button stays free when that
    // box unfolds.
    engine::Button& upgradeButton = SceneUi::PictureButton(
        "HelpUpgradeButton", page, "help_upgrade_button", {1.0f, 1.0f}, {-20.0f, -340.0f}, {260.0f, 80.0f});
    SceneUi::Label(upgradeButton.transform(), "Text", 30.0f, ui, "help_ship_upgrades");
    upgradeButton.onClick.Add([&content] { content.UpgradeCardButton(); }, &content, content.Life());
    content.upgradeButton = &upgradeButton;
}

// Tab 2: the editor's items as icons, the chosen one's picture and texts, and the captions of the bottom icons.
void BuildEditorPage(engine::Transform& page)
{
    auto& content = page.gameObject().AddComponent<Content>();
    content.isContentBcheck = false;
    engine::RectTransform& grid = Element("IconGrid", page, {0.0f, 1.0f}, {20.0f, -10.0f}, {560.0f, 340.0f});
    // Fills five columns and three rows, left to right and then down. Icon 7 is in column 2 of row
    // 1, so x = 10 + 220 = 230 and y = -10 - 110 = -120. The last icon ends at 550 and -330,
    // inside the 560 by 340 grid; a sixteenth would fall outside it.
    for (int i = 0; i < 15; ++i) {
        const float x = 10.0f + 110.0f * static_cast<float>(i % 5);
        const float y = -10.0f - 110.0f * static_cast<float>(i / 5);
        engine::Button& icon = SceneUi::PictureButton(
            fmt::format("EditorIcon{}", i), grid.transform(), "slot_frame", {0.0f, 1.0f}, {x, y}, {100.0f, 100.0f});
        // This picture must stay the slot's first child, since Finish reaches it through
        // children()[0] and sets its sprite there.
        engine::RectTransform& pictureRect
            = Element("Icon", icon.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
        Picture(pictureRect, "", false).preserveAspect = true;
        icon.onClick.Add([&content, i] { content.IconButton(i); }, &content, content.Life());
        // Finish turns on just the slots it has a name for, so a short item list leaves no empty
        // frames.
        icon.gameObject().SetActive(false);
    }
    engine::RectTransform& info = Element("IconInfo", page, {1.0f, 1.0f}, {-20.0f, -10.0f}, {520.0f, 340.0f});
    Picture(info, "help_panel", false);
    engine::RectTransform& pictureRect
        = Element("IconImage", info.transform(), {0.0f, 1.0f}, {20.0f, -20.0f}, {150.0f, 150.0f});
    content.iconImage = &Picture(pictureRect, "", false);
    content.iconImage->preserveAspect = true;
    engine::RectTransform& titleRect
        = Element("IconTitle", info.transform(), {1.0f, 1.0f}, {-20.0f, -50.0f}, {320.0f, 60.0f});
    content.title = &SceneUi::LocalizedLabel(titleRect.transform(), "Text", 38.0f, engine::TextAnchor::MiddleLeft);
    engine::RectTransform& textRect
        = Element("IconText", info.transform(), {0.5f, 0.0f}, {0.0f, 20.0f}, {480.0f, 140.0f});
    content.infoText = &SceneUi::LocalizedLabel(textRect.transform(), "Text", 28.0f, engine::TextAnchor::UpperLeft);

    const char* bottomSprites[] = {
        "help_icon_home", "help_icon_move", "help_icon_create", "help_icon_select", "help_icon_zin", "help_icon_zout"};
    for (int i = 0; i < 6; ++i) {
        engine::Button& icon = SceneUi::PictureButton(fmt::format("BottomIcon{}", i), page, bottomSprites[i],
            {0.5f, 0.0f}, {-300.0f + 120.0f * static_cast<float>(i), 140.0f}, {96.0f, 96.0f});
        engine::RectTransform* rect = icon.gameObject().GetComponent<engine::RectTransform>();
        // With the pivot in the middle, the y of 140 is the icon's centre. The icon then covers 92
        // to 188, 16 units above the caption box, which ends at 76.
        rect->pivot = {0.5f, 0.5f};
        content.iconPos.push_back(rect);
        icon.onClick.Add([&content, i] { content.BottomIcon(i); }, &content, content.Life());
    }
    // The box starts where it belongs for icon 0, whose centre is at -300: its left edge lies
    // textBoxOffset to the left of that centre. The pivot set below makes x mean the left edge, so
    // the offset would be wrong without it.
    engine::RectTransform& box
        = Element("TextBox", page, {0.5f, 0.0f}, {-300.0f - Content::textBoxOffset, 20.0f}, {554.0f, 56.0f});
    box.pivot = {0.0f, 0.0f};
    Picture(box, "help_caption_box", false);
    content.boxText = &SceneUi::LocalizedLabel(box.transform(), "Text", 28.0f);
    content.textBox = &box;
}

// The panel of one weapon upgrade's picture and title, folded on its Y scale.
UpgradeItemInfo& BuildUpgradePanel(engine::Transform& window)
{
    engine::RectTransform& panel = Element("UpgradeItemInfo", window, {0.5f, 0.0f}, {190.0f, 40.0f}, {640.0f, 150.0f});
    Picture(panel, "help_caption_box", true);
    auto& info = panel.gameObject().AddComponent<UpgradeItemInfo>();
    engine::RectTransform& pictureRect
        = Element("Picture", panel.transform(), {0.0f, 0.5f}, {20.0f, 0.0f}, {110.0f, 110.0f});
    info.itemImage = &Picture(pictureRect, "", false);
    engine::RectTransform& textRect
        = Element("Title", panel.transform(), {1.0f, 0.5f}, {-20.0f, 0.0f}, {460.0f, 110.0f});
    info.itemText = &SceneUi::LocalizedLabel(textRect.transform(), "Text", 36.0f, engine::TextAnchor::MiddleLeft);
    panel.transform().localScale = {1.0f, 0.0f, 1.0f};
    return info;
}

// The colours are copied from the box as the tabs are made, so Build must set them before it calls
// this. Tab 0 gets the open look to match page 0, the one page Build leaves active.
void BuildTabs(HelpBox& box, engine::Transform& window)
{
    const char* titles[] = {"hud_help_tab_home", "hud_help_tab_mining", "hud_help_tab_base"};
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at -370, 0 and 370, which leaves 10 units between them. They hang
        // from -96 to -168, between the title, which ends at -92, and the pages, which begin at
        // -176.
        engine::Button& tab
            = SceneUi::PictureButton(fmt::format("HelpTab{}", i), window, i == 0 ? "Tab Open" : "Tab Close",
                {0.5f, 1.0f}, {-370.0f + 370.0f * static_cast<float>(i), -96.0f}, {360.0f, 72.0f});
        tab.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};
        engine::Image* background = tab.GetComponent<engine::Image>();
        background->color = i == 0 ? box.activeColor : box.inactiveColor;
        engine::Text& title = SceneUi::Label(tab.transform(), "Title", 26.0f, ui, titles[i]);
        title.color = i == 0 ? box.activeTextColor : box.inactiveTextColor;
        title.material = std::string(i == 0 ? SceneUi::tabTitleSelected : SceneUi::tabTitle);
        // Backgrounds, titles and the pages in box.content share one order, so the index given to
        // TabMenuButton fits all three.
        box.tabMenu.push_back(background);
        box.titleText.push_back(&title);
        Button(
            tab, [&box, i] { box.TabMenuButton(i); }, box);
    }
}

} // namespace

// The atlas is made on the first call and lives until the program ends, so the pointer that Finish
// stores in general stays valid however often the window is rebuilt.
const engine::SpriteAtlas& DefenderAtlas()
{
    static const engine::SpriteAtlas atlas("defender");
    return atlas;
}

// Returns the box and hands the cover back through the reference. Both are still inactive, and the
// pages have no table data until Finish has run.
HelpBox& Build(engine::Transform& canvas, engine::GameObject*& cover)
{
    // Templates are registered by name and outlast a single window, so a later Build finds the
    // name and doesn't register it twice.
    if (engine::Templates::Find(cardTemplate) == nullptr) {
        engine::Templates::Register({cardTemplate, BuildCard});
    }
    // Created before the window, the cover is the earlier sibling and lies behind it while dimming
    // the rest of the canvas.
    engine::GameObject& coverObject = engine::GameObject::Create("HelpBackgroundCover", &canvas);
    coverObject.AddComponent<engine::RectTransform>().Stretch();
    coverObject.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
    coverObject.AddComponent<CoverView>().coverType = CoverView::CoverType::HelpBox;
    coverObject.SetActive(false);
    cover = &coverObject;

    engine::RectTransform& windowRect = Element("HelpBox", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 800.0f});
    Picture(windowRect, "hud_window_frame", true);
    auto& box = windowRect.gameObject().AddComponent<HelpBox>();
    box.activeColor = {0.37f, 0.91f, 1.0f, 1.0f};
    box.inactiveColor = {0.45f, 0.55f, 0.75f, 1.0f};
    box.activeTextColor = {0.02f, 0.05f, 0.15f, 1.0f};
    // The selected tab's material comes first and the plain one second; BuildTabs uses the same
    // pair for the opening state.
    box.textMaterial = {std::string(SceneUi::tabTitleSelected), std::string(SceneUi::tabTitle)};
    box.inactiveTextColor = {0.8f, 0.88f, 1.0f, 1.0f};
    engine::RectTransform& title
        = Element("Title", windowRect.transform(), {0.5f, 1.0f}, {0.0f, -16.0f}, {1000.0f, 76.0f});
    SceneUi::Label(title.transform(), "Text", 46.0f, ui, "hud_help_title").bold = true;
    BuildTabs(box, windowRect.transform());
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform& page
            = Element(fmt::format("Page{}", i), windowRect.transform(), {0.5f, 0.0f}, {0.0f, 24.0f}, {1140.0f, 600.0f});
        // Page 0 alone starts active, in line with the tab drawn as open.
        page.gameObject().SetActive(i == 0);
        box.content.push_back(&page.gameObject());
    }
    // The panel is made after the pages so that it lies over them as a later sibling, and before
    // BuildDefencePage because each weapon page stores a pointer to it.
    UpgradeItemInfo& upgradePanel = BuildUpgradePanel(windowRect.transform());
    box.upgradeItemInfo = &upgradePanel.gameObject();
    BuildDefencePage(box, box.content[0]->transform(), upgradePanel);
    BuildMineralPage(box.content[1]->transform());
    BuildEditorPage(box.content[2]->transform());
    // The window is closed in two ways, folded on X and inactive. Opening it takes both:
    // activating the object and bringing the X scale back to 1.
    windowRect.transform().localScale = {0.0f, 1.0f, 1.0f};
    windowRect.gameObject().SetActive(false);
    return box;
}

// Needs bar.helpBox to be set to a box made by Build, since it is used without a check; the cover
// and the notice board may be null and are then skipped.
void Finish(HpBar& bar, GeneralMethod& general, const GameTables& tables)
{
    general.imageDefender = &DefenderAtlas();
    HelpBox& box = *bar.helpBox;
    box.cardImage.clear();
    // Stops at the shorter list: with six weapons and four pages the last two weapons get no page,
    // and with fewer weapons the remaining pages stay without data.
    for (size_t i = 0; i < tables.weapons.size() && i < box.contentList.size(); ++i) {
        box.cardImage.push_back(tables.weapons[i].itemImage);
        auto* page = box.contentList[i]->GetComponent<CardInfo>();
        // Only a pointer is kept, so the tables must outlive the window and their weapon list must
        // not grow or be moved while it exists.
        page->weaponInfo = &tables.weapons[i];
        // The page fills itself when it first starts, a frame after it is first shown; until then it shows the
        // right picture rather than an empty one.
        page->itemImageE->sprite = DefenderAtlas().GetSprite(tables.weapons[i].itemName);
    }
    if (auto* editor = box.content[2]->GetComponent<Content>()) {
        // Items come first and tiles after them in one numbering, the one IconButton receives.
        // With nine items, icon 8 is the last item and icon 9 the first tile.
        for (const MapItemValue& item : tables.mapItems) {
            editor->iconName.push_back(item.itemName);
        }
        for (const MapTileValue& tile : tables.mapTiles) {
            editor->iconName.push_back(tile.itemName);
        }
        // front() may not be called on an empty list. Otherwise the first entry is shown as the
        // chosen one, its name with -s added being the sprite's name in the atlas.
        if (!editor->iconName.empty()) {
            editor->iconImage->sprite = editor->iconAtlas.GetSprite(editor->iconName.front() + "-s");
        }
        engine::Transform* grid = box.content[2]->transform().Find("IconGrid");
        // Ends at whichever runs out first, slots or names. Twelve names show slots 0 to 11 and
        // leave 12 to 14 hidden; of twenty names the first fifteen get a slot. A grid that wasn't
        // found skips the loop.
        for (size_t i = 0; grid != nullptr && i < grid->children().size() && i < editor->iconName.size(); ++i) {
            engine::GameObject& icon = grid->children()[i]->gameObject();
            icon.SetActive(true);
            icon.transform().children()[0]->gameObject().GetComponent<engine::Image>()->sprite
                = editor->iconAtlas.GetSprite(editor->iconName[i] + "-s");
        }
    }
    if (bar.backgroundCover) {
        // The cover gets its target here because Build runs without the bar.
        bar.backgroundCover->GetComponent<CoverView>()->hideObject = &bar;
    }
    // The notice board's cover: under the board, over whatever the scene shows.
    if (bar.notice) {
        NoticeReader& reader = *bar.notice;
        // Unlike the help window's cover, this one is left active; as a child of the reader it is
        // shown and hidden together with it.
        engine::GameObject& noticeCover = engine::GameObject::Create("NoticeBackgroundCover", &reader.transform());
        noticeCover.AddComponent<engine::RectTransform>().Stretch();
        noticeCover.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
        auto& view = noticeCover.AddComponent<CoverView>();
        view.coverType = CoverView::CoverType::NoticeBox;
        view.hideObject = &bar;
        if (reader.noticeBoard) {
            // The new cover was added as the last child and would lie over the board, so the board
            // is moved to the end to come out on top again.
            reader.noticeBoard->transform().SetAsLastSibling();
        }
    }
}

} // namespace HelpWindow
