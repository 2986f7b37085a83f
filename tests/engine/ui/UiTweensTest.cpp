/*
 * Starts tweens on boxes under one canvas, runs the headless engine partway and then past the end,
 * and compares the animated UI values with their targets. The midway checks need only a value
 * between start and target, so they do not depend on the easing curve. The end checks use exact
 * equality, which holds only if a tween writes its target itself on the last step. Time moves only
 * through the harness, so nothing changes between a tween call and the next run.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "UiFixture.h"

namespace {

using uitest::UiFixture;

class UiTweensTest : public UiFixture {
protected:
    UiTweensTest()
        : canvas(&MakeCanvas("HUD"))
    {
    }
    engine::Canvas* canvas;
};

TEST_F(UiTweensTest, FadeColourAndFillLandOnTheirEndValues)
{
    engine::Image& loading = ImageBox(*canvas, "Loading", {0, 0}, {100, 100});
    engine::Text& label = Box(*canvas, "Label", {0, 0}, {100, 100}).gameObject().AddComponent<engine::Text>();
    engine::Tweens::Fade(loading, 0.0f, 0.5f);
    engine::Tweens::Color(label, engine::Color{1, 0, 0, 0.5f}, 0.5f);
    engine::Tweens::FillAmount(loading, 0.25f, 1.0f);
    // Just past half of the 0.5 s fade, so alpha must lie strictly between 1 and 0. The later 1.0
    // s brings the total to 1.26 s, beyond the 1.0 s fill as well.
    h.RunFor(0.26);
    EXPECT_GT(loading.color.a, 0.0f);
    EXPECT_LT(loading.color.a, 1.0f);
    EXPECT_TRUE(engine::TweenManager::Current().IsTweening(&loading));
    h.RunFor(1.0);
    EXPECT_EQ(loading.color.a, 0.0f);
    EXPECT_EQ(loading.color.r, 1.0f) << "a fade leaves the colour";
    EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(loading.fillAmount, 0.25f);
}

TEST_F(UiTweensTest, AnchoredPositionAndSliderValue)
{
    engine::RectTransform& banner = Box(*canvas, "Banner", {0, 0}, {600, 100});
    engine::Tweens::AnchorPosY(banner, -200.0f, 1.0f);
    engine::Tweens::AnchorPosX(banner, 80.0f, 0.5f);
    engine::Image& bar = ImageBox(*canvas, "Bar", {0, 0}, {200, 20});
    auto& slider = bar.gameObject().AddComponent<engine::Slider>();
    slider.maxValue = 100.0f;
    int reports = 0;
    slider.onValueChanged.Add([&](float) { ++reports; }, this);
    engine::Tweens::SliderValue(slider, 40.0f, 0.2f);
    h.RunFor(1.1);
    EXPECT_EQ(banner.anchoredPosition, (engine::Vector2{80.0f, -200.0f})) << "the two axes tween side by side";
    EXPECT_EQ(slider.value(), 40.0f);
    EXPECT_GT(reports, 1) << "the slider reports along the way";
    // The box is anchored at the centre of the 1080-high screen, y 540 with y up, so an offset of
    // -200 puts it at 340.
    EXPECT_NEAR(banner.transform().Position().y, 540.0f - 200.0f, 1e-3f) << "the transform follows";
}

TEST_F(UiTweensTest, AWidthTweenGrowsAndShrinksTheRectangleAndItsLayoutFollows)
{
    engine::RectTransform& view = Box(*canvas, "ListView", {0, 0}, {150, 400});
    engine::Tweens::Width(view, 280.0f, 0.4f);
    h.RunFor(0.2);
    EXPECT_GT(view.sizeDelta.x, 150.0f);
    EXPECT_LT(view.sizeDelta.x, 280.0f);
    h.RunFor(0.3);
    EXPECT_EQ(view.sizeDelta, (engine::Vector2{280.0f, 400.0f})) << "only the width moves";
    EXPECT_NEAR(view.rect().width, 280.0f, 1e-3f);
    engine::Tweens::Width(view, 150.0f, 0.4f);
    h.RunFor(0.5);
    EXPECT_EQ(view.sizeDelta.x, 150.0f);
    EXPECT_FALSE(engine::TweenManager::Current().IsTweening(&view));
}

TEST_F(UiTweensTest, ATweenEndsWithItsObject)
{
    engine::Image& icon = ImageBox(*canvas, "Icon", {0, 0}, {100, 100});
    // The handle is kept because the icon must not be touched after Destroy. Little more than 0.2
    // s of the 1.0 s fade has run by the check, so it cannot have ended by finishing.
    const engine::Tween fade = engine::Tweens::Fade(icon, 0.0f, 1.0f);
    h.Step();
    engine::Destroy(icon.gameObject());
    h.RunFor(0.2);
    EXPECT_FALSE(fade.IsActive());
}

} // namespace
