/*
 * Drives the message panel through a running game and checks what it shows, for how long, and what
 * happens to a message that arrives while another is up. MessageText and MessageBoxGold start a
 * show; the tests then advance the harness clock and read the panel's objects, the recorded sounds
 * and the log. The two entry points differ when the panel is busy: a plain message is dropped,
 * while a gold message waits its turn. Tests that show several messages wait for the panel to go
 * idle in between, because otherwise a plain message would be refused.
 */
#include "game/core/MessageBox.h"

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/localization/LocalizedText.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/LocalizeView.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Each test gets its own game, and with it a fresh panel and sound recorder. The helpers read
// state from the panel's objects, so expectations rest on what is really set there.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One frame runs before the panel is taken from the hub, and the reference is checked
        // before Get() is used.
        game.Step();
        ASSERT_TRUE(game.Hub().generalMethod->message);
        box = game.Hub().generalMethod->message.Get();
        recorder = engine::Audio::Current().recorder();
        ASSERT_NE(recorder, nullptr);
    }

    /// The string-table key a localized line points at.
    static std::string KeyOf(const engine::Ref<LocalizeView>& line)
    {
        const auto* entry = line->GetComponent<engine::LocalizedText>();
        // A line without the component yields an empty key, so a comparison with a real key fails
        // instead of dereferencing null.
        return entry == nullptr ? std::string() : entry->key();
    }
    static std::string TextOf(const engine::Ref<LocalizeView>& line)
    {
        return line->GetComponent<engine::Text>()->text();
    }
    static bool Shown(const engine::Ref<LocalizeView>& line) { return line->gameObject().activeSelf(); }
    // Goes over every cell, not just the first few, so a cell left on from an earlier show changes
    // the total.
    int ShownCells() const
    {
        int shown = 0;
        for (const auto& cell : box->itemImage) {
            shown += cell->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }
    float BodyScaleY() const { return box->mainBody->transform().localScale.y; }
    void RunUntilClosed()
    {
        // The limit is 20 seconds. A timeout is recorded as a fatal failure, but it returns only
        // from this helper and the test body carries on.
        ASSERT_TRUE(game.RunUntil([this] { return !box->IsBusy(); }, 20.0));
    }
    // All icons share one name, as only their number matters to these tests.
    static std::vector<std::string> Icons(size_t n) { return std::vector<std::string>(n, "placeholder_icon"); }

    support::GameHarness game;
    // This pointer and the recorder are borrowed from the running game; the fixture never deletes
    // them.
    MessageBox* box = nullptr;
    engine::NullAudio* recorder = nullptr;
};

} // namespace

TEST_F(MessageBoxTest, StartsClosedWithEveryLineHidden)
{
    EXPECT_FALSE(box->IsBusy());
    // The closed state is a vertical scale of 0 and the open state a scale of 1.
    EXPECT_FLOAT_EQ(BodyScaleY(), 0.0f);
    EXPECT_FALSE(Shown(box->messageText));
    EXPECT_FALSE(Shown(box->infoText));
    EXPECT_FALSE(box->goldText->gameObject().activeSelf());
    EXPECT_FALSE(box->itemListBody->gameObject().activeSelf());
    EXPECT_GE(box->itemImage.size(), 24u);
    EXPECT_EQ(ShownCells(), 0);
    EXPECT_TRUE(box->atlas.Contains("notice_icon"));
}

// The waits add up, so the checks fall at 0.4, 3.2, 3.6 and 4.2 seconds after the message.
TEST_F(MessageBoxTest, OpensStaysAndClosesInGameTime)
{
    box->MessageText("", "item_complete_title", "item_complete");
    EXPECT_TRUE(box->IsBusy());
    EXPECT_EQ(recorder->PlayCount("SpaceMenuOpen"), 1);
    game.RunFor(0.4);
    EXPECT_FLOAT_EQ(BodyScaleY(), 1.0f) << "open after 0.3 s";
    game.RunFor(2.8);
    EXPECT_FLOAT_EQ(BodyScaleY(), 1.0f) << "still open 3.2 s in";
    EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 0);
    game.RunFor(0.4);
    EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 1);
    EXPECT_FLOAT_EQ(BodyScaleY(), 0.0f) << "closed by 3.6 s";
    EXPECT_TRUE(box->IsBusy()) << "the body stays for another 0.5 s";
    game.RunFor(0.6);
    EXPECT_FALSE(box->IsBusy());
}

TEST_F(MessageBoxTest, PlainMessageIsRefusedForTheWholeBusyWindowAtEitherSpeed)
{
    struct Case {
        float timeScale;
        double refusedAt; // real seconds after the first message
        double shownAt;
    };
    // The busy window is measured in game time: a message 4.0 s in is refused and one 4.2 s in is
    // shown. At double speed the same points come after 2.0 and 2.1 real seconds.
    for (const Case c : {Case{1.0f, 4.0, 4.2}, Case{2.0f, 2.0, 2.1}}) {
        SCOPED_TRACE(c.timeScale);
        // Lets the previous case's last message finish at normal speed. Its closing sound must
        // also be recorded before the events are cleared, or it would count towards this case.
        RunUntilClosed();
        game.clock().timeScale = c.timeScale;
        recorder->ClearEvents();

        box->MessageText("", "key_notify", "null");
        game.RunFor(c.refusedAt);
        box->MessageText("", "item_complete", "null");
        EXPECT_EQ(KeyOf(box->titleText), "key_notify") << "refused while busy";
        EXPECT_EQ(recorder->PlayCount("SpaceMenuOpen"), 2) << "the refusal plays the open sound";
        // The panel has already closed by now, so this refusal shows that the window outlasts the
        // visible panel.
        EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 1);

        game.RunFor(c.shownAt - c.refusedAt);
        box->MessageText("", "item_complete", "null");
        EXPECT_EQ(KeyOf(box->titleText), "item_complete") << "shown once the window has passed";
        EXPECT_TRUE(box->IsBusy());
        game.clock().timeScale = 1.0f;
    }
}

TEST_F(MessageBoxTest, SecondPlainMessageInTheSameFrameOnlyPlaysTheOpenSound)
{
    box->MessageText("", "item_complete_title", "item_complete");
    box->MessageText("Gold", "key_notify", "null");
    EXPECT_EQ(recorder->PlayCount("SpaceMenuOpen"), 2);
    EXPECT_EQ(KeyOf(box->titleText), "item_complete_title");
    // The refused call asked for the "Gold" sprite, so the unchanged icon shows that it touched
    // nothing but the sound.
    EXPECT_EQ(box->imageIcon->sprite, "notice_icon");
    EXPECT_TRUE(Shown(box->messageText));

    RunUntilClosed();
    EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 1) << "only one show ran";
    EXPECT_EQ(recorder->PlayCount("SpaceMenuOpen"), 2);
}

TEST_F(MessageBoxTest, PlainMessageIconAndMessageLine)
{
    struct Case {
        std::string image;
        std::string messageKey;
        std::string expectedSprite;
        bool isMessageShown;
    };
    // An empty image name falls back to the notice icon. Both "null" and "key_null_entry" hide the
    // message line, so a check for exactly "null" would not be enough.
    const std::vector<Case> cases{
        {"", "item_complete", "notice_icon", true},
        {"Gold", "null", "Gold", false},
        {"placeholder_icon", "key_null_entry", "placeholder_icon", false},
        {"", "key_notify", "notice_icon", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image + " / " + c.messageKey);
        RunUntilClosed();
        box->MessageText(c.image, "key_notify", c.messageKey);
        EXPECT_EQ(box->imageIcon->sprite, c.expectedSprite);
        EXPECT_TRUE(box->imageIcon->gameObject().activeSelf());
        EXPECT_TRUE(Shown(box->titleText));
        EXPECT_EQ(Shown(box->messageText), c.isMessageShown);
        if (c.isMessageShown) {
            EXPECT_EQ(KeyOf(box->messageText), c.messageKey);
        }
    }
}

TEST_F(MessageBoxTest, LinesShowTheSelectedLocale)
{
    game.Hub().UserLocalization(static_cast<int>(Util::LocalizationSelect::English));
    box->MessageText("", "item_complete_title", "item_complete");
    EXPECT_EQ(TextOf(box->titleText), "While you were away");
    EXPECT_EQ(TextOf(box->messageText), "Crafting complete!");
    game.Hub().UserLocalization(static_cast<int>(Util::LocalizationSelect::Spanish));
    // The message is still open when the locale changes; one frame is enough for its line to
    // follow, without a new MessageText call.
    game.Step();
    EXPECT_EQ(TextOf(box->messageText), "¡Fabricación completada!");
}

TEST_F(MessageBoxTest, ItemAreaHeightFollowsTheRowsOfSix)
{
    struct Case {
        size_t images;
        float height;
    };
    // The height is 64 for the first row plus 84 for each further one. 7 icons need two rows,
    // giving 64 + 84 = 148; 19 need four, giving 64 + 3 * 84 = 316. An empty list still gets one
    // row, unlike std::nullopt, which hides the area.
    const std::vector<Case> cases{
        {0, 64}, {1, 64}, {6, 64}, {7, 148}, {12, 148}, {13, 232}, {18, 232}, {19, 316}, {24, 316}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.images);
        RunUntilClosed();
        box->MessageBoxGold("", "null", "bonus_gold_info", 0, Icons(c.images));
        EXPECT_TRUE(box->itemListBody->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(box->itemListBody->sizeDelta.x, 490.0f);
        EXPECT_FLOAT_EQ(box->itemListBody->sizeDelta.y, c.height);
        EXPECT_EQ(ShownCells(), static_cast<int>(c.images));
        // The total alone would accept gaps; this checks that the cells are filled from the front.
        for (size_t k = 0; k < c.images; ++k) {
            EXPECT_TRUE(box->itemImage[k]->gameObject().activeSelf()) << "cell " << k;
        }
    }
}

TEST_F(MessageBoxTest, MoreIconsThanCellsKeepTheAreaSizeAndFillEveryCell)
{
    // Seven icons leave a two-row area of 148 behind, a height that can be recognised after the
    // oversized list.
    box->MessageBoxGold("", "null", "bonus_gold_info", 0, Icons(7));
    RunUntilClosed();
    // Clearing here means the message found below can only come from the 25-icon call.
    game.log().Clear();
    box->MessageBoxGold("", "null", "bonus_gold_info", 0, Icons(25));
    EXPECT_FLOAT_EQ(box->itemListBody->sizeDelta.y, 148.0f) << "the size of the last show is kept";
    EXPECT_EQ(ShownCells(), static_cast<int>(box->itemImage.size()));
    EXPECT_TRUE(game.log().Contains("item icons for"));
}

TEST_F(MessageBoxTest, ItemAreaIsHiddenWhenThePanelCloses)
{
    box->MessageBoxGold("", "null", "bonus_gold_info", 1500, Icons(7));
    // 3.7 s lies between the end of the closing animation and the end of the busy window, so the
    // contents must be hidden before the panel counts as idle.
    game.RunFor(3.7);
    EXPECT_TRUE(box->IsBusy());
    EXPECT_FALSE(box->itemListBody->gameObject().activeSelf());
    EXPECT_EQ(ShownCells(), 0);
    EXPECT_FALSE(Shown(box->infoText));
    EXPECT_FALSE(box->goldText->gameObject().activeSelf());
}

TEST_F(MessageBoxTest, GoldLineShowsAmberGroupedGoldAndIsHiddenAtZeroOrBelow)
{
    struct Case {
        int64_t gold;
        std::optional<std::string> text;
    };
    // Nine billion does not fit in 32 bits, so a narrowed amount would show up as wrong text. An
    // empty optional means the gold line is expected to be hidden.
    const std::vector<Case> cases{
        {1234567, "<#FFAF00>1,234,567</color>"},
        {1, "<#FFAF00>1</color>"},
        {9000000000LL, "<#FFAF00>9,000,000,000</color>"},
        {0, std::nullopt},
        {-50, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        RunUntilClosed();
        box->MessageBoxGold("", "null", "bonus_gold_info", c.gold, std::nullopt);
        EXPECT_TRUE(Shown(box->infoText));
        EXPECT_EQ(KeyOf(box->infoText), "bonus_gold_info");
        EXPECT_EQ(box->goldText->gameObject().activeSelf(), c.text.has_value());
        if (c.text) {
            EXPECT_EQ(box->goldText->text(), *c.text);
        }
        EXPECT_FALSE(box->itemListBody->gameObject().activeSelf()) << "no icons given, no item area";
    }
}

TEST_F(MessageBoxTest, GoldFormIconAndTitleFollowTheImage)
{
    // Unlike the plain form, the gold form has no fallback icon: an empty image hides the icon and
    // the title with it, even though a usable title key is passed.
    box->MessageBoxGold("", "key_notify", "bonus_gold_info", 10, std::nullopt);
    EXPECT_FALSE(box->imageIcon->gameObject().activeSelf());
    EXPECT_FALSE(Shown(box->titleText)) << "without an icon the title key is not used";

    RunUntilClosed();
    box->MessageBoxGold("Gold", "item_complete", "bonus_gold_info", 10, std::nullopt);
    EXPECT_TRUE(box->imageIcon->gameObject().activeSelf());
    EXPECT_EQ(box->imageIcon->sprite, "Gold");
    EXPECT_TRUE(Shown(box->titleText));
    EXPECT_EQ(KeyOf(box->titleText), "item_complete");
}

TEST_F(MessageBoxTest, EachShowSetsTheLinesOfBothForms)
{
    // A plain message line must not linger into the gold form, nor gold lines into a plain message.
    box->MessageText("", "item_complete_title", "item_complete");
    RunUntilClosed();
    // Gold and icons together switch on the info line, the gold line and the item area, which
    // gives the plain message that follows something to hide.
    box->MessageBoxGold("Gold", "key_notify", "bonus_gold_info", 700, Icons(3));
    EXPECT_FALSE(Shown(box->messageText));
    EXPECT_TRUE(Shown(box->infoText));
    EXPECT_TRUE(box->goldText->gameObject().activeSelf());

    RunUntilClosed();
    box->MessageText("", "key_notify", "null");
    EXPECT_FALSE(Shown(box->infoText));
    EXPECT_FALSE(box->goldText->gameObject().activeSelf());
    EXPECT_FALSE(box->itemListBody->gameObject().activeSelf());
    EXPECT_TRUE(box->imageIcon->gameObject().activeSelf()) << "the icon hidden by the gold form comes back";
}

TEST_F(MessageBoxTest, GoldFormWaitsForTheRunningShowAndThenRunsItsFullLength)
{
    box->MessageText("", "item_complete_title", "item_complete");
    game.RunFor(1.0);
    box->MessageBoxGold("", "null", "bonus_gold_info", 2500, Icons(2));
    // Only waiting messages are counted; the one on screen is not.
    EXPECT_EQ(box->PendingCount(), 1u);
    EXPECT_FALSE(Shown(box->infoText)) << "the running message keeps its lines";
    EXPECT_TRUE(Shown(box->messageText));
    EXPECT_EQ(KeyOf(box->titleText), "item_complete_title");

    // A waiting gold message does not change the rule for plain ones: this call is dropped, not
    // queued, so just two closing sounds are expected at the end.
    box->MessageText("", "key_notify", "null");
    EXPECT_EQ(KeyOf(box->titleText), "item_complete_title") << "a plain message is still refused";

    // The first show ends about 4.1 s after it began; the waiting one takes over at once.
    ASSERT_TRUE(game.RunUntil([this] { return box->PendingCount() == 0; }, 5.0));
    EXPECT_TRUE(box->IsBusy());
    EXPECT_TRUE(Shown(box->infoText));
    EXPECT_EQ(box->goldText->text(), "<#FFAF00>2,500</color>");
    EXPECT_FALSE(Shown(box->messageText));
    EXPECT_EQ(ShownCells(), 2);

    // Counted from the takeover, 3.2 s is still inside the open phase. A timer left over from the
    // first show would have closed the panel by then.
    game.RunFor(3.2);
    EXPECT_FLOAT_EQ(BodyScaleY(), 1.0f) << "the earlier show does not cut this one short";
    EXPECT_TRUE(Shown(box->infoText));
    RunUntilClosed();
    EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 2);
}

TEST_F(MessageBoxTest, QueuedGoldMessagesShowInTurn)
{
    box->MessageBoxGold("", "null", "bonus_gold_info", 100, std::nullopt);
    box->MessageBoxGold("", "null", "bonus_gold_info", 200, std::nullopt);
    box->MessageBoxGold("", "null", "bonus_gold_info", 300, std::nullopt);
    EXPECT_EQ(box->goldText->text(), "<#FFAF00>100</color>");
    EXPECT_EQ(box->PendingCount(), 2u);
    // Starts with the text already on screen, so back() is valid on the first poll and the first
    // amount is not recorded twice.
    std::vector<std::string> seen{box->goldText->text()};
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (box->goldText->text() != seen.back()) {
                seen.push_back(box->goldText->text());
            }
            // Polling stops at the first idle moment, so the full list also proves that the panel
            // stays busy between queued shows. Three shows of about 4.1 s take some 12.3 s, well
            // within the limit.
            return !box->IsBusy();
        },
        20.0));
    EXPECT_EQ(seen, (std::vector<std::string>{"<#FFAF00>100</color>", "<#FFAF00>200</color>", "<#FFAF00>300</color>"}));
    EXPECT_EQ(recorder->PlayCount("SpaceMenuClose"), 3);
}
