/*
 * Assembles the notice board's object tree in code and wires its parts together. Build makes the
 * CSV reader's object, then a NoticeReader object holding a framed panel, a title and a scrolling
 * list with its bar, and hands the reader pointers to the parts it works with. Rows are not made
 * at that point: Build only stores BuildRow as the list's row template, and BuildRow fills one row
 * and points its NoticeItem at the texts inside it.
 */
#include "game/scenes/NoticeBoardBuilder.h"

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Util.h"
#include "game/interface/notice/CsvReader.h"
#include "game/interface/notice/NoticeItem.h"
#include "game/interface/notice/NoticeReader.h"
#include "game/scenes/SceneUi.h"

#include <string>

namespace NoticeBoardBuilder {
namespace {

// The scroll view and its list are 20 units wider than a row; the list's padding of 10 on either
// side takes that up again: 920 - 10 - 10 = 900.
constexpr float kRowWidth = 900.0f;
// Must hold the lowest header line, which starts 102 units down and is 36 high, so it ends at 138
// of the 150.
constexpr float kHeaderHeight = 150.0f;

using SceneUi::Element;

// Text from the notice file: shown as it stands, markup off.
engine::Text& PlainText(engine::RectTransform& rect, float fontSize, engine::TextAnchor alignment, engine::Color color)
{
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = color;
    text.richText = false;
    return text;
}

} // namespace

void BuildRow(engine::GameObject& root)
{
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
    rect.sizeDelta = {kRowWidth, kHeaderHeight};
    auto& background = root.AddComponent<engine::Image>();
    background.sprite = "notice_row";
    background.raycastTarget = true;
    auto& button = root.AddComponent<engine::Button>();
    auto& item = root.AddComponent<NoticeItem>();
    auto& layout = root.AddComponent<engine::VerticalLayoutGroup>();
    // The side padding of 40 + 40 leaves 900 - 80 = 820 units, the width the three children below
    // are created with. Change them together.
    layout.padding = {40.0f, 40.0f, 0.0f, 12.0f};
    layout.childControlWidth = true;
    layout.childControlHeight = true;

    // The header has no layout group of its own, so the texts in it stay at the offsets given by
    // hand.
    engine::RectTransform& header
        = Element("Header", root.transform(), {0.0f, 1.0f}, {0.0f, 0.0f}, {kRowWidth - 80.0f, kHeaderHeight});
    const engine::Color dim{0.62f, 0.86f, 1.0f, 1.0f};
    const engine::Color bright{1.0f, 1.0f, 1.0f, 1.0f};
    // Anchored to the right edge and 260 wide, while the title takes 560 from the left: together
    // they fill the 820 units exactly, so a wider title would run into the date.
    item.noticeDate
        = &PlainText(Element("NoticeDate", header.transform(), {1.0f, 1.0f}, {0.0f, -14.0f}, {260.0f, 36.0f}), 26.0f,
            engine::TextAnchor::MiddleRight, dim);
    item.title = &PlainText(Element("Title", header.transform(), {0.0f, 1.0f}, {0.0f, -10.0f}, {560.0f, 48.0f}), 38.0f,
        engine::TextAnchor::MiddleLeft, {1.0f, 0.81f, 0.29f, 1.0f});
    item.title->bold = true;
    // This line spans 62 to 98 units below the header's top and the next one starts at 102, which
    // leaves a gap of 4.
    item.content1 = &PlainText(Element("Content1", header.transform(), {0.0f, 1.0f}, {0.0f, -62.0f}, {820.0f, 36.0f}),
        28.0f, engine::TextAnchor::MiddleLeft, bright);
    item.content2 = &PlainText(Element("Content2", header.transform(), {0.0f, 1.0f}, {0.0f, -102.0f}, {820.0f, 36.0f}),
        28.0f, engine::TextAnchor::MiddleLeft, bright);

    engine::RectTransform& body
        = Element("NoticeText", root.transform(), {0.0f, 1.0f}, {0.0f, 0.0f}, {kRowWidth - 80.0f, 40.0f});
    item.noticeText = &PlainText(body, 28.0f, engine::TextAnchor::UpperLeft, dim);
    item.noticeText->lineSpacing = 1.15f;
    // The long text starts hidden, as does the strip under it, so a new row shows only its header.
    body.gameObject().SetActive(false);

    engine::RectTransform& space
        = Element("Space", root.transform(), {0.0f, 1.0f}, {0.0f, 0.0f}, {kRowWidth - 80.0f, 24.0f});
    auto& spaceImage = space.gameObject().AddComponent<engine::Image>();
    spaceImage.sprite = "notice_row_space";
    spaceImage.raycastTarget = false;
    space.gameObject().SetActive(false);
    item.space = &space.gameObject();

    // The lambda holds the item by reference, so it may run only while the item exists; the item
    // and its Life() are handed over with the listener.
    button.onClick.Add([&item] { item.InfoView(); }, &item, item.Life());
}

NoticeReader& Build(engine::Transform& canvas, engine::Transform& hub)
{
    // The board sits a little below the middle, clear of the help and notice buttons above it.
    engine::GameObject& readerHost = engine::GameObject::Create("CsvReader", &hub);
    // Kept off the board's own object, which is switched off at the end of this function and would
    // take the component with it.
    readerHost.AddComponent<CsvReader>();

    engine::GameObject& readerObject = engine::GameObject::Create("NoticeReader", &canvas);
    // Fills the canvas, so the panel's centre anchor below is the centre of the screen canvas.
    readerObject.AddComponent<engine::RectTransform>().Stretch();
    auto& reader = readerObject.AddComponent<NoticeReader>();
    engine::RectTransform& board
        = Element("NoticeBoard", readerObject.transform(), {0.5f, 0.5f}, {0.0f, -40.0f}, {1000.0f, 700.0f});
    auto& frame = board.gameObject().AddComponent<engine::Image>();
    frame.sprite = "hud_window_frame";
    // The frame takes the pointer, so clicks on the panel do not fall through to what lies under
    // it.
    frame.raycastTarget = true;
    engine::RectTransform& title = Element("Title", board.transform(), {0.5f, 1.0f}, {0.0f, -20.0f}, {900.0f, 80.0f});
    auto& titleText = title.gameObject().AddComponent<engine::Text>();
    titleText.fontSize = 48.0f;
    titleText.bold = true;
    titleText.alignment = engine::TextAnchor::MiddleCenter;
    title.gameObject().AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), "hud_notice_title");

    // The title ends 100 units below the panel's top; the view runs from 116 to 666, which leaves
    // 34 of the 700 free at the bottom.
    engine::RectTransform& scroll
        = Element("NoticeScroll", board.transform(), {0.5f, 1.0f}, {0.0f, -116.0f}, {kRowWidth + 20.0f, 550.0f});
    auto& viewport = scroll.gameObject().AddComponent<engine::Image>();
    viewport.color = {0.0f, 0.0f, 0.0f, 0.2f};
    viewport.raycastTarget = true;
    scroll.gameObject().AddComponent<engine::RectMask>();
    auto& scrollRect = scroll.gameObject().AddComponent<engine::ScrollRect>();
    scrollRect.horizontal = false;
    scrollRect.vertical = true;

    // Created with no height, since the fitter sets it from the rows. The pivot at the top makes
    // the list grow downwards.
    engine::RectTransform& content
        = Element("Content", scroll.transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {kRowWidth + 20.0f, 0.0f});
    auto& list = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    list.padding = {10.0f, 10.0f, 10.0f, 10.0f};
    list.spacing = 12.0f;
    list.childControlWidth = true;
    list.childControlHeight = true;
    content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    scrollRect.content = &content;

    // The list's vertical scroll bar, just right of the view.
    engine::RectTransform& track
        = Element("NoticeScrollbar", scroll.transform(), {1.0f, 0.5f}, {14.0f, 0.0f}, {12.0f, 550.0f});
    track.gameObject().AddComponent<engine::Image>().color = {0.55f, 0.7f, 0.95f, 0.18f};
    engine::RectTransform& handle = Element("Handle", track.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    handle.gameObject().AddComponent<engine::Image>().color = {0.55f, 0.8f, 1.0f, 0.75f};
    auto& scrollbar = track.gameObject().AddComponent<engine::Scrollbar>();
    scrollbar.handleRect = &handle;
    scrollRect.SetVerticalScrollbar(&scrollbar);

    reader.listItem = {"NoticeItem", BuildRow};
    reader.content = &content;
    reader.noticeBoard = &board.gameObject();
    reader.scrollRect = &scrollRect;
    // Activating the object is not enough to show the panel: its X scale must also be brought up
    // from 0.
    board.transform().localScale = {0.0f, 1.0f, 1.0f};
    readerObject.SetActive(false);
    return reader;
}

} // namespace NoticeBoardBuilder
