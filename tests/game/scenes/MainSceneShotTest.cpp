#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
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

// Warm pixels in the 80 x 80 box of the shot around the home star's centre, wherever the scene puts it in view.
int WarmAroundTheStar(const Shot& shot)
{
    engine::GameObject* star = engine::GameObject::Find("HomeStar");
    if (star == nullptr) {
        ADD_FAILURE() << "no home star";
        return 0;
    }
    const engine::Vector3 at = engine::Camera::main()->WorldToViewportPoint(star->transform().Position());
    const int x = static_cast<int>(at.x * 1280.0f);
    const int y = static_cast<int>((1.0f - at.y) * 720.0f);
    return shot.Count(x - 40, y - 40, x + 40, y + 40, IsWarmStar);
}

// The scene's own buttons (the camera bar) may stand over the star; these shots look at the star and the HUD only.
void HideSceneButtons()
{
    if (engine::GameObject* sceneUi = engine::GameObject::Find("GameUI")) {
        sceneUi->GetComponent<engine::Canvas>()->SetEnabled(false);
    }
}

} // namespace

TEST(MainSceneShot, ShowsTheHomeStarAtTheFieldsEdgeAndTheGoldLabel)
{
    support::GameHarness game("MainScene");
    ASSERT_TRUE(game.RunUntilLoaded());
    game.RunFor(0.5);
    game.Hub().GoldAdd(12345, false);
    game.RunFor(0.6);
    ASSERT_EQ(game.Hub().goldText->text(), "62,345");

    HideSceneButtons();
    const auto png = game.dataDir() / "main.png";
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    Shot shot(png);
    ASSERT_TRUE(shot.loaded());

    EXPECT_GT(WarmAroundTheStar(shot), 3000) << "the star is drawn where it stands";
    EXPECT_LT(shot.Count(600, 320, 680, 400, IsWarmStar), 100) << "the middle is open space for the battle";
    // Right of the middle, under the top buttons: the bottom corners hold the camera bar and the inventory button.
    const int darkSpace = shot.Count(1000, 150, 1200, 250, [](Pixel p) { return p.r + p.g + p.b < 200; });
    EXPECT_GT(darkSpace, 16000) << "space around it";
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
        HideSceneButtons();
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
        EXPECT_GT(WarmAroundTheStar(shot), 3000) << "the star";
    }
    EXPECT_NE(captions[0], captions[1]) << "each language draws its own glyphs";
}
