#include "engine/render/LineRenderer.h"

#include "RenderFixture.h"

#include <vector>

namespace {

using rendertest::Near;
using rendertest::Picture;
using rendertest::RenderFixture;

// "quad" is one world unit wide and half a unit high: red top left, green top right, blue bottom left, white
// bottom right.
class LineSpriteTest : public RenderFixture {
protected:
    LineSpriteTest()
    {
        WriteSvg("quad",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">)"
            R"(<rect width="50" height="25" fill="#ff0000"/><rect x="50" width="50" height="25" fill="#00ff00"/>)"
            R"(<rect y="25" width="50" height="25" fill="#0000ff"/>)"
            R"(<rect x="50" y="25" width="50" height="25" fill="#ffffff"/></svg>)");
    }

    engine::LineRenderer& Line(float y, engine::LineTextureMode mode)
    {
        auto& line = engine::GameObject::Create("line").AddComponent<engine::LineRenderer>();
        line.SetPositions({{-3.0f, y, 0.0f}, {3.0f, y, 0.0f}});
        line.SetWidth(0.6f);
        line.sprite = "quad";
        line.textureMode = mode;
        return line;
    }
};

struct Rgb {
    int r, g, b;
};

/// What a line at some height shows just above and just below its middle at `x`.
struct Expected {
    float x;
    Rgb above;
    Rgb below;
};

void ExpectAlong(const Picture& shot, float y, const std::vector<Expected>& samples, const char* what)
{
    for (const Expected& e : samples) {
        const auto [ax, ay] = RenderFixture::PixelOf(e.x, y + 0.15f);
        const auto [bx, by] = RenderFixture::PixelOf(e.x, y - 0.15f);
        EXPECT_PRED4(Near, shot.At(ax, ay), e.above.r, e.above.g, e.above.b) << what << " above x " << e.x;
        EXPECT_PRED4(Near, shot.At(bx, by), e.below.r, e.below.g, e.below.b) << what << " below x " << e.x;
    }
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

} // namespace

TEST_F(LineSpriteTest, AStretchedSpriteSpansTheLineOnceAndATiledOneRepeatsEveryItsWidth)
{
    Line(0.8f, engine::LineTextureMode::Stretch);
    Line(-0.8f, engine::LineTextureMode::Tile);
    const auto shot = Shoot();
    ASSERT_TRUE(shot->IsLoaded());

    // Stretched over 6 units: the left half of the sprite covers x -3..0, the right half 0..3.
    ExpectAlong(*shot, 0.8f,
        {{-2.75f, kRed, kBlue}, {-1.0f, kRed, kBlue}, {-0.25f, kRed, kBlue}, {0.25f, kGreen, kWhite},
            {2.75f, kGreen, kWhite}},
        "stretched");
    // Tiled: a copy per world unit, each red then green from its own start.
    ExpectAlong(*shot, -0.8f,
        {{-2.75f, kRed, kBlue}, {-2.25f, kGreen, kWhite}, {-1.75f, kRed, kBlue}, {-0.25f, kGreen, kWhite},
            {0.25f, kRed, kBlue}, {2.25f, kRed, kBlue}, {2.75f, kGreen, kWhite}},
        "tiled");
    const auto [px, py] = PixelOf(0.0f, 0.0f);
    EXPECT_PRED4(Near, shot->At(px, py), 0, 0, 0) << "nothing between the lines";
}

TEST_F(LineSpriteTest, ASpriteFollowsTheLinesTurnsAndTakesItsColour)
{
    // Down the right side of the screen: the line's left is the screen's right, so the sprite's top lies there.
    auto& line = Line(0.0f, engine::LineTextureMode::Tile);
    line.SetPositions({{2.0f, 1.5f, 0.0f}, {2.0f, -1.5f, 0.0f}});
    line.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    line.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
    const auto shot = Shoot();
    auto at = [&](float x, float y) {
        const auto [px, py] = PixelOf(x, y);
        return shot->At(px, py);
    };
    // The tint runs from white to blue: 1/12 of the way at 0.25 units along, 11/12 at 2.75.
    EXPECT_PRED4(Near, at(2.15f, 1.25f), 234, 0, 0) << "the sprite's top on the line's left: red, then green";
    EXPECT_PRED4(Near, at(1.85f, 1.25f), 0, 0, 255) << "its bottom on the right: blue, then white";
    EXPECT_PRED4(Near, at(1.85f, 0.75f), 191, 191, 255) << "white a quarter tinted";
    EXPECT_PRED4(Near, at(2.15f, -1.25f), 0, 21, 0) << "green nearly all tinted away";
    EXPECT_PRED4(Near, at(1.85f, -1.25f), 21, 21, 255);
}

TEST_F(LineSpriteTest, AnUnknownSpriteDrawsThePlaceholderAlongTheLineAndLogsOnce)
{
    auto& line = Line(0.0f, engine::LineTextureMode::Stretch);
    line.sprite = "no_such_line";
    auto shot = Shoot();
    shot = Shoot();
    EXPECT_PRED4(Near, shot->At(160, 90), 255, 0, 255);
    EXPECT_EQ(h.log().Count("'no_such_line'"), 1);
}
