// Animation in a busy scene: 200 animators with keyframes, sprite swaps and clip events, and a looping director
// with 10 tracks. Reports the time per frame and the heap allocations per frame (goal: none).

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SteadyFrames.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>

namespace {

// Counts the calls its named operations receive, as a turret's fire and step handlers would.
class EventSink : public engine::Component, public engine::INamedOperations {
public:
    int shots = 0;
    int steps = 0;
    void DeclareOperations(engine::OperationTable& table) override
    {
        table.Add("Shoot", [this] { ++shots; });
        table.AddInt("Step", [this](int n) { steps += n; });
    }
};

// A mixer that sums its clips' weights, the work a speed track does each frame.
class SumMixer : public engine::TrackMixer {
public:
    float total = 0.0f;
    void ProcessFrame(engine::GameObject*, std::span<const engine::MixerInput> inputs) override
    {
        for (const engine::MixerInput& input : inputs) {
            total += input.weight;
        }
    }
};

std::shared_ptr<engine::AnimatorController> TurretController()
{
    auto idle = std::make_shared<engine::AnimationClip>("idle", 0.6f);
    idle->RotationZ({}, {{0.0f, 0.0f}, {0.3f, 20.0f}, {0.6f, 0.0f}})
        .Sprite({}, {{0.0f, "body"}, {0.3f, "glow"}})
        .Event(0.1f, "Step", engine::OperationArg::Int(1));
    auto fire = std::make_shared<engine::AnimationClip>("fire", 0.3f);
    fire->LocalScale({}, {{0.0f, {1, 1, 1}}, {0.15f, {1.2f, 1.2f, 1}}, {0.3f, {1, 1, 1}}})
        .Tint({}, {{0.0f, {1, 1, 1, 1}}, {0.3f, {1, 0.5f, 0.5f, 1}}})
        .Event(0.05f, "Shoot")
        .Event(0.25f, "Step", engine::OperationArg::Int(2));
    auto controller = std::make_shared<engine::AnimatorController>("Turret");
    controller->Trigger("fire").State("Idle", idle).State("Fire", fire, false);
    controller->Transition("Idle", "Fire").ExitTime(2.0f);
    controller->Transition("Fire", "Idle").ExitTime(1.0f);
    controller->AnyState("Fire").If("fire");
    return controller;
}

// With `isToggling`, the activation tracks show and hide their objects every pass (SetActive walks the object's
// subtree); without, their clips cover the whole timeline.
std::shared_ptr<engine::TimelineAsset> ShowTimeline(bool isToggling)
{
    auto blink = std::make_shared<engine::AnimationClip>("blink", 1.0f);
    blink->LocalPosition({}, {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}}).Alpha({}, {{0.0f, 1.0f}, {1.0f, 0.2f}});
    auto timeline = std::make_shared<engine::TimelineAsset>("Show");
    for (int i = 0; i < 3; ++i) {
        timeline->ActivationTrack("Show" + std::to_string(i)).Clip(isToggling ? 0.2 * i : 0.0, isToggling ? 1.0 : 2.0);
        timeline->AnimationTrack("Move" + std::to_string(i)).Clip(0.1 * i, 1.0).Animation(blink);
    }
    for (int i = 0; i < 2; ++i) {
        timeline->SignalTrack("Cue" + std::to_string(i))
            .Signal(0.0, "Step", engine::OperationArg::Int(1))
            .Signal(0.7 + 0.1 * i, "Shoot");
        engine::TimelineTrack& mix = timeline->CustomTrack(
            "Mix" + std::to_string(i), [](const engine::TimelineTrack&) { return std::make_unique<SumMixer>(); });
        mix.Clip(0.0, 1.0).BlendOut(0.5);
        mix.Clip(0.5, 1.5).BlendIn(0.5);
    }
    return timeline;
}

void BM_AnimatorsAndADirector(benchmark::State& state)
{
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = 0.02f;
    engine::Application app(options);
    auto controller = TurretController();
    auto timeline = ShowTimeline(state.range(1) != 0);
    auto look = std::make_shared<engine::SpriteLibraryAsset>("blue");
    look->Add("body", "turret_blue").Add("glow", "turret_glow");
    engine::PlayableDirector* director = nullptr;
    app.scenes.Register("Bench", [&](engine::Scene&) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::GameObject& turret = engine::GameObject::Create("Turret");
            turret.AddComponent<engine::SpriteRenderer>();
            turret.AddComponent<engine::SpriteLibrary>().SetAsset(look);
            turret.AddComponent<EventSink>();
            turret.AddComponent<engine::Animator>().SetController(controller);
        }
        engine::GameObject& stage = engine::GameObject::Create("Stage");
        director = &stage.AddComponent<engine::PlayableDirector>();
        director->extrapolationMode = engine::PlayableDirector::WrapMode::Loop;
        director->SetTimeline(timeline);
        for (const engine::TimelineTrack& track : timeline->tracks()) {
            engine::GameObject& actor = engine::GameObject::Create(track.name);
            actor.AddComponent<engine::SpriteRenderer>();
            actor.AddComponent<EventSink>();
            director->SetBinding(track.name, &actor);
        }
        director->playOnAwake = true;
    });
    app.scenes.LoadSceneImmediate("Bench");
    // Warm up over a whole pass of every clip and the timeline, so every string and list has its size.
    for (int i = 0; i < 200; ++i) {
        app.Frame(0.02f);
    }

    bench::MeasureSteadyFrames(state, [&app] { app.Frame(0.02f); });
    if (director == nullptr || director->state() != engine::PlayableDirector::PlayState::Playing) {
        state.SkipWithError("the director is not playing");
    }
}
BENCHMARK(BM_AnimatorsAndADirector)
    ->ArgNames({"animators", "toggling"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
