/*
 * Draws text through SDL's software renderer into a surface in memory and checks the result by
 * counting lit pixels, with no window needed. SoftwareTarget owns the surface and renderer and
 * provides the context that TextRenderer draws with. The tests compare regions and proportions
 * instead of exact pixels, so they do not depend on the precise shapes of the glyphs.
 */
#include "engine/text/TextRenderer.h"

#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace {

using engine::Font;
using engine::TextRenderer;
using engine::TextStyle;

/// A software SDL renderer drawing into a black surface, as a screenshot does.
class SoftwareTarget {
public:
    // The renderer is created from the surface, which works because surface_ is declared before
    // renderer_ and members are initialised in order of declaration.
    SoftwareTarget(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))
        , renderer_(SDL_CreateSoftwareRenderer(surface_))
    {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        context.renderer = renderer_;
        context.width = width;
        context.height = height;
    }
    ~SoftwareTarget()
    {
        // Has to come first, while the renderer it is given still exists. The surface goes last
        // because the renderer draws into it.
        TextRenderer::Release(renderer_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    /// Pixels brighter than the background inside the box (x, y, w, h).
    int LitPixels(int x0 = 0, int y0 = 0, int w = -1, int h = -1)
    {
        // SDL may hold draw calls back in a batch; without the flush the surface could still lack
        // the text just drawn.
        SDL_RenderFlush(renderer_);
        // A negative width selects the size of the whole surface and replaces the height as well.
        if (w < 0) {
            w = surface_->w;
            h = surface_->h;
        }
        int lit = 0;
        const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
        for (int y = y0; y < y0 + h && y < surface_->h; ++y) {
            for (int x = x0; x < x0 + w && x < surface_->w; ++x) {
                // Rows are pitch bytes apart, which may be more than four times the width. RGBA32
                // puts red, green and blue in the first three bytes on every platform.
                const Uint8* p = pixels + y * surface_->pitch + x * 4;
                // One channel above 60 is enough, so coloured text counts too, while very faint
                // edges do not.
                lit += (p[0] > 60 || p[1] > 60 || p[2] > 60) ? 1 : 0;
            }
        }
        return lit;
    }

    engine::RenderContext context;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TEST(TextRenderer, FontHasGlyphsForJapaneseAndKorean)
{
    ASSERT_TRUE(Font::IsAvailable()) << Font::path();
    // Made into a string because looping over the bare literal would also visit its terminating
    // zero.
    for (const char32_t c : std::u32string(U"日本語한국어AZé")) {
        EXPECT_TRUE(Font::HasGlyph(c)) << static_cast<unsigned>(c);
        EXPECT_NE(TTF_GlyphIsProvided32(Font::Get(24), static_cast<Uint32>(c)), 0);
    }
}

TEST(TextRenderer, DrawsJapaneseAndKoreanLabelsIntoASoftwareTarget)
{
    ASSERT_TRUE(Font::IsAvailable());
    SoftwareTarget target(320, 120);
    TextStyle style;
    style.sizePixels = 32.0f;
    TextRenderer::Draw(target.context, "日本語", SDL_FRect{0, 0, 160, 60}, style);
    TextRenderer::Draw(target.context, "한국어", SDL_FRect{0, 60, 160, 60}, style);
    EXPECT_GT(target.LitPixels(0, 0, 160, 60), 100) << "the Japanese label drew glyphs";
    EXPECT_GT(target.LitPixels(0, 60, 160, 60), 100) << "the Korean label drew glyphs";
    // The right half belongs to neither box, so a lit pixel there means that a label ran out of
    // its own.
    EXPECT_EQ(target.LitPixels(160, 0, 160, 120), 0) << "short labels stay in their boxes";
}

TEST(TextRenderer, AlignmentMovesTheTextInItsBox)
{
    SoftwareTarget target(300, 40);
    TextStyle style;
    style.sizePixels = 20.0f;
    style.alignment = engine::TextAnchor::MiddleRight;
    TextRenderer::Draw(target.context, "ok", SDL_FRect{0, 0, 300, 40}, style);
    // The text has to sit wholly in the last 100 of the 300 pixels; left or centred text would
    // light some of the first 200.
    EXPECT_EQ(target.LitPixels(0, 0, 200, 40), 0);
    EXPECT_GT(target.LitPixels(200, 0, 100, 40), 20);
}

TEST(TextRenderer, TransparentOrSquashedTextDrawsNothing)
{
    SoftwareTarget target(200, 60);
    TextStyle style;
    style.color.a = 0.0f;
    TextRenderer::Draw(target.context, "hidden", SDL_FRect{0, 0, 200, 60}, style);
    // Visible again, so that only the zero scale can keep the second call from drawing.
    style.color.a = 1.0f;
    style.scale = {0.0f, 1.0f};
    TextRenderer::Draw(target.context, "hidden", SDL_FRect{0, 0, 200, 60}, style);
    EXPECT_EQ(target.LitPixels(), 0);
}

TEST(TextRenderer, MeasureGrowsWithTheTextAndWrapsAtTheWidth)
{
    TextStyle style;
    style.sizePixels = 20.0f;
    const engine::Vector2 one = TextRenderer::Measure("word", style);
    const engine::Vector2 two = TextRenderer::Measure("word word", style);
    EXPECT_GT(one.x, 0.0f);
    EXPECT_GT(two.x, one.x * 1.5f);
    EXPECT_FLOAT_EQ(two.y, one.y);
    // A limit of 1.2 words has room for one word but not for two, so the text takes two lines and
    // twice the height.
    const engine::Vector2 wrapped = TextRenderer::Measure("word word", style, one.x * 1.2f);
    EXPECT_FLOAT_EQ(wrapped.y, one.y * 2.0f);
    style.bold = true;
    EXPECT_GE(TextRenderer::Measure("word", style).x, one.x);
    // Back to normal weight, so that the extra width below can come only from tags measured as
    // text.
    style.bold = false;
    style.richText = false;
    EXPECT_GT(TextRenderer::Measure("<b>word</b>", style).x, one.x * 1.5f);
}

} // namespace
