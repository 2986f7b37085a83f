// One physics step over 2,000 moving trigger colliders, half of them on kinematic bodies and half moved by
// writing their transforms; and the queries the game makes every frame over the same world. Reports the time
// per step, the touching pairs and the heap allocations per step.

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kArena = 60.0f; // the colliders wander a 60 x 60 square

// Counts the trigger calls, so the delivery is part of what is measured.
class Listener : public engine::Component {
public:
    static inline std::int64_t calls = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++calls; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++calls; }
};

struct Field {
    std::vector<engine::Rigidbody2D*> bodies;
    std::vector<engine::Transform*> walkers;
    std::vector<engine::Vector2> walkerSteps;

    void Build(int count, engine::Random& random)
    {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& go = engine::GameObject::Create("Mover");
            go.transform().localPosition = {random.Range(0.0f, kArena), random.Range(0.0f, kArena)};
            const engine::Vector2 velocity{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)};
            if (i % 2 == 0) {
                auto& body = go.AddComponent<engine::Rigidbody2D>();
                body.SetKinematic(true);
                body.velocity = velocity;
                bodies.push_back(&body);
            } else {
                walkers.push_back(&go.transform());
                walkerSteps.push_back(velocity * engine::Clock::fixedDeltaTime);
            }
            auto& collider = go.AddComponent<engine::CircleCollider2D>();
            collider.SetRadius(0.5f);
            collider.isTrigger = true;
            go.AddComponent<Listener>();
        }
    }

    // Keeps everything inside the arena so the density, and so the pair count, stays steady.
    void Move()
    {
        for (size_t i = 0; i < walkers.size(); ++i) {
            engine::Vector3& p = walkers[i]->localPosition;
            p.x += walkerSteps[i].x;
            p.y += walkerSteps[i].y;
            if (p.x < 0.0f || p.x > kArena) {
                walkerSteps[i].x = -walkerSteps[i].x;
            }
            if (p.y < 0.0f || p.y > kArena) {
                walkerSteps[i].y = -walkerSteps[i].y;
            }
        }
        for (engine::Rigidbody2D* body : bodies) {
            const engine::Vector2 p = body->position();
            if ((p.x < 0.0f && body->velocity.x < 0.0f) || (p.x > kArena && body->velocity.x > 0.0f)) {
                body->velocity.x = -body->velocity.x;
            }
            if ((p.y < 0.0f && body->velocity.y < 0.0f) || (p.y > kArena && body->velocity.y > 0.0f)) {
                body->velocity.y = -body->velocity.y;
            }
        }
    }
};

engine::ApplicationOptions Headless()
{
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedDeltaSeconds = 0.02f;
    return options;
}

void BM_PhysicsStepTwoThousandTriggers(benchmark::State& state)
{
    engine::Application app(Headless());
    Field field;
    field.Build(static_cast<int>(state.range(0)), app.random);
    // Warm up: every contact list and event buffer has grown to its working size.
    for (int i = 0; i < 3000; ++i) {
        field.Move();
        app.physics.Step(0.02f);
    }

    std::int64_t steps = 0;
    std::int64_t pairs = 0;
    const std::int64_t callsBefore = Listener::calls;
    const std::int64_t before = bench::Allocations();
    for (auto _ : state) {
        field.Move();
        app.physics.Step(0.02f);
        pairs += app.physics.pairCount();
        ++steps;
    }
    const std::int64_t after = bench::Allocations();
    const auto perStep = [&](std::int64_t v) { return static_cast<double>(v) / static_cast<double>(steps); };
    state.counters["pairs"] = perStep(pairs);
    state.counters["calls_per_step"] = perStep(Listener::calls - callsBefore);
    state.counters["allocs_per_step"] = perStep(after - before);
    state.counters["colliders"] = static_cast<double>(state.range(0));
}

void BM_QueriesOverTwoThousandColliders(benchmark::State& state)
{
    engine::Application app(Headless());
    Field field;
    field.Build(2000, app.random);
    app.physics.Step(0.02f);
    float x = 0.0f;
    std::int64_t hits = 0;
    const std::int64_t before = bench::Allocations();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        // One round of what a busy frame asks: a tap probe, a short ray and a splash.
        x = x > kArena ? 0.0f : x + 0.37f;
        hits += engine::Physics2D::ProbePoint({x, 30.0f}) != nullptr;
        hits += static_cast<bool>(engine::Physics2D::Raycast({x, 10.0f}, {1.0f, 0.0f}, 0.8f));
        hits += static_cast<std::int64_t>(engine::Physics2D::OverlapCircleAll({x, 50.0f}, 1.0f).size());
        ++rounds;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["allocs_per_round"]
        = static_cast<double>(bench::Allocations() - before) / static_cast<double>(rounds);
}

} // namespace

BENCHMARK(BM_PhysicsStepTwoThousandTriggers)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueriesOverTwoThousandColliders)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
