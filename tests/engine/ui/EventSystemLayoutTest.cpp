// The event system's kept layout: one pass a frame, read by drawing and queries, rebuilt only when a graphic
// or canvas came or went.

#include "engine/ui/EventSystem.h"

#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using uitest::UiFixture;

class EventSystemLayout : public UiFixture {
protected:
    // A running total that includes passes made during setup, so tests compare differences and not
    // absolute values.
    std::int64_t Passes() { return events().layoutPassCount(); }
};

TEST_F(EventSystemLayout, OnePassAFrameThatQueriesAndDrawingRead)
{
    engine::Canvas& canvas = MakeCanvas("HUD");
    engine::Image& button = ImageBox(canvas, "Button", {-300, 0}, {200, 100});
    h.Step();

    const std::int64_t start = Passes();
    h.Step(3);
    EXPECT_EQ(Passes() - start, 3) << "one layout pass a frame";

    const std::int64_t afterFrames = Passes();
    std::vector<engine::RaycastResult> all;
    // The points are chosen against the button's box, x from -400 to -200 and y from -50 to 50:
    // (-390, 40) is just inside it and (300, 0) is well outside.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(events().RaycastTop(Screen({-300, 0})), &button.gameObject());
        EXPECT_TRUE(events().IsPointerOverGameObject(Screen({-390, 40})));
        EXPECT_FALSE(events().IsPointerOverGameObject(Screen({300, 0})));
        events().RaycastAll(Screen({-300, 0}), all);
        EXPECT_EQ(all.size(), 1u);
    }
    EXPECT_EQ(Passes(), afterFrames) << "queries between frames lay nothing out";

    std::unique_ptr<uitest::Shot> shot = Screenshot(1920, 1080);
    // The box is centred at pixel 960 - 300 = 660, so it spans x 560 to 760. The sampled area is
    // 200 by 80, or 16000 pixels, and nearly all of them must be lit.
    EXPECT_GT(shot->Lit(560, 500, 760, 580), 15000) << "the button is drawn";
    EXPECT_EQ(Passes(), afterFrames) << "a draw at the output's size draws the kept layout";

    shot = Screenshot(960, 540);
    // The box keeps its size and its offset from the centre on the smaller output: 480 - 300 =
    // 180, so it spans x 80 to 280. The sample lies inside that, 180 by 80 or 14400 pixels.
    EXPECT_GT(shot->Lit(90, 230, 270, 310), 12000) << "the button on the smaller output";
    EXPECT_EQ(Passes(), afterFrames + 1) << "a draw at another size lays out for it";
    EXPECT_EQ(events().RaycastTop(Screen({-300, 0})), &button.gameObject());
    EXPECT_EQ(Passes(), afterFrames + 2) << "and the next query lays out for the screen again";
    // This point is x -50, right of the button's edge at -200. The count stays put because the
    // query before it already rebuilt the layout for the screen.
    EXPECT_FALSE(events().IsPointerOverGameObject(Screen({-300 + 250, 0})));
    EXPECT_EQ(Passes(), afterFrames + 2);
}

TEST_F(EventSystemLayout, MovesWaitForTheNextPassWhileAGraphicThatComesOrGoesCountsAtOnce)
{
    engine::Canvas& canvas = MakeCanvas("HUD");
    engine::Image& panel = ImageBox(canvas, "Panel", {-300, 0}, {200, 100});
    h.Step();

    panel.rectTransform()->anchoredPosition = {300, 0};
    // Changing anchoredPosition does not mark the kept layout as stale, so until the next pass
    // hits agree with what was last drawn.
    EXPECT_EQ(events().RaycastTop(Screen({-300, 0})), &panel.gameObject()) << "hit where it was drawn";
    EXPECT_EQ(events().RaycastTop(Screen({300, 0})), nullptr);
    h.Step();
    EXPECT_EQ(events().RaycastTop(Screen({300, 0})), &panel.gameObject()) << "the frame's pass took the move";
    panel.rectTransform()->anchoredPosition = {0, 300};
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(events().RaycastTop(Screen({0, 300})), &panel.gameObject()) << "so does a forced pass";

    const std::int64_t before = Passes();
    engine::Image& cover = ImageBox(canvas, "Cover", {0, 0}, {1920, 1080});
    EXPECT_EQ(events().RaycastTop(Screen({500, -400})), &cover.gameObject()) << "a new graphic takes hits at once";
    EXPECT_TRUE(events().IsPointerOverGameObject(Screen({-500, 400})));
    // Two queries but one pass: the first rebuilds because Cover was added, the second reuses the
    // result.
    EXPECT_EQ(Passes(), before + 1) << "one pass for the change, then the kept list again";

    cover.gameObject().SetActive(false);
    EXPECT_EQ(events().RaycastTop(Screen({500, -400})), nullptr) << "a hidden one stops at once";
    canvas.SetEnabled(false);
    EXPECT_EQ(events().RaycastTop(Screen({0, 300})), nullptr) << "so does a canvas switched off";
}

TEST_F(EventSystemLayout, AGraphicDestroyedBetweenFramesIsNeverReadAgain)
{
    h.LoadScene("Menu", [this](engine::Scene&) {
        engine::Canvas& canvas = MakeCanvas("Menu");
        ImageBox(canvas, "Play", {0, 0}, {400, 200});
    });
    h.Step();
    // Makes sure the kept layout really holds the Play graphic before the next load frees it;
    // otherwise the checks below would prove little.
    ASSERT_NE(events().RaycastTop(Screen({0, 0})), nullptr);

    // A load outside a frame frees the old scene's graphics before the next layout step.
    h.LoadScene("Empty", [](engine::Scene&) {});
    EXPECT_EQ(events().RaycastTop(Screen({0, 0})), nullptr);
    std::unique_ptr<uitest::Shot> shot = Screenshot(1920, 1080);
    // This area is exactly where the 400 by 200 Play box was drawn, around the centre (960, 540).
    EXPECT_EQ(shot->Lit(760, 440, 1160, 640), 0);
}

} // namespace
