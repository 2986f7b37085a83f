/*
 * Tests the notice board in the running game, from the press on the HUD's button to the text,
 * folding and scrolling of its rows. Until SetAddresses is called the notices come from bundled
 * files; after it they come through the harness's fake HTTP client, whose answers a test scripts
 * before opening the board. The hub's language picks the file, and the reader remembers the
 * language it read last, which decides whether the next opening reads again. Open and Close press
 * the same button, so calls to them have to alternate.
 */
#include "game/interface/notice/NoticeReader.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/GameManager.h"
#include "game/interface/hud/HpBar.h"
#include "game/interface/notice/CsvReader.h"
#include "game/interface/notice/NoticeItem.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reader is given the bare host and builds the rest of the address itself. The full addresses
// below have to match what it asks for, or the scripted answers are not the ones served.
constexpr const char* kHost = "notices.example";
const std::string kEnglishUrl = "https://notices.example/Quintab/Quintab/refs/heads/main/orveilEn.csv";
const std::string kJapaneseUrl = "https://notices.example/Quintab/Quintab/refs/heads/main/orveilJa.csv";

// The first body holds a '#', which the board shows as a line break; the second row has an empty
// info2 cell.
const char* const kNotices = "date,title,info1,info2,notice\n"
                             "2027-01-03,First,one,two,Line A#Line B\n"
                             "2026-12-01,Second,007,,x\n";

engine::HttpResponse Answer(std::string body) { return engine::FakeHttpClient::Ok({}, std::move(body)); }

// The hub's notice board, opened and closed through the HUD's notice button as a player would.
class NoticeBoard : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        // The board is inactive until it is opened, so the search passes true to find it all the
        // same.
        reader = engine::FindObjectOfType<NoticeReader>(true);
        ASSERT_NE(reader, nullptr);
        button = engine::GameObject::Find("NoticeButton")->GetComponent<engine::Button>();
        // Language 0 is English. Setting it here gives the tests the same starting language.
        game.Hub().UserLocalization(0);
        // The boot scene keeps the HUD canvas off until the story ends; the board lays out only on a shown canvas.
        game.Hub().mainCanvas->SetEnabled(true);
    }

    void Open()
    {
        ASSERT_FALSE(reader->gameObject().activeSelf()) << "the board is open already";
        ASSERT_TRUE(button->Click());
        // Half a second is enough for a bundled file or an undelayed answer to become rows. A
        // delayed download is still under way when Open returns.
        game.RunFor(0.5);
    }
    void Close()
    {
        ASSERT_TRUE(reader->gameObject().activeSelf()) << "the board is closed already";
        ASSERT_TRUE(button->Click());
        game.RunFor(0.5);
    }

    std::vector<NoticeItem*> Rows() const
    {
        std::vector<NoticeItem*> rows;
        // The children are walked afresh at every call, in the order the list holds them. Pointers
        // from an earlier call are no longer valid once a language change has rebuilt the rows.
        for (engine::Transform* child : reader->content->transform().children()) {
            EXPECT_EQ(child->gameObject().name, "NoticeItem");
            if (auto* item = child->gameObject().GetComponent<NoticeItem>()) {
                rows.push_back(item);
            }
        }
        return rows;
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const NoticeItem* row : Rows()) {
            titles.push_back(row->title->text());
        }
        return titles;
    }

    support::GameHarness game;
    NoticeReader* reader = nullptr;
    engine::Button* button = nullptr;
};

using NoticeBoardOnTheWeb = NoticeBoard;

TEST_F(NoticeBoard, TheBundledNoticesShowInEachLanguageWithoutAnyRequest)
{
    struct Case {
        int locale;
        const char* firstTitle;
    };
    const Case cases[] = {{0, "Welcome to Orveil"}, {1, "オルヴェイルへようこそ"},
        {2, "오르베일에 오신 것을 환영합니다"}, {3, "Bienvenido a Orveil"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstTitle);
        // Changed while the board is closed; the next opening finds that the language differs from
        // the one it read and replaces the rows.
        game.Hub().UserLocalization(c.locale);
        Open();
        const std::vector<NoticeItem*> rows = Rows();
        ASSERT_EQ(rows.size(), 4u) << "the same four notices in every language";
        EXPECT_EQ(rows[0]->title->text(), c.firstTitle);
        EXPECT_EQ(rows[0]->noticeDate->text(), "2027-01-03");
        EXPECT_FALSE(rows[0]->content1->text().empty());
        EXPECT_NE(rows[0]->noticeText->text().find('\n'), std::string::npos) << "'#' stands for a line break";
        EXPECT_EQ(rows[0]->noticeText->text().find('#'), std::string::npos);
        EXPECT_FALSE(rows[0]->noticeText->richText) << "notice texts are plain text";
        Close();
    }
    // No address was set in this test, so the notices must have come from the bundled files.
    EXPECT_TRUE(game.http().requests().empty());
    EXPECT_FALSE(game.log().Contains("Fault in"));
}

TEST_F(NoticeBoard, ARowOpensAndClosesItsBodyAndScrollsTheListToItsHalf)
{
    Open();
    std::vector<NoticeItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    NoticeItem& first = *rows.front();
    NoticeItem& last = *rows.back();
    EXPECT_FALSE(first.noticeText->gameObject().activeSelf());
    EXPECT_FALSE(first.space->activeSelf());

    // Open every body, so that the list is taller than its view and can scroll.
    for (NoticeItem* row : rows) {
        ASSERT_TRUE(row->GetComponent<engine::Button>()->Click());
    }
    EXPECT_TRUE(first.isButtonCheck);
    EXPECT_TRUE(first.noticeText->gameObject().activeSelf());
    EXPECT_TRUE(first.space->activeSelf());
    game.RunFor(0.3);
    const float viewHeight = reader->scrollRect->gameObject().GetComponent<engine::RectTransform>()->rect().height;
    // If the list fitted its view there would be nothing to scroll, and the positions checked
    // below would say nothing about the taps.
    ASSERT_GT(reader->content->rect().height, viewHeight);
    EXPECT_NEAR(reader->scrollRect->verticalNormalizedPosition(), 0.01f, 1e-4f) << "the last tap was low in the list";

    engine::Button& firstButton = *first.GetComponent<engine::Button>();
    // The first click folds the body and the second opens it again, which starts a new wait before
    // the list moves. At 0.1 s the position is still the 0.01 left by the last row, and at 0.3 s
    // it has become 1, the top of the list.
    ASSERT_TRUE(firstButton.Click()); // closes the body again
    EXPECT_FALSE(first.isButtonCheck);
    EXPECT_FALSE(first.noticeText->gameObject().activeSelf());
    EXPECT_FALSE(first.space->activeSelf());
    ASSERT_TRUE(firstButton.Click());
    game.RunFor(0.1);
    EXPECT_NEAR(reader->scrollRect->verticalNormalizedPosition(), 0.01f, 1e-4f) << "0.2 s of layout settling first";
    game.RunFor(0.2);
    EXPECT_FLOAT_EQ(reader->scrollRect->verticalNormalizedPosition(), 1.0f) << "a row high in the list";
    ASSERT_NE(reader->scrollRect->verticalScrollbar(), nullptr) << "the board's list has its scroll bar";
    EXPECT_FLOAT_EQ(reader->scrollRect->verticalScrollbar()->value(), 1.0f) << "the tap goes through the bar";

    ASSERT_TRUE(last.GetComponent<engine::Button>()->Click());
    // Longer than the 0.2 s wait, so the scroll has happened by the time it is read.
    game.RunFor(0.3);
    EXPECT_NEAR(reader->scrollRect->verticalNormalizedPosition(), 0.01f, 1e-4f) << "a row low in the list";
}

TEST_F(NoticeBoard, WithNoCsvReaderEnabledTheReadFailsQuietlyAndTheNextOpeningReads)
{
    CsvReader* csv = engine::FindObjectOfType<CsvReader>();
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(csv->gameObject().transform().parent(), &game.Hub().transform()) << "the reader lives on the hub";
    // Disabled, not destroyed: the board looks for an enabled reader when it reads, so enabling
    // the component again is all that the next opening needs.
    csv->SetEnabled(false);
    Open();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(game.log().Contains("no CSV reader is enabled"));
    EXPECT_FALSE(game.log().Contains("Fault in"));
    Close();
    csv->SetEnabled(true);
    Open();
    // The failed read must not count as having read English, or this opening would keep the empty
    // list.
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(NoticeBoard, CellsShowAsTextWithMissingColumnsEmptyAndTheDateFoundAfterAByteOrderMark)
{
    reader->SetAddresses(kHost);
    // The literal is split after the mark because the d of "date" would otherwise be read as part
    // of the hex escape. There is no info2 column, and 007 and 1.50 are there to show that cells
    // appear as parsed values.
    game.http().Script(kEnglishUrl,
        Answer("\xEF\xBB\xBF"
               "date,title,info1,notice\n2027-01-03,Numbers,007,1.50\n\"2026-12-01\",\"a, b\",x,\\#y\n"));
    Open();
    const std::vector<NoticeItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // CsvReader leaves the byte-order mark in the first column's name, so a lookup of plain "date"
    // finds nothing in this file. The board has to allow for the mark.
    EXPECT_EQ(rows[0]->noticeDate->text(), "2027-01-03");
    EXPECT_EQ(rows[0]->content1->text(), "7");
    EXPECT_EQ(rows[0]->content2->text(), "") << "no info2 column";
    EXPECT_EQ(rows[0]->noticeText->text(), "1.5");
    EXPECT_EQ(rows[1]->noticeDate->text(), "2026-12-01");
    EXPECT_EQ(rows[1]->title->text(), "a, b");
    // The cell is \#y. Parsing drops the backslash, and the '#' that is left becomes the line
    // break.
    EXPECT_EQ(rows[1]->noticeText->text(), "\ny");
}

TEST_F(NoticeBoard, ABundledFileOverTheBodyLimitIsAFailedRead)
{
    // This is a copy, so changing it has no effect until SetCurrent puts it in place; the same
    // copy is changed again below to raise the limit.
    engine::Settings settings = engine::Settings::Current();
    settings.noticeMaxBodyBytes = 512; // the bundled English file is larger
    engine::Settings::SetCurrent(settings);
    Open();
    EXPECT_TRUE(Rows().empty());
    // An empty noticeData after the failed read goes together with the next opening reading the
    // file again.
    EXPECT_FALSE(reader->noticeData.has_value());
    EXPECT_TRUE(game.log().Contains("orveilEn.csv cannot be read"));
    Close();
    settings.noticeMaxBodyBytes = 256 * 1024;
    engine::Settings::SetCurrent(settings);
    Open();
    EXPECT_EQ(Rows().size(), 4u) << "the next opening reads it";
}

TEST_F(NoticeBoardOnTheWeb, InvalidUtf8InADownloadShowsAsReplacementCharacters)
{
    reader->SetAddresses(kHost);
    // The byte FF cannot occur in UTF-8, and C3 opens a two-byte sequence that the line break cuts
    // short. Each is shown as U+FFFD, the bytes EF BF BD. The line break itself has to survive,
    // since it ends the row.
    game.http().Script(kEnglishUrl,
        Answer("date,title\n2027-01-03,a\xff"
               "b\xc3\n"));
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->title->text(),
        "a\xEF\xBF\xBD"
        "b\xEF\xBF\xBD");
}

TEST_F(NoticeBoardOnTheWeb, OneDownloadPerLanguageAndALanguageChangeRebuildsTheRows)
{
    reader->SetAddresses(kHost);
    // An answer set with Script serves repeated requests, which this test needs because it
    // downloads the English file twice. ScriptOnce, used further down, serves one.
    game.http().Script(kEnglishUrl, Answer(kNotices));
    game.http().Script(kJapaneseUrl, Answer("date,title,info1,info2,notice\n2027-01-03,ようこそ,a,b,c\n"));
    Open();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"First", "Second"}));
    ASSERT_EQ(game.http().requests().size(), 1u);
    // The limits travel with the request: 10 s to connect, 30 s in all, a body of at most 256 KiB
    // and no plain HTTP.
    const engine::HttpRequestOptions& options = game.http().requests()[0].options;
    EXPECT_EQ(options.connectTimeoutSeconds, 10.0f);
    EXPECT_EQ(options.totalTimeoutSeconds, 30.0f);
    EXPECT_EQ(options.maxBodyBytes, 256u * 1024u);
    EXPECT_FALSE(options.isPlainHttpAllowed);
    // Kept to compare by address after reopening. Equal titles alone would not tell kept rows from
    // rows built again.
    const NoticeItem* firstRow = Rows()[0];

    Close();
    EXPECT_EQ(Rows().size(), 2u) << "closing keeps the rows";
    Open();
    EXPECT_EQ(game.http().requests().size(), 1u) << "the same language is not downloaded again";
    EXPECT_EQ(Rows()[0], firstRow);

    Close();
    game.Hub().UserLocalization(1);
    Open();
    EXPECT_EQ(game.http().RequestCount(kJapaneseUrl), 1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"ようこそ"}));
    EXPECT_EQ(reader->languageCheck, "Japanese (ja)");

    Close();
    // A name that matches no known language falls back to English. The board remembers just the
    // last language read, Japanese by now, so the English file is downloaded a second time.
    game.Hub().userLanguage = "Klingon (tlh)";
    Open();
    EXPECT_EQ(game.http().RequestCount(kEnglishUrl), 2) << "any other language reads the English notices";
    EXPECT_EQ(Titles(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(NoticeBoardOnTheWeb, AFailedDownloadLeavesTheBoardAsItWasAndTheNextOpeningTriesAgain)
{
    struct Case {
        const char* what;
        engine::HttpResponse response;
    };
    // The body would parse into a row, so an empty board shows that the status is looked at and
    // not just the text.
    engine::HttpResponse notFound = Answer("date,title\nnot,shown\n");
    notFound.status = 404;
    // The first three fail as responses. The last two arrive in good order and fail in parsing:
    // 501 rows are too many, and 16384 characters after the date make the line too long.
    const Case cases[] = {
        {"no connection", engine::HttpResponse::Failed(engine::HttpFailure::Connect, "refused")},
        {"404", notFound},
        {"too large", engine::HttpResponse::Failed(engine::HttpFailure::BodyTooLarge, "over 262144 bytes")},
        {"too many rows",
            Answer("date,title\n" +
                [] {
                    std::string rows;
                    for (int i = 0; i < 501; ++i) {
                        rows += "2027-01-03,row\n";
                    }
                    return rows;
                }())},
        {"a long line", Answer("date,title\n2027-01-03," + std::string(16 * 1024, 'x') + "\n")},
    };
    reader->SetAddresses(kHost);
    int requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Served once, so a failure is used up by its own opening and the next case meets its own
        // response.
        game.http().ScriptOnce(kEnglishUrl, c.response);
        Open();
        // The counter rises by one per opening: the board asks again after a failure, but does not
        // retry while it stays open.
        EXPECT_EQ(game.http().RequestCount(kEnglishUrl), ++requests);
        EXPECT_TRUE(Rows().empty());
        EXPECT_FALSE(reader->noticeData.has_value());
        Close();
    }
    game.http().ScriptOnce(kEnglishUrl, Answer(kNotices));
    Open();
    EXPECT_EQ(game.http().RequestCount(kEnglishUrl), ++requests);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"First", "Second"}));

    // A failure after a language change leaves the board empty, and the next opening asks again.
    Close();
    game.Hub().UserLocalization(1);
    game.http().ScriptOnce(kJapaneseUrl, engine::HttpResponse::Failed(engine::HttpFailure::Timeout, "slow"));
    Open();
    // The English rows are gone although the Japanese file did not arrive, so the board does not
    // show notices in the language left behind.
    EXPECT_TRUE(Rows().empty());
    Close();
    game.http().ScriptOnce(kJapaneseUrl, Answer(kNotices));
    Open();
    // One request failed and one succeeded.
    EXPECT_EQ(game.http().RequestCount(kJapaneseUrl), 2);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(game.log().Contains("Fault in"));
}

TEST_F(NoticeBoardOnTheWeb, OpeningsDuringADownloadStartNoOtherAndALateAnswerForAnotherLanguageIsDropped)
{
    reader->SetAddresses(kHost);
    // The third argument holds the answer back, so the first opening ends without rows and the
    // reopening finds the download still running. It has to join that one and not start another.
    game.http().Script(kEnglishUrl, Answer(kNotices), 100);
    Open();
    Close();
    Open();
    Close();
    Open();
    game.RunFor(2.5);
    EXPECT_EQ(game.http().RequestCount(kEnglishUrl), 1);
    EXPECT_EQ(Rows().size(), 2u) << "one set of rows";

    Close();
    game.Hub().UserLocalization(1);
    game.http().Script(kJapaneseUrl, Answer(kNotices), 50);
    Open();
    // The request went out for Japanese and the hub says Spanish by the time the answer arrives.
    // The language has to be compared on arrival, or Japanese rows would appear under the new
    // choice.
    game.Hub().UserLocalization(3); // changed while the Japanese file is on its way
    game.RunFor(1.5);
    EXPECT_TRUE(Rows().empty()) << "the Japanese answer came for a language no longer chosen";
    Close();
    // Scripted before the opening that asks for it. The dropped answer must not leave the reader
    // believing that a download is still running, or this request would not be sent.
    game.http().Script("https://notices.example/Quintab/Quintab/refs/heads/main/orveilEs.csv", Answer(kNotices));
    Open();
    EXPECT_EQ(Rows().size(), 2u);
}

} // namespace
