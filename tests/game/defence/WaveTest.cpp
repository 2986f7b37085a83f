#include "engine/core/Time.h"
#include "game/defence/EnemyShipBase.h"

#include "DefenceField.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using defence_test::DefenceField;
using defence_test::MaxHpAt;

namespace {

nlohmann::json SaveAndRead(DefenceField& field)
{
    bool done = false;
    [](engine::Task<bool> save, bool* out) -> engine::Task<void> {
        co_await std::move(save);
        *out = true;
    }(field.data().SaveData(), &done)
                                                  .Forget();
    EXPECT_TRUE(field.game.RunUntil([&] { return done; }, 5.0));
    std::ifstream in(field.game.dataDir().path() / "database.json");
    return nlohmann::json::parse(in);
}

int ActiveShips(const SpawnManager& spawn)
{
    int active = 0;
    for (engine::Transform* ship : spawn.enemyPoolParent->children()) {
        active += ship->gameObject().activeSelf() ? 1 : 0;
    }
    return active;
}

} // namespace

// The wave grows by one at multiples of a step that widens with its size: 10 up to 20 ships, 25 up to 30, 50 up
// to 40, then 100.
TEST(Waves, GrowAtTheStepsOfTheirSize)
{
    struct Case {
        int w;
        int s;
        int grown;
    };
    const Case cases[] = {{5, 10, 6}, {20, 160, 21}, {21, 170, 21}, {21, 175, 22}, {30, 400, 31}, {40, 900, 41},
        {41, 950, 41}, {41, 1000, 42}, {5, 11, 5}};
    DefenceField field;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " ships at stage " << c.s);
        field.SetBattle(c.w, c.s, 1000.0f);
        field.stage->AttackButton();
        EXPECT_EQ(field.general().orgIndexEnemy, c.grown);
        EXPECT_EQ(field.stage->enemyCount, c.grown);
        // End it with a loss, which takes the growth back.
        field.hub().HpControl(1.0e9f);
        bool ended = false;
        field.RunWave(false, 10.0, &ended);
        ASSERT_TRUE(ended);
        EXPECT_EQ(field.general().indexEnemy, c.w);
    }
}

// Ships destroyed as soon as they come: every wave is won with exactly its size, the stage rises by one and the
// star's maximum grows by a tenth of the new stage.
TEST(Waves, AutoKilledWavesAreWonAtEveryStageAndSize)
{
    struct Case {
        int before;
        int s;
        int size;
    };
    const Case cases[] = {{5, 1, 5}, {5, 10, 6}, {14, 100, 15}, {20, 160, 21}, {21, 175, 22}, {30, 400, 31},
        {40, 900, 41}, {41, 1000, 42}};
    DefenceField field;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << "@" << c.s);
        field.SetBattle(c.before, c.s, MaxHpAt(c.s));
        field.game.log().Clear();
        field.stage->AttackButton();
        bool ended = false;
        const int killed = field.RunWave(true, c.size * 1.5 + 20.0, &ended);
        ASSERT_TRUE(ended);
        EXPECT_EQ(killed, c.size);
        EXPECT_EQ(field.game.log().Count("Wave won at stage " + std::to_string(c.s)), 1);
        EXPECT_EQ(field.data().stageIndex, c.s + 1);
        EXPECT_EQ(field.general().indexEnemy, c.size);
        EXPECT_NEAR(field.hub().maxHP, MaxHpAt(c.s + 1), 1.0e-3f * MaxHpAt(c.s + 1));
        EXPECT_FLOAT_EQ(field.hub().nowHP, field.hub().maxHP);
        EXPECT_FALSE(field.hub().isOpenMenu);
        EXPECT_EQ(field.game.log().Count("Pool grew"), 0);
    }
}

TEST(Waves, ALostWaveAtStageTenShrinksBackAndItsRetryGrowsAgain)
{
    DefenceField field;
    field.SetBattle(5, 10, 100.0f);
    field.stage->AttackButton();
    EXPECT_EQ(field.general().orgIndexEnemy, 6);
    field.game.RunFor(6.0);
    ASSERT_GT(field.hub().enemyActive.size(), 0u);
    field.hub().HpControl(1000.0f);
    EXPECT_TRUE(field.game.log().Contains("Wave lost at stage 10"));
    field.game.RunFor(0.6);
    EXPECT_EQ(ActiveShips(*field.spawn), 0) << "ships still out went back to their pools";
    EXPECT_TRUE(field.hub().enemyActive.empty());
    field.game.RunFor(2.0);
    EXPECT_EQ(field.general().wavePhase(), GeneralMethod::WavePhase::Idle);
    EXPECT_EQ(field.general().indexEnemy, 5);
    EXPECT_EQ(field.data().stageIndex, 10);
    EXPECT_FLOAT_EQ(field.hub().maxHP, 100.0f) << "a loss adds nothing";
    EXPECT_FLOAT_EQ(field.hub().nowHP, 100.0f) << "and refills the star";

    field.stage->AttackButton();
    EXPECT_EQ(field.general().orgIndexEnemy, 6);
    bool ended = false;
    EXPECT_EQ(field.RunWave(true, 30.0, &ended), 6);
    ASSERT_TRUE(ended);
    EXPECT_EQ(field.data().stageIndex, 11);
    EXPECT_EQ(field.general().indexEnemy, 6);
    EXPECT_FLOAT_EQ(field.hub().maxHP, 101.1f);
}

// The end of a wave: double speed ends at its first step, the turrets' lock stays for 2.5 s of normal time.
TEST(Waves, TheEndSequenceRunsAtNormalSpeedWhateverTheWaveRanAt)
{
    for (const bool isDouble : {false, true}) {
        SCOPED_TRACE(isDouble ? "double speed" : "normal speed");
        DefenceField field;
        field.hub().isSpeedState = isDouble;
        field.SetBattle(5, 3, 100.0f);
        field.stage->AttackButton();
        EXPECT_TRUE(field.hub().isOpenMenu);
        EXPECT_TRUE(field.hub().isAttackStage);
        field.game.RunFor(2.0); // the intro ends at 1.5 s
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), isDouble ? 2.0f : 1.0f);
        EXPECT_GE(field.CountPlayed("bg", 0), 1) << "battle music from the end of the intro";
        ASSERT_TRUE(field.game.RunUntil([&] {
            field.KillLiveShips();
            return !field.hub().isAttackStage;
        }));
        const double end = engine::Time::time();
        field.game.Step(1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(field.hub().isOpenMenu);
        ASSERT_TRUE(field.game.RunUntil([&] { return !field.hub().isOpenMenu; }));
        EXPECT_NEAR(engine::Time::time() - end, 2.5, 0.05);
        EXPECT_TRUE(field.stage->winPlayable->gameObject().activeSelf()) << "the win timeline plays";
        // The win timeline resets its objects, then the home music comes back a second later.
        ASSERT_TRUE(field.game.RunUntil([&] { return field.CountPlayed("bg", 1) > 0; }, 3.0));
        EXPECT_NEAR(engine::Time::time() - end, 3.6, 0.1);
        EXPECT_FALSE(field.stage->winPlayable->gameObject().activeSelf());
        for (size_t j = 0; j < field.stage->winAnimationObject.size(); ++j) {
            const engine::Vector3 p = field.stage->winAnimationObject[j]->transform().localPosition;
            EXPECT_FLOAT_EQ(p.x, StageManager::objPos[j].x);
            EXPECT_FLOAT_EQ(p.y, StageManager::objPos[j].y);
        }
    }
}

// A wave lost while ships still wait to be sent: none of them joins the retry, which sends exactly its size.
TEST(WaveDecisions, TheSpawningRoutineEndsWithItsWave)
{
    DefenceField field;
    field.SetBattle(20, 3, 100.0f);
    field.stage->AttackButton();
    field.game.RunFor(3.0);
    field.hub().HpControl(1000.0f);
    bool ended = false;
    field.RunWave(false, 5.0, &ended);
    ASSERT_TRUE(ended);
    field.game.RunFor(20.0);
    EXPECT_EQ(ActiveShips(*field.spawn), 0) << "no ship of the lost wave came after its end";

    field.stage->AttackButton();
    EXPECT_EQ(field.RunWave(true, 60.0, &ended), 20);
    EXPECT_TRUE(ended);
    EXPECT_EQ(field.data().stageIndex, 4);
}

TEST(WaveDecisions, TheHomeMusicStaysOffWhenTheNextWaveStartsBeforeItWouldReturn)
{
    DefenceField field;
    field.SetBattle(1, 3, 100.0f);
    field.stage->AttackButton();
    field.RunWave(true, 20.0);
    // The reset came at 2.5 s, the timeline's end at 2.6 s; its music would follow at 3.6 s.
    field.game.RunFor(0.3);
    field.stage->AttackButton();
    ASSERT_TRUE(field.hub().isAttackStage);
    field.game.RunFor(1.5);
    EXPECT_EQ(field.CountPlayed("bg", 1), 0);
}

TEST(WaveDecisions, ARefusedAttackTapLeavesTheHomeMusicPlaying)
{
    DefenceField field;
    field.hub().isOpenMenu = true;
    field.stage->AttackButton();
    EXPECT_FALSE(field.hub().isAttackStage);
    EXPECT_TRUE(field.stopped.empty());
}

TEST(WaveDecisions, TheIntroEndingAfterTheWaveLeavesNormalSpeed)
{
    DefenceField field;
    field.hub().isSpeedState = true;
    field.stage->AttackTimeLineObject();
    field.game.Step(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Saves store the wave size between waves: before this wave's growth during it and in a lost wave's ending, the
// grown size and the reset's maximum HP once it is won.
TEST(WaveDecisions, SavesStoreTheSizeAndHpBetweenWaves)
{
    DefenceField field;
    field.SetBattle(5, 10, 100.0f);
    field.stage->AttackButton();
    field.game.RunFor(8.0);
    ASSERT_FALSE(field.hub().enemyActive.empty()) << "ships are out";
    nlohmann::json saved = SaveAndRead(field);
    EXPECT_EQ(saved["indexEnemy"], 5) << "during the wave";
    EXPECT_FLOAT_EQ(saved["starHP"].get<float>(), 100.0f);

    field.hub().HpControl(1.0e9f);
    field.game.RunFor(1.0);
    saved = SaveAndRead(field);
    EXPECT_EQ(saved["indexEnemy"], 5) << "in a lost wave's ending";
    field.RunWave(false, 5.0);

    field.stage->AttackButton();
    ASSERT_TRUE(field.game.RunUntil(
        [&] {
            field.KillLiveShips();
            return field.general().wavePhase() == GeneralMethod::WavePhase::WinEnding;
        },
        30.0));
    saved = SaveAndRead(field);
    EXPECT_EQ(saved["indexEnemy"], 6) << "after the win, before the reset";
    EXPECT_EQ(saved["stageIndex"], 11);
    EXPECT_FLOAT_EQ(saved["starHP"].get<float>(), 101.1f);
    field.RunWave(false, 5.0);
    saved = SaveAndRead(field);
    EXPECT_EQ(saved["indexEnemy"], 6);
    EXPECT_FLOAT_EQ(saved["starHP"].get<float>(), 101.1f) << "the reset grants it once";
}

TEST(WaveDecisions, ShipsDestroyedAfterTheWaveEndedNeitherCountNorWin)
{
    DefenceField field;
    field.SetBattle(2, 3, 100.0f);
    field.stage->AttackButton();
    ASSERT_TRUE(field.game.RunUntil([&] { return !field.hub().enemyActive.empty(); }));
    EnemyShipBase* ship = field.hub().enemyActive.front()->GetComponent<EnemyShipBase>();
    field.hub().HpControl(1.0e9f);
    ship->Damage(1.0e9f);
    EXPECT_EQ(field.general().indexEnemy, 2);
    field.RunWave(false, 5.0);
    EXPECT_FALSE(field.game.log().Contains("Wave won"));
    EXPECT_EQ(field.data().stageIndex, 3);
}

// No ship can be made: the error is logged, the unsent ships leave the count and the wave ends in a win.
TEST(WaveDecisions, AWaveWhoseSpawningFailsEndsNormally)
{
    DefenceField field;
    for (int kind = 0; kind < 4; ++kind) {
        field.spawn->enemyShipPool[static_cast<size_t>(kind)].clear();
        field.spawn->ObjectShipPool[static_cast<size_t>(kind)].goPerfab = "NoSuchShip";
    }
    field.SetBattle(4, 3, 100.0f);
    field.stage->AttackButton();
    EXPECT_TRUE(field.game.log().Contains("Quintab Error : "));
    bool ended = false;
    field.RunWave(false, 5.0, &ended);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(field.game.log().Contains("Wave won at stage 3"));
}
