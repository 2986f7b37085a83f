#pragma once
// The main scene booted headless with its defence field, and the moves a test makes on it: set the battle up,
// start a wave, destroy ships as they come, wait for the wave's end.

#include "engine/core/GameObject.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/defence/EnemyShipBase.h"
#include "game/defence/SpawnManager.h"
#include "game/defence/StageManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace defence_test {

/// The star's maximum HP at stage `s` for a player who won every wave from stage 1.
inline float MaxHpAt(int s)
{
    return 100.0f + 0.1f * (static_cast<float>(s) * static_cast<float>(s + 1) / 2.0f - 1.0f);
}

class DefenceField {
public:
    explicit DefenceField(std::uint64_t seed = 1234)
        : game("MainScene", seed)
    {
        EXPECT_TRUE(game.RunUntilLoaded());
        game.RunFor(1.1); // the hub holds a camera again one second after the load
        engine::GameObject* stageObject = engine::GameObject::Find("StageManager");
        EXPECT_NE(stageObject, nullptr);
        stage = stageObject->GetComponent<StageManager>();
        spawn = stageObject->GetComponent<SpawnManager>();
        // Saves made by a test have no time host to ask.
        data().url.clear();
        data().urlReload.clear();
        game.Hub().soundPlay.Add(
            [this](const std::string& kind, int index) { played.emplace_back(kind, index); }, this);
        game.Hub().soundStop.Add(
            [this](const std::string& kind, int index) { stopped.emplace_back(kind, index); }, this);
    }

    GameManager& hub() { return game.Hub(); }
    GeneralMethod& general() { return *game.Hub().generalMethod; }
    DataManager& data() { return DataManager::Instance(); }

    /// The battle of a player at stage `s` with a wave of `w` ships and the star at `maxHp`.
    void SetBattle(int w, int s, float maxHp)
    {
        general().indexEnemy = w;
        // A fresh battle: a wave lost before (at another stage) leaves its growth flag set.
        general().isEnemyIndexAddCheck = false;
        data().stageIndex = s;
        hub().SetStarHp(maxHp);
    }

    /// Destroys every live ship through its damage interface; returns how many were destroyed.
    int KillLiveShips()
    {
        std::vector<EnemyShipBase*> live;
        for (const auto& ship : hub().enemyActive) {
            if (ship && ship->activeSelf()) {
                live.push_back(ship->GetComponent<EnemyShipBase>());
            }
        }
        for (EnemyShipBase* ship : live) {
            ship->Damage(1.0e9f);
        }
        return static_cast<int>(live.size());
    }

    /// Runs until the wave has ended and the battle is reset, destroying ships as they arrive when `isKilling`.
    /// Returns the ships destroyed; false in `ended` when it did not end within `maxSeconds`.
    int RunWave(bool isKilling, double maxSeconds, bool* ended = nullptr)
    {
        int killed = 0;
        const bool done = game.RunUntil(
            [&] {
                if (isKilling) {
                    killed += KillLiveShips();
                }
                return general().wavePhase() == GeneralMethod::WavePhase::Idle;
            },
            maxSeconds);
        if (ended != nullptr) {
            *ended = done;
        }
        return killed;
    }

    int CountPlayed(const std::string& kind, int index) const
    {
        int count = 0;
        for (const auto& [k, i] : played) {
            count += k == kind && i == index ? 1 : 0;
        }
        return count;
    }

    support::GameHarness game;
    StageManager* stage = nullptr;
    SpawnManager* spawn = nullptr;
    std::vector<std::pair<std::string, int>> played;
    std::vector<std::pair<std::string, int>> stopped;
};

} // namespace defence_test
