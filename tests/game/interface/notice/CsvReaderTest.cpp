/*
 * Pins down how CSV text becomes records, stage by stage: text into lines, a line into cells, a
 * cell into an integer, a float or text, and all of it into records keyed by the header's names.
 * Tables give exact expectations for the stages, and generated input compares the hand-written
 * scan with a regular-expression split that uses the reader's own patterns. Helpers copy views
 * into strings and make values printable, so that a failure shows readable text. The limits are
 * tested last: going over one fails the whole read.
 */
#include "game/interface/notice/CsvReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using Value = CsvReader::Value;

std::vector<std::string> Lines(std::string_view text)
{
    // The views point into `text` and are good only as long as it lives, so the helper hands back
    // strings of its own. Cells does the same.
    std::vector<std::string_view> views;
    CsvReader::SplitLines(text, views);
    return {views.begin(), views.end()};
}

std::vector<std::string> Cells(std::string_view line)
{
    std::vector<std::string_view> views;
    CsvReader::SplitCells(line, views);
    return {views.begin(), views.end()};
}

// What splitting `text` at every match of `expression` gives, as a regular-expression split does: the pieces
// between the matches, empty ones included.
std::vector<std::string> RegexSplit(const std::string& text, std::string_view expression)
{
    const std::regex re{std::string(expression)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The iterator refers to both `re` and `text` while it runs, so the expression has to be a
    // named object that outlives the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        const auto position = static_cast<std::size_t>(it->position());
        pieces.push_back(text.substr(start, position - start));
        start = position + static_cast<std::size_t>(it->length());
    }
    // What follows the last match is added even when it is empty: "a," split at commas gives "a"
    // and "", and a text without a match comes back whole as one piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

CsvReader::Records Records(std::string_view text)
{
    const CsvReader::Parsed parsed = CsvReader::Parse(text, CsvReader::Limits{});
    // Not fatal: after a failed parse the caller still gets the records, so tests assert the size
    // before they index.
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.records;
}

std::string Text(const CsvReader::Record& record, const std::string& column)
{
    const auto found = record.find(column);
    // A column the record lacks reads "<missing>", which keeps it apart from a cell that is there
    // but empty.
    return found == record.end() ? "<missing>" : CsvReader::ValueText(found->second);
}

TEST(CsvReader, EachLineBreakEndsALineAndAPairOfDifferentBreaksIsOne)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // Two equal breaks do not pair, so "\n\n" leaves an empty line between. In "a\r\n\rb" the CR
    // LF is one break and the CR left over is a second one, which gives "a", "" and "b".
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}}, // LF CR first, then a lone LF
        {"a\r\n\rb", {"a", "", "b"}},
        {"a\n", {"a", ""}},
        {"", {""}},
        {"\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text), c.lines) << testing::PrintToString(std::string(c.text));
        // The same row goes through the pattern as well, so the table, the scan and the pattern
        // have to agree.
        EXPECT_EQ(Lines(c.text), RegexSplit(c.text, CsvReader::LINE_SPLIT_RE))
            << testing::PrintToString(std::string(c.text));
    }
}

TEST(CsvReader, CommasSplitOnlyOutsideQuotedSections)
{
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    // A comma splits when the number of quotes after it is even. In a,"b,c the first comma has one
    // quote after it and stays, and the second has none and splits. An empty line gives one empty
    // cell, not an empty list.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {R"(a,"b,c",d)", {"a", R"("b,c")", "d"}},
        {R"("x,""y"",z",w)", {R"("x,""y"",z")", "w"}}, // doubled quotes inside stay part of the cell
        {R"(a,"b,c)", {R"(a,"b)", "c"}}, // an unbalanced quote: only commas with an even count after them split
        {",a", {"", "a"}},
        {"a,", {"a", ""}},
        {"", {""}},
        {",,", {"", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(c.line), c.cells) << c.line;
    }
}

TEST(CsvReader, TheScanSplitsGeneratedLinesAsTheRegularExpressionsDo)
{
    // The generator's sequence for a given seed is set by the C++ standard, so a failing line
    // comes up again on the next run. Taking the remainder avoids the library's distributions,
    // whose results may differ between implementations.
    std::mt19937 random(20270103);
    // The small alphabets make quotes, commas and breaks frequent. Lengths run from 0 to 39, so
    // empty input is generated too.
    const std::string cellAlphabet = "a,\" \\";
    const std::string lineAlphabet = "a\r\n,";
    for (int n = 0; n < 3000; ++n) {
        std::string line;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            line += cellAlphabet[random() % cellAlphabet.size()];
        }
        ASSERT_EQ(Cells(line), RegexSplit(line, CsvReader::SPLIT_RE)) << testing::PrintToString(line);

        std::string text;
        for (int i = 0; i < length; ++i) {
            text += lineAlphabet[random() % lineAlphabet.size()];
        }
        ASSERT_EQ(Lines(text), RegexSplit(text, CsvReader::LINE_SPLIT_RE)) << testing::PrintToString(text);
    }
}

TEST(CsvReader, CellsBecomeIntegersFloatsOrText)
{
    struct Case {
        const char* cell;
        Value value;
    };
    // A cell loses its outer quotes first, then its backslashes, and is then tried as an integer,
    // as a float and last as text. For \"x\" the final quote goes, the leading backslash shields
    // the other one, and dropping the backslashes leaves "x with its opening quote. A number too
    // large for a float becomes infinity and one too small becomes 0; neither falls back to text.
    const Case cases[] = {
        {"007", 7},
        {" 42 ", 42},
        {"-12", -12},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"2147483648", 2147483648.0f}, // beyond 32 bits: a float
        {"1.5", 1.5f},
        {".5", 0.5f},
        {"1e3", 1000.0f},
        {"-2.5E-1", -0.25f},
        {R"("1,000")", 1000.0f}, // group separators are read in floats only
        {"1,5", 15.0f},
        {"1e999", std::numeric_limits<float>::infinity()},
        {"1e-999", 0.0f},
        {"1.2.3", std::string("1.2.3")},
        {",5", std::string(",5")},
        {"1e", std::string("1e")},
        {"12abc", std::string("12abc")},
        {"", std::string()},
        {R"("")", std::string()},
        {" ", std::string(" ")},
        {R"("a""b")", std::string(R"(a""b)")}, // only the outer quotes go
        {R"(""x"")", std::string("x")}, // every quote at either end goes
        {R"(C:\dir\file)", std::string("C:dirfile")},
        {R"(\"x\")", std::string(R"("x)")}, // quotes are trimmed before backslashes go
        {R"(0\7)", 7}, // and the number is read after
        {"Infinity", std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        const Value value = CsvReader::CellValue(c.cell);
        // The alternative held is part of the expectation: 7 as an integer and 7 as a float are
        // different results.
        ASSERT_EQ(value.index(), c.value.index()) << c.cell;
        EXPECT_EQ(value, c.value) << c.cell << " read as " << CsvReader::ValueText(value);
    }
    // NaN is not equal to itself, so it cannot stand in the table, where values are compared with
    // ==.
    EXPECT_TRUE(std::isnan(std::get<float>(CsvReader::CellValue("NaN"))));
}

TEST(CsvReader, AHeaderAloneOrAnEmptyTextGivesNoRecords)
{
    for (const char* text : {"", "date,title", "date,title\n", "date,title\r\n\r\n"}) {
        EXPECT_TRUE(Records(text).empty()) << testing::PrintToString(std::string(text));
    }
}

TEST(CsvReader, ALineWithAnEmptyFirstCellIsSkippedButTwoQuotesAreRead)
{
    // The skip looks at the raw first cell. Two quotes are two characters, so that line is kept
    // and its id becomes empty once the quotes are trimmed. The blank line splits into one empty
    // cell and is skipped like the line that starts with a comma.
    const auto records = Records("id,text\n,skipped even with text\n\"\",kept\n\nnext,also kept\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Text(records[0], "id"), "");
    EXPECT_EQ(Text(records[0], "text"), "kept");
    EXPECT_EQ(Text(records[1], "id"), "next");
}

TEST(CsvReader, RecordsTakeTheColumnsTheyHaveAndIgnoreExtraCells)
{
    const auto records = Records("a,b,c\r\n1,2\r\nx,y,z,extra\r\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].size(), 2u) << "a short line makes a record without the missing columns";
    EXPECT_EQ(Text(records[0], "c"), "<missing>");
    EXPECT_EQ(records[1].size(), 3u);
    EXPECT_EQ(Text(records[1], "c"), "z");
}

TEST(CsvReader, ColumnNamesAreTakenAsTheyStand)
{
    // The literal is broken after \xBF because a hex escape takes in every hex digit that follows,
    // and the d of "date" is one.
    const auto records = Records("\xEF\xBB\xBF"
                                 "date,\"title\",n,n\n2027-01-03,Hello,first,second\n");
    ASSERT_EQ(records.size(), 1u);
    const CsvReader::Record& record = records[0];
    EXPECT_EQ(Text(record,
                  "\xEF\xBB\xBF"
                  "date"),
        "2027-01-03")
        << "the byte-order mark stays in the first name";
    EXPECT_EQ(Text(record, "date"), "<missing>");
    EXPECT_EQ(Text(record, "\"title\""), "Hello") << "a quoted header cell keeps its quotes";
    EXPECT_EQ(Text(record, "n"), "second") << "a later column of the same name wins";
}

TEST(CsvReader, QuotedCellsKeepTheirCommasAndLoseTheirOuterQuotes)
{
    const auto records = Records("title,notice\n\"Hello, world\",\"He said \"\"hi\"\", then left\"\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Text(records[0], "title"), "Hello, world");
    // Doubled quotes inside a cell stay doubled; the reader does not reduce them to one.
    EXPECT_EQ(Text(records[0], "notice"), R"(He said ""hi"", then left)");
}

TEST(CsvReader, ValuesShowAsTheirParsedText)
{
    // The text is made from the parsed value and not from the cell, so leading zeros, trailing
    // zeros and group separators are lost.
    EXPECT_EQ(CsvReader::ValueText(CsvReader::CellValue("007")), "7");
    EXPECT_EQ(CsvReader::ValueText(CsvReader::CellValue("1.50")), "1.5");
    EXPECT_EQ(CsvReader::ValueText(CsvReader::CellValue("\"1,000\"")), "1000");
    // A float cannot hold 0.1 exactly, so the text has to be the short form and not the stored
    // digits.
    EXPECT_EQ(CsvReader::ValueText(CsvReader::CellValue("0.1")), "0.1");
    EXPECT_EQ(CsvReader::ValueText(CsvReader::CellValue("text")), "text");
}

TEST(CsvReader, TooManyRowsOrTooLongALineFailTheRead)
{
    // Two rows and 16 characters a line. The header does not count as a row, so "k" with two rows
    // passes and a third row fails.
    const CsvReader::Limits limits{2, 16};
    EXPECT_TRUE(CsvReader::Parse("k\n1\n2\n", limits).ok());
    const CsvReader::Parsed rows = CsvReader::Parse("k\n1\n2\n3\n", limits);
    EXPECT_FALSE(rows.ok());
    // A read over the limit gives no records at all, not the rows read up to that point.
    EXPECT_TRUE(rows.records.empty());
    EXPECT_NE(rows.error.find("more than 2 rows"), std::string::npos) << rows.error;
    EXPECT_TRUE(CsvReader::Parse("k\n1\n\n\n\n\n2\n", limits).ok()) << "skipped lines are no rows";

    EXPECT_TRUE(CsvReader::Parse("k\n" + std::string(16, 'x') + "\n", limits).ok());
    const CsvReader::Parsed longLine = CsvReader::Parse("k\n" + std::string(17, 'x') + "\n", limits);
    EXPECT_FALSE(longLine.ok());
    EXPECT_NE(longLine.error.find("line 2"), std::string::npos) << longLine.error;
    EXPECT_FALSE(CsvReader::Parse(std::string(17, 'x'), limits).ok()) << "a header alone is held to the limit too";
}

} // namespace
