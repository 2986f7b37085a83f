/*
 * Plays the battle scene through the harness, from the choice of an opponent to the result movie.
 * The fixture enters by way of the hub and keeps the scene's BattleSystem, through which the tests
 * read the state of the fight and deal damage. The fight accepts its first hit only after the
 * opening has ended, so tests of later stages first run the game forward. The last test judges the
 * rendered picture by counting pixels of known colours in fixed areas.
 */
#include "game/scenes/BattlePlayScene.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/conquest/BattleEnemy.h"
#include "game/conquest/BattlePlayer.h"
#include "game/conquest/BattleSystem.h"
#include "game/conquest/BattleTimeline.h"
#include "game/conquest/RouletteCanvas.h"
#include "game/conquest/SlotMachine.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/SeizeStarData.h"
#include "support/GameHarness.h"
#include "support/ShotImage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using support::Pixel;

// The five colour tests exclude one another, so a pixel is counted for one kind at most. Teal and
// cyan are divided at blue 200, teal and bar green at blue 130. Widening a range may let one kind
// be taken for another.
bool IsTeal(Pixel p) { return p.r < 80 && p.g > 150 && p.b > 130 && p.b < 200; }
bool IsViolet(Pixel p) { return p.r > 90 && p.r < 160 && p.g < 110 && p.b > 180; }
bool IsCyan(Pixel p) { return p.r < 120 && p.g > 140 && p.b > 200; }
bool IsOrange(Pixel p) { return p.r > 200 && p.g > 60 && p.g < 170 && p.b < 90; }
bool IsBarGreen(Pixel p) { return p.r < 120 && p.g > 180 && p.b < 130; }

class BattlePlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        game.Hub().SceneMove(Util::MoveScenes::BattlePlay);
        // Both conditions are needed, since the new scene can be active while the hub is still
        // finishing the change.
        ASSERT_TRUE(game.RunUntil(
            [this] { return !game.Hub().isSceneChangeCheck && game.scenes().GetActiveScene().name == "BattlePlay"; }));
        game.Step();
        referee = engine::FindObjectOfType<BattleSystem>();
        ASSERT_NE(referee, nullptr);
    }

    support::GameHarness game;
    BattleSystem* referee = nullptr;
};

} // namespace

TEST_F(BattlePlaySceneTest, WithoutAHandOffTheWeakestStarIsFoughtAndHandedBack)
{
    const SeizeStarData* weakest = BattlePlayScene::WeakestStar(game.tables());
    ASSERT_NE(weakest, nullptr);
    for (const SeizeStarData& star : game.tables().seizeStars) {
        EXPECT_LE(weakest->starPoint, star.starPoint);
    }
    // Compares addresses and not contents, so a copy of the record would fail here.
    EXPECT_EQ(DataManager::Instance().starData, weakest) << "the table's record, which outlives the scene";
    EXPECT_EQ(referee->enemyStarName->text(), weakest->starName);
    EXPECT_FLOAT_EQ(referee->enemySlider->maxValue, weakest->starPoint);
}

TEST_F(BattlePlaySceneTest, TheShipsFaceEachOtherInsideAFrameThatEndsEveryShot)
{
    engine::GameObject* player = engine::GameObject::Find("BattlePlayer");
    engine::GameObject* enemy = engine::GameObject::Find("BattleEnemy");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(player->tag, "battleShip");
    EXPECT_EQ(enemy->tag, "enemy");
    EXPECT_NE(player->GetComponent<BattlePlayer>(), nullptr);
    EXPECT_NE(enemy->GetComponent<BattleEnemy>(), nullptr);
    const engine::Vector3 p = player->transform().Position();
    const engine::Vector3 e = enemy->transform().Position();
    EXPECT_GT(p.x, e.x) << "the player stands right";
    EXPECT_LT(p.y, e.y) << "and lower";
    EXPECT_NEAR(std::hypot(p.x - e.x, p.y - e.y), 10.0f, 0.5f);

    // Probe just inside and just outside the view on each side: only the outside is the frame.
    const engine::Vector2 c = BattlePlayScene::kViewCentre;
    struct Probe {
        engine::Vector2 point;
        bool isFrame;
    };
    // At the screenshot's 66.7 pixels a unit the view is about 19.2 by 10.8 units, so its borders
    // lie 9.6 and 5.4 from the centre. The probes at 9.4 and 5.2 are just inside, those at 11.2
    // and 7.0 outside.
    const Probe probes[] = {{{c.x, c.y + 5.2f}, false}, {{c.x, c.y + 7.0f}, true}, {{c.x, c.y - 7.0f}, true},
        {{c.x - 11.2f, c.y}, true}, {{c.x + 11.2f, c.y}, true}, {{c.x - 9.4f, c.y}, false}};
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << probe.point.x << ", " << probe.point.y);
        bool isFrame = false;
        // The tiny radius makes this a test of a point. Several colliders may lie there, so each
        // hit is checked for the frame's tag.
        for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(probe.point, 0.01f)) {
            isFrame = isFrame || hit->gameObject().CompareTag("endLine");
        }
        EXPECT_EQ(isFrame, probe.isFrame);
    }
}

TEST_F(BattlePlaySceneTest, TheOpeningAndTheResultEachEndWithinTwoAndAHalfSeconds)
{
    BattleTimeline& timeline = *engine::FindObjectOfType<BattleTimeline>();
    ASSERT_TRUE(game.RunUntil([&] { return timeline.stratMovie->activeSelf(); }, 1.0));
    double shown = 0.0;
    // The time is added up by the condition itself, 0.02 s for each check. The limit of 3 s is
    // above the allowed 2.5 s, so a movie that is slightly too long fails with its measured
    // length.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            shown += 0.02;
            return !timeline.stratMovie->activeSelf();
        },
        3.0));
    EXPECT_LT(shown, 2.5);
    EXPECT_TRUE(referee->icons->activeSelf()) << "the end signal shows the icons";
    ASSERT_TRUE(game.RunUntil([this] { return referee->isBattleCheck; }, 1.0));

    // End the fight by hand: the first hit on a bar that shows zero.
    referee->DamageValue(false, 1000.0f);
    game.RunFor(0.5);
    referee->DamageValue(false, 1.0f);
    ASSERT_TRUE(game.RunUntil([&] { return timeline.matchMovie->activeSelf(); }, 1.0));
    shown = 0.0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            shown += 0.02;
            return !timeline.matchMovie->activeSelf();
        },
        3.0));
    EXPECT_LT(shown, 2.5);
    EXPECT_EQ(timeline.matchText->text, "Win");
}

TEST_F(BattlePlaySceneTest, TheRewardGamesAndTheGoldPanelWaitHidden)
{
    // Each of the three is both inactive and flattened to zero along one axis, the panel in y and
    // the games in x. Activating one is not enough to make it visible; its scale has to be raised
    // too.
    EXPECT_FALSE(referee->goldView->activeSelf());
    EXPECT_FLOAT_EQ(referee->goldView->transform().localScale.y, 0.0f);
    EXPECT_FALSE(referee->rouletteGame->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(referee->rouletteGame->transform().localScale.x, 0.0f);
    EXPECT_FALSE(referee->slotMachine->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(referee->slotMachine->transform().localScale.x, 0.0f);
}

TEST_F(BattlePlaySceneTest, ABattleFrameShowsTheArenaBothShipsAndBothBars)
{
    ASSERT_TRUE(game.RunUntil([this] { return referee->icons->activeSelf(); }, 3.0));
    game.RunFor(2.8);
    const auto png = game.dataDir() / "battle.png";
    // The pixel areas below hold for this picture size only. Another size changes the scale and
    // moves every one of them.
    ASSERT_TRUE(engine::Renderer::Current().Screenshot(png, 1280, 720));
    const support::ShotImage shot(png);
    ASSERT_TRUE(shot.loaded());
    // At 1280 x 720 a unit is 66.7 pixels around the arena's middle (9.25, 4.75): the player's ship near (957, 490),
    // the enemy's near (357, 197); the arena spans about x 200..1060, y 160..560.
    EXPECT_GT(shot.Count(200, 160, 1060, 560, IsTeal), 8000) << "teal tiles";
    EXPECT_GT(shot.Count(200, 160, 1060, 560, IsViolet), 8000) << "violet tiles";
    // The areas for the ships are 120 by 100 pixels around their expected places, with rows
    // counted from the top. The 600 required are 5 percent of that, enough to prove a ship is
    // there without fixing its exact shape.
    EXPECT_GT(shot.Count(900, 440, 1020, 540, IsCyan), 600) << "the player's ship";
    EXPECT_GT(shot.Count(300, 150, 420, 250, IsOrange), 600) << "the enemy's ship";
    // The area is 440 by 30 pixels, 13200 in all, so less than a quarter has to be green. This
    // shows that the bar is drawn, not precisely how full it is.
    EXPECT_GT(shot.Count(800, 40, 1240, 70, IsBarGreen), 3000) << "the enemy's full bar, top right";
    EXPECT_GT(shot.Count(420, 664, 860, 694, IsBarGreen), 3000) << "the player's full bar";
}
