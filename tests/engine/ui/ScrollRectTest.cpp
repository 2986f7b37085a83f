/*
 * Drives a scroll view with pointer gestures and with direct calls, and reads the result from the
 * content's anchored position. Content hangs from the top of the view, so y 0 shows the start of
 * the list and larger values push it up, as far as 600 - 200 = 400. The normalized position runs
 * the other way, 1 at the top and 0 at the bottom, which makes it 1 - y / 400. Screen() takes
 * points in canvas units from the screen's centre, y up.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectMask.h"

#include "UiFixture.h"

namespace {

using engine::ScrollRect;
using engine::Vector2;
using uitest::UiFixture;

/// A 300 x 200 view at the centre with a 300 x 600 list hung from its top: 400 units hidden below.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest()
    {
        engine::Canvas& canvas = MakeCanvas("Inventory");
        engine::Image& view = ImageBox(canvas, "Scroll View", {0, 0}, {300, 200});
        view.gameObject().AddComponent<engine::RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        // Without inertia the list stops where the pointer leaves it, so drag distances can be
        // checked exactly; the fling test turns it on again.
        scroll->inertia = false;
        content = &Box(view, "Content", {0, 0}, {0, 600});
        // Stretched across the view's width and fixed to its top edge, which is why a width delta
        // of 0 still gives 300 units.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content;
        lastRow = &ImageBox(*content, "Last Row", {0, -575}, {300, 50});
        // From the content's top edge the row's centre is 575 down, so it fills 550 to 600, the
        // end of the list.
        lastRow->rectTransform()->anchorMin = lastRow->rectTransform()->anchorMax = {0.5f, 1};
        // Runs a frame so that the layout is in place before the first gesture or hit test.
        h.Step();
    }

    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Image* lastRow = nullptr;
};

TEST_F(ScrollRectTest, DraggingUpMovesTheListUpWithinItsBounds)
{
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f) << "the list starts at its top";
    // The pointer travels 100 units and the list follows it one to one: 1 - 100 / 400 = 0.75.
    Drag(Screen({0, -50}), Screen({0, 50}), 4);
    EXPECT_NEAR(content->anchoredPosition.y, 100.0f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);

    // Three drags of 180 would bring the list to 640, so the limit of 400 has to act.
    Drag(Screen({0, -90}), Screen({0, 90}), 2);
    Drag(Screen({0, -90}), Screen({0, 90}), 2);
    Drag(Screen({0, -90}), Screen({0, 90}), 2);
    EXPECT_NEAR(content->anchoredPosition.y, 400.0f, 1e-3f) << "the list stops at its bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);

    // Again 540 units in all, more than the 400 needed to get back.
    Drag(Screen({0, 90}), Screen({0, -90}), 2);
    Drag(Screen({0, 90}), Screen({0, -90}), 2);
    Drag(Screen({0, 90}), Screen({0, -90}), 2);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f) << "and at its top";
}

TEST_F(ScrollRectTest, VerticalOffStopsScrollingAndCanBeSwitchedDuringADrag)
{
    scroll->vertical = false;
    Drag(Screen({0, -50}), Screen({0, 50}), 4);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);

    scroll->vertical = true;
    Press(Screen({0, -80}));
    MoveTo(Screen({0, -30}));
    EXPECT_NEAR(content->anchoredPosition.y, 50.0f, 1e-3f);
    // The list has moved 50 so far; the remaining 80 units of the gesture must not count.
    scroll->vertical = false;
    MoveTo(Screen({0, 50}));
    Release(Screen({0, 50}));
    EXPECT_NEAR(content->anchoredPosition.y, 50.0f, 1e-3f) << "switched off mid-drag, the list stays";
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheListAndClipsWhatIsOutside)
{
    EXPECT_EQ(events().RaycastTop(Screen({0, -90})), &scroll->gameObject()) << "the last row is below the view";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 400.0f, 1e-3f);
    h.Step(); // hits follow the layout of the frame drawn
    // The row's centre moves from 475 below the screen's centre to 75 below, so it covers -100 to
    // -50 and with that the tested point.
    EXPECT_EQ(events().RaycastTop(Screen({0, -90})), &lastRow->gameObject()) << "scrolled into view";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 200.0f, 1e-3f);

    // Writes past the end directly, without a gesture or setter; the next frame has to bring the
    // list back to its limit.
    content->anchoredPosition.y = 900.0f;
    h.Step();
    EXPECT_NEAR(content->anchoredPosition.y, 400.0f, 1e-3f) << "a list pushed past its end is brought back";
}

TEST_F(ScrollRectTest, AFlungListGlidesOnAndSlowsDown)
{
    scroll->inertia = true;
    Press(Screen({0, -90}));
    // Two moves in the same direction give the list a speed before it is let go.
    MoveTo(Screen({0, -60}));
    MoveTo(Screen({0, -30}));
    Release(Screen({0, -30}));
    const float released = content->anchoredPosition.y;
    h.Step(5);
    const float later = content->anchoredPosition.y;
    EXPECT_GT(later, released) << "it keeps moving the way it was flung";
    h.Step(200);
    // An exact comparison: the speed must become zero in the end, not just ever smaller.
    EXPECT_EQ(scroll->velocity(), (Vector2{})) << "and comes to rest";
    EXPECT_LE(content->anchoredPosition.y, 400.0f);
}

} // namespace
