/*
 * Covers captions declared on an SVG's root element, first as parsed data and then as pixels. The
 * table test feeds SVG text straight to SvgHeader::Parse and needs no renderer. The fixture test
 * draws one picture with a caption and one without through the same SpriteRenderer, then looks for
 * the caption's colour in the shots.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgHeader.h"
#include "engine/text/Font.h"

#include "RenderFixture.h"
#include <gtest/gtest.h>

#include <string>

namespace rendertest {
namespace {

TEST(SvgCaption, TheRootsDataTextAttributesAreRead)
{
    struct Case {
        const char* svg;
        std::optional<std::string> text;
        float size;
        engine::Color color;
    };
    const engine::Color white = engine::Color::white();
    // An empty data-text counts as no caption, and entities are decoded, so "A &amp; B &lt;3"
    // reads as "A & B <3". The # of a colour is optional and a fourth pair of digits is alpha: 80
    // hex is 128 / 255. A negative size or a colour word is not an error; the defaults of 24 and
    // white stay.
    const Case cases[] = {
        {R"(<svg viewBox="0 0 10 10"/>)", std::nullopt, 24.0f, white},
        {R"(<svg viewBox="0 0 10 10" data-text=""/>)", std::nullopt, 24.0f, white},
        {R"(<svg viewBox="0 0 10 10" data-text="占領" data-text-size="62" data-text-color="#ffe0e3"/>)", "占領", 62.0f,
            {1.0f, 224.0f / 255.0f, 227.0f / 255.0f, 1.0f}},
        {R"(<svg viewBox="0 0 10 10" data-text="A &amp; B &lt;3" data-text-color="00FF0080"/>)", "A & B <3", 24.0f,
            {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        {R"(<svg viewBox="0 0 10 10" data-text="X" data-text-size="-3" data-text-color="red"/>)", "X", 24.0f, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const auto header = engine::SvgHeader::Parse(c.svg);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->text, c.text);
        EXPECT_FLOAT_EQ(header->textSize, c.size);
        EXPECT_NEAR(header->textColor.r, c.color.r, 1e-3f);
        EXPECT_NEAR(header->textColor.g, c.color.g, 1e-3f);
        EXPECT_NEAR(header->textColor.b, c.color.b, 1e-3f);
        EXPECT_NEAR(header->textColor.a, c.color.a, 1e-3f);
    }
}

// A transparent 200 x 100 picture drawn 4 x 2 world units (200 x 100 pixels) at the origin: whatever green shows
// comes from its caption.
TEST_F(RenderFixture, ASvgCaptionIsDrawnCentredInItsColourAndOnlyWhenDeclared)
{
    ASSERT_TRUE(engine::Font::IsAvailable()) << engine::Font::path();
    const std::string frame = R"(<rect x="0" y="0" width="200" height="8" fill="#0000ff"/>)";
    WriteSvg("captioned",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" data-text="HI" data-text-size="70" data-text-color="#00ff00">)"
            + frame + "</svg>");
    WriteSvg("plain", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)" + frame + "</svg>");
    auto& sprite = engine::GameObject::Create("Mark").AddComponent<engine::SpriteRenderer>();
    sprite.size = {4.0f, 2.0f};
    // The margins let softened glyph edges count as green, while the blue strip fails on both
    // green and blue.
    const auto isGreen = [](const Pixel& p) { return p.g > 150 && p.r < 90 && p.b < 90; };

    // The captioned picture goes first, so the plain one also shows that no caption lingers on a
    // renderer whose sprite has changed.
    for (const char* name : {"captioned", "plain"}) {
        SCOPED_TRACE(name);
        sprite.sprite = name;
        const auto shot = Shoot();
        ASSERT_TRUE(shot->IsLoaded());
        int green = 0;
        double sumX = 0.0;
        double sumY = 0.0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (isGreen(shot->At(x, y))) {
                    ++green;
                    sumX += x;
                    sumY += y;
                }
            }
        }
        // The strip is the top 8 of the picture's 100 units and the picture starts at row 40, so
        // row 42 falls inside it.
        EXPECT_TRUE(Near(shot->At(160, 42), 0, 0, 255)) << "the picture itself is drawn too";
        if (std::string(name) == "plain") {
            EXPECT_EQ(green, 0);
            continue;
        }
        EXPECT_GT(green, 600) << "two letters some 50 pixels high";
        // The glyphs sit in the middle of the picture (pixel 160, 90), well inside its 200 x 100.
        EXPECT_NEAR(sumX / green, 160.0, 12.0);
        EXPECT_NEAR(sumY / green, 90.0, 12.0);
        int outside = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // 200 x 100 pixels around (160, 90) span columns 60 to 259 and rows 40 to 139.
                const bool inPicture = x >= 60 && x < 260 && y >= 40 && y < 140;
                outside += !inPicture && isGreen(shot->At(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0);
    }
}

} // namespace
} // namespace rendertest
