// The defence battle headless: the main scene's frame with a whole wave at its lines, and a long run of waves whose
// ships are destroyed as they arrive.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/DataManager.h"
#include "game/core/EnemyPool.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/data/GameTables.h"
#include "game/defence/BulletControll.h"
#include "game/defence/EnemyShipBase.h"
#include "game/defence/RobotMissile.h"
#include "game/defence/ShipBullet.h"
#include "game/defence/SpawnManager.h"
#include "game/defence/StageManager.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessGame.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 0.02f;

/// The suite's one brief run of every benchmark sets DEFENCE_BENCH_QUICK: short warm-ups and 20 stages, since the
/// figures are not judged there.
bool IsQuick() { return std::getenv("DEFENCE_BENCH_QUICK") != nullptr; }

/// The wave size before the stage's growth, for a player who won every wave from stage 1.
int WaveSizeBefore(int stage)
{
    int w = 5;
    for (int s = 1; s < stage; ++s) {
        if (s % StageManager::GrowthStep(w) == 0) {
            ++w;
        }
    }
    return w;
}

/// The main scene started directly, headless, in a fresh save folder, past its start-up.
class Battle {
public:
    Battle()
    {
        if (!game_.IsLoaded()) {
            return;
        }
        engine::GameObject* stageObject = engine::GameObject::Find("StageManager");
        stage = stageObject->GetComponent<StageManager>();
        spawn = stageObject->GetComponent<SpawnManager>();
        enemyPool = engine::GameObject::Find("EnemyPool")->GetComponent<EnemyPool>();
    }

    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    bool IsLoaded() const { return game_.IsLoaded(); }
    GameManager& hub() { return GameManager::Instance(); }
    GeneralMethod& general() { return *GameManager::Instance().generalMethod; }

    void Frame() { game_.Frame(); }

    /// Builds all four weapons on the first four nodes, as a save's rebuild does; false when a node stayed empty.
    bool BuildAllWeapons()
    {
        const char* const weapons[] = {"defense_vulcan", "defense_cannon", "defense_laser", "defense_robot"};
        for (int node = 0; node < 4; ++node) {
            hub().loadDataWeapon.Invoke(SaveWeaponModel{node, weapons[node]});
        }
        for (int i = 0; i < 25; ++i) {
            Frame();
        }
        for (const char* name : {"VulcanTower", "CannonTower", "LaserTower", "RobotTower"}) {
            if (engine::GameObject::Find(name) == nullptr) {
                return false;
            }
        }
        return true;
    }

    /// Starts the wave of a player at `stage` who won every wave before it.
    void StartWave(int stageIndex, float maxHp)
    {
        general().indexEnemy = WaveSizeBefore(stageIndex);
        DataManager::Instance().stageIndex = stageIndex;
        hub().SetStarHp(maxHp);
        stage->AttackButton();
    }

    /// Tops up every live ship's HP so that the turrets' fire never ends the measured wave.
    void ShieldLiveShips()
    {
        for (const auto& ship : hub().enemyActive) {
            if (ship && ship->activeSelf()) {
                ship->GetComponent<EnemyShipBase>()->enemyValue.hp = 1.0e30f;
            }
        }
    }

    int KillLiveShips()
    {
        live_.clear();
        for (const auto& ship : hub().enemyActive) {
            if (ship && ship->activeSelf()) {
                live_.push_back(ship->GetComponent<EnemyShipBase>());
            }
        }
        for (EnemyShipBase* ship : live_) {
            ship->Damage(1.0e12f);
        }
        return static_cast<int>(live_.size());
    }

    int Growths() const { return spawn->GrowthCount() + enemyPool->enemyPoolList.GrowthCount(); }

    /// Live objects by kind: ships and missiles from the hub's lists, shots by their components, and every entry of
    /// the enemy pool by its label (objects out of the pool).
    void CountLiveEntities(benchmark::State& state)
    {
        state.counters["ships"] = static_cast<double>(hub().enemyActive.size());
        state.counters["missiles"] = static_cast<double>(hub().enemyWeapon.size());
        state.counters["ship_bullets"] = static_cast<double>(engine::FindObjectsOfType<ShipBullet>().size());
        state.counters["turret_shots"] = static_cast<double>(engine::FindObjectsOfType<BulletControll>().size());
        state.counters["robot_missiles"] = static_cast<double>(engine::FindObjectsOfType<RobotMissile>().size());
        const PoolList& pools = enemyPool->enemyPoolList;
        for (int entry = 0; entry < pools.EntryCount(); ++entry) {
            if (static_cast<size_t>(entry) >= enemyPool->enemyObjects.size()) {
                break;
            }
            std::string label = "out_" + enemyPool->enemyObjects[static_cast<size_t>(entry)].objectPoolName;
            std::ranges::replace(label, ' ', '_');
            state.counters[label] = pools.MadeCount(entry) - pools.QueuedCount(entry);
        }
    }

    StageManager* stage = nullptr;
    SpawnManager* spawn = nullptr;
    EnemyPool* enemyPool = nullptr;

private:
    bench::HeadlessGame game_;
    std::vector<EnemyShipBase*> live_;
};

// The logic frame with every ship of the stage's wave at its line and firing at a star that cannot fall, and all four
// weapons firing back at ships whose HP is topped up every frame, so the wave never ends.
void BM_WaveAtItsLines(benchmark::State& state)
{
    Battle battle;
    if (!battle.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    if (!battle.BuildAllWeapons()) {
        state.SkipWithError("the four weapons were not built");
        return;
    }
    const int stageIndex = static_cast<int>(state.range(0));
    battle.StartWave(stageIndex, 1.0e30f);
    const int size = battle.stage->enemyCount;
    // Every ship sent and at its line (the slowest needs about 16 s from the right edge), and long enough for the
    // pools of shots and effects to have served each of their objects once: a steady frame is one the battle could
    // repeat for ever, not the first flight of a pooled shot.
    const double warmUpSeconds = IsQuick() ? 2.0 : std::max(size * 1.0 + 20.0, 300.0);
    for (int i = 0; i < static_cast<int>(warmUpSeconds / kFrameSeconds); ++i) {
        battle.Frame();
        battle.ShieldLiveShips();
    }
    bench::MeasureSteadyFrames(
        state,
        [&battle] {
            battle.Frame();
            battle.ShieldLiveShips();
        },
        kFrameSeconds);
    battle.CountLiveEntities(state);
    state.counters["wave"] = size;
    state.counters["pool_growths"] = battle.Growths();
}

// A thousand waves from stage 1, every ship destroyed on arrival: wall time per hundred stages.
void BM_AutoKillThousandStages(benchmark::State& state)
{
    for (auto _ : state) {
        Battle battle;
        if (!battle.IsLoaded()) {
            state.SkipWithError("the shipped tables do not load");
            return;
        }
        const int stages = IsQuick() ? 20 : static_cast<int>(state.range(0));
        std::int64_t frames = 0;
        std::int64_t ships = 0;
        auto lap = std::chrono::steady_clock::now();
        const auto start = lap;
        double slowestHundred = 0.0;
        battle.general().indexEnemy = 5;
        DataManager::Instance().stageIndex = 1;
        battle.hub().SetStarHp(100.0f);
        for (int s = 1; s <= stages; ++s) {
            battle.stage->AttackButton();
            do {
                ships += battle.KillLiveShips();
                battle.Frame();
                ++frames;
            } while (battle.general().wavePhase() != GeneralMethod::WavePhase::Idle);
            if (s % 100 == 0 || s == stages) {
                const auto now = std::chrono::steady_clock::now();
                const double seconds = std::chrono::duration<double>(now - lap).count();
                slowestHundred = std::max(slowestHundred, seconds);
                state.counters["s_per_100_stages_" + std::to_string(s)] = seconds;
                lap = now;
            }
        }
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["stage_reached"] = DataManager::Instance().stageIndex;
        state.counters["ships"] = static_cast<double>(ships);
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["us_per_frame"] = 1.0e6 * total / static_cast<double>(frames);
        state.counters["slowest_100_stages_s"] = slowestHundred;
        state.counters["pool_growths"] = battle.Growths();
    }
}

} // namespace

BENCHMARK(BM_WaveAtItsLines)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoKillThousandStages)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
