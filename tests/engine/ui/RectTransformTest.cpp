/*
 * Checks how anchors, pivot, offset and size turn into a rectangle on screen, and how that
 * placement stays in step with the object's transform. A table of placements is crossed with a
 * table of screens, so each placement is measured at each scale. Expected boxes have y down from
 * the screen's centre, while anchors, pivots and anchored positions have y up. The later tests go
 * both ways: a moved transform changes the anchored position, and a changed anchored position
 * moves the transform. In both directions the result is read after a frame or a forced canvas
 * update.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"

#include "UiFixture.h"

namespace {

using engine::RectTransform;
using engine::UiRect;
using engine::Vector2;

/// How a child sits in a 400 x 200 panel at the screen's centre.
struct PlacementCase {
    // Becomes the first half of the test's name, so it must be unique in its table and hold only
    // characters googletest accepts there.
    const char* name;
    // Anchors are fractions of the parent's rectangle: (0, 0) is its lower-left corner and (1, 1)
    // its upper-right.
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // Offset of the pivot from the anchor point, y up.
    Vector2 anchoredPosition;
    // Added to the span between the anchors. With both anchors on one point it is the size itself;
    // for a stretched child a negative value leaves a margin, as 400 - 20 = 380.
    Vector2 sizeDelta;
    /// Expected box: left, top, right, bottom in canvas units from the screen's centre, y down.
    float left, top, right, bottom;
};

struct ScreenCase {
    const char* name;
    int width;
    int height;
    engine::ScaleMode mode;
    // Counts only in ConstantPixelSize mode; the 1280 row that scales with the screen holds 1.0
    // here and still expects 2/3.
    float constantFactor;
    // Screen pixels per canvas unit.
    float expectedScale;
};

// LowerLeftCornerWithOffset as an example: the panel's lower-left corner is (-200, -100) with y
// up, and the offset puts the child's lower-left pivot at (-190, -80). The child is 50 high and so
// reaches up to -30. Turned to y down, that gives top 30 and bottom 80.
constexpr PlacementCase kPlacements[] = {
    {"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, -50, -25, 50, 25},
    {"LowerLeftCornerWithOffset", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, -190, 30, -90, 80},
    {"StretchedWithMargin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, -190, -90, 190, 90},
    {"TopBarStretchedAcross", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, -200, -95, 200, -65},
    {"PivotAtUpperRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 50}, -100, 0, 0, 50},
    {"RightHalf", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, 0, -100, 200, 100},
};

// A width of 1280 against the reference of 1920 gives 2/3. The fixed factors differ from what the
// width would give, so a scaler that ignored its mode would be noticed.
constexpr ScreenCase kScreens[] = {
    {"Reference1920", 1920, 1080, engine::ScaleMode::ScaleWithScreenSize, 1.0f, 1.0f},
    {"ScaledDown1280", 1280, 720, engine::ScaleMode::ScaleWithScreenSize, 1.0f, 2.0f / 3.0f},
    {"FixedFactor1280", 1280, 720, engine::ScaleMode::ConstantPixelSize, 0.6f, 0.6f},
    {"FixedFactor1920", 1920, 1080, engine::ScaleMode::ConstantPixelSize, 0.9f, 0.9f},
};

// Six placements times four screens make 24 tests.
class RectTransformLayout : public uitest::UiFixture,
                            public ::testing::WithParamInterface<std::tuple<PlacementCase, ScreenCase>> { };

TEST_P(RectTransformLayout, PlacesTheRectangleOnScreen)
{
    const auto& [c, screen] = GetParam();
    h.app().renderer.SetHeadlessSize(screen.width, screen.height);
    engine::Canvas& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.gameObject().AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = screen.mode;
    scaler.scaleFactor = screen.constantFactor;
    RectTransform& panel = Box(canvas, "Panel", {0, 0}, {400, 200});
    RectTransform& child = Box(panel, "Child", {0, 0}, {0, 0});
    child.anchorMin = c.anchorMin;
    child.anchorMax = c.anchorMax;
    child.pivot = c.pivot;
    child.anchoredPosition = c.anchoredPosition;
    child.sizeDelta = c.sizeDelta;
    // The fields above are only stored values until a layout pass turns them into rectangles.
    engine::Canvas::ForceUpdateCanvases();

    EXPECT_NEAR(canvas.scaleFactor(), screen.expectedScale, 1e-4f);
    const float s = screen.expectedScale;
    const Vector2 mid{screen.width * 0.5f, screen.height * 0.5f};
    const UiRect box = child.ScreenRect();
    // LowerLeftCornerWithOffset on the 1280 x 720 screen: left is 640 - 190 * 2/3 = 513.33 and top
    // is 360 + 30 * 2/3 = 380.
    EXPECT_NEAR(box.xMin(), mid.x + c.left * s, 0.01f);
    EXPECT_NEAR(box.yMin(), mid.y + c.top * s, 0.01f);
    EXPECT_NEAR(box.xMax(), mid.x + c.right * s, 0.01f);
    EXPECT_NEAR(box.yMax(), mid.y + c.bottom * s, 0.01f);
    EXPECT_NEAR(child.rect().width, c.right - c.left, 1e-3f) << "the rectangle itself is in canvas units";
    EXPECT_NEAR(child.rect().height, c.bottom - c.top, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, RectTransformLayout,
    ::testing::Combine(::testing::ValuesIn(kPlacements), ::testing::ValuesIn(kScreens)), [](const auto& caseInfo) {
        // Joins both row names, as in "CentredPoint_Reference1920". Googletest needs unique names
        // made of letters, digits and underscores.
        return std::string(std::get<0>(caseInfo.param).name) + "_" + std::get<1>(caseInfo.param).name;
    });

TEST(CanvasScaler, ScaleFollowsWidthHeightOrABlendOfThem)
{
    // No canvas or object is needed: ScaleFor works from the size it is given and the scaler's
    // settings.
    engine::CanvasScaler scaler;
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    EXPECT_NEAR(scaler.ScaleFor({1920, 1080}), 1.0f, 1e-5f);
    EXPECT_NEAR(scaler.ScaleFor({1280, 720}), 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(scaler.ScaleFor({2400, 1080}), 1.25f, 1e-5f) << "width is matched by default";
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(scaler.ScaleFor({2400, 1080}), 1.0f, 1e-5f);
    scaler.matchWidthOrHeight = 0.5f;
    // The blend is geometric: width gives 1.25 and height 1, so halfway is sqrt(1.25 * 1) = 1.118,
    // not the average 1.125. The tolerance of 1e-5 tells them apart.
    EXPECT_NEAR(scaler.ScaleFor({2400, 1080}), std::sqrt(1.25f), 1e-5f);
    scaler.uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 0.6f;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({2400, 1080}), 0.6f);
}

class RectTransformSync : public uitest::UiFixture { };

TEST_F(RectTransformSync, TransformFollowsTheAnchorsAndMovesOfTheTransformAreKept)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Box(canvas, "Panel", {100, 50}, {400, 200});
    engine::Canvas::ForceUpdateCanvases();
    // The panel is anchored at the centre, so (100, 50) lands at (960 + 100, 540 + 50).
    EXPECT_EQ(panel.transform().Position(), (engine::Vector3{1060, 590, 0}))
        << "under an overlay canvas world units are screen pixels with y up";

    panel.transform().localPosition.x += 30.0f;
    h.Step();
    EXPECT_EQ(panel.anchoredPosition, (Vector2{130, 50})) << "a move of the transform becomes part of the placement";

    engine::Tweens::LocalMoveY(panel.transform(), 0.0f, 0.2f);
    // Runs longer than the tween's 0.2 seconds, so the end value is reached and has been taken
    // over into the anchored position.
    h.RunFor(0.3);
    EXPECT_NEAR(panel.anchoredPosition.y, 0.0f, 1e-4f);

    panel.anchoredPosition = {-10, -10};
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(panel.transform().localPosition.xy(), (Vector2{-10, -10}));
}

TEST_F(RectTransformSync, ATemplatePlacedAtAPointKeepsThatPoint)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    const engine::Template icon{"Icon", [](engine::GameObject& root) {
                                    auto& rt = root.AddComponent<RectTransform>();
                                    rt.sizeDelta = {50, 50};
                                    // With the anchor in the canvas's lower-left corner, anchored
                                    // position and world position are the same numbers. From a
                                    // central anchor the same point would be (300 - 960, 200 -
                                    // 540) = (-660, -340).
                                    rt.anchorMin = rt.anchorMax = {0, 0};
                                }};
    engine::GameObject& made = engine::Instantiate(icon, {&canvas.transform(), engine::Vector3{300, 200, 0}});
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(made.transform().Position().xy(), (Vector2{300, 200}));
    EXPECT_EQ(RectTransform::Of(made)->anchoredPosition, (Vector2{300, 200})) << "anchored at the lower-left corner";
}

TEST_F(RectTransformSync, ScreenPointsConvertToLocalUnits)
{
    engine::Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Box(canvas, "Panel", {100, 0}, {400, 200});
    panel.transform().localScale = {2, 2, 1};
    engine::Canvas::ForceUpdateCanvases();
    Vector2 local;
    // The point is 40 right of and 20 above the panel's centre; the panel's scale of 2 halves that
    // to (20, 10).
    ASSERT_TRUE(panel.ScreenPointToLocal(Screen({140, 20}), local));
    EXPECT_NEAR(local.x, 20.0f, 1e-4f);
    EXPECT_NEAR(local.y, 10.0f, 1e-4f);
    EXPECT_NEAR(panel.ScreenRect().width, 800.0f, 1e-3f) << "the scale of the transform shows on screen";

    engine::GameObject& loose = engine::GameObject::Create("Loose");
    EXPECT_FALSE(loose.AddComponent<RectTransform>().ScreenPointToLocal({0, 0}, local)) << "not under a canvas";
}

} // namespace
