#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using engine::Ease;
using engine::Evaluate;

namespace {

struct EaseCase {
    Ease ease;
    std::array<float, 5> expected; // at t = 0, 0.25, 0.5, 0.75, 1
};

// Worked out from the textbook formulas (overshoot 1.70158, bounce 7.5625 / 2.75) in double precision.
const EaseCase kCases[] = {
    {Ease::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.00552427173f, 0.03125f, 0.176776695f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.823223305f, 0.96875f, 0.994475728f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Ease::InBack, {0.0f, -0.0641365625f, -0.0876975f, 0.182590312f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.817409688f, 1.0876975f, 1.06413656f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.0996818437f, 0.5f, 1.09968184f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.52734375f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.47265625f, 0.765625f, 0.97265625f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> { };

} // namespace

TEST_P(EaseCurve, MatchesTheFormulaAndEndsExactlyOnZeroAndOne)
{
    const EaseCase& c = GetParam();
    // The ends are compared exactly: a finished tween must land on its value, not a hair beside it.
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    const float points[] = {0.25f, 0.5f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Evaluate(c.ease, points[i]), c.expected[static_cast<std::size_t>(i) + 1], 1e-5f)
            << "at t = " << points[i];
    }
    // Progress outside 0..1 is held at the ends (a late frame never overshoots a finished curve).
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ease, EaseCurve, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<EaseCase>& caseInfo) {
        return std::string(engine::EaseName(caseInfo.param.ease));
    });

TEST(Ease, OutBounceFollowsEachOfItsFourArcs)
{
    // One point in each arc of the bounce: 0.2 (the fall), 0.5, 0.8 and 0.95 (the three rebounds).
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.2f), 0.3025f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.8f), 0.94f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.95f), 0.98453125f, 1e-5f);
}

TEST(Ease, InOutBackDipsBelowZeroAndOvershootsOne)
{
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.1f), -0.037518552f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.4f), 0.089925792f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.6f), 0.910074208f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.9f), 1.03751855f, 1e-5f);
}
