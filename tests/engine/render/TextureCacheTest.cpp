/*
 * Checks the arithmetic that picks a texture's raster size: a wanted pixel size is rounded up to a
 * bucket, and the sprite's longer side is given that bucket.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

namespace {

TEST(TextureCache, SizeBucketsStepByPowersOfTwoAndHalfSteps)
{
    struct Case {
        float pixels;
        int bucket;
    };
    // Buckets run 8, 12, 16, 24, 32 and so on up to 2048. 100 is above 96 and goes to 128; 129
    // goes to 192; 9000 is held at 2048.
    const Case cases[] = {{0.0f, 8}, {1.0f, 8}, {8.0f, 8}, {8.5f, 12}, {12.0f, 12}, {13.0f, 16}, {100.0f, 128},
        {129.0f, 192}, {193.0f, 256}, {1500.0f, 1536}, {1537.0f, 2048}, {9000.0f, 2048}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::TextureCache::Bucket(c.pixels), c.bucket) << c.pixels;
    }
}

TEST(TextureCache, RasterSizeKeepsTheSpriteAspect)
{
    EXPECT_EQ(engine::TextureCache::RasterSize({200, 100}, 128), (std::pair<int, int>{128, 64}));
    EXPECT_EQ(engine::TextureCache::RasterSize({30, 90}, 48), (std::pair<int, int>{16, 48}));
    EXPECT_EQ(engine::TextureCache::RasterSize({1000, 1}, 8), (std::pair<int, int>{8, 1})) << "never zero";
}

} // namespace
