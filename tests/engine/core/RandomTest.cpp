#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

// A seed must play the same game on every platform and build: these sequences are pinned, so any change to the
// generator or its mapping shows here before it changes a saved run.
TEST(Random, ASeedGivesItsPinnedSequence)
{
    engine::Random random(1234);
    const std::vector<float> values{0.191519439f, 0.497663677f, 0.622108757f, 0.81783849f, 0.437727749f};
    for (float expected : values) {
        EXPECT_FLOAT_EQ(random.Value(), expected);
    }
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) {
        ints.push_back(random.Range(0, 100));
    }
    EXPECT_EQ(ints, (std::vector<int>{61, 78, 77, 77, 86, 27, 15, 27}));
    EXPECT_FLOAT_EQ(random.Range(-2.0f, 3.0f), -1.00740623f);
    EXPECT_FLOAT_EQ(random.Range(-2.0f, 3.0f), 2.00936079f);
}

TEST(Random, ReseedingReplaysAndTheHighWordOfTheSeedCounts)
{
    engine::Random random(0);
    EXPECT_FLOAT_EQ(random.Value(), 0.548813522f);
    random.Seed(0);
    EXPECT_FLOAT_EQ(random.Value(), 0.548813522f);
    engine::Random high(0xFFFFFFFF00000000ull);
    EXPECT_FLOAT_EQ(high.Value(), 0.0976319909f);
}

TEST(Random, IntegerRangesStayInsideAndAnEmptyRangeGivesItsMinimum)
{
    engine::Random random(7);
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}
