/*
 * Pins down the exact text of shortened numbers and the colours read from hex codes, with one
 * table per function and the input printed on failure.
 */
#include "game/core/GeneralMethod.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(FormatNumber, SuffixesTwoDecimalsAndTiesAwayFromZero)
{
    struct Case {
        int64_t value;
        const char* text;
    };
    // The suffix is picked before rounding, so 999'999 stays in thousands as 999.999 and rounds to
    // 1000.00K. 1125 is 1.125 thousands, an exact tie, and goes up to 1.13K.
    for (const Case& c : std::initializer_list<Case>{{0, "0"}, {999, "999"}, {-5000, "-5000"}, {1000, "1.00K"},
             {1500, "1.50K"}, {1125, "1.13K"}, {1124, "1.12K"}, {999'999, "1000.00K"}, {1'000'000, "1.00M"},
             {2'500'000'000, "2.50B"}, {1'234'567'890'123, "1.23T"}, {1'000'000'000'000'000, "1.00Q"},
             {std::numeric_limits<int64_t>::max(), "9223.37Q"}}) {
        EXPECT_EQ(GeneralMethod::FormatNumber(c.value), c.text) << c.value;
    }
}

TEST(ColorHEX, ReadsEveryHtmlFormAndFallsBackToWhite)
{
    struct Case {
        const char* code;
        engine::Color color;
    };
    const float amberG = 175.0f / 255.0f;
    // A short code doubles its digits: the 8 in F008 becomes 0x88, which is 136 of 255.
    for (const Case& c : std::initializer_list<Case>{{"FFAF00", {1, amberG, 0, 1}}, {"ffaf00", {1, amberG, 0, 1}},
             {"F00", {1, 0, 0, 1}}, {"F008", {1, 0, 0, 136.0f / 255.0f}}, {"00FF0080", {0, 1, 0, 128.0f / 255.0f}},
             {"", {1, 1, 1, 1}}, {"GG0000", {1, 1, 1, 1}}, {"12345", {1, 1, 1, 1}}, {"#FFAF00", {1, 1, 1, 1}}}) {
        const engine::Color got = GeneralMethod::ColorHEX(c.code);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.code;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.code;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.code;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.code;
    }
}
