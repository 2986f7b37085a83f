// The conquest battle's weapons headless: an arena with both ships firing every weapon through their whole cycles
// over a floor of 224 tile triggers, measured per frame at its busiest, with more guns, at the weapons' end, over a
// minute of battle, and drawn by the software renderer.

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/conquest/BattleMissile.h"
#include "game/conquest/SeizeBullet.h"
#include "game/conquest/SeizeEnemyBullet.h"
#include "game/conquest/SeizeLaser.h"
#include "game/core/EnemyPool.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/data/GameTables.h"
#include "game/core/interfaces/IDamage.h"
#include "game/scenes/BattlePlayWeapons.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HubBuilder.h"
#include "support/AllocationCounter.h"
#include "support/SaveFolder.h"
#include "support/SoftwareTarget.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr const char* kArenaScene = "WeaponArena";
constexpr int kTileColumns = 16;
constexpr int kTileRows = 14;

/// A ship's hull: takes every hit and never falls, so the weapons cycle for as long as the measure runs.
class Hull : public engine::Component, public IDamage {
public:
    double taken = 0.0;
    void Damage(float _damage) override { taken += _damage; }
};

/// Restarts every idle weapon of its ship whenever one reports, as the battle's ships do while the fight runs.
class WeaponDriver : public engine::Component {
public:
    std::vector<IWeaponSeize*> weapons;
    void Arm(engine::Transform* target, bool isPlayer)
    {
        for (IWeaponSeize* weapon : weapons) {
            weapon->AddReloadCheck([this] { Reload(); }, this);
            weapon->WeaponDataInit(target, 0.01f, isPlayer);
        }
        Reload();
    }
    void Reload()
    {
        for (IWeaponSeize* weapon : weapons) {
            if (!weapon->WeaponWait()) {
                weapon->WeaponAttack();
            }
        }
    }
    void EndAll()
    {
        for (IWeaponSeize* weapon : weapons) {
            if (!weapon->BattleEndCheck()) {
                weapon->BattleEnd();
            }
        }
    }
};

/// A floor tile that notes the shots passing over it, standing in for the arena's dipping tiles.
class TileTrigger : public engine::Component {
public:
    int passes = 0;
    void OnTriggerEnter2D(engine::Collider2D& other) override { passes += other.gameObject().CompareTag("range"); }
};

engine::GameObject& Ship(const char* name, const char* tag, engine::Vector3 at, const char* sprite)
{
    engine::GameObject& ship = engine::GameObject::Create(name);
    ship.tag = tag;
    ship.transform().localPosition = at;
    auto& body = ship.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.gravityScale = 0.0f;
    auto& box = ship.AddComponent<engine::BoxCollider2D>();
    box.SetSize({2.2f, 1.1f});
    box.isTrigger = true;
    ship.AddComponent<Hull>();
    auto& look = ship.AddComponent<engine::SpriteRenderer>();
    look.sprite = sprite;
    look.size = {2.4f, 1.3f};
    look.sortingLayerName = "Object";
    return ship;
}

void Wall(const char* name, engine::Vector3 at, engine::Vector2 size)
{
    engine::GameObject& wall = engine::GameObject::Create(name);
    wall.tag = "endLine";
    wall.transform().localPosition = at;
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.isTrigger = true;
}

/// Extra guns beside the built ones, on the same pool entries.
void AddGuns(engine::GameObject& ship, const SeizeBullet& model, int count, std::vector<IWeaponSeize*>& into)
{
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine::GameObject::Create("ExtraGun", &ship.transform());
        object.transform().localPosition
            = model.transform().localPosition + engine::Vector3{0.0f, 0.12f * static_cast<float>(i + 1), 0.0f};
        auto& gun = object.AddComponent<SeizeBullet>();
        gun.poolIndex = model.poolIndex;
        gun.isEnemyCheck = model.isEnemyCheck;
        into.push_back(&gun);
    }
}

/// The arena started headless in a fresh save folder, its weapons armed; `gunFactor` guns per built gun. The enemy
/// is armed a second before the player, so that both beams come on together at the end of the first wind-ups, five
/// seconds in. The pools are made large enough for the fight from the start.
class Arena {
public:
    explicit Arena(int gunFactor = 1)
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warn);
        tables_ = LoadGameTables(engine::DataDir() / "tables");
        engine::ApplicationOptions options;
        options.headless = true;
        options.fixedDeltaSeconds = kFrameSeconds;
        app_ = std::make_unique<engine::Application>(options);
        engine::PersistentData::SetPath(folder_.path());
        appHttp_ = &engine::HttpClient::Current();
        engine::HttpClient::SetCurrent(&http_);
        if (!tables_.IsLoaded()) {
            return;
        }
        GameScenes::Register(app_->scenes, *tables_.tables);
        app_->scenes.Register(kArenaScene, [this, gunFactor](engine::Scene& scene) { Build(scene, gunFactor); });
        app_->scenes.LoadSceneImmediate(kArenaScene);
        for (int i = 0; i < 60; ++i) {
            engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
            app_->Frame(kFrameSeconds);
        }
        enemyDriver_->Arm(&player_->transform(), false);
        RunFor(1.0);
        playerDriver_->Arm(&enemy_->transform(), true);
    }

    ~Arena()
    {
        app_->scenes.DestroyEverything();
        engine::HttpClient::SetCurrent(appHttp_);
    }

    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    bool IsLoaded() const { return tables_.IsLoaded(); }
    engine::Application& app() { return *app_; }
    void Frame() { app_->Frame(kFrameSeconds); }
    void RunFor(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrameSeconds); ++i) {
            Frame();
        }
    }
    void EndWeapons()
    {
        playerDriver_->EndAll();
        enemyDriver_->EndAll();
    }

    /// Counted over the pools' instances, gathered once, so that counting allocates nothing.
    int LiveBullets()
    {
        if (bullets_.empty()) {
            bullets_ = engine::FindObjectsOfType<SeizeEnemyBullet>(true);
        }
        int n = 0;
        for (const SeizeEnemyBullet* bullet : bullets_) {
            n += bullet->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return n;
    }
    int LiveMissiles()
    {
        if (missiles_.empty()) {
            missiles_ = engine::FindObjectsOfType<BattleMissile>(true);
        }
        int n = 0;
        for (const BattleMissile* missile : missiles_) {
            n += missile->isAttackMissile ? 1 : 0;
        }
        return n;
    }
    int BeamsOn() const
    {
        int n = 0;
        for (const SeizeLaser* laser : lasers_) {
            n += laser->laserCollider->enabled() ? 1 : 0;
        }
        return n;
    }
    int Growths() const { return enemyPool_->enemyPoolList.GrowthCount(); }

private:
    void Build(engine::Scene& scene, int gunFactor)
    {
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().localPosition = {10.0f, 5.0f, -10.0f};
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
        engine::GameObject& poolObject = engine::GameObject::Create("ObjectPool");
        auto& objects = poolObject.AddComponent<ObjectPool>();
        objects.gamePoolParent = &poolObject.transform();
        objects.effectPoolParent = &poolObject.transform();
        HubBuilder::Build(*tables_.tables);

        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::RectTransform>();
        engine::GameObject& icons = engine::GameObject::Create("WeaponIcons", &canvasObject.transform());
        icons.AddComponent<engine::RectTransform>();
        player_ = &Ship("BattlePlayer", "battleShip", {15.0f, 2.0f, 0.0f}, "seize_launcher");
        enemy_ = &Ship("BattleEnemy", "enemy", {5.0f, 8.0f, 0.0f}, "seize_laser_enemy");
        Wall("EndLineLeft", {-3.0f, 5.0f, 0.0f}, {1.0f, 20.0f});
        Wall("EndLineRight", {23.0f, 5.0f, 0.0f}, {1.0f, 20.0f});
        Wall("EndLineBottom", {10.0f, -4.0f, 0.0f}, {30.0f, 1.0f});
        Wall("EndLineTop", {10.0f, 14.0f, 0.0f}, {30.0f, 1.0f});
        for (int row = 0; row < kTileRows; ++row) {
            for (int column = 0; column < kTileColumns; ++column) {
                engine::GameObject& tile = engine::GameObject::Create("Tile");
                tile.transform().localPosition
                    = {1.0f + 1.25f * static_cast<float>(column), -0.5f + 0.8f * static_cast<float>(row), 0.0f};
                auto& box = tile.AddComponent<engine::BoxCollider2D>();
                box.SetSize({1.2f, 0.75f});
                box.isTrigger = true;
                tile.AddComponent<TileTrigger>();
            }
        }
        const BattlePlayWeapons::Weapons built = BattlePlayWeapons::Build(scene, *player_, *enemy_, icons.transform());
        playerDriver_ = &player_->AddComponent<WeaponDriver>();
        enemyDriver_ = &enemy_->AddComponent<WeaponDriver>();
        for (engine::GameObject* object : built.player) {
            playerDriver_->weapons.push_back(object->GetComponent<IWeaponSeize>());
        }
        for (engine::GameObject* object : built.enemy) {
            enemyDriver_->weapons.push_back(object->GetComponent<IWeaponSeize>());
        }
        AddGuns(*player_, *built.player.at(0)->GetComponent<SeizeBullet>(), gunFactor - 1, playerDriver_->weapons);
        AddGuns(*enemy_, *built.enemy.at(0)->GetComponent<SeizeBullet>(), gunFactor - 1, enemyDriver_->weapons);
        lasers_ = {built.player.at(2)->GetComponent<SeizeLaser>(), built.enemy.at(1)->GetComponent<SeizeLaser>()};
        enemyPool_ = engine::GameObject::Find("EnemyPool")->GetComponent<EnemyPool>();
        // Before the pool fills: each gun's bullets live up to five seconds, and more guns fire more of them.
        for (int entry : {BattlePlayWeapons::Entry::playerBullet, BattlePlayWeapons::Entry::enemyBullet,
                 BattlePlayWeapons::Entry::bulletExplosion}) {
            enemyPool_->enemyObjects.at(static_cast<size_t>(entry)).count = 32 * gunFactor;
        }
    }

    GameTablesLoad tables_;
    bench::SaveFolder folder_;
    std::unique_ptr<engine::Application> app_;
    engine::FakeHttpClient http_;
    engine::HttpClient* appHttp_ = nullptr;
    engine::GameObject* player_ = nullptr;
    engine::GameObject* enemy_ = nullptr;
    WeaponDriver* playerDriver_ = nullptr;
    WeaponDriver* enemyDriver_ = nullptr;
    std::vector<SeizeLaser*> lasers_;
    std::vector<SeizeEnemyBullet*> bullets_;
    std::vector<BattleMissile*> missiles_;
    EnemyPool* enemyPool_ = nullptr;
};

/// Runs until both beams are on, at most `maxSeconds`; false when they never were together.
bool RunToBothBeams(Arena& arena, double maxSeconds = 12.0)
{
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrameSeconds); ++i) {
        arena.Frame();
        if (arena.BeamsOn() == 2) {
            return true;
        }
    }
    return false;
}

// The logic frame at the fight's peak: both beams on, two bursts and the missile in the air, over the tile floor.
// Each iteration is one frame of the beams' second together.
void BM_BattlePeakFrame(benchmark::State& state)
{
    Arena arena;
    if (!arena.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    if (!RunToBothBeams(arena)) {
        state.SkipWithError("the two beams never shone together");
        return;
    }
    const int bullets = arena.LiveBullets();
    const int missiles = arena.LiveMissiles();
    int peakBullets = bullets;
    const int growths = arena.Growths();
    int beamFrames = 0;
    bench::MeasureSteadyFrames(
        state,
        [&] {
            arena.Frame();
            beamFrames += arena.BeamsOn() == 2 ? 1 : 0;
            peakBullets = std::max(peakBullets, arena.LiveBullets());
        },
        kFrameSeconds);
    state.counters["bullets"] = bullets;
    state.counters["peak_bullets"] = peakBullets;
    state.counters["missiles"] = missiles;
    state.counters["frames_with_both_beams"] = beamFrames;
    state.counters["tiles"] = kTileColumns * kTileRows;
    state.counters["pool_growths"] = arena.Growths() - growths;
}

// The logic frame over whole weapon cycles, once two cycles of every weapon have run. Each iteration is one frame;
// the slowest frame of the run is reported apart with what was in the air then. Arg: guns per built gun (1, 4, 16).
void BM_BattleFrame(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    Arena arena(factor);
    if (!arena.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    arena.RunFor(20.0);
    const int growthsWarm = arena.Growths();
    arena.LiveBullets();
    double slowest = 0.0;
    int bulletsAtSlowest = 0;
    int beamsAtSlowest = 0;
    int peakBullets = 0;
    bench::MeasureSteadyFrames(
        state,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            arena.Frame();
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (spent > slowest) {
                slowest = spent;
                bulletsAtSlowest = arena.LiveBullets();
                beamsAtSlowest = arena.BeamsOn();
            }
            peakBullets = std::max(peakBullets, arena.LiveBullets());
        },
        kFrameSeconds);
    state.counters["slowest_frame_ratio"] = slowest / kFrameSeconds;
    state.counters["bullets_at_slowest"] = bulletsAtSlowest;
    state.counters["beams_at_slowest"] = beamsAtSlowest;
    state.counters["peak_bullets"] = peakBullets;
    state.counters["pool_growths_after_warm_up"] = arena.Growths() - growthsWarm;
}

// The frame in which every weapon of both ships is switched off at its busiest, with the shots still flying.
void BM_BattleEndFrame(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Arena arena;
        if (!arena.IsLoaded()) {
            state.SkipWithError("the shipped tables do not load");
            return;
        }
        const bool peaked = RunToBothBeams(arena);
        const std::int64_t before = bench::Allocations();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        arena.EndWeapons();
        arena.Frame();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        state.counters["end_frame_ratio"] = spent / kFrameSeconds;
        state.counters["end_frame_allocs"] = static_cast<double>(bench::Allocations() - before);
        state.counters["at_peak"] = peaked ? 1 : 0;
        state.ResumeTiming();
    }
}

// A minute of battle simulated as fast as it runs: wall seconds for 3,000 frames.
void BM_BattleMinute(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Arena arena;
        if (!arena.IsLoaded()) {
            state.SkipWithError("the shipped tables do not load");
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        arena.RunFor(60.0);
        state.counters["wall_s_for_60_s"]
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

using bench::SoftwareTarget;

// One battle frame at its busiest drawn into a 1280 x 720 software target: ships, bullets, the missile, both beams
// with their flashes, and the icons. Reported, not judged.
void BM_BattleSoftwareDraw(benchmark::State& state)
{
    Arena arena;
    if (!arena.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    SoftwareTarget target;
    if (target.renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    RunToBothBeams(arena);
    for (int i = 0; i < 3; ++i) {
        arena.app().renderer.Draw(target.context, *target.cache);
    }
    for (auto _ : state) {
        arena.app().renderer.Draw(target.context, *target.cache);
    }
    state.counters["bullets"] = arena.LiveBullets();
    state.counters["beams"] = arena.BeamsOn();
}

} // namespace

BENCHMARK(BM_BattlePeakFrame)->Iterations(45)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleEndFrame)->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleMinute)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleSoftwareDraw)->Unit(benchmark::kMillisecond);
