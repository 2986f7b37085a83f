/*
 * Checks that a Gradient evaluates its colour keys and alpha keys as two separate tracks. Keys are
 * cleaned up when they are set: times are clamped into [0, 1], NaN becomes 0, and the keys are
 * sorted. Evaluate then blends linearly between neighbours and holds the end keys beyond them.
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Gradient;

// The tolerance allows for rounding in the blend; the label names the sample that failed.
void ExpectColor(Color actual, Color expected, const std::string& what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

struct Sample {
    float time;
    Color expected;
};

// Puts the sampled time into each message, as one call checks many times.
void ExpectSamples(const Gradient& gradient, const std::vector<Sample>& samples)
{
    for (const Sample& s : samples) {
        ExpectColor(gradient.Evaluate(s.time), s.expected, "at " + std::to_string(s.time));
    }
}

} // namespace

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsTheEnds)
{
    // Colour keys given out of order and past the ends; the alpha keys sit at other times than the colours.
    const Gradient gradient(
        {{{0, 0, 1, 0.3f}, 1.7f}, {{1, 0, 0, 1}, 0.2f}, {{0, 1, 0, 1}, 0.6f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    ASSERT_EQ(gradient.colorKeys().size(), 3u);
    EXPECT_FLOAT_EQ(gradient.colorKeys()[0].time, 0.2f) << "sorted";
    EXPECT_FLOAT_EQ(gradient.colorKeys()[2].time, 1.0f) << "clamped into [0, 1]";
    ExpectSamples(gradient,
        {
            {-1.0f, {1, 0, 0, 1}},
            {0.0f, {1, 0, 0, 1}},
            {0.2f, {1, 0, 0, 0.6f}},
            {0.1f, {1, 0, 0, 0.8f}}, // the alpha runs between its keys while the colour holds before its first
            {0.4f, {0.5f, 0.5f, 0, 0.2f}},
            {0.6f, {0, 1, 0, 0}},
            {0.9f, {0, 0.25f, 0.75f, 0}},
            {1.0f, {0, 0, 1, 0}},
            {5.0f, {0, 0, 1, 0}},
        });
}

// Each track has its own fallback: without colour keys the colour is white, and without alpha keys
// the alpha is 1.
TEST(Gradient, NoKeysIsOpaqueWhiteAndOneKeyHoldsEverywhere)
{
    ExpectSamples(Gradient{}, {{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}});
    ExpectSamples(
        Gradient({{{0.2f, 0.4f, 0.6f, 1}, 0.8f}}, {}), {{0.0f, {0.2f, 0.4f, 0.6f, 1}}, {1.0f, {0.2f, 0.4f, 0.6f, 1}}});
    ExpectSamples(Gradient({}, {{0.25f, 0.3f}}), {{0.0f, {1, 1, 1, 0.25f}}, {0.9f, {1, 1, 1, 0.25f}}});
}

// Two keys at one time make a hard step, so keys with equal times must keep the order they were
// given in.
TEST(Gradient, KeysAtOneTimeStepAndBadTimesCountAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Gradient gradient;
    gradient.SetKeys({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 0.5f}, {{1, 1, 1, 1}, 1.0f}}, {});
    ExpectSamples(gradient,
        {
            {0.25f, {0.5f, 0.5f, 0, 1}},
            {0.5f, {0, 1, 0, 1}}, // the first of the two keys at 0.5
            {0.75f, {0.5f, 0.5f, 1, 1}}, // from the last of them
            {nan, {1, 0, 0, 1}},
        });

    // NaN compares false with everything and would have no place in a sorted list, so the key is
    // stored at 0 and blends from there: halfway to white is 0.5.
    gradient.SetKeys({{{0, 0, 0, 1}, nan}, {{1, 1, 1, 1}, 1.0f}}, {});
    EXPECT_FLOAT_EQ(gradient.colorKeys()[0].time, 0.0f);
    ExpectColor(gradient.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 1}, "a NaN key sits at 0");
}
