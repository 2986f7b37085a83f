/*
 * Renders text through the fixture and judges it by counting bright pixels in rectangles of the
 * shot, so no reference images are needed. Label creates the text under test, and a test then
 * changes its anchor, scale, layer or the camera and shoots again. The fixture's default view
 * shows 50 pixels per world unit with the origin at pixel (160, 90).
 */
#include "engine/render/TextMesh.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/text/Font.h"

#include "RenderFixture.h"

namespace {

using rendertest::Picture;
using rendertest::RenderFixture;

/// Pixels brighter than the black background within [x0, x1) x [y0, y1), where white text would show.
int BrightPixels(const Picture& shot, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto p = shot.At(x, y);
            if (p.r > 128 && p.g > 128 && p.b > 128) {
                ++count;
            }
        }
    }
    return count;
}

class TextMeshTest : public RenderFixture {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a machine without the font
        // reports a skip and not a failure.
        if (!engine::Font::IsAvailable()) {
            GTEST_SKIP() << "the game's font is not installed";
        }
    }

    engine::TextMesh& Label(const std::string& text)
    {
        auto& mesh = engine::GameObject::Create("label").AddComponent<engine::TextMesh>();
        mesh.text = text;
        mesh.fontSize = 60; // 0.6 world units: 30 pixels
        return mesh;
    }
};

TEST_F(TextMeshTest, TheAnchorPlacesTheTextAroundTheObject)
{
    auto& label = Label("HHHH");
    label.anchor = engine::TextAnchor::MiddleLeft;
    auto shot = Shoot();
    EXPECT_GT(BrightPixels(*shot, 160, 0, kWidth, kHeight), 50) << "anchored left: the text runs to the right";
    // The object sits at column 160. Stopping before column 158 leaves two columns for glyph edges
    // that reach past the anchor.
    EXPECT_EQ(BrightPixels(*shot, 0, 0, 158, kHeight), 0);

    label.anchor = engine::TextAnchor::MiddleRight;
    shot = Shoot();
    EXPECT_EQ(BrightPixels(*shot, 162, 0, kWidth, kHeight), 0);
    EXPECT_GT(BrightPixels(*shot, 0, 0, 160, kHeight), 50);
}

TEST_F(TextMeshTest, SizeFollowsFontSizeCameraAndScale)
{
    auto& label = Label("H");
    // Height in pixel rows from the first to the last row with a bright pixel. With no text at all
    // the result is negative, which the check against 10 catches.
    const auto tall = [&] {
        const auto shot = Shoot();
        int top = kHeight;
        int bottom = -1;
        for (int y = 0; y < kHeight; ++y) {
            if (BrightPixels(*shot, 0, y, kWidth, y + 1) > 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return bottom - top + 1;
    };
    const int plain = tall();
    EXPECT_GT(plain, 10);
    label.transform().localScale = {2.0f, 2.0f, 1.0f};
    EXPECT_NEAR(tall(), 2 * plain, 3);
    label.transform().localScale = {1.0f, 1.0f, 1.0f};
    camera->orthographicSize = 3.6f; // half the pixels per unit
    // The view goes from 50 to 25 pixels per unit, so a font size of 30 pixels becomes 15.
    EXPECT_NEAR(tall(), plain / 2, 3);
}

TEST_F(TextMeshTest, WorldTextSortsWithTheSprites)
{
    auto& sprite = engine::GameObject::Create("red").AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "red";
    sprite.size = {3.0f, 3.0f};
    auto& label = Label("HHH");
    label.sortingLayerName = "Background";
    auto shot = Shoot();
    // The sprite's 3 units cover 150 pixels, columns 85 to 235 and rows 15 to 165, so the counted
    // rectangle lies wholly within it.
    EXPECT_EQ(BrightPixels(*shot, 100, 60, 220, 120), 0) << "under the sprite";

    label.sortingLayerName = "UI";
    label.sortingOrder = 20;
    shot = Shoot();
    EXPECT_GT(BrightPixels(*shot, 100, 60, 220, 120), 50) << "over the sprite";

    label.SetEnabled(false);
    shot = Shoot();
    EXPECT_EQ(BrightPixels(*shot, 100, 60, 220, 120), 0) << "switched off: hidden";
}

} // namespace
