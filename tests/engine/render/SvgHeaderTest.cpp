/*
 * Checks how an SVG's natural size is read from its root tag, from text with Parse and from a file
 * with Read. The parameterised suite runs each row of one table through Parse and expects either a
 * size or a reason for its absence. The last test covers what Read adds: a file without a usable
 * size is logged under its name.
 */
#include "engine/render/SvgHeader.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

struct SizeCase {
    const char* name;
    const char* text;
    std::optional<engine::Vector2> expected; ///< nullopt: no usable size
};

class SvgHeaderSizes : public ::testing::TestWithParam<SizeCase> { };

TEST_P(SvgHeaderSizes, ReadsTheDeclaredSize)
{
    const SizeCase& c = GetParam();
    std::string problem;
    const auto header = engine::SvgHeader::Parse(c.text, &problem);
    // A rejected header must come with an explanation, so the problem text is checked as well as
    // the empty result.
    if (!c.expected) {
        EXPECT_FALSE(header.has_value());
        EXPECT_FALSE(problem.empty());
        return;
    }
    ASSERT_TRUE(header.has_value()) << problem;
    EXPECT_NEAR(header->size.x, c.expected->x, 1e-3f);
    EXPECT_NEAR(header->size.y, c.expected->y, 1e-3f);
}

// A valid viewBox wins over width and height, and its first two numbers are an offset that does
// not change the size: -10,-20, 64.5,32 gives 64.5 x 32. Units convert at 96 pixels per inch and
// 72 points per inch, so 72pt and 1in both give 96. A viewBox of zero width is passed over for
// width and height. Percentages, or a width alone, give no size. Tags inside comments are ignored,
// and a > inside quotes does not end the tag.
INSTANTIATE_TEST_SUITE_P(Table, SvgHeaderSizes,
    ::testing::Values(SizeCase{"viewBoxOnly", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 128"></svg>)",
                          engine::Vector2{256, 128}},
        SizeCase{"viewBoxWithCommasAndOffset", R"(<svg viewBox="-10,-20, 64.5,32"/>)", engine::Vector2{64.5f, 32}},
        SizeCase{"widthHeightOnly", R"(<svg width="48" height="24"><rect/></svg>)", engine::Vector2{48, 24}},
        SizeCase{"pixelUnits", R"(<svg width="48px" height="24px"></svg>)", engine::Vector2{48, 24}},
        SizeCase{"pointsAndInches", R"(<svg width="72pt" height="1in"></svg>)", engine::Vector2{96, 96}},
        SizeCase{"bothPrefersViewBox", R"(<svg width="512" height="512" viewBox="0 0 256 256"></svg>)",
            engine::Vector2{256, 256}},
        SizeCase{"singleQuotesAndNewlines", "<svg\n  width='10'\n  height='20'\n>", engine::Vector2{10, 20}},
        SizeCase{"declarationAndCommentFirst",
            R"(<?xml version="1.0"?><!-- <svg viewBox="0 0 1 1"> --><svg viewBox="0 0 30 40"></svg>)",
            engine::Vector2{30, 40}},
        SizeCase{"quotedAngleBracketInsideTag", R"(<svg data-x="a>b" viewBox="0 0 8 9"></svg>)", engine::Vector2{8, 9}},
        SizeCase{"badViewBoxFallsBackToWidthHeight", R"(<svg viewBox="0 0 0 10" width="5" height="6"></svg>)",
            engine::Vector2{5, 6}},
        SizeCase{"percentIsNotASize", R"(<svg width="100%" height="100%"></svg>)", std::nullopt},
        SizeCase{"widthWithoutHeight", R"(<svg width="100"></svg>)", std::nullopt},
        SizeCase{"missingEverything", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", std::nullopt},
        SizeCase{"viewBoxWithThreeNumbers", R"(<svg viewBox="0 0 10"></svg>)", std::nullopt},
        SizeCase{"notAnSvg", R"(<html><body>svg</body></html>)", std::nullopt},
        SizeCase{"svgInsideACommentOnly", R"(<!-- <svg viewBox="0 0 1 1"> -->)", std::nullopt}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.name); });

TEST(SvgHeader, ReadingAFileWithoutASizeLogsItsName)
{
    engine::LogCapture log;
    support::TempDir dir;
    const auto file = dir / "nosize.svg";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // Read opens the file.
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg"><circle r="4"/></svg>)";
    EXPECT_FALSE(engine::SvgHeader::Read(file).has_value());
    EXPECT_EQ(log.Count("nosize.svg"), 1);

    const auto good = dir / "good.svg";
    std::ofstream(good) << R"(<svg viewBox="0 0 12 34"></svg>)";
    const auto header = engine::SvgHeader::Read(good);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->size, (engine::Vector2{12, 34}));
}

} // namespace
