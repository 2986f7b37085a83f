/*
 * Drives a slider by pointer and by setter, and checks its value, the changes it reports and the
 * parts that show it. A position along the track becomes a share, the share a value from 0 to 10,
 * and whole numbers round it. Handlers run within the call or gesture, so the recorded list can be
 * read at once, while the fill and handle are read after a frame has passed.
 */
#include "engine/ui/Slider.h"

#include "UiFixture.h"

namespace {

using engine::Slider;
using uitest::UiFixture;

/// A 200-unit track at the centre with a stretched fill and a handle, 0 to 10 in whole numbers.
class SliderTest : public UiFixture {
protected:
    SliderTest()
    {
        engine::Canvas& canvas = MakeCanvas("Settings");
        engine::Image& background = ImageBox(canvas, "Volume", {0, 0}, {200, 20});
        slider = &background.gameObject().AddComponent<Slider>();
        engine::RectTransform& area = Box(background, "Fill Area", {0, 0}, {0, 0});
        // Fill and handle are placed by anchors within this area, so it must span the whole track
        // for shares of the slider and of the area to agree.
        area.Stretch();
        engine::Image& fill = ImageBox(area, "Fill", {0, 0}, {0, 0});
        fill.rectTransform()->Stretch();
        engine::RectTransform& handle = Box(area, "Handle", {0, 0}, {20, 20});
        handle.gameObject().AddComponent<engine::Image>();
        slider->fillRect = fill.rectTransform();
        slider->handleRect = &handle;
        slider->maxValue = 10.0f;
        slider->wholeNumbers = true;
        // Records reports in order, so a test can tell a missing report from a repeated one.
        slider->onValueChanged.Add([this](float v) { seen.push_back(v); }, this);
    }

    /// Screen point at `share` of the track.
    static engine::Vector2 Along(float share) { return Screen({-100.0f + 200.0f * share, 0.0f}); }

    Slider* slider = nullptr;
    std::vector<float> seen;
};

TEST_F(SliderTest, PressAndDragSetWholeValuesAlongTheTrack)
{
    Press(Along(0.3f));
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    // 0.52 of the track is 5.2, which rounds to 5. Letting go at the point of the last move
    // changes nothing and adds no fourth entry.
    MoveTo(Along(0.52f));
    MoveTo(Along(0.76f));
    Release(Along(0.76f));
    EXPECT_FLOAT_EQ(slider->value(), 8.0f) << "7.6 rounds to a whole 8";
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 5.0f, 8.0f}));

    // The drag starts at the current value of 8 and ends half a track beyond the right end.
    Drag(Along(0.8f), Along(1.5f), 2);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "past the end is the maximum";
    h.Step();
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 1.0f);
}

TEST_F(SliderTest, ValueStaysInItsRangeAndReportsOnlyChanges)
{
    // 4.4 is stored and reported as 4, so the following 4.0 is no change and stays silent. -5 is
    // held at 0 and reported; 9 is set without a report.
    slider->SetValue(4.4f);
    slider->SetValue(4.0f);
    slider->SetValue(-5.0f);
    slider->SetValueWithoutNotify(9.0f);
    EXPECT_EQ(seen, (std::vector<float>{4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 9.0f);
    // No setter call follows: value() already respects the new maximum, and 6 of 6 is a share of
    // 1.
    slider->maxValue = 6.0f;
    EXPECT_FLOAT_EQ(slider->value(), 6.0f) << "a lowered maximum holds the value";
    EXPECT_NEAR(slider->normalizedValue(), 1.0f, 1e-6f);
    h.Step();
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    // The share is now taken of the lowered maximum: 3 / 6 = 0.5.
    slider->SetValue(3.0f);
    h.Step();
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f) << "the fill shows the value";
}

TEST_F(SliderTest, ReversedSliderAndFilledImage)
{
    slider->direction = engine::SliderDirection::RightToLeft;
    // Counted from the right, 0.2 from the left end is a share of 0.8, so 8.
    Tap(Along(0.2f));
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    auto* fill = slider->fillRect->GetComponent<engine::Image>();
    // For a filled image the slider shows its share through fillAmount.
    fill->type = engine::ImageType::Filled;
    h.Step();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.8f);

    slider->interactable = false;
    // If it were accepted, this tap would set 1, as the slider is still reversed.
    Tap(Along(0.9f));
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
}

} // namespace
