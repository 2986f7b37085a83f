// The star map: one frame of a held drag (the pointer test, the camera move and every star's visibility check) with
// the map's 12 stars and with 200, as a share of the 20 ms frame (the goal at most 1 %).

#include "engine/app/Application.h"
#include "engine/core/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/PersistentData.h"
#include "game/conquest/InvasionControl.h"
#include "game/conquest/InvasionPanel.h"
#include "game/conquest/StarLink.h"
#include "game/core/GameManager.h"
#include "game/core/data/GameTables.h"
#include "game/scenes/GameScenes.h"
#include "support/SaveFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// This is both the step every frame advances by and the budget that the drag's time is divided by,
// so changing it shifts the reported share too.
constexpr float kFrameSeconds = 0.02f;

engine::ApplicationOptions Options()
{
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = kFrameSeconds;
    return options;
}

/// The game started in the conquest scene with the star map open and `extraStars` more stars spread over it.
struct MapRun {
    // Keeps pointers into `tables` through the extra stars, so the tables must outlive the run.
    // The app is built first, and the client current at that point is saved before the fake one
    // replaces it.
    MapRun(const GameTables& tables, int extraStars)
        : app(Options())
    {
        engine::PersistentData::SetPath(folder.path());
        appHttp = &engine::HttpClient::Current();
        engine::HttpClient::SetCurrent(&http);
        GameScenes::Register(app.scenes, tables);
        app.scenes.LoadSceneImmediate("Seize");
        Run(100);
        panel = engine::GameObject::Find("SeizeManager")->GetComponent<InvasionPanel>();
        control = engine::GameObject::Find("InvasionControl")->GetComponent<InvasionControl>();
        panel->OpenInvasion(true);
        engine::GameObject* group = engine::GameObject::Find("MapGroup");
        for (int i = 0; i < extraStars; ++i) {
            engine::GameObject& star
                = engine::GameObject::Create("Star Extra " + std::to_string(i), &group->transform());
            // Rows of 33 stars, one unit apart from x = 84 to 116 and 2.5 apart in y. Star 40 gets
            // 40 % 33 = 7 and 40 / 33 = 1, so it lands at (91, 2.5).
            star.transform().localPosition
                = {84.0f + static_cast<float>(i % 33), static_cast<float>(i / 33) * 2.5f, 0.0f};
            auto& link = star.AddComponent<StarLink>();
            link.startImage
                = &engine::GameObject::Create("StarImage", &star.transform()).AddComponent<engine::SpriteRenderer>();
            link.startImage->sprite = "seize_star_blue";
            link.pointText
                = &engine::GameObject::Create("PointText", &star.transform()).AddComponent<engine::TextMesh>();
            link.starData = &tables.seizeStars.front();
            link.occupuText = link.startImage;
        }
        Run(5);
        // The press gets a frame of its own before the move, so the 240-pixel shift to the left
        // arrives as a drag of a button already down. No release is injected.
        engine::Input::Current().InjectPress({640.0f, 360.0f});
        Run(1);
        engine::Input::Current().InjectMove({400.0f, 360.0f});
        Run(1);
        panel->OpenInvasion(true); // back at the start, the pointer held
    }
    ~MapRun()
    {
        // The scene objects go while the fake client still exists. The saved client is then put
        // back, because `http` is destroyed before `app` and would leave the current client
        // dangling.
        app.scenes.DestroyEverything();
        engine::HttpClient::SetCurrent(appHttp);
    }
    // The current HTTP client is set to the address of this object's own `http` member, which a
    // copy would not share.
    MapRun(const MapRun&) = delete;
    MapRun& operator=(const MapRun&) = delete;

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // File reads are waited for before each frame, so what a fixed number of frames
            // reaches depends less on disk speed.
            engine::FileStore::WaitForPendingReads(std::chrono::seconds(10));
            app.Frame(kFrameSeconds);
        }
    }

    // Declared before `app`, so the save folder is made first and outlives it.
    bench::SaveFolder folder;
    engine::Application app;
    engine::FakeHttpClient http;
    engine::HttpClient* appHttp = nullptr;
    InvasionPanel* panel = nullptr;
    InvasionControl* control = nullptr;
};

void BM_StarMapHeldDrag(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    GameTablesLoad load = LoadGameTables(engine::DataDir() / "tables");
    if (!load.IsLoaded()) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    const int stars = static_cast<int>(state.range(0));
    const int tableStars = static_cast<int>(load.tables->seizeStars.size()) + 1;
    // With 11 table rows `tableStars` is 12, so an argument of 12 adds no stars and 200 adds 188.
    // Smaller arguments add none.
    MapRun run(*load.tables, stars > tableStars ? stars - tableStars : 0);
    if (!engine::Input::GetMouseButton(0) || !run.control->isInvasionCheck) {
        state.SkipWithError("the map is not open with the pointer held");
        return;
    }
    engine::Transform& camera = GameManager::Instance().mainCamera->transform();
    std::int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Calls the drag step directly instead of a whole app frame, so the rest of the scene
        // stays out of the timing.
        run.control->DragFrame();
        // From the right edge back to the left one, so the drag keeps moving the camera.
        if (camera.localPosition.x >= 116.0f) {
            camera.localPosition.x = 84.0f;
        }
        ++frames;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // Average seconds per drag step over the 0.02 s frame: 100 µs gives 0.005, or 0.5 %.
    state.counters["budget_share"] = spent.count() / static_cast<double>(frames) / kFrameSeconds;
    state.counters["stars"] = static_cast<double>(engine::FindObjectsOfType<StarLink>().size());
}

} // namespace

BENCHMARK(BM_StarMapHeldDrag)->Arg(12)->Arg(200)->Unit(benchmark::kMicrosecond);
