/*
 * Checks the conversions of an orthographic Camera between screen, viewport and world, its pixels
 * per unit, and how the main camera is chosen. The output size comes from the harness's renderer
 * through SetHeadlessSize, and the camera follows it. Screen points are pixels counted down from
 * the top, viewport points run from 0 to 1 upwards, and z is in both the distance in front of the
 * camera. Half the view's height in world units is orthographicSize; the width follows from the
 * aspect ratio.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using engine::Vector3;

namespace {

// One point given in all three spaces, with the output size and camera that tie them together.
struct ConversionCase {
    const char* name;
    int width;
    int height;
    float orthographicSize;
    Vector3 cameraPosition;
    Vector3 screen; ///< pixels, y down
    Vector3 expectedWorld; ///< world units, y up
    Vector3 expectedViewport;
};

// Compares by component, and the label tells which of the conversions failed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Adds nothing of its own; it only ties the table's row type to the parameterised test.
class CameraConversions : public ::testing::TestWithParam<ConversionCase> { };

// Each row is converted from screen to world and viewport and then back, so an error that cancels
// out in a round trip is still caught by the fixed expected values.
TEST_P(CameraConversions, ScreenWorldAndViewportAgreeAndRoundTrip)
{
    const ConversionCase& c = GetParam();
    support::EngineHarness h;
    h.app().renderer.SetHeadlessSize(c.width, c.height);
    auto& go = engine::GameObject::Create("Main Camera");
    go.tag = "MainCamera";
    go.transform().localPosition = c.cameraPosition;
    auto& camera = go.AddComponent<engine::Camera>();
    camera.orthographicSize = c.orthographicSize;

    EXPECT_EQ(camera.pixelWidth(), c.width);
    EXPECT_EQ(camera.pixelHeight(), c.height);
    EXPECT_FLOAT_EQ(camera.aspect(), static_cast<float>(c.width) / static_cast<float>(c.height));

    // The computed point, not the expected one, is fed back below, so the way back starts from the
    // camera's own result.
    const Vector3 world = camera.ScreenToWorldPoint(c.screen);
    ExpectNear(world, c.expectedWorld, 1e-3f, "screen to world");
    ExpectNear(camera.ScreenToViewportPoint(c.screen), c.expectedViewport, 1e-5f, "screen to viewport");
    ExpectNear(camera.ViewportToWorldPoint(c.expectedViewport), c.expectedWorld, 1e-3f, "viewport to world");

    ExpectNear(camera.WorldToScreenPoint(world), c.screen, 1e-2f, "world back to screen");
    ExpectNear(camera.WorldToViewportPoint(world), c.expectedViewport, 1e-5f, "world to viewport");
    ExpectNear(camera.ViewportToScreenPoint(c.expectedViewport), c.screen, 1e-2f, "viewport back to screen");
}

// At 1280 x 720 and size 5 the view is 17.78 x 10 units; at 1920 x 1080 and size 2.6 it is 9.24 x 5.2;
// at a portrait 720 x 1280 and size 5 it is 5.625 x 10.
INSTANTIATE_TEST_SUITE_P(Table, CameraConversions,
    ::testing::Values(
        ConversionCase{"centre", 1280, 720, 5.0f, {0, 0, -10}, {640, 360, 10}, {0, 0, 0}, {0.5f, 0.5f, 10}},
        ConversionCase{"top-left corner", 1280, 720, 5.0f, {0, 0, -10}, {0, 0, 10}, {-80.0f / 9.0f, 5, 0}, {0, 1, 10}},
        ConversionCase{
            "bottom-right corner", 1280, 720, 5.0f, {0, 0, -10}, {1280, 720, 0}, {80.0f / 9.0f, -5, -10}, {1, 0, 0}},
        ConversionCase{"quarter point", 1280, 720, 5.0f, {0, 0, -10}, {320, 180, 10}, {-40.0f / 9.0f, 2.5f, 0},
            {0.25f, 0.75f, 10}},
        ConversionCase{
            "zoomed in", 1920, 1080, 2.6f, {0, 0, -10}, {1920, 0, 10}, {2.6f * 16.0f / 9.0f, 2.6f, 0}, {1, 1, 10}},
        ConversionCase{"moved camera", 1280, 720, 5.0f, {3, -2, -10}, {640, 360, 10}, {3, -2, 0}, {0.5f, 0.5f, 10}},
        ConversionCase{"moved and zoomed", 1920, 1080, 2.6f, {-4, 7.5f, -10}, {480, 810, 10},
            {-4 - 1.3f * 16.0f / 9.0f, 7.5f - 1.3f, 0}, {0.25f, 0.25f, 10}},
        ConversionCase{"portrait", 720, 1280, 5.0f, {0, 0, -10}, {0, 640, 10}, {-2.8125f, 0, 0}, {0, 0.5f, 10}}),
    [](const ::testing::TestParamInfo<ConversionCase>& param) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "top-left
        // corner" becomes "top_left_corner". Names must still differ after this change.
        std::string name = param.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// The figure is the output height over twice the size: 720 / 10 = 72, 720 / 7.2 = 100 and 1080 /
// 7.2 = 150. The last one changes only the renderer, so the camera must not hold on to an old
// height.
TEST(Camera, PixelsPerUnitFollowTheOutputHeightAndTheSize)
{
    support::EngineHarness h;
    h.app().renderer.SetHeadlessSize(1280, 720);
    auto& camera = engine::GameObject::Create("cam").AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 72.0f);
    camera.orthographicSize = 3.6f;
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100.0f);
    h.app().renderer.SetHeadlessSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 150.0f);
}

// The tag alone is not enough: the component must be enabled and its object active, and an
// untagged camera never steps in.
TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera)
{
    support::EngineHarness h;
    auto& other = engine::GameObject::Create("Other").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto& mainObject = engine::GameObject::Create("Main");
    mainObject.tag = "MainCamera";
    auto& main = mainObject.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    // Enabled again first, so that the inactive object is the only reason for the null that
    // follows.
    main.SetEnabled(true);
    mainObject.SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);

    // The greater depth puts this camera last in the list, although it was created first.
    other.depth = 5.0f;
    mainObject.SetActive(true);
    const auto all = engine::Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &main);
    EXPECT_EQ(all[1], &other);
}

} // namespace
