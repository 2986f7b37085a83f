#pragma once
// The battle scene as the star map opens it, with the fought star chosen by the test and both ships disarmed, so
// that every hit a test sees is one it made.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/conquest/BattleEnemy.h"
#include "game/conquest/BattlePlayer.h"
#include "game/conquest/BattleSystem.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/data/SeizeStarData.h"
#include "game/core/interfaces/IWeaponSeize.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace battle_test {

inline SeizeStarData Star(const char* name, float starPoint, Util::SeizeType kind)
{
    SeizeStarData star;
    star.starName = name;
    star.starPoint = starPoint;
    star.seizeType = kind;
    star.gold = static_cast<int32_t>(starPoint) * 100;
    return star;
}

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.RunUntilLoaded()); }

    /// Hands `star` over as the star map does and loads the battle scene; with `isDisarmed` the ships' weapons are
    /// switched off before the fight starts.
    void Enter(const SeizeStarData* star, bool isDisarmed = true)
    {
        referee = nullptr;
        // A scene change still under way would swallow this one.
        ASSERT_TRUE(game.RunUntil([this] { return !game.Hub().isSceneChangeCheck; }));
        DataManager::Instance().starData = star;
        game.Hub().SceneMove(Util::MoveScenes::BattlePlay);
        ASSERT_TRUE(game.RunUntil(
            [this] { return !game.Hub().isSceneChangeCheck && game.scenes().GetActiveScene().name == "BattlePlay"; }));
        game.Step(2);
        referee = engine::FindObjectOfType<BattleSystem>();
        ASSERT_NE(referee, nullptr);
        if (isDisarmed) {
            Disarm(engine::FindObjectOfType<BattlePlayer>()->shipWeapon);
            Disarm(engine::FindObjectOfType<BattleEnemy>()->shipWeapon);
        }
    }

    static void Disarm(std::vector<IWeaponSeize*>& weapons)
    {
        for (IWeaponSeize* weapon : weapons) {
            weapon->BattleEnd();
        }
        weapons.clear();
    }

    /// Runs until the opening has ended and hits count.
    void RunUntilFight()
    {
        ASSERT_TRUE(game.RunUntil([this] { return referee->isBattleCheck; }, 5.0));
    }

    bool InScene(const char* name) { return game.scenes().GetActiveScene().name == name; }

    void HitEnemy(float damage) { referee->DamageValue(false, damage); }
    void HitPlayer(float damage) { referee->DamageValue(true, damage); }
    float EnemyBar() const { return referee->enemySlider->value(); }
    float PlayerBar() const { return referee->playerSlider->value(); }

    support::GameHarness game;
    BattleSystem* referee = nullptr;
};

} // namespace battle_test
