// The first-launch story as it plays in the main scene, beside 200 animators like the title's (a bobbing body, a
// thruster switched on and off, a tint): the time per frame as a share of the 20 ms frame (goal: under 1 ms, 0.05)
// and the heap allocations per frame (goal: none), with the frames that allocated at all counted apart (the story
// shows and hides a panel every 3.5 s, the robots their thrusters every few seconds).

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interface/intro/StartIntro.h"
#include "game/scenes/MainSceneStory.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

std::shared_ptr<engine::AnimatorController> RobotController()
{
    auto idle = std::make_shared<engine::AnimationClip>("idle", 1.6f);
    idle->LocalPosition("Body", {{0.0f, {0, 0, 0}}, {0.8f, {0, 0.05f, 0}}, {1.6f, {0, 0, 0}}})
        .Active("Body/Thruster", {{0.0f, false}})
        .Tint("Body", {{0.0f, {1, 1, 1, 1}}, {1.6f, {0.9f, 0.95f, 1, 1}}});
    auto fly = std::make_shared<engine::AnimationClip>("fly", 0.3f);
    fly->Active("Body/Thruster", {{0.0f, true}})
        .LocalScale("Body/Thruster", {{0.0f, {1, 1, 1}}, {0.15f, {0.85f, 1.25f, 1}}, {0.3f, {1, 1, 1}}})
        .RotationZ("Body", {{0.0f, -6.0f}, {0.3f, -6.0f}});
    auto controller = std::make_shared<engine::AnimatorController>("Robot");
    controller->State("Idle", idle).State("Fly", fly);
    controller->Transition("Idle", "Fly").ExitTime(2.0f);
    controller->Transition("Fly", "Idle").ExitTime(4.0f);
    return controller;
}

void BM_StoryAndAnimators(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orveil-story-bench";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "prefs.json"); // a first launch: the story plays
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = 0.02f;
    options.persistentDataPath = folder;
    engine::Application app(options);
    auto controller = RobotController();
    engine::PlayableDirector* director = nullptr;
    app.scenes.Register("Story", [&](engine::Scene&) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::GameObject& robot = engine::GameObject::Create("Robot");
            engine::GameObject& body = engine::GameObject::Create("Body", &robot.transform());
            body.AddComponent<engine::SpriteRenderer>().sprite = "title_robot";
            engine::GameObject& thruster = engine::GameObject::Create("Thruster", &body.transform());
            thruster.AddComponent<engine::SpriteRenderer>().sprite = "title_robot_thruster";
            robot.AddComponent<engine::Animator>().SetController(controller);
        }
        MainSceneStory::Build();
    });
    app.scenes.LoadSceneImmediate("Story");
    auto* intro = engine::FindObjectOfType<StartIntro>();
    director = intro != nullptr ? intro->playable.Get() : nullptr;
    if (director == nullptr) {
        state.SkipWithError("no story director");
        return;
    }
    // Played over and over, so every measured frame is a frame of the story.
    director->extrapolationMode = engine::PlayableDirector::WrapMode::Loop;
    // Warm up over one whole pass, so every list and string has its size.
    const int passFrames = static_cast<int>(MainSceneStory::storyEnd / 0.02) + 400;
    for (int i = 0; i < passFrames; ++i) {
        app.Frame(0.02f);
    }

    std::int64_t frames = 0;
    std::int64_t allocatingFrames = 0;
    const std::int64_t before = bench::Allocations();
    for (auto _ : state) {
        const std::int64_t start = bench::Allocations();
        app.Frame(0.02f);
        allocatingFrames += bench::Allocations() != start ? 1 : 0;
        ++frames;
    }
    const std::int64_t allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["share_of_20ms_frame"] = benchmark::Counter(
        static_cast<double>(frames) * 0.02, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (director->state() != engine::PlayableDirector::PlayState::Playing) {
        state.SkipWithError("the story is not playing");
    }
}
BENCHMARK(BM_StoryAndAnimators)->ArgNames({"animators"})->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
