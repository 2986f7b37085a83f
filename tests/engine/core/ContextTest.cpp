/*
 * Checks how services are reached through the current context and what happens when there is none.
 * Each listed accessor must then throw a fault that names what is missing, while a task that waits
 * stores the fault instead of throwing it at its caller. A context itself holds one slot per type,
 * made on first use and ended in reverse order of making.
 */
#include "engine/core/Context.h"

#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/SortingLayers.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Context;

TEST(NoApplication, EveryServiceAndEveryPieceOfStateFaultsWithItsName)
{
    // The cases below hold only while no context is current, so a leftover one ends the test here
    // instead of causing misleading failures further down.
    ASSERT_EQ(Context::TryCurrent(), nullptr) << "an earlier test left a context behind";
    // Pairs a call with the exact text of the fault it must raise.
    struct Case {
        std::function<void()> ask;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {[] { engine::Clock::Current(); }, "no Clock is current: no Application runs"},
        {[] { engine::Time::deltaTime(); }, "no Clock is current: no Application runs"},
        {[] { engine::Random::Current(); }, "no Random is current: no Application runs"},
        {[] { engine::Scheduler::Current(); }, "no Scheduler is current: no Application runs"},
        {[] { engine::TweenManager::Current(); }, "no TweenManager is current: no Application runs"},
        {[] { engine::Localization::Current(); }, "no Localization is current: no Application runs"},
        {[] { engine::SceneManager::Current(); }, "no SceneManager is current: no Application runs"},
        {[] { Context::Current(); }, "no Context is current: no Application runs"},
        {[] { engine::Settings::Current(); }, "no Settings is current: no Application runs"},
        {[] { engine::Settings::SetCurrent({}); }, "no Settings is current: no Application runs"},
        {[] { engine::Templates::Find("TapMarker"); }, "no template registry is current: no Application runs"},
        {[] {
             engine::Templates::Register({"TapMarker", nullptr});
         },
            "no template registry is current: no Application runs"},
        {[] { engine::PersistentData::Path(); }, "no persistent data folder is current: no Application runs"},
        {[] { engine::PlayerPrefs::Current(); }, "no PlayerPrefs is current: no Application runs"},
        {[] { engine::SortingLayers::ValueOf("UI"); }, "no sorting layer list is current: no Application runs"},
    };
    // Each call has its own try block, so one wrong answer does not hide the cases after it.
    for (const Case& c : cases) {
        try {
            c.ask();
            ADD_FAILURE() << "no fault; expected: " << c.fault;
        } catch (const engine::Fault& fault) {
            EXPECT_EQ(std::string(fault.what()), c.fault);
        }
    }
}

TEST(NoApplication, ATaskThatWaitsWithNoSchedulerFaultsAtItsWaitInsteadOfWaitingForEver)
{
    engine::Clock clock;
    // With a clock made current, the scheduler is what the wait still lacks.
    engine::Clock::SetCurrent(&clock);
    bool isPastTheWait = false;
    // The flag is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, but captures stay in the lambda object, which the coroutine does not keep alive.
    const auto waiting = [](bool& past) -> engine::Task<void> {
        co_await engine::Wait(0.5f);
        past = true;
    };
    // No frame runs between this call and the checks, so the fault must already be in the task
    // when the call returns.
    engine::Task<void> task = waiting(isPastTheWait);
    EXPECT_TRUE(task.IsFaulted()) << "the wait found no scheduler";
    EXPECT_FALSE(isPastTheWait);
    // The clock is a local variable, so the shared pointer has to be cleared before it goes out of
    // scope.
    engine::Clock::SetCurrent(nullptr);
}

// Records its end in a shared list, so the order of a context's end shows.
template <int N> struct Recorder {
    // Stays null until a test sets it, so a recorder that was not wired up ends without writing.
    std::vector<int>* ended = nullptr;
    ~Recorder()
    {
        if (ended != nullptr) {
            ended->push_back(N);
        }
    }
};

TEST(Context, MakesASlotOnFirstUseKeepsItAndEndsSlotsInReverseOrder)
{
    // Declared outside the block so that it outlives the context, whose slots write into it as
    // they end.
    std::vector<int> ended;
    {
        Context context;
        EXPECT_EQ(context.Find<Recorder<1>>(), nullptr) << "nothing before the first use";
        // Type 2 is asked for before type 1 so that the number does not match the order of making:
        // ending in reverse gives {1, 2}, ending in order of making would give {2, 1}.
        Recorder<2>& second = context.Get<Recorder<2>>();
        second.ended = &ended;
        Recorder<1>& first = context.Get<Recorder<1>>();
        first.ended = &ended;
        EXPECT_EQ(&context.Get<Recorder<2>>(), &second) << "one per type";
        EXPECT_EQ(context.Find<Recorder<1>>(), &first);

        Context other;
        EXPECT_EQ(other.Find<Recorder<2>>(), nullptr) << "another context has slots of its own";
    }
    // Made 2 then 1: the later one goes first, since it may read the earlier one at its end.
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
}

} // namespace
