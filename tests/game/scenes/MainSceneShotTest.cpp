#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <memory>

namespace {

using support::Pixel;
using Shot = support::ShotImage;

bool IsAmber(Pixel p) { return p.r > 200 && p.g > 120 && p.g < 210 && p.b < 90; }
bool IsWarmStar(Pixel p) { return p.r > 220 && p.g > 110 && p.b < 120; }

} // namespace

TEST(MainSceneShot, ShowsTheHomeStarAtTheFieldsEdgeAndTheGoldLabel)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(0.5);
    game.Hub().GoldAdd(12345, false);
    game.RunFor(0.6);
    ASSERT_EQ(game.Hub().goldText->text(), "62,345");

    const auto png = game.dataDir() / "main.png";
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    Shot shot(png);
    ASSERT_TRUE(shot.loaded());

    EXPECT_GT(shot.Count(74, 320, 154, 400, IsWarmStar), 3000) << "the star stands at the left edge of the field";
    EXPECT_LT(shot.Count(600, 320, 680, 400, IsWarmStar), 100) << "the middle is open space for the battle";
    // The bottom-left corner: the bottom right holds the inventory button.
    const int darkCorner = shot.Count(0, 620, 100, 720, [](Pixel p) { return p.r + p.g + p.b < 200; });
    EXPECT_GT(darkCorner, 8000) << "space around it";
    EXPECT_GT(shot.Count(40, 30, 300, 80, IsAmber), 150) << "the amber gold label at the top left";
    EXPECT_EQ(shot.Count(1000, 30, 1280, 80, IsAmber), 0);
}

TEST(MainSceneShot, LocalisedLabelsTheHpBarAndTheStarAreDrawnInJapaneseAndKorean)
{
    // Light-blue caption glyphs of the status bar, the green fill of a full HP bar.
    const auto isCaption = [](Pixel p) { return p.r > 130 && p.g > 170 && p.b > 200; };
    const auto isFullHp = [](Pixel p) { return p.g > 140 && p.r < 140 && p.b < 180; };
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(0.5);
    int captions[2] = {};
    const Util::LocalizationSelect locales[] = {Util::LocalizationSelect::Japanese, Util::LocalizationSelect::Korean};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        game.Hub().UserLocalization(static_cast<int>(locales[i]));
        game.RunFor(0.1);
        const auto png = game.dataDir() / ("main-" + std::to_string(i) + ".png");
        ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
        Shot shot(png);
        ASSERT_TRUE(shot.loaded());
        // The status bar spans x 493..787, y 24..80; its caption fills the left part, the stage number the right.
        captions[i] = shot.Count(505, 28, 670, 76, isCaption);
        EXPECT_GT(captions[i], 120) << "the stage caption's glyphs stand out from the bar";
        EXPECT_LT(shot.Count(690, 28, 700, 76, isCaption), 20) << "the gap between caption and number is bar";
        EXPECT_GT(shot.Count(40, 100, 380, 125, isFullHp), 2500) << "the full HP bar under the gold label";
        EXPECT_GT(shot.Count(40, 30, 300, 80, IsAmber), 100) << "the gold label";
        EXPECT_GT(shot.Count(74, 320, 154, 400, IsWarmStar), 3000) << "the star";
    }
    EXPECT_NE(captions[0], captions[1]) << "each language draws its own glyphs";
}
