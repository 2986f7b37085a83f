/*
 * Draws images and lines into a small off-screen shot and counts lit pixels in boxes given as
 * left, top, right, bottom. Boxes that must be lit lie a few pixels inside the expected shape, and
 * boxes that must be dark lie a few pixels outside it, so edge pixels do not decide a result.
 * Canvas positions have y up while shot rows run down, so a box at canvas y 80 is drawn around row
 * 135 - 80 = 55. A new shot is taken after a change, since a shot holds the picture of its own
 * moment.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/UILineRenderer.h"

#include "UiFixture.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::Vector2;
using uitest::UiFixture;

/// Draws on a 480 x 270 shot at scale 1: canvas units are pixels, the centre is (240, 135).
class ImageDrawTest : public UiFixture {
protected:
    ImageDrawTest()
        : canvas(&MakeCanvas("HUD"))
    {
    }
    engine::Canvas* canvas;
};

TEST_F(ImageDrawTest, APlainImageFillsItsRectangle)
{
    // The image covers x 140 to 340 and y 85 to 185; the counted box is 2 pixels inside on each
    // side, and there every pixel must be lit.
    ImageBox(*canvas, "Panel", {0, 0}, {200, 100});
    const auto shot = Screenshot(480, 270);
    EXPECT_EQ(shot->Lit(142, 87, 338, 183), 196 * 96);
    EXPECT_EQ(shot->Lit(0, 0, 480, 80), 0);
    EXPECT_EQ(shot->Lit(345, 0, 480, 270), 0);
}

TEST_F(ImageDrawTest, FilledImagesDrawOnlyTheirShare)
{
    Image& bar = ImageBox(*canvas, "Bar", {0, 0}, {200, 100});
    bar.type = ImageType::Filled;
    // With the default method and origin the left half is drawn, x 140 to 240. The lit box has 90
    // * 90 = 8100 pixels, of which more than 7650 must be lit.
    bar.fillAmount = 0.5f;
    {
        const auto shot = Screenshot(480, 270);
        EXPECT_GT(shot->Lit(145, 90, 235, 180), 90 * 85);
        EXPECT_EQ(shot->Lit(245, 85, 340, 185), 0) << "the right half is not filled";
    }
    bar.fillMethod = FillMethod::Vertical;
    // For the vertical method origin 1 is the top edge, so rows 85 to 135 are drawn.
    bar.fillOrigin = 1;
    {
        const auto shot = Screenshot(480, 270);
        EXPECT_GT(shot->Lit(145, 90, 335, 130), 180 * 35) << "filled from the top";
        EXPECT_EQ(shot->Lit(140, 140, 340, 185), 0);
    }
    bar.fillMethod = FillMethod::Radial360;
    // The origin is set back because its meaning depends on the method: for Radial360, 0 is the
    // bottom.
    bar.fillOrigin = 0;
    bar.fillAmount = 0.25f;
    {
        const auto shot = Screenshot(480, 270);
        EXPECT_GT(shot->Lit(145, 140, 235, 180), 80 * 35) << "a quarter clockwise from the bottom is the lower left";
        EXPECT_EQ(shot->Lit(245, 85, 340, 185), 0);
        EXPECT_EQ(shot->Lit(140, 85, 235, 130), 0);
    }
    bar.fillAmount = 0.0f;
    EXPECT_EQ(Screenshot(480, 270)->Lit(0, 0, 480, 270), 0);
}

TEST_F(ImageDrawTest, ColourScaleMaskAndHiddenCanvasShowOnScreen)
{
    Image& red = ImageBox(*canvas, "Red", {-150, 0}, {60, 60});
    red.color = engine::Color{1, 0, 0, 1};
    Image& wide = ImageBox(*canvas, "Squashed", {100, 0}, {100, 100});
    // The scaled image covers x 315 to 365. Unscaled it would reach from 290 to 390 and light the
    // dark box that starts at 370.
    wide.transform().localScale = {0.5f, 1.0f, 1.0f};
    engine::RectTransform& mask = Box(*canvas, "Mask", {0, 80}, {100, 40});
    mask.gameObject().AddComponent<engine::RectMask>();
    // The child is far larger than its mask, which covers x 190 to 290 and y 35 to 75. Unclipped
    // it would span x 90 to 390 and also cover the red square.
    ImageBox(mask, "Clipped", {0, 0}, {300, 300});
    {
        const auto shot = Screenshot(480, 270);
        EXPECT_GT(
            shot->Count(65, 110, 115, 160, [](int r, int g, int b) { return r > 200 && g < 40 && b < 40; }), 45 * 45);
        EXPECT_GT(shot->Lit(318, 90, 362, 180), 40 * 85) << "half its width around its pivot";
        EXPECT_EQ(shot->Lit(370, 90, 395, 180), 0);
        EXPECT_GT(shot->Lit(195, 40, 285, 70), 80 * 25) << "inside the mask";
        EXPECT_EQ(shot->Lit(100, 0, 185, 70), 0) << "the mask clips what lies past it";
    }
    canvas->SetEnabled(false);
    EXPECT_EQ(Screenshot(480, 270)->Lit(0, 0, 480, 270), 0) << "a hidden canvas draws nothing";
}

TEST_F(ImageDrawTest, UiLineDrawsThroughItsPoints)
{
    engine::RectTransform& holder = Box(*canvas, "Lines", {0, 0}, {400, 200});
    auto& line = holder.gameObject().AddComponent<engine::UILineRenderer>();
    line.lineThickness = 6.0f;
    // In pixels the line runs from (90, 135) to (240, 135) and up to (240, 55). At thickness 6 it
    // reaches 3 pixels to either side, hence rows 132 to 138 and columns 237 to 243.
    line.SetPoints({{-150, 0}, {0, 0}, {0, 80}});
    const auto shot = Screenshot(480, 270);
    EXPECT_GT(shot->Lit(100, 132, 230, 138), 120 * 5);
    EXPECT_GT(shot->Lit(237, 60, 243, 125), 60 * 5);
    EXPECT_EQ(shot->Lit(250, 140, 480, 270), 0);
    EXPECT_FALSE(events().IsPointerOverGameObject(Screen({-100, 0}))) << "a line lets taps through";
}

} // namespace
