#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"

#include <vector>

namespace {

using engine::Scrollbar;
using engine::ScrollRect;
using engine::Vector2;
using uitest::UiFixture;

/// A 300 x 200 view at the centre with a 300 x 800 list hung from its top (a quarter in view), and a vertical bar
/// 20 x 200 at its right, whose handle fills its share of the track.
class ScrollbarTest : public UiFixture {
protected:
    ScrollbarTest()
    {
        engine::Canvas& canvas = MakeCanvas("Notices");
        engine::Image& view = ImageBox(canvas, "Scroll View", {0, 0}, {300, 200});
        view.gameObject().AddComponent<engine::RectMask>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->inertia = false;
        content = &Box(view, "Content", {0, 0}, {0, 800});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content;
        engine::Image& track = ImageBox(canvas, "Scrollbar", {160, 0}, {20, 200});
        bar = &track.gameObject().AddComponent<Scrollbar>();
        handle = &Box(track, "Handle", {0, 0}, {0, 0});
        handle->gameObject().AddComponent<engine::Image>();
        bar->handleRect = handle;
        scroll->SetVerticalScrollbar(bar);
        h.Step();
    }
    /// The handle's rectangle in the track's units (the track's centre is 0).
    engine::UiRect HandleBox() const { return handle->rect(); }

    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    engine::RectTransform* handle = nullptr;
};

} // namespace

TEST_F(ScrollbarTest, TheBarShowsTheShareInViewAndFollowsTheList)
{
    EXPECT_NEAR(bar->size(), 0.25f, 1e-5f) << "200 of 800 units in view";
    EXPECT_NEAR(bar->value(), 1.0f, 1e-5f) << "the list starts at its top";
    EXPECT_NEAR(handle->anchorMin.y, 0.75f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax.y, 1.0f, 1e-5f);

    std::vector<float> calls;
    bar->onValueChanged.Add([&calls](float v) { calls.push_back(v); });
    scroll->SetVerticalNormalizedPosition(0.0f);
    h.Step();
    EXPECT_NEAR(bar->value(), 0.0f, 1e-5f);
    EXPECT_NEAR(handle->anchorMin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax.y, 0.25f, 1e-5f);
    EXPECT_TRUE(calls.empty()) << "the list's own moves do not call the bar's handlers";

    // A list that grows shrinks the handle.
    content->sizeDelta = {0, 1600};
    h.Step();
    EXPECT_NEAR(bar->size(), 0.125f, 1e-5f);
}

TEST_F(ScrollbarTest, SettingTheValueScrollsTheListAsTheNoticeBoardDoes)
{
    struct Row {
        float value;
        float contentY; ///< how far the list is pushed up
    };
    for (const Row& row : {Row{0.01f, 594.0f}, Row{0.5f, 300.0f}, Row{1.0f, 0.0f}, Row{0.0f, 600.0f}}) {
        bar->SetValue(row.value);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), row.value, 1e-4f) << row.value;
        EXPECT_NEAR(content->anchoredPosition.y, row.contentY, 0.01f) << row.value;
    }
    bar->SetValue(1.7f);
    EXPECT_EQ(bar->value(), 1.0f) << "clamped";
    bar->numberOfSteps = 3;
    bar->SetValue(0.3f);
    EXPECT_EQ(bar->value(), 0.5f) << "snapped to the nearest of 0, 0.5, 1";
}

TEST_F(ScrollbarTest, PressingAndDraggingTheBarScrollsTheList)
{
    // The track runs from y -100 to +100 about the screen's centre, at x 160; the handle is 50 long.
    Press(Screen({160, -75})); // the handle's centre at the foot of its travel
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    MoveTo(Screen({160, -10}));
    MoveTo(Screen({160, 0}));
    Release(Screen({160, 0}));
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
    EXPECT_NEAR(content->anchoredPosition.y, 300.0f, 7.0f);

    bar->interactable = false;
    Tap(Screen({160, 90}));
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f) << "a bar that is not interactable ignores the pointer";
}

TEST_F(ScrollbarTest, AnUnboundBarNoLongerScrollsTheList)
{
    scroll->SetVerticalScrollbar(nullptr);
    EXPECT_EQ(scroll->verticalScrollbar(), nullptr);
    bar->SetValue(0.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
}
