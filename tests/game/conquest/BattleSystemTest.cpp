/*
 * Plays whole conquest battles in simulated time: a test enters with a star, runs past the
 * opening, lands hits on the two bars and watches the result text, the prize and the return to the
 * star map. That order matters, because hits count only while isBattleCheck is set, and a bar has
 * to show zero before one further hit ends the battle. Bars and tiles are animated, so most checks
 * follow a stretch of game time. The referee's bars, the hub's gold and the list of conquered
 * stars are the state they read. Arena layout, prize draw, gold formula and tile bounce have tests
 * of their own.
 */
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/conquest/BattleMap.h"
#include "game/conquest/BattleMapTile.h"
#include "game/conquest/BattleTimeline.h"
#include "game/conquest/RouletteCanvas.h"
#include "game/conquest/SlotMachine.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/Item.h"
#include "game/core/inventory/Inventory.h"

#include "BattleFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using battle_test::BattleFixture;
using battle_test::Star;

// The number is the enemy bar's starting length and, for a gold star, the base of the prize. Enter
// takes the address, so the stars live at namespace scope and outlast the battles.
const SeizeStarData kHundred = Star("Hundred", 100.0f, Util::SeizeType::Gold);
const SeizeStarData kTen = Star("Ten", 10.0f, Util::SeizeType::Gold);
const SeizeStarData kZero = Star("Zero", 0.0f, Util::SeizeType::Gold);
// The fraction tells truncation from rounding: 12.7 has to pay 12 x 100 = 1,200, not 1,270 or
// 1,300.
const SeizeStarData kFraction = Star("Fraction", 12.7f, Util::SeizeType::Gold);
const SeizeStarData kWheel = Star("Wheel", 10.0f, Util::SeizeType::Roulette);
const SeizeStarData kSlots = Star("Slots", 10.0f, Util::SeizeType::SlotMachine);
const SeizeStarData kUpgrade = Star("Upgrade", 10.0f, Util::SeizeType::UpgradeItem);

// True for exactly one entry, so an absent name and a name listed twice both give false.
// AStarWonTwiceIsListedOnce rests on that.
bool Conquered(const std::string& name)
{
    const auto& list = DataManager::Instance().seizeJson;
    return std::count(list.begin(), list.end(), name) == 1;
}

} // namespace

TEST_F(BattleFixture, ANewPlayerAgainstAHundredPointStarStartsAtThirtyAgainstAHundred)
{
    Enter(&kHundred);
    EXPECT_FLOAT_EQ(referee->playerSlider->maxValue, 30.0f);
    EXPECT_FLOAT_EQ(PlayerBar(), 30.0f);
    EXPECT_FLOAT_EQ(referee->enemySlider->maxValue, 100.0f);
    EXPECT_FLOAT_EQ(EnemyBar(), 100.0f);
    // Compared with a tolerance because neither 0.2 nor 0.63 has an exact float value.
    EXPECT_NEAR(referee->bulletDamage, 0.2f, 1e-6f);
    EXPECT_NEAR(referee->laserDamage, 0.63f, 1e-5f);
    EXPECT_EQ(referee->enemyStarName->text(), "Hundred");
    EXPECT_FALSE(game.Hub().topButtons->activeSelf()) << "the top buttons stay hidden in the battle";
    EXPECT_TRUE(game.Hub().isOpenMenu) << "world taps stay off in the battle";
    EXPECT_FALSE(referee->isBattleCheck) << "not before the opening has ended";
    RunUntilFight();
    EXPECT_TRUE(referee->icons->activeSelf());
}

// A hit on a bar that shows zero ends the battle. A bar that starts at zero meets that condition
// with the first hit, without an emptying hit before it.
TEST_F(BattleFixture, AZeroPointStarStartsEmptyAndFallsToTheFirstHit)
{
    Enter(&kZero);
    EXPECT_FLOAT_EQ(PlayerBar(), 30.0f);
    EXPECT_FLOAT_EQ(EnemyBar(), 0.0f);
    EXPECT_FLOAT_EQ(referee->bulletDamage, 0.0f);
    EXPECT_FLOAT_EQ(referee->laserDamage, 0.0f);
    RunUntilFight();
    HitEnemy(1.0f);
    EXPECT_FALSE(referee->isBattleCheck);
    // Gives the timeline 0.6 s to put up the result text before it is read.
    game.RunFor(0.6);
    EXPECT_EQ(engine::FindObjectOfType<BattleTimeline>()->matchText->text, "Win");
}

TEST_F(BattleFixture, TheArenaHasItsRowsOrdersAndBothListsInBuildOrder)
{
    Enter(&kTen);
    BattleMap& map = *engine::FindObjectOfType<BattleMap>();
    // The sizes are asserted, not just expected, since the table below indexes into both lists.
    ASSERT_EQ(referee->tileParent->childCount(), 224);
    ASSERT_EQ(map.tileUpData.size(), 112u);
    ASSERT_EQ(map.tileDownData.size(), 112u);
    const auto order = [](engine::Transform& tile) {
        return tile.gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder;
    };
    const auto at = [](engine::Transform& tile) { return engine::Vector2{tile.Position().x, tile.Position().y}; };
    struct Case {
        const char* what;
        engine::Transform* tile;
        engine::Vector2 position;
        int sortingOrder;
    };
    // The sorting order is 10 x (row + 1) plus the tile's place counted from the row's end. Row 3
    // holds 12 tiles, indices 18 to 29: the first gets 40 + 12 = 52, the last 40 + 1 = 41.
    // Neighbours in a row lie half a unit right and a quarter up, so eleven steps lead from (3, 5)
    // to (8.5, 7.75). The down list runs backwards from row 19's last tile to row 10's first,
    // which gets 110 + 14 = 124.
    const Case cases[] = {
        {"row 0 first", map.tileUpData.front().Get(), {4.0f, 7.0f}, 12},
        {"row 0 last", map.tileUpData[1].Get(), {4.5f, 7.25f}, 11},
        {"row 3 first", map.tileUpData[18].Get(), {3.0f, 5.0f}, 52},
        {"row 3 last", map.tileUpData[29].Get(), {8.5f, 7.75f}, 41},
        {"row 9 last", map.tileUpData.back().Get(), {12.0f, 6.5f}, 101},
        {"row 19 last, first of the reversed down list", map.tileDownData.front().Get(), {14.0f, 2.5f}, 201},
        {"row 19 first", map.tileDownData[1].Get(), {13.5f, 2.25f}, 202},
        {"row 10 first, last of the down list", map.tileDownData.back().Get(), {6.0f, 3.0f}, 124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.tile, nullptr);
        EXPECT_FLOAT_EQ(at(*c.tile).x, c.position.x);
        EXPECT_FLOAT_EQ(at(*c.tile).y, c.position.y);
        EXPECT_EQ(order(*c.tile), c.sortingOrder);
    }
}

// Three hits of 5 on a bar of 10: the first leaves 5, the second leaves 0, and the third finds 0
// and ends the battle.
TEST_F(BattleFixture, HitsOnABarOfTenEndTheBattleOnlyOnceItShowsZero)
{
    Enter(&kTen);
    HitEnemy(3.0f);
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(EnemyBar(), 10.0f) << "hits before the fight are ignored";

    RunUntilFight();
    HitEnemy(5.0f);
    // Half a second lets the bar's animation finish, so the shown value is the full result of the
    // hit.
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(EnemyBar(), 5.0f);
    HitEnemy(5.0f);
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(EnemyBar(), 0.0f);
    EXPECT_TRUE(referee->isBattleCheck) << "the hit that empties the bar leaves the battle running";

    HitEnemy(5.0f);
    EXPECT_FALSE(referee->isBattleCheck) << "the next hit on the empty bar ends it";
    HitPlayer(5.0f);
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(PlayerBar(), 30.0f) << "hits after the end are ignored";
    // Together with the 0.5 s above this is 0.7 s after the ending hit, by which time the text is
    // up.
    game.RunFor(0.2);
    EXPECT_EQ(engine::FindObjectOfType<BattleTimeline>()->matchText->text, "Win");
}

TEST_F(BattleFixture, AHitDuringTheBarsAnimationFinishesItFirstAndTestsWhatIsShown)
{
    Enter(&kTen);
    RunUntilFight();
    HitEnemy(3.0f);
    game.RunFor(0.1);
    HitEnemy(2.0f);
    game.RunFor(0.1);
    EXPECT_LT(EnemyBar(), 7.0f) << "the second animation runs from the first one's end";
    EXPECT_GT(EnemyBar(), 5.0f);
    game.RunFor(0.4);
    EXPECT_FLOAT_EQ(EnemyBar(), 5.0f);

    // Halfway down to zero the bar still shows hit points, so the next hit is applied, not the end.
    HitEnemy(5.0f);
    game.RunFor(0.2);
    ASSERT_GT(EnemyBar(), 0.0f);
    // This hit completes the fall to 0 and then takes 1 more, yet the bar has to rest at 0 and not
    // at -1. isBattleCheck stays set because the bar showed more than zero at the moment of the
    // hit.
    HitEnemy(1.0f);
    EXPECT_TRUE(referee->isBattleCheck);
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(EnemyBar(), 0.0f);
    HitEnemy(1.0f);
    EXPECT_FALSE(referee->isBattleCheck);
}

TEST_F(BattleFixture, TheBarsColourFollowsTheShareLeft)
{
    Enter(&kTen);
    // A copy of the colour at full length, taken before the hit of 9 leaves a tenth of the bar.
    // The limits on red and green are wide, so a small change of shade still passes.
    const engine::Color full = referee->enemySliderFillImage->color;
    EXPECT_GT(full.g, 0.8f) << "a full bar is green";
    EXPECT_LT(full.r, 0.3f);
    RunUntilFight();
    HitEnemy(9.0f);
    game.RunFor(0.5);
    const engine::Color low = referee->enemySliderFillImage->color;
    EXPECT_GT(low.r, 0.8f) << "a bar at a tenth is red";
    EXPECT_LT(low.g, 0.4f);
}

// Both bars can stand at zero while the battle still runs. The order of the last two hits then
// decides: the player's comes first and ends the battle as a loss, and the enemy's meets a battle
// that is already over.
TEST_F(BattleFixture, WhenBothBarsAreEmptyTheSideHitFirstLoses)
{
    Enter(&kTen);
    RunUntilFight();
    HitEnemy(10.0f);
    HitPlayer(30.0f);
    game.RunFor(0.5);
    ASSERT_FLOAT_EQ(EnemyBar(), 0.0f);
    ASSERT_FLOAT_EQ(PlayerBar(), 0.0f);
    HitPlayer(1.0f);
    HitEnemy(1.0f);
    EXPECT_FALSE(referee->isBattleCheck);
    game.RunFor(0.6);
    EXPECT_EQ(engine::FindObjectOfType<BattleTimeline>()->matchText->text, "Lose");
}

// A loss has to leave the gold and the conquered list as they were, and still give back the top
// buttons and world taps as a win does.
TEST_F(BattleFixture, ALossWavesTheTilesAndGoesBackToTheMapWithoutTheStar)
{
    Enter(&kTen);
    RunUntilFight();
    const int64_t goldBefore = game.Hub().goldAmount;
    HitPlayer(30.0f);
    game.RunFor(0.5);
    HitPlayer(1.0f);
    ASSERT_FALSE(referee->isBattleCheck);

    BattleMap& map = *engine::FindObjectOfType<BattleMap>();
    engine::Transform& middle = *map.tileDownData.back(); // row 10's first tile until the wave reverses the list
    const float rest = middle.Position().y;
    float highest = rest;
    // The condition doubles as the sampler: it is evaluated while time runs and keeps the highest
    // y seen. The top of the movement can fall between two samples, so the check below allows
    // 0.05.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            highest = std::max(highest, middle.Position().y);
            return map.isAnimationCheck;
        },
        6.0));
    EXPECT_NEAR(highest, rest + 0.5f, 0.05f) << "the tile rose half a unit";
    EXPECT_NEAR(middle.Position().y, rest, 1e-4f) << "and came back";
    EXPECT_TRUE(InScene("BattlePlay")) << "the scene waits a second after the wave";

    ASSERT_TRUE(game.RunUntil([this] { return InScene("Seize"); }, 3.0));
    EXPECT_FALSE(Conquered("Ten"));
    EXPECT_EQ(game.Hub().goldAmount, goldBefore);
    EXPECT_TRUE(game.Hub().topButtons->activeSelf());
    EXPECT_FALSE(game.Hub().isOpenMenu);
}

TEST_F(BattleFixture, AGoldStarPaysTheWholePartOfItsPointsTimesAHundredAndIsRecordedWithThePayment)
{
    Enter(&kFraction);
    RunUntilFight();
    const int64_t goldBefore = game.Hub().goldAmount;
    // Equal to the bar's length, so it brings the bar to exactly zero. The hit of 1 after it is
    // the one that ends the battle.
    HitEnemy(12.7f);
    game.RunFor(0.5);
    HitEnemy(1.0f);
    ASSERT_TRUE(game.RunUntil([this] { return referee->goldView->activeSelf(); }, 8.0));
    EXPECT_FALSE(Conquered("Fraction")) << "not before the prize is paid";
    EXPECT_EQ(game.Hub().goldAmount, goldBefore);

    // Stops in the first step in which the gold differs, so the conquered list is read in that
    // same step and a record made later would fail the check.
    ASSERT_TRUE(game.RunUntil([&] { return game.Hub().goldAmount != goldBefore; }, 3.0));
    EXPECT_EQ(game.Hub().goldAmount, goldBefore + 1200);
    EXPECT_TRUE(Conquered("Fraction")) << "in the step the gold is paid";
    game.RunFor(0.6);
    EXPECT_EQ(referee->goldText->text(), "1,200");

    ASSERT_TRUE(game.RunUntil([this] { return InScene("Seize"); }, 6.0));
    // Read again on the star map: a second payment on the way out would show as 2,400 instead of
    // 1,200.
    EXPECT_EQ(game.Hub().goldAmount, goldBefore + 1200);
    EXPECT_TRUE(game.Hub().topButtons->activeSelf());
    EXPECT_FALSE(game.Hub().isOpenMenu);
}

TEST_F(BattleFixture, AWheelOrSlotStarOpensItsGameAndIsRecordedWhenThePrizeIsPaid)
{
    struct Case {
        const SeizeStarData* star;
        bool isWheel;
    };
    // Both battles run in one game. The second Enter starts from the star map the first battle
    // returned to, so the body has to run through to Seize.
    for (const Case c : {Case{&kWheel, true}, Case{&kSlots, false}}) {
        SCOPED_TRACE(c.star->starName);
        // A fatal assertion inside Enter returns only from Enter; the macro carries the stop over
        // to this test.
        ASSERT_NO_FATAL_FAILURE(Enter(c.star));
        RunUntilFight();
        HitEnemy(10.0f);
        game.RunFor(0.5);
        HitEnemy(1.0f);
        // The two panels have different types, so both are cast to their Component base to share
        // one reference.
        engine::Component& panel = c.isWheel ? static_cast<engine::Component&>(*referee->rouletteGame)
                                             : static_cast<engine::Component&>(*referee->slotMachine);
        ASSERT_TRUE(game.RunUntil([&] { return panel.gameObject().activeSelf(); }, 8.0));
        EXPECT_FALSE(Conquered(c.star->starName));
        game.RunFor(0.5);
        EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.0f) << "scaled in before the game starts";
        // The prize game plays itself out without input here. The 30 s are a ceiling; the run
        // stops as soon as the star is recorded.
        ASSERT_TRUE(game.RunUntil([&] { return Conquered(c.star->starName); }, 30.0)) << "paid and recorded";
        ASSERT_TRUE(game.RunUntil([this] { return InScene("Seize"); }, 10.0));
        EXPECT_TRUE(game.Hub().topButtons->activeSelf());
        EXPECT_FALSE(game.Hub().isOpenMenu);
    }
}

// The record does not depend on a payment: the star is listed although the gold stays the same.
TEST_F(BattleFixture, AnUpgradeItemStarPaysNothingAndEndsLikeTheOthers)
{
    Enter(&kUpgrade);
    RunUntilFight();
    const int64_t goldBefore = game.Hub().goldAmount;
    HitEnemy(10.0f);
    game.RunFor(0.5);
    HitEnemy(1.0f);
    ASSERT_TRUE(game.RunUntil([this] { return InScene("Seize"); }, 8.0));
    EXPECT_TRUE(Conquered("Upgrade"));
    EXPECT_EQ(game.Hub().goldAmount, goldBefore);
    EXPECT_TRUE(game.Hub().topButtons->activeSelf());
    EXPECT_FALSE(game.Hub().isOpenMenu);
}

TEST_F(BattleFixture, AStarWonTwiceIsListedOnce)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(Enter(&kUpgrade));
        RunUntilFight();
        HitEnemy(10.0f);
        game.RunFor(0.5);
        HitEnemy(1.0f);
        ASSERT_TRUE(game.RunUntil([this] { return InScene("Seize"); }, 8.0));
    }
    // Conquered asks for exactly one entry, so a second record of the star would make this fail
    // just as no record would.
    EXPECT_TRUE(Conquered("Upgrade"));
}

TEST(BattleGoldPrize, IsAHundredPerWholePointInSixtyFourBitsAndNeverNegative)
{
    struct Case {
        float starPoint;
        int64_t gold;
    };
    // Whole points times a hundred: 12.7 gives 12 x 100, 0.99 gives 0. Negative points and NaN
    // give 0. 3.0e7 gives 3,000,000,000, which no longer fits in a 32-bit int. For 1.0e20 the
    // points are capped at the largest 32-bit int: 2,147,483,647 x 100 = 214,748,364,700.
    const Case cases[] = {{12.7f, 1200}, {0.0f, 0}, {0.99f, 0}, {-5.0f, 0}, {std::nanf(""), 0},
        {3.0e7f, 3'000'000'000LL}, {1.0e20f, 214'748'364'700LL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starPoint);
        EXPECT_EQ(BattleSystem::GoldPrize(c.starPoint), c.gold);
    }
}

TEST_F(BattleFixture, ThePrizeDrawGivesDistinctWeightedItemsAndRepeatsOnlyWhenTheCatalogueIsShort)
{
    Enter(&kTen);
    GeneralMethod& general = *game.Hub().generalMethod;
    for (const bool isWheel : {true, false}) {
        SCOPED_TRACE(isWheel);
        engine::Random::Current().Seed(7);
        const std::vector<const Item*> first = referee->PrizeItemselect(isWheel);
        ASSERT_EQ(first.size(), isWheel ? 8u : 10u);
        // A set of the pointers drops repeats, so equal sizes mean that the 8 wheel cells or 10
        // reel cells hold different items.
        EXPECT_EQ(std::set<const Item*>(first.begin(), first.end()).size(), first.size());
        for (const Item* item : first) {
            EXPECT_GT(item->chance, 0.0f) << item->itemID;
        }
        engine::Random::Current().Seed(7);
        EXPECT_EQ(referee->PrizeItemselect(isWheel), first) << "the same seed draws the same prizes";
    }

    // A catalogue with three weighted items and one without: the three fill the cells in turn.
    const std::vector<const Item*> saved = general.items;
    // Sized once and not grown afterwards, as the catalogue below holds pointers into it.
    std::vector<Item> shortList(4);
    for (int i = 0; i < 4; ++i) {
        shortList[static_cast<std::size_t>(i)].itemID = "short_" + std::to_string(i);
        shortList[static_cast<std::size_t>(i)].chance = i == 2 ? 0.0f : 1.0f;
    }
    general.items = {&shortList[0], &shortList[1], &shortList[2], &shortList[3]};
    const std::vector<const Item*> drawn = referee->PrizeItemselect(true);
    // Put back before the first assertion that can leave the test and before shortList is
    // destroyed; otherwise the hub's catalogue would keep pointers to dead items.
    general.items = saved;
    ASSERT_EQ(drawn.size(), 8u);
    // Eight cells filled from three items make two full runs, cells 0 to 2 and 3 to 5, and a rest
    // of two. The bound of 6 keeps the loop to the full runs.
    for (std::size_t start = 0; start + 3 <= 6; start += 3) {
        EXPECT_EQ(std::set<const Item*>(
                      drawn.begin() + static_cast<long>(start), drawn.begin() + static_cast<long>(start) + 3)
                      .size(),
            3u)
            << "each run of three holds every weighted item once";
    }
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), &shortList[2]), 0) << "never an item without a chance";
}

TEST_F(BattleFixture, ATileDipsAndComesBackWhenAShotsRangeHasPassedOverIt)
{
    Enter(&kTen);
    game.Step();
    BattleMap& map = *engine::FindObjectOfType<BattleMap>();
    engine::Transform& tile = *map.tileUpData[40];
    BattleMapTile& bounce = *tile.gameObject().GetComponent<BattleMapTile>();
    const float rest = tile.Position().y;

    // A shot's range trigger over the tile, then gone: its contact ends.
    auto pass = [&](const char* tag) {
        // Each call makes a new shot and leaves it switched off in the scene. Kinematic and
        // without gravity, it stays where it is put, and as a trigger it touches the tile without
        // pushing it.
        engine::GameObject& shot = engine::GameObject::Create("Shot");
        shot.tag = tag;
        shot.transform().localPosition = tile.Position();
        auto& body = shot.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        body.gravityScale = 0.0f;
        auto& circle = shot.AddComponent<engine::CircleCollider2D>();
        circle.isTrigger = true;
        circle.SetRadius(0.2f);
        // Two steps let the contact begin. Switching the shot off then ends it, and the last step
        // lets the tile learn of it.
        game.Step(2);
        shot.SetActive(false);
        game.Step();
    };
    pass("Untagged");
    EXPECT_FALSE(bounce.isAnimation) << "only a shot's range moves a tile";
    pass("range");
    EXPECT_TRUE(bounce.isAnimation);
    // Just short of the 0.3 s the descent takes, so the tile is near its lowest point, hence the
    // tolerance of 0.05.
    game.RunFor(0.28);
    EXPECT_NEAR(tile.Position().y, rest - 0.5f, 0.05f) << "down half a unit in 0.3 s";
    pass("range");
    // Lets the first bounce run out. A bounce begun afresh by the second pass would have spent 0.3
    // s falling and still be on its way up here.
    game.RunFor(0.4);
    EXPECT_FALSE(bounce.isAnimation);
    EXPECT_NEAR(tile.Position().y, rest, 1e-4f) << "back up, a second pass during the bounce changing nothing";
}
