/*
 * Fills a scrolling list with one row per record of a CSV file chosen by the player's language.
 * Awake settles the four paths, and OnEnable starts a fetch through the hook CsvReader::readData,
 * which needs an enabled reader to succeed. The records stay in noticeData, which together with
 * languageCheck decides whether a later opening reads again. A tap on a row starts a delayed
 * scroll to one end of the list.
 */
#include "game/interface/notice/NoticeReader.h"

#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/ClickeEventCheck.h"
#include "game/core/GameManager.h"
#include "game/interface/notice/NoticeItem.h"

#include <utility>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A record ends at every line break of the CSV text, so a cell cannot hold one; '#' marks it
// instead, and "a#b" shows as two lines.
std::string LineBreaks(std::string text)
{
    for (char& c : text) {
        if (c == '#') {
            c = '\n';
        }
    }
    return text;
}

} // namespace

void NoticeReader::Awake()
{
    if (pathEn.empty()) {
        SetAddresses(engine::Settings::Current().noticeHost);
    }
}

void NoticeReader::OnEnable() { GetReaderText().Forget(); }

void NoticeReader::SetAddresses(const std::string& noticeHost)
{
    isWebReader = !noticeHost.empty();
    if (isWebReader) {
        const std::string origin = "https://" + noticeHost;
        pathKo = origin + std::string(kHostPathKo);
        pathEn = origin + std::string(kHostPathEn);
        pathEs = origin + std::string(kHostPathEs);
        pathJa = origin + std::string(kHostPathJa);
        return;
    }
    const std::filesystem::path folder = engine::DataDir() / "notices";
    pathKo = (folder / "orveilKr.csv").string();
    pathEn = (folder / "orveilEn.csv").string();
    pathEs = (folder / "orveilEs.csv").string();
    pathJa = (folder / "orveilJa.csv").string();
}

const std::string& NoticeReader::AddressFor(const std::string& localeName) const
{
    if (localeName == "Japanese (ja)") {
        return pathJa;
    }
    if (localeName == "Korean (ko)") {
        return pathKo;
    }
    if (localeName == "Spanish (es)") {
        return pathEs;
    }
    return pathEn;
}

std::string NoticeReader::Cell(const CsvReader::Record& record, std::string_view column)
{
    auto found = record.find(column);
    if (found == record.end() && column == "date") {
        found = record.find(std::string(kByteOrderMark) + std::string(column));
    }
    return found == record.end() ? std::string() : CsvReader::ValueText(found->second);
}

void NoticeReader::RemoveRows()
{
    // Gathered first, so that no row is destroyed while children() is being walked. Every child of
    // content goes, so it must hold nothing but rows.
    std::vector<engine::GameObject*> rows;
    for (engine::Transform* child : content->transform().children()) {
        rows.push_back(&child->gameObject());
    }
    for (engine::GameObject* row : rows) {
        engine::Destroy(*row);
    }
}

engine::Task<void> NoticeReader::GetReaderText()
{
    if (isFetching_) {
        co_return;
    }
    // A copy, because userLanguage may change while the read is awaited and is compared with it
    // afterwards.
    const std::string language = GameManager::Instance().userLanguage;
    if (noticeData) {
        if (languageCheck == language) {
            co_return;
        }
        // The old rows go before the read starts, so the list is empty while it runs and stays
        // empty if it fails.
        noticeData.reset();
        RemoveRows();
    }
    languageCheck = language;
    const std::string address = AddressFor(languageCheck);
    isFetching_ = true;
    engine::Task<CsvReader::ReadResult> read = CsvReader::readData(address, isWebReader);
    CsvReader::ReadResult result = co_await std::move(read);
    // Cleared ahead of the early returns below; left set, it would block each later fetch.
    isFetching_ = false;
    if (!result) {
        co_return;
    }
    if (GameManager::Instance().userLanguage != language) {
        engine::Log::Debug("Notices of {} arrived after a change of language; dropped", language);
        co_return;
    }
    // A file without records still counts as read: noticeData then holds an empty list, and
    // reopening in the same language does not fetch again.
    noticeData = std::move(*result);
    for (const CsvReader::Record& record : *noticeData) {
        engine::GameObject& row = engine::Instantiate(listItem, {.parent = &content->transform()});
        g = &row;
        row.GetComponent<NoticeItem>()->NoticeInfo(Cell(record, "date"), Cell(record, "title"), Cell(record, "info1"),
            Cell(record, "info2"), LineBreaks(Cell(record, "notice")));
        const engine::Ref<NoticeReader> self(this);
        ClickeEventCheck::AddEventListener<engine::Ref<engine::RectTransform>>(*row.GetComponent<engine::Button>(),
            row.GetComponent<engine::RectTransform>(), [self](engine::Ref<engine::RectTransform> element) {
                if (self) {
                    self->OnClickedItem(std::move(element));
                }
            });
    }
    engine::Log::Info("Notice board: {} notices in {}{}", noticeData->size(), language,
        noticeData->empty() ? std::string() : ", the first \"" + Cell(noticeData->front(), "title") + "\"");
}

void NoticeReader::OnClickedItem(engine::Ref<engine::RectTransform> element)
{
    StartCoroutine(ScrollToItem(std::move(element)));
}

engine::Routine NoticeReader::ScrollToItem(engine::Ref<engine::RectTransform> element)
{
    co_await engine::Wait(0.2f);
    // The row can be gone after the wait, for instance when a change of language removed it.
    if (!element || !content || !scrollRect) {
        co_return;
    }
    const float height = content->rect().height;
    if (!(height > 0.0f)) {
        co_return;
    }
    // A row at y -300 in a content 1000 high gives 0.7 and scrolls to 1, the top; one at -800
    // gives 0.2 and ends at 0.01. Exactly 0.5 is passed on unchanged.
    float v = element->anchoredPosition.y / height + 1.0f;
    if (v > 0.5f) {
        v = 1.0f;
    } else if (v < 0.5f) {
        v = 0.01f;
    }
    if (engine::Scrollbar* bar = scrollRect->verticalScrollbar()) {
        bar->SetValue(v);
    } else {
        scrollRect->SetVerticalNormalizedPosition(v);
    }
}
