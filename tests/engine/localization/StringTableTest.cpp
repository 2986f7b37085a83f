/*
 * Tests the string table in two layers. ParseCsv splits text into records of fields and remembers
 * the line on which a record starts; Parse builds on such records, taking locale codes from the
 * header and keys from the first column. Neither gives up on bad input: they keep what can be read
 * and append a message with the line number where one applies. The tests therefore check the
 * result and the list of problems together.
 */
#include "engine/localization/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Fields = std::vector<std::string>;

// Leaves out the line numbers, which have a test of their own, so that the cases can compare plain
// lists of fields.
std::vector<Fields> FieldsOf(const std::vector<StringTable::CsvRecord>& records)
{
    std::vector<Fields> fields;
    for (const StringTable::CsvRecord& record : records) {
        fields.push_back(record.fields);
    }
    return fields;
}

// Puts the messages into the failure text, so an unexpected count also shows what was reported.
std::string JoinProblems(const std::vector<std::string>& problems)
{
    std::string joined;
    for (const std::string& p : problems) {
        joined += p + "\n";
    }
    return joined;
}

TEST(StringTableCsv, SplitsWellFormedRecords)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<Fields> records;
    };
    // A trailing comma opens one more empty field, so "a,,c," has four. A blank line is still a
    // record with one empty field, while empty text has no records at all. Inside quotes a doubled
    // quote stands for one quote, and commas and line breaks are data. All of these are valid
    // input and must report nothing.
    const Case cases[] = {
        {"plain fields", "a,b,c\n", {{"a", "b", "c"}}},
        {"no line break at the end", "a,b", {{"a", "b"}}},
        {"a comma inside quotes", "k,\"x, y\",z\n", {{"k", "x, y", "z"}}},
        {"doubled quotes", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
        {"only a doubled quote", "k,\"\"\"\"\n", {{"k", "\""}}},
        {"a line break inside quotes", "k,\"one\ntwo\"\nnext,x\n", {{"k", "one\ntwo"}, {"next", "x"}}},
        {"CRLF inside quotes becomes LF", "k,\"one\r\ntwo\"\r\n", {{"k", "one\ntwo"}}},
        {"CRLF record ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"lone CR record ends", "a\rb\r", {{"a"}, {"b"}}},
        {"byte order mark", "\xEF\xBB\xBFkey,en\n", {{"key", "en"}}},
        {"empty cells", "a,,c,\n", {{"a", "", "c", ""}}},
        {"empty quoted cell", "a,\"\"\n", {{"a", ""}}},
        {"a blank line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"spaces are kept", " a , b \n", {{" a ", " b "}}},
        {"UTF-8 text", "k,日本語,한국어,¿Sí?\n", {{"k", "日本語", "한국어", "¿Sí?"}}},
        {"empty text", "", {}},
        {"only a byte order mark", "\xEF\xBB\xBF", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(FieldsOf(StringTable::ParseCsv(c.text, problems)), c.records) << c.what;
        EXPECT_TRUE(problems.empty()) << c.what << ": " << JoinProblems(problems);
    }
}

TEST(StringTableCsv, RecordsKnowTheLineTheyStartOn)
{
    std::vector<std::string> problems;
    const auto records = StringTable::ParseCsv("a,\"one\ntwo\nthree\"\r\nb\n\nc", problems);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].line, 4);
    EXPECT_EQ(records[2].line, 5);
    EXPECT_EQ(records[3].line, 6);
}

TEST(StringTableCsv, MalformedInputIsReadLiterallyAndReported)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<Fields> records;
        std::string problem;
    };
    const Case cases[] = {
        {"an unclosed quote runs to the end", "a,b\nc,\"open\nmore", {{"a", "b"}, {"c", "open\nmore"}},
            "line 2: a quoted field is not closed"},
        {"a quote inside an unquoted field", "a,b\"c\n", {{"a", "b\"c"}}, "line 1: a quote inside an unquoted field"},
        {"text after a closing quote", "x\na,\"b\"c,d\n", {{"x"}, {"a", "bc", "d"}},
            "line 2: text after a closing quote"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(FieldsOf(StringTable::ParseCsv(c.text, problems)), c.records) << c.what;
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << JoinProblems(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
    }
}

TEST(StringTableParse, MatchesColumnsToLocalesByTheirHeaderCode)
{
    std::vector<std::string> problems;
    // Header codes are trimmed and put in lower case, so " JA " becomes "ja". Columns are matched
    // by code and not by position, which lets Japanese come before English here.
    const StringTable table = StringTable::Parse("UI Table",
        "key, JA ,en\n"
        "hello,こんにちは,Hello\n"
        "short,みじかい\n"
        "\"with, comma\",\"a, b\",\"c \"\"d\"\"\"\n",
        problems);
    EXPECT_TRUE(problems.empty()) << JoinProblems(problems);
    EXPECT_EQ(table.name(), "UI Table");
    EXPECT_EQ(table.codes(), (std::vector<std::string>{"ja", "en"}));
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"hello", "short", "with, comma"}));

    ASSERT_NE(table.Find("hello", "en"), nullptr);
    EXPECT_EQ(*table.Find("hello", "en"), "Hello");
    // The code passed to Find is matched without regard to case as well.
    EXPECT_EQ(*table.Find("hello", "JA"), "こんにちは");
    // A missing trailing cell is an empty cell of a column the table has.
    ASSERT_NE(table.Find("short", "en"), nullptr);
    EXPECT_EQ(*table.Find("short", "en"), "");
    EXPECT_EQ(*table.Find("with, comma", "en"), "c \"d\"");
    // A column the table lacks, and a key it lacks, have no cell at all.
    EXPECT_FALSE(table.HasColumn("ko"));
    // A null result means there is no such row or column, while an empty string means the cell
    // exists but holds no text. Callers have to test the pointer before they read through it.
    EXPECT_EQ(table.Find("hello", "ko"), nullptr);
    EXPECT_EQ(table.Find("nothing", "en"), nullptr);
    EXPECT_FALSE(table.Contains("nothing"));
}

TEST(StringTableParse, SkipsBlankRowsAndReportsDoubtfulOnes)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> keys;
        std::string problem; // empty: none expected
    };
    const Case cases[] = {
        {"blank lines and rows of empty cells", "key,en\n\na,A\n,\n\r\nb,B\n", {"a", "b"}, ""},
        {"a blank line before the header", "\nkey,en\na,A\n", {"a"}, ""},
        {"a repeated key keeps the first row", "key,en\na,first\nb,B\na,second\n", {"a", "b"},
            "line 4: key \"a\" appears again"},
        {"a row without a key", "key,en\n,orphan\na,A\n", {"a"}, "line 2: a row without a key"},
        {"extra cells", "key,en\na,A,surplus\n", {"a"}, "line 2: key \"a\" has 3 cells but the header has 2"},
        {"an odd first header cell", "id,en\na,A\n", {"a"}, "instead of \"key\""},
        {"a header cell without a code", "key,en,\na,A,x\n", {"a"}, "header cell 3 names no locale"},
        {"a repeated locale column", "key,en,EN\na,A,B\n", {"a"}, "locale \"en\" has a second column"},
        {"no header at all", "", {}, "no header row"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const StringTable table = StringTable::Parse("T", c.text, problems);
        EXPECT_EQ(table.keys(), c.keys) << c.what;
        // An empty expectation means that no problem may be reported. Otherwise exactly one is
        // allowed, so a single mistake must not set off further messages.
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << JoinProblems(problems);
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.what << ": " << JoinProblems(problems);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
        }
    }
}

// Two separate faults in one text give two messages, one for the second "en" column and one for
// the second "a" row. Neither repeat overwrites the cell that was read first.
TEST(StringTableParse, KeepsTheFirstOfRepeatedRowsAndColumns)
{
    std::vector<std::string> problems;
    const StringTable table = StringTable::Parse("T", "key,en,en\na,first,other\na,second,x\n", problems);
    EXPECT_EQ(problems.size(), 2u) << JoinProblems(problems);
    ASSERT_NE(table.Find("a", "en"), nullptr);
    EXPECT_EQ(*table.Find("a", "en"), "first");
}

TEST(StringTableParse, ReplacesInvalidUtf8AndReportsIt)
{
    struct Case {
        const char* what;
        std::string cell;
        std::string shown;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // Each rejected byte becomes one replacement character, so the result shows how many bytes
    // were bad: two for the truncated sequence and four for the code above the Unicode range.
    // Overlong forms and surrogates are refused although their bytes look like ordinary sequences.
    const Case cases[] = {
        {"a stray continuation byte", "a\x80z", "a" + fffd + "z"},
        {"a truncated sequence", "a\xE3\x81", "a" + fffd + fffd},
        {"an overlong slash", "\xC0\xAF", fffd + fffd},
        {"an encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        // The cell is followed directly by a line break, so a truncated sequence must not swallow
        // that byte as its missing part. The valid row before it has to come through unchanged.
        const StringTable table = StringTable::Parse("T", "key,en\nok,日本\nbad," + c.cell + "\n", problems);
        ASSERT_NE(table.Find("bad", "en"), nullptr) << c.what;
        EXPECT_EQ(*table.Find("bad", "en"), c.shown) << c.what;
        EXPECT_EQ(*table.Find("ok", "en"), "日本") << c.what;
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << JoinProblems(problems);
        EXPECT_NE(problems[0].find("line 3"), std::string::npos) << c.what << ": " << problems[0];
    }
}

} // namespace
} // namespace engine
