/*
 * Checks when a coroutine or task that belongs to a component stops: when a parent object goes
 * inactive, when the start is refused, and when the owner is destroyed. The ticker adds one to a
 * counter after each 0.1 second wait, and the harness moves time forward, so the counters tell how
 * many waits came back.
 */
#include "engine/core/GameObject.h"
#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts ticks of a routine and of a task that both belong to it.
class Ticker : public Component {
public:
    int routineTicks = 0;
    int taskTicks = 0;

    Routine Tick()
    {
        while (true) {
            co_await Wait(0.1f);
            ++routineTicks;
        }
    }

    Task<void> TickTask()
    {
        while (true) {
            co_await Wait(0.1f);
            ++taskTicks;
        }
    }
};

} // namespace

TEST(ComponentRoutines, StopWhenTheObjectGoesInactiveAndDoNotComeBack)
{
    support::EngineHarness h;
    GameObject& parent = GameObject::Create("Parent");
    auto& ticker = GameObject::Create("Ticker", &parent.transform()).AddComponent<Ticker>();
    ticker.StartCoroutine(ticker.Tick());
    h.RunFor(0.5);
    EXPECT_EQ(ticker.routineTicks, 5);

    // The routine runs on the child, so this shows that inactivity inherited from a parent stops
    // it too, and at once, with no frame in between.
    parent.SetActive(false);
    EXPECT_EQ(ticker.RunningCoroutines(), 0u);
    parent.SetActive(true);
    h.RunFor(0.5);
    EXPECT_EQ(ticker.routineTicks, 5) << "a stopped routine does not restart on reactivation";

    // Disabling the component alone keeps its routines, as the engine it stands for does.
    ticker.StartCoroutine(ticker.Tick());
    ticker.SetEnabled(false);
    // Five ticks are already counted; the new routine adds two in 0.2 seconds although its
    // component is disabled, which gives 7.
    h.RunFor(0.2);
    EXPECT_EQ(ticker.routineTicks, 7);
}

TEST(ComponentRoutines, StartingOnAnInactiveObjectIsRefusedWithALogLine)
{
    support::EngineHarness h;
    GameObject& object = GameObject::Create("Asleep");
    auto& ticker = object.AddComponent<Ticker>();
    object.SetActive(false);
    const RoutineHandle handle = ticker.StartCoroutine(ticker.Tick());
    h.RunFor(0.3);
    EXPECT_EQ(ticker.routineTicks, 0);
    EXPECT_TRUE(h.log().Contains("Coroutine couldn't be started because the game object 'Asleep' is inactive"));
    ticker.StopCoroutine(handle); // a refused handle is harmless
}

TEST(ComponentRoutines, NeitherRoutinesNorTasksResumeAfterTheOwnerIsDestroyed)
{
    support::EngineHarness h;
    GameObject& object = GameObject::Create("Doomed");
    auto& ticker = object.AddComponent<Ticker>();
    int routineTicks = 0;
    int taskTicks = 0;
    ticker.StartCoroutine(ticker.Tick());
    // The test keeps no hold on the task from here on, so what must end it is the death of the
    // component.
    ticker.TickTask().Forget();
    h.RunFor(0.3);
    // Copied out now, because the component may not be read once it has been destroyed.
    routineTicks = ticker.routineTicks;
    taskTicks = ticker.taskTicks;
    EXPECT_EQ(routineTicks, 3);
    EXPECT_EQ(taskTicks, 3);

    Destroy(object);
    h.RunFor(1.0); // under ASan a resume into the freed component would be reported here
    EXPECT_EQ(h.app().scheduler.PendingCount(), 0u) << "the dead owner's waits were dropped";
    EXPECT_EQ(h.log().CountAtLeast(LogLevel::Error), 0);
}
