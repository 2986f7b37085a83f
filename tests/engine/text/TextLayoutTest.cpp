/*
 * Checks how TextLayout breaks styled text into lines, places the runs and measures the block. Lay
 * parses the text and passes the spans to Build with a line height of 20 and the Monospace
 * measure, so the expected sizes can be worked out by counting characters. A width of 0 turns
 * wrapping off.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::RichText;
using engine::TextBlock;
using engine::TextLayout;

/// Every character is 10 pixels wide, 12 in bold, so widths are easy to read.
float Monospace(std::string_view text, bool bold)
{
    size_t i = 0;
    int count = 0;
    while (i < text.size()) {
        // Called for its effect on i, which it moves past one whole character. Counting bytes
        // instead would make one Japanese character three times too wide.
        TextLayout::NextCodePoint(text, i);
        ++count;
    }
    return static_cast<float>(count) * (bold ? 12.0f : 10.0f);
}

TextBlock Lay(std::string_view text, float width, bool markup = true)
{
    return TextLayout::Build(RichText::Parse(text, markup), width, 20.0f, Monospace);
}

/// The lines as they read, runs joined.
std::vector<std::string> Lines(const TextBlock& block)
{
    std::vector<std::string> lines;
    for (const auto& line : block.lines) {
        std::string text;
        for (const auto& run : line.runs) {
            text += run.text;
        }
        lines.push_back(text);
    }
    return lines;
}

struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class TextLayoutWrap : public ::testing::TestWithParam<WrapCase> { };

TEST_P(TextLayoutWrap, BreaksLinesWhereAReaderExpects)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(Lines(Lay(c.text, c.width)), c.lines) << c.text;
}

// A line may fill the width exactly: "one two" is 70 wide and fits in 70. Japanese may break
// between any two characters of its row, while the Korean row moves the whole second word down,
// although two more characters' worth of width was left. In the last row "xx aa" would just fit in
// 50, but "aabb" is one word despite the change of style, so all 44 pixels of it go to the next
// line.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutWrap,
    ::testing::Values(WrapCase{"NoWidthNoWrap", "one two three", 0.0f, {"one two three"}},
        WrapCase{"FitsOnOneLine", "one two", 70.0f, {"one two"}},
        WrapCase{"BreaksAtTheSpaceThatWouldOverflow", "one two three", 75.0f, {"one two", "three"}},
        WrapCase{"LineFeedAlwaysBreaks", "a\nb", 0.0f, {"a", "b"}},
        WrapCase{"EmptyLineBetweenLineFeeds", "a\n\nb", 0.0f, {"a", "", "b"}},
        WrapCase{"CarriageReturnIgnored", "a\r\nb", 0.0f, {"a", "b"}},
        WrapCase{"LongWordBreaksBetweenLetters", "abcdefgh", 30.0f, {"abc", "def", "gh"}},
        WrapCase{"JapaneseBreaksBetweenCharacters", "日本語です", 30.0f, {"日本語", "です"}},
        WrapCase{"KoreanBreaksAtSpaces", "한국어 텍스트", 50.0f, {"한국어", "텍스트"}},
        WrapCase{"MarkupTakesNoWidth", "<#FFAF00>aaaa</color> bbbb", 90.0f, {"aaaa bbbb"}},
        WrapCase{"AStyledWordStaysWhole", "xx aa<b>bb</b>", 50.0f, {"xx", "aabb"}}),
    [](const ::testing::TestParamInfo<WrapCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TextLayout, RunsCarryTheirStyleAndPosition)
{
    const TextBlock block = Lay("ab<b>cd</b><#FF0000>e", 0.0f);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& runs = block.lines[0].runs;
    // Must stop the test on failure, since the checks below index the runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "ab");
    EXPECT_FLOAT_EQ(runs[1].x, 20.0f);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FLOAT_EQ(runs[2].x, 44.0f) << "bold letters are wider";
    ASSERT_TRUE(runs[2].color.has_value());
    // Two plain letters take 20, two bold ones 24 and the last plain one 10, so the runs start at
    // 0, 20 and 44 and end at 54.
    EXPECT_FLOAT_EQ(block.width, 54.0f);
}

TEST(TextLayout, BlockSizeCountsLinesAndIgnoresSpacesAtAWrap)
{
    // The five spaces would bring the first line to 80, past the limit of 50. They are dropped at
    // the wrap: they neither widen the first line nor indent the second.
    const TextBlock block = Lay("aaa     bbb", 50.0f);
    ASSERT_EQ(Lines(block).size(), 2u);
    EXPECT_EQ(Lines(block)[1], "bbb");
    EXPECT_FLOAT_EQ(block.lines[0].width, 30.0f) << "trailing spaces are not part of the line's width";
    EXPECT_FLOAT_EQ(block.height, 40.0f);
    EXPECT_FLOAT_EQ(block.width, 30.0f);
    EXPECT_TRUE(Lay("", 50.0f).lines.empty());
}

TEST(TextLayout, MarkupOffMeasuresTheTags)
{
    // With markup off, all eight characters count at 10 each; with it on, a single bold letter of
    // 12 is left.
    EXPECT_FLOAT_EQ(Lay("<b>x</b>", 0.0f, false).width, 80.0f);
    EXPECT_FLOAT_EQ(Lay("<b>x</b>", 0.0f, true).width, 12.0f);
}

TEST(TextLayout, DecodesUtf8AndSurvivesBrokenBytes)
{
    // Characters of one, two, three and four bytes, followed by a byte that can never occur in
    // UTF-8 and a three-byte character cut short. Each bad byte comes back as its own value and
    // moves the index by one, so the loop always ends.
    const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xFF\xE6\x97";
    size_t i = 0;
    std::vector<char32_t> points;
    while (i < text.size()) {
        points.push_back(TextLayout::NextCodePoint(text, i));
    }
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', U'é', U'日', U'\U0001F600', 0xFF, 0xE6, 0x97}));
}

} // namespace
