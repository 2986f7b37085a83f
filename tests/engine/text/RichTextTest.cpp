/*
 * Checks how RichText turns marked-up text into spans of one colour and weight, how it strips the
 * tags and how it reads hex colours. Parsing is covered by a table in which each row gives a text,
 * whether markup is on, and the exact spans expected. The helpers above the table build those
 * spans, so a row shows only what differs in style.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::RichText;
using engine::TextSpan;

// Colours are written as bytes over 255 to match the hex in the rows: AF is 175, so FFAF00 gives a
// green of 175 / 255.
constexpr Color kAmber{1.0f, 175.0f / 255.0f, 0.0f, 1.0f};
constexpr Color kGold{1.0f, 224.0f / 255.0f, 100.0f / 255.0f, 1.0f};
constexpr Color kRedHalf{1.0f, 0.0f, 0.0f, 128.0f / 255.0f};

// An empty optional means the span has no colour of its own, which is different from being white
// or black.
TextSpan Plain(std::string text) { return {std::move(text), std::nullopt, false}; }
TextSpan Bold(std::string text) { return {std::move(text), std::nullopt, true}; }
TextSpan Tinted(std::string text, Color c, bool bold = false) { return {std::move(text), c, bold}; }

struct ParseCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* name;
    std::string text;
    bool markup;
    std::vector<TextSpan> expected;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> { };

TEST_P(RichTextParse, SplitsIntoStyledSpans)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(RichText::Parse(c.text, c.markup), c.expected) << c.text;
}

// Tags that are understood vanish, and closing one restores the style around it: after the inner
// colour ends, "c" is amber again. A tag that cannot be read stays as text, yet its closing tag is
// still dropped as a stray, so "<color=#GGAF00>x</color>" keeps the first tag and loses the last.
// Neighbouring text of equal style forms one span, as in "abc", and no empty spans are produced.
INSTANTIATE_TEST_SUITE_P(Tags, RichTextParse,
    ::testing::Values(ParseCase{"HashColour", "<#FFAF00>1,250</color>", true, {Tinted("1,250", kAmber)}},
        ParseCase{"ColourTagLowerCaseHex", "Power : <color=#ffe064>3,000</color>", true,
            {Plain("Power : "), Tinted("3,000", kGold)}},
        ParseCase{"ColourWithAlpha", "<color=#FF000080>low</color>", true, {Tinted("low", kRedHalf)}},
        ParseCase{"QuotedValueAndUpperCaseTag", "<COLOR=\"#FFAF00\">x</Color>", true, {Tinted("x", kAmber)}},
        ParseCase{"ColourAroundNumbersInAFormat", "[<color=#ffe064>12</color> - 80]", true,
            {Plain("["), Tinted("12", kGold), Plain(" - 80]")}},
        ParseCase{"Bold", "a<b>b</b>c", true, {Plain("a"), Bold("b"), Plain("c")}},
        ParseCase{"NestedColoursRestoreTheOuter", "<#FFAF00>a<color=#ffe064>b</color>c</color>d", true,
            {Tinted("a", kAmber), Tinted("b", kGold), Tinted("c", kAmber), Plain("d")}},
        ParseCase{
            "BoldInsideColour", "<#FFAF00>a<b>b</b></color>", true, {Tinted("a", kAmber), Tinted("b", kAmber, true)}},
        ParseCase{"UnclosedColourLastsToTheEnd", "<#FFAF00>open", true, {Tinted("open", kAmber)}},
        ParseCase{"UnclosedBoldLastsToTheEnd", "<b>open", true, {Bold("open")}},
        ParseCase{"StrayClosingTagsAreDropped", "a</color>b</b>c", true, {Plain("abc")}},
        ParseCase{"FiveDigitColourStaysText", "<#FFAF0>x", true, {Plain("<#FFAF0>x")}},
        ParseCase{"NonHexColourStaysText", "<color=#GGAF00>x</color>", true, {Plain("<color=#GGAF00>x")}},
        ParseCase{"NamedColourStaysText", "<color=red>x", true, {Plain("<color=red>x")}},
        ParseCase{"UnknownTagStaysText", "<i>x</i>", true, {Plain("<i>x</i>")}},
        ParseCase{"LoneAngleBracketsStayText", "1 < 2 > 0 <", true, {Plain("1 < 2 > 0 <")}},
        ParseCase{
            "MarkupOffKeepsTagsAsText", "<#FFAF00>news</color> <b>!", false, {Plain("<#FFAF00>news</color> <b>!")}},
        ParseCase{"EmptyText", "", true, {}}, ParseCase{"OnlyTags", "<b></b><#FFAF00></color>", true, {}}),
    [](const ::testing::TestParamInfo<ParseCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RichText, StripShowsWhatTheReaderSees)
{
    EXPECT_EQ(RichText::Strip("Ship NO : <color=#89FF00>3</color>"), "Ship NO : 3");
    EXPECT_EQ(RichText::Strip("<#9FFF00>2</color> - 3"), "2 - 3");
    // The unclosed bold tag is removed, while the two-digit colour is no valid tag and remains
    // visible.
    EXPECT_EQ(RichText::Strip("<b>bad <#12>tag"), "bad <#12>tag");
}

// Six digits give an alpha of 1, and with eight the last pair is the alpha. "#FFFFFF" is refused
// because the caller has to remove the hash first, and "FFFFFZ" has the right length but a digit
// that is not hex.
TEST(RichText, HexColourReadsSixOrEightDigitsOnly)
{
    EXPECT_EQ(RichText::ParseHexColor("000000"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(RichText::ParseHexColor("FFFFFF00"), (Color{1, 1, 1, 0}));
    EXPECT_FALSE(RichText::ParseHexColor("FFF"));
    EXPECT_FALSE(RichText::ParseHexColor("#FFFFFF"));
    EXPECT_FALSE(RichText::ParseHexColor("FFFFFFF"));
    EXPECT_FALSE(RichText::ParseHexColor("FFFFFZ"));
}

} // namespace
