// The battle harness: whole battles with the game's own weapons, ships and tables, bought the way a player buys
// modules in the hub, checked against the balance the conquest is tuned for (docs/data.md, "Conquest").

#include "engine/core/Log.h"
#include "game/conquest/BattleTimeline.h"
#include "game/core/data/DefenseTower.h"

#include "BattleFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using battle_test::BattleFixture;

/// The module stats a player has bought, and what they cost.
struct Build {
    SeizeUpgradeData stats = DataManager::NewPlayerSeizeData();
    int64_t spent = 0;
    int purchases = 0;
};

/// One purchase of module `index` (laser, gun, missile, armour) as the hub sells it: the gain onto its stat, the
/// points onto the star point, the price.
void Buy(Build& build, const DefenseTower& module, int index)
{
    float* stat[]
        = {&build.stats.laserDamage, &build.stats.gunDamage, &build.stats.missileDamage, &build.stats.armored};
    *stat[index] += module.towerDamage;
    build.stats.starPoint += module.turnSpeed;
    build.spent += static_cast<int64_t>(module.bulletSpeed);
    ++build.purchases;
}

/// Buys the given modules in turn until the star point reaches `needed`.
Build BuyRoundRobin(const std::vector<DefenseTower>& modules, const std::vector<int>& order, float needed)
{
    Build build;
    for (std::size_t i = 0; build.stats.starPoint < needed; ++i) {
        const int index = order[i % order.size()];
        Buy(build, modules[static_cast<std::size_t>(index)], index);
    }
    return build;
}

struct Outcome {
    bool isWon = false;
    bool isEnded = false;
    double fightSeconds = 0.0;
    float hpShareLeft = 0.0f;
};

class BattleBalance : public BattleFixture {
protected:
    /// Runs one battle of `build` against `star` to its end (at most `maxSeconds` of fight).
    Outcome Fight(const Build& build, const SeizeStarData& star, double maxSeconds = 120.0)
    {
        DataManager::Instance().seizeUpgradeData = build.stats;
        Enter(&star, false);
        Outcome outcome;
        if (referee == nullptr) {
            return outcome;
        }
        EXPECT_TRUE(game.RunUntil([this] { return referee->isBattleCheck; }, 5.0));
        outcome.isEnded = game.RunUntil(
            [&] {
                outcome.fightSeconds += 0.02;
                return !referee->isBattleCheck;
            },
            maxSeconds);
        outcome.hpShareLeft = referee->playerSlider->normalizedValue();
        game.RunFor(0.6);
        outcome.isWon = engine::FindObjectOfType<BattleTimeline>()->matchText->text == "Win";
        engine::Log::Info("battle harness: {} ({} points) against {} points: {} after {:.1f} s, {:.0f} % HP left",
            star.starName, star.starPoint, build.stats.starPoint, outcome.isWon ? "won" : "lost", outcome.fightSeconds,
            100.0f * outcome.hpShareLeft);
        return outcome;
    }

    /// The table's stars from the weakest up.
    std::vector<const SeizeStarData*> Stars() const
    {
        std::vector<const SeizeStarData*> stars;
        for (const SeizeStarData& star : game.tables().seizeStars) {
            stars.push_back(&star);
        }
        std::sort(stars.begin(), stars.end(), [](auto* a, auto* b) { return a->starPoint < b->starPoint; });
        return stars;
    }

    /// Skips when the battle scene carries no weapons yet.
    bool HasWeapons()
    {
        Enter(Stars().front());
        return referee != nullptr && !engine::FindObjectOfType<BattlePlayer>()->weaponObject.empty();
    }

    const std::vector<int> allModules{0, 1, 2, 3};
    const std::vector<int> noArmour{0, 1, 2};
};

constexpr int64_t kStartingGold = 50'000;

} // namespace

TEST_F(BattleBalance, TheWeakestStarOpensWithinThreePurchasesAndFallsWithinFifteenSeconds)
{
    if (!HasWeapons()) {
        GTEST_SKIP() << "the battle scene's weapons are not built";
    }
    const SeizeStarData& weakest = *Stars().front();
    EXPECT_EQ(weakest.seizeType, Util::SeizeType::Gold) << "the first star pays gold";
    const Build build = BuyRoundRobin(game.tables().seizeModules, {1, 2, 3, 0}, weakest.starPoint);
    EXPECT_LE(build.purchases, 3);
    EXPECT_LT(build.spent, 5000);
    const Outcome outcome = Fight(build, weakest);
    EXPECT_TRUE(outcome.isWon);
    EXPECT_LE(outcome.fightSeconds, 15.0);
}

TEST_F(BattleBalance, TheStartingGoldReachesTheWeakestStarOfEachPayingKind)
{
    for (const Util::SeizeType kind :
        {Util::SeizeType::Gold, Util::SeizeType::Roulette, Util::SeizeType::SlotMachine}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto stars = Stars();
        const auto weakest
            = std::find_if(stars.begin(), stars.end(), [kind](const SeizeStarData* s) { return s->seizeType == kind; });
        ASSERT_NE(weakest, stars.end()) << "every paying kind has a star";
        const Build build = BuyRoundRobin(game.tables().seizeModules, allModules, (*weakest)->starPoint);
        EXPECT_GE(kStartingGold - build.spent, 25'000) << (*weakest)->starName;
    }
}

TEST_F(BattleBalance, AtEqualStarPointEveryStarFallsAndTheStrongestTakesAFight)
{
    if (!HasWeapons()) {
        GTEST_SKIP() << "the battle scene's weapons are not built";
    }
    const auto stars = Stars();
    for (const SeizeStarData* star : stars) {
        SCOPED_TRACE(star->starName);
        const Outcome outcome = Fight(BuyRoundRobin(game.tables().seizeModules, allModules, star->starPoint), *star);
        EXPECT_TRUE(outcome.isEnded);
        EXPECT_TRUE(outcome.isWon);
        if (star == stars.back()) {
            EXPECT_GE(outcome.fightSeconds, 20.0);
            EXPECT_LE(outcome.fightSeconds, 60.0);
            EXPECT_GE(outcome.hpShareLeft, 0.2f);
            EXPECT_LE(outcome.hpShareLeft, 0.8f);
        }
    }
}

TEST_F(BattleBalance, WithoutArmourTheStrongestThirdWins)
{
    if (!HasWeapons()) {
        GTEST_SKIP() << "the battle scene's weapons are not built";
    }
    const auto stars = Stars();
    for (std::size_t i = stars.size() - stars.size() / 3; i < stars.size(); ++i) {
        SCOPED_TRACE(stars[i]->starName);
        const Outcome outcome
            = Fight(BuyRoundRobin(game.tables().seizeModules, noArmour, stars[i]->starPoint), *stars[i]);
        EXPECT_TRUE(outcome.isEnded);
        EXPECT_FALSE(outcome.isWon);
    }
}

TEST_F(BattleBalance, ThePlayersMissileReachesTheEnemy)
{
    if (!HasWeapons()) {
        GTEST_SKIP() << "the battle scene's weapons are not built";
    }
    // A star strong enough to outlast a few missiles, too weak to end the fight first.
    const SeizeStarData& strongest = *Stars()[2];
    DataManager::Instance().seizeUpgradeData = DataManager::NewPlayerSeizeData();
    Enter(&strongest, false);
    // Only the launcher stays armed: every drop of the enemy's bar is a missile.
    BattlePlayer& player = *engine::FindObjectOfType<BattlePlayer>();
    std::vector<IWeaponSeize*> others;
    for (IWeaponSeize* weapon : player.shipWeapon) {
        if (weapon->WeaponType() != Util::SeizeWeaponType::Missile) {
            others.push_back(weapon);
        }
    }
    ASSERT_EQ(others.size() + 1, player.shipWeapon.size()) << "one launcher";
    for (IWeaponSeize* weapon : others) {
        weapon->BattleEnd();
        player.shipWeapon.erase(std::find(player.shipWeapon.begin(), player.shipWeapon.end(), weapon));
    }
    RunUntilFight();
    const float missile = DataManager::NewPlayerSeizeData().missileDamage + game.tables().seizeWeapons[1].towerDamage;
    game.RunFor(12.0);
    const float lost = strongest.starPoint - EnemyBar();
    EXPECT_GE(lost, missile - 1e-3f) << "at least one missile hit";
    EXPECT_NEAR(lost / missile, std::round(lost / missile), 1e-2f) << "whole missiles only";
}
