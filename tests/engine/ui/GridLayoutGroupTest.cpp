/*
 * Lays out five small slots in a panel and compares their top-left corners with positions worked
 * out by hand. The fixture puts a grid on the panel; a test then changes the plain fields of that
 * grid, or turns it off in favour of a vertical group, and runs ForceUpdateCanvases. Positions are
 * read after that call, because changed fields reach the slots through the layout pass. Corner()
 * takes the panel's own corner away, so expected values are offsets to the right and down.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include "UiFixture.h"

namespace {

using engine::GridLayoutGroup;
using engine::UiRect;
using engine::Vector2;
using uitest::UiFixture;

/// Slots in a 400 x 300 panel at the centre; the panel's top-left corner is screen (760, 390).
class GridLayoutTest : public UiFixture {
protected:
    GridLayoutTest()
    {
        engine::Canvas& canvas = MakeCanvas("Inventory");
        panel = &Box(canvas, "Slots", {0, 0}, {400, 300});
        grid = &panel->gameObject().AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        grid->padding.left = 5;
        grid->padding.top = 5;
        for (int i = 0; i < 5; ++i) {
            // The 1 x 1 size differs from the cell size on purpose: a slot that measures 100 x 50
            // later can only have got that from the grid.
            slots.push_back(&Box(*panel, "Slot " + std::to_string(i), {0, 0}, {1, 1}));
        }
    }

    /// Top-left screen corner of slot `i`, relative to the panel's top-left corner.
    Vector2 Corner(int i) const
    {
        // The panel is centred on a 1920 x 1080 screen, so its corner is (960 - 200, 540 - 150) =
        // (760, 390). Another screen size, scale or panel size needs other constants here.
        const UiRect r = slots[static_cast<size_t>(i)]->ScreenRect();
        return {r.x - 760.0f, r.y - 390.0f};
    }

    engine::RectTransform* panel = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<engine::RectTransform*> slots;
};

TEST_F(GridLayoutTest, FixedColumnsFillRowByRow)
{
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    engine::Canvas::ForceUpdateCanvases();
    // A column step is 100 + 10 and a row step 50 + 10, counted from the padding of 5. Slot 4 is
    // in the second column of the second row: (5 + 110, 5 + 60) = (115, 65).
    const Vector2 expected[] = {{5, 5}, {115, 5}, {225, 5}, {5, 65}, {115, 65}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Corner(i).x, expected[i].x, 1e-3f) << "slot " << i;
        EXPECT_NEAR(Corner(i).y, expected[i].y, 1e-3f) << "slot " << i;
        EXPECT_EQ(slots[static_cast<size_t>(i)]->rect().size(), (Vector2{100, 50}));
    }
    EXPECT_EQ(grid->PreferredSize(), (Vector2{5 + 3 * 100 + 2 * 10, 5 + 2 * 50 + 10}));

    // Slot 2 moves up into the second cell, from x 225 to 115.
    slots[1]->gameObject().SetActive(false);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Corner(2).x, 115.0f, 1e-3f) << "an inactive slot leaves no gap";
}

TEST_F(GridLayoutTest, FlexibleFitsWhatTheWidthHoldsAndAlignmentCentresTheBlock)
{
    grid->padding = {};
    engine::Canvas::ForceUpdateCanvases();
    // Three cells take 3 * 100 + 2 * 10 = 320 units; a fourth would bring that to 430, past the
    // panel's 400.
    EXPECT_NEAR(Corner(2).x, 220.0f, 1e-3f);
    EXPECT_NEAR(Corner(3).x, 0.0f, 1e-3f) << "400 units hold three 100-unit cells with 10 between, not four";
    EXPECT_NEAR(Corner(3).y, 60.0f, 1e-3f);

    grid->childAlignment = engine::TextAnchor::UpperCenter;
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Corner(0).x, (400.0f - 320.0f) * 0.5f, 1e-3f);

    // Alignment returns to the left so that only the corner matters: the block spans 0 to 320 and
    // slot 0 takes its third column, at 2 * 110 = 220.
    grid->startCorner = engine::GridCorner::UpperRight;
    grid->childAlignment = engine::TextAnchor::UpperLeft;
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Corner(0).x, 220.0f, 1e-3f) << "starting at the right, the first slot is rightmost";
}

TEST_F(GridLayoutTest, AContentFitterGrowsTheGridToItsRows)
{
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Five slots in two columns make three rows, so the fitter brings the panel from 300 to 5 +
    // 150 + 20 = 175 units. Only the vertical fit is set.
    panel->gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(panel->rect().height, 5 + 3 * 50 + 2 * 10, 1e-3f);
}

TEST_F(GridLayoutTest, VerticalGroupStacksChildrenWithSpacing)
{
    // With the grid left on, two groups would place the same slots.
    grid->SetEnabled(false);
    auto& column = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 4;
    column.padding.top = 10;
    column.childControlWidth = true;
    // One taller slot shows that each child's own height counts: slot 1 starts at 10 + 1 + 4 = 15
    // and slot 2 at 15 + 30 + 4 = 49.
    slots[1]->sizeDelta = {1, 30};
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Corner(0).y, 10.0f, 1e-3f);
    EXPECT_NEAR(Corner(1).y, 15.0f, 1e-3f);
    EXPECT_NEAR(Corner(2).y, 49.0f, 1e-3f);
    EXPECT_NEAR(slots[2]->rect().width, 400.0f, 1e-3f) << "the group controls the width";
    EXPECT_NEAR(column.PreferredSize().y, 10 + 1 + 30 + 1 + 1 + 1 + 4 * 4, 1e-3f);
}

} // namespace
