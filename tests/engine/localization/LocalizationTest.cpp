/*
 * Covers text lookup by table, key and locale, the choice of the first locale, and the wait for
 * tables to arrive. A lookup tries the locale's cell, then the English one, and finally shows the
 * key itself with a single warning. Locales are addressed by their index in the available list, so
 * that list has to be set before indices mean anything. Setting or loading tables, even when the
 * load fails, marks the object as initialised and wakes the coroutines waiting for it.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskFrames.h"
#include "support/TaskServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// The order matters: the tests use the positions as locale indices, with 0 for English, 1 for
// Japanese, 2 for Korean and 3 for Spanish.
std::vector<Locale> GameLocales()
{
    return {{"English (en)", "en"}, {"Japanese (ja)", "ja"}, {"Korean (ko)", "ko"}, {"Spanish (es)", "es"}};
}

class LocalizationLookup : public ::testing::Test {
protected:
    LocalizationLookup()
    {
        localization.SetAvailableLocales(GameLocales());
        StringTables tables;
        tables.AddCsv("UI Table",
            "key,en,ja,ko,es\n"
            "greet,Hello,こんにちは,안녕하세요,Hola\n"
            "noJapanese,Only English,,영어만,Solo inglés\n"
            "silent,,,,\n");
        tables.AddCsv("Talk", "key,en,ja\n0,Good morning,おはよう\n");
        localization.SetStringTables(std::move(tables));
    }

    // Counts lines of exactly the Warn level, so an error with the same text would not be
    // included.
    int WarningsAbout(std::string_view text) const
    {
        int count = 0;
        for (const LogCapture::Line& line : log.Lines()) {
            count += line.level == LogLevel::Warn && line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse. The log thus captures from the
    // start, and the task services exist for as long as the localization does.
    LogCapture log;
    support::TaskServices services; // the table change completes the "initialised" event
    Localization localization;
};

TEST_F(LocalizationLookup, GivesTheTextOfEachLocale)
{
    const char* expected[] = {"Hello", "こんにちは", "안녕하세요", "Hola"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(localization.GetString("UI Table", "greet", i), expected[i]) << "locale " << i;
    }
    // Without an index argument, GetString uses the selected locale.
    localization.SelectLocale(2);
    EXPECT_EQ(localization.GetString("UI Table", "greet"), "안녕하세요");
    localization.SelectLocale(3);
    EXPECT_EQ(localization.GetString("UI Table", "greet"), "Hola");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 0);
}

// Falling back is normal for a partly translated table, so it gives no warning. An empty cell and
// an absent column are treated alike.
TEST_F(LocalizationLookup, AnEmptyCellOrAMissingColumnFallsBackToEnglish)
{
    EXPECT_EQ(localization.GetString("UI Table", "noJapanese", 1), "Only English");
    EXPECT_EQ(localization.GetString("UI Table", "noJapanese", 2), "영어만");
    // "Talk" has no Korean or Spanish column.
    EXPECT_EQ(localization.GetString("Talk", "0", 1), "おはよう");
    EXPECT_EQ(localization.GetString("Talk", "0", 2), "Good morning");
    EXPECT_EQ(localization.GetString("Talk", "0", 3), "Good morning");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 0);
}

TEST_F(LocalizationLookup, AMissingEntryShowsItsKeyAndWarnsOncePerTableAndKey)
{
    struct Case {
        const char* table;
        const char* key;
        const char* why;
    };
    const Case cases[] = {
        {"UI Table", "nowhere", "no such entry"},
        {"No Such Table", "greet", "no such string table"},
        {"UI Table", "silent", "no text"},
    };
    for (const Case& c : cases) {
        // Twelve lookups, three rounds of four locales, must leave one warning. Labels may ask for
        // the same text again and again, and would otherwise flood the log.
        for (int round = 0; round < 3; ++round) {
            for (int locale = 0; locale < 4; ++locale) {
                EXPECT_EQ(localization.GetString(c.table, c.key, locale), c.key) << c.table << " / " << c.key;
            }
        }
        EXPECT_EQ(WarningsAbout(fmt::format("\"{}\" of table \"{}\"", c.key, c.table)), 1) << c.table << " / " << c.key;
        EXPECT_EQ(WarningsAbout(c.why), 1) << c.table << " / " << c.key;
    }
    // The same key in another table is another entry.
    EXPECT_EQ(localization.GetString("Talk", "nowhere"), "nowhere");
    EXPECT_EQ(WarningsAbout("\"nowhere\" of table \"Talk\""), 1);
    // Three from the cases above and one for the Talk table. The total also proves that no other
    // warning slipped in.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 4);
}

// The first lookup records the key as missing. That record must not hide the text once new tables
// supply it.
TEST_F(LocalizationLookup, NewTablesServeKeysThatWereMissingBefore)
{
    EXPECT_EQ(localization.GetString("UI Table", "later"), "later");
    StringTables tables;
    tables.AddCsv("UI Table", "key,en\nlater,Arrived\n");
    localization.SetStringTables(std::move(tables));
    EXPECT_EQ(localization.GetString("UI Table", "later"), "Arrived");
    // Setting tables replaces the whole set and does not merge into it, so a key found only in the
    // old tables now shows as itself.
    EXPECT_EQ(localization.GetString("UI Table", "greet"), "greet"); // the old tables are gone
}

// A bad index is a programming error and throws, unlike a missing text, which only shows its key.
// With four locales, 4 is the first index past the end.
TEST_F(LocalizationLookup, ALocaleIndexOutsideTheListIsAFault)
{
    EXPECT_THROW(localization.GetString("UI Table", "greet", 4), Fault);
    EXPECT_THROW(localization.GetString("UI Table", "greet", -1), Fault);
}

TEST(LocalizationInitialLocale, TakesTheFirstPreferredLanguageThatIsAvailable)
{
    struct Case {
        std::vector<std::string> preferred;
        int expected;
    };
    // The list is walked in order of preference and compared by language, ignoring case. Country
    // and encoding suffixes are ignored after either a hyphen or an underscore, so "es_MX.UTF-8"
    // finds "es" at index 3. In {"en-GB", "ja"} English wins because it comes first. When nothing
    // matches, or the list is empty, the answer is index 0.
    const Case cases[] = {
        {{"ja-JP", "en-US"}, 1},
        {{"pt", "ko"}, 2},
        {{"pt_BR", "es_MX.UTF-8"}, 3},
        {{"KO-kr"}, 2},
        {{"en-GB", "ja"}, 0},
        {{"de", "fr", "zh-Hans"}, 0},
        {{"", "C"}, 0},
        {{}, 0},
    };
    Localization localization;
    localization.SetAvailableLocales(GameLocales());
    for (const Case& c : cases) {
        EXPECT_EQ(localization.ChooseInitialLocale(c.preferred), c.expected)
            << "preferred: " << fmt::format("{}", fmt::join(c.preferred, ","));
    }
}

// The country is ignored on both sides, so a pt-PT reader gets Brazilian Portuguese rather than
// falling back to English.
TEST(LocalizationInitialLocale, MatchesByLanguageAlsoWhenTheLocaleCodeHasACountry)
{
    Localization localization;
    localization.SetAvailableLocales({{"English", "en"}, {"Brazilian Portuguese", "pt-BR"}});
    EXPECT_EQ(localization.ChooseInitialLocale({"pt-PT"}), 1);
}

TEST(LocalizationInitialLocale, SelectsALocaleThatIsAvailable)
{
    Localization localization;
    localization.SetAvailableLocales(GameLocales());
    // The result depends on the machine running the test, so only its range and its agreement with
    // ChooseInitialLocale can be checked.
    localization.SelectSystemLocale(); // whatever this machine prefers
    EXPECT_GE(localization.SelectedIndex(), 0);
    EXPECT_LT(localization.SelectedIndex(), 4);
    EXPECT_EQ(localization.SelectedIndex(), localization.ChooseInitialLocale(Localization::SystemPreferredLanguages()));
}

// The coroutine keeps references across its suspension, so both arguments must outlive the task.
// The tests ensure this by declaring them before the label.
Task<void> LookUpWhenReady(const Localization& localization, std::string& shown)
{
    co_await localization.WaitUntilInitialized();
    shown = localization.GetString("UI Table", "greet");
}

class LocalizationStart : public TaskFrames { };

TEST_F(LocalizationStart, LabelsWaitForTheTablesBeforeTheirFirstLookUp)
{
    LogCapture log;
    Localization localization;
    EXPECT_FALSE(localization.IsInitialized());
    EXPECT_FALSE(localization.InitializationOperation().IsSet());

    std::string shown = "(nothing yet)";
    Task<void> label = LookUpWhenReady(localization, shown);
    // Frames alone must not wake the label, which waits for the tables however many frames pass.
    Step(3);
    EXPECT_EQ(shown, "(nothing yet)");

    support::TempDir folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load reads it. The table takes its name from the file name without its extension.
    std::ofstream(folder / "UI Table.csv") << "key,en\ngreet,Hello\n";
    EXPECT_TRUE(localization.LoadStringTables(folder.path()));
    EXPECT_TRUE(localization.IsInitialized());
    Step();
    EXPECT_TRUE(label.IsDone());
    EXPECT_EQ(shown, "Hello");
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warn), 0);
}

// If a failed load left the object uninitialised, labels would wait for ever. They resume instead
// and show their keys, here "greet", while the log names the folder that could not be read.
TEST_F(LocalizationStart, AFailedLoadStillEndsTheWait)
{
    LogCapture log;
    Localization localization;
    std::string shown;
    Task<void> label = LookUpWhenReady(localization, shown);

    support::TempDir folder;
    EXPECT_FALSE(localization.LoadStringTables(folder / "missing"));
    EXPECT_TRUE(localization.IsInitialized());
    Step();
    EXPECT_EQ(shown, "greet");
    EXPECT_TRUE(log.Contains("missing"));
}

} // namespace
} // namespace engine
