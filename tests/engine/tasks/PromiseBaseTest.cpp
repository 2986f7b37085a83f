#include "engine/tasks/PromiseBase.h"

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitUntil.h"

#include "TaskFrames.h"
#include <gtest/gtest.h>

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// A one-shot event with an accessor that hands out its Completion, the way a tween does.
class Door {
public:
    void Open() { opened_.Set(); }
    Completion AwaitOpened() const { return opened_; }

private:
    Completion opened_ = Completion::Make();
};

/// An awaiter built by a constructor that keeps its own share of the flag while it waits.
class FlagAwaiter {
public:
    explicit FlagAwaiter(std::shared_ptr<bool> flag)
        : flag_(std::move(flag))
    {
    }

    bool await_ready() const noexcept { return *flag_; }
    template <std::derived_from<PromiseBase> Promise> void await_suspend(std::coroutine_handle<Promise> awaiting) const
    {
        Scheduler::Current().Enqueue(awaiting.promise(), WaitKind::Poll, 0.0f, &IsSet, flag_.get());
    }
    void await_resume() const noexcept { }

private:
    static bool IsSet(void* flag, std::uint64_t /*tick*/) noexcept { return *static_cast<const bool*>(flag); }

    std::shared_ptr<bool> flag_;
};

/// The same awaiter as a plain aggregate: fine when named, refused as a temporary of the co_await.
struct HeldFlag {
    std::shared_ptr<bool> flag;

    bool await_ready() const noexcept { return *flag; }
    template <std::derived_from<PromiseBase> Promise> void await_suspend(std::coroutine_handle<Promise> awaiting) const
    {
        FlagAwaiter{flag}.await_suspend(awaiting);
    }
    void await_resume() const noexcept { }
};

/// A predicate object that owns a share of the flag.
struct IsFlagSet {
    std::shared_ptr<bool> flag;
    bool operator()() const { return *flag; }
};

constexpr WaitForSeconds kShortWait = Wait(0.04f);

// Every shape takes the owner and token (used by Tasks; Routines get theirs from the RoutineSet), its own share of
// the flag, the door and a counter of resumptions past the wait.
#define SHAPE_PARAMS                                                                                                   \
    [[maybe_unused]] LifeToken owner, [[maybe_unused]] CancellationToken token,                                        \
        [[maybe_unused]] std::shared_ptr<bool> flag, [[maybe_unused]] const Door &door, int &resumed

template <class Coroutine> Coroutine ByReferenceCapture(SHAPE_PARAMS)
{
    co_await WaitUntil([&flag] { return *flag; });
    ++resumed;
}

template <class Coroutine> Coroutine PlainValueCapture(SHAPE_PARAMS)
{
    co_await WaitUntil([isSet = flag.get()] { return *isSet; });
    ++resumed;
}

template <class Coroutine> Coroutine NamedOwningPredicate(SHAPE_PARAMS)
{
    const auto isSet = [flag] { return *flag; };
    co_await WaitUntil(isSet);
    ++resumed;
}

template <class Coroutine> Coroutine NamedOwningFunctor(SHAPE_PARAMS)
{
    const IsFlagSet isSet{flag};
    co_await WaitUntil(isSet);
    ++resumed;
}

template <class Coroutine> Coroutine ConstructedAwaiter(SHAPE_PARAMS)
{
    co_await FlagAwaiter{flag};
    ++resumed;
}

template <class Coroutine> Coroutine NamedAggregateAwaiter(SHAPE_PARAMS)
{
    HeldFlag held{flag};
    co_await held;
    ++resumed;
}

template <class Coroutine> Coroutine CompletionFromACall(SHAPE_PARAMS)
{
    co_await door.AwaitOpened();
    ++resumed;
}

template <class Coroutine> Coroutine WaitConstantInALoop(SHAPE_PARAMS)
{
    while (!*flag) {
        co_await kShortWait;
    }
    ++resumed;
}

Task<void> FlagTask(
    [[maybe_unused]] LifeToken owner, [[maybe_unused]] CancellationToken token, std::shared_ptr<bool> flag)
{
    co_await FlagAwaiter{flag};
}

template <class Coroutine> Coroutine NestedTask(SHAPE_PARAMS)
{
    co_await FlagTask(owner, token, flag);
    ++resumed;
}

Routine FlagRoutine(std::shared_ptr<bool> flag) { co_await FlagAwaiter{flag}; }

Routine NestedRoutine(SHAPE_PARAMS)
{
    co_await FlagRoutine(flag);
    ++resumed;
}

#undef SHAPE_PARAMS

using RoutineShape = Routine (*)(LifeToken, CancellationToken, std::shared_ptr<bool>, const Door&, int&);
using TaskShape = Task<void> (*)(LifeToken, CancellationToken, std::shared_ptr<bool>, const Door&, int&);

enum class Ending { RunsToTheEnd, Stopped, OwnerKilled };

struct AwaitCase {
    std::string name;
    RoutineShape routine = nullptr; // exactly one of the two is set
    TaskShape task = nullptr;
    Ending ending = Ending::RunsToTheEnd;
    bool isAwaitingATask = false;
};

std::vector<AwaitCase> AllCases()
{
    struct Shape {
        const char* name;
        RoutineShape routine;
        TaskShape task;
        bool isAwaitingATask = false;
    };
    const Shape shapes[] = {
        {"ByReferenceCapture", &ByReferenceCapture<Routine>, &ByReferenceCapture<Task<void>>},
        {"PlainValueCapture", &PlainValueCapture<Routine>, &PlainValueCapture<Task<void>>},
        {"NamedOwningPredicate", &NamedOwningPredicate<Routine>, &NamedOwningPredicate<Task<void>>},
        {"NamedOwningFunctor", &NamedOwningFunctor<Routine>, &NamedOwningFunctor<Task<void>>},
        {"ConstructedAwaiter", &ConstructedAwaiter<Routine>, &ConstructedAwaiter<Task<void>>},
        {"NamedAggregateAwaiter", &NamedAggregateAwaiter<Routine>, &NamedAggregateAwaiter<Task<void>>},
        {"CompletionFromACall", &CompletionFromACall<Routine>, &CompletionFromACall<Task<void>>},
        {"WaitConstantInALoop", &WaitConstantInALoop<Routine>, &WaitConstantInALoop<Task<void>>},
        {"NestedTask", &NestedTask<Routine>, &NestedTask<Task<void>>, true},
        {"NestedRoutine", &NestedRoutine, nullptr}, // only a routine can await a routine
    };
    const std::pair<Ending, const char*> endings[]
        = {{Ending::RunsToTheEnd, "RunsToTheEnd"}, {Ending::Stopped, "Stopped"}, {Ending::OwnerKilled, "OwnerKilled"}};
    std::vector<AwaitCase> cases;
    for (const Shape& shape : shapes) {
        for (const auto& [ending, endingName] : endings) {
            const std::string suffix = std::string("_") + endingName;
            cases.push_back({shape.name + std::string("_InRoutine") + suffix, shape.routine, nullptr, ending,
                shape.isAwaitingATask});
            if (shape.task != nullptr) {
                cases.push_back(
                    {shape.name + std::string("_InTask") + suffix, nullptr, shape.task, ending, shape.isAwaitingATask});
            }
        }
    }
    return cases;
}

void PrintTo(const AwaitCase& test, std::ostream* out) { *out << test.name; }

class AwaitedShapeTest : public TaskFrames, public ::testing::WithParamInterface<AwaitCase> {
protected:
    void Release()
    {
        *flag = true;
        door.Open();
    }

    FakeOwner owner;
    CancellationSource source;
    Door door;
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
    int resumed = 0;
    RoutineSet routines;
};

// The coroutine holds at least one share of the flag while it waits (its parameter, and often the awaiter or
// predicate too); however it ends, every share is given back exactly once.
TEST_P(AwaitedShapeTest, GivesBackEveryShareOfWhatItHeldOnceItIsGone)
{
    const AwaitCase& test = GetParam();
    RoutineHandle handle;
    if (test.routine != nullptr) {
        handle = routines.Start(test.routine(owner.Life(), source.Token(), flag, door, resumed), owner.Life());
    } else {
        test.task(owner.Life(), source.Token(), flag, door, resumed).Forget();
    }
    Tick();
    Step(3);
    EXPECT_GT(flag.use_count(), 1) << "the waiting coroutine holds the flag";
    EXPECT_EQ(resumed, 0);

    switch (test.ending) {
    case Ending::RunsToTheEnd:
        Release();
        Step(5);
        EXPECT_EQ(resumed, 1);
        break;
    case Ending::Stopped:
        if (test.routine != nullptr) {
            routines.Stop(handle);
        } else {
            source.Cancel();
        }
        Step();
        break;
    case Ending::OwnerKilled:
        owner.Die();
        Step();
        break;
    }
    if (test.ending != Ending::RunsToTheEnd) {
        EXPECT_EQ(resumed, 0);
        if (test.ending == Ending::Stopped && test.routine != nullptr && test.isAwaitingATask) {
            EXPECT_GT(flag.use_count(), 1) << "a task awaited by a stopped routine runs on by itself";
        } else {
            EXPECT_EQ(flag.use_count(), 1);
        }
        Release();
        Step(5);
        EXPECT_EQ(resumed, 0);
    }
    EXPECT_EQ(flag.use_count(), 1);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    EXPECT_EQ(routines.RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, AwaitedShapeTest, ::testing::ValuesIn(AllCases()),
    [](const ::testing::TestParamInfo<AwaitCase>& param) { return param.param.name; });

// What the await refuses, decided on the operand as a forwarding reference deduces it (T for a temporary or a
// moved-from object, T& for a named one).
template <class Predicate> using WaitUntilOf = decltype(WaitUntil(std::declval<Predicate>()));

using OwningCapture = decltype([flag = std::shared_ptr<bool>()] { return *flag; });
using PlainCapture = decltype([count = 0] { return count > 0; });

TEST(AwaitedTemporaryRefusal, RefusesTheTemporariesThatWouldBeDestroyedTwice)
{
    EXPECT_TRUE(detail::FragileTemporary<HeldFlag>);
    EXPECT_TRUE(detail::FragileTemporary<WaitUntilOf<OwningCapture>>);
    EXPECT_TRUE(detail::FragileTemporary<WaitUntilOf<IsFlagSet>>);
}

TEST(AwaitedTemporaryRefusal, AcceptsNamedObjectsConstructedAwaitersAndPlainCaptures)
{
    EXPECT_FALSE(detail::FragileTemporary<HeldFlag&>);
    EXPECT_FALSE(detail::FragileTemporary<FlagAwaiter>);
    EXPECT_FALSE(detail::FragileTemporary<WaitUntilOf<OwningCapture&>>); // the awaiter copies a named predicate
    EXPECT_FALSE(detail::FragileTemporary<WaitUntilOf<IsFlagSet&>>);
    EXPECT_FALSE(detail::FragileTemporary<WaitUntilOf<PlainCapture>>);
    EXPECT_FALSE(detail::FragileTemporary<WaitUntilOf<OwningCapture>&>);
    EXPECT_FALSE(detail::FragileTemporary<Completion>);
    EXPECT_FALSE(detail::FragileTemporary<Task<void>>);
    EXPECT_FALSE(detail::FragileTemporary<WaitForSeconds>);
}

/// Counts its copies and moves, to see where a task keeps the awaiter it waits on.
class CopyCounter {
public:
    CopyCounter(int& copies, bool& isReady)
        : copies_(&copies)
        , isReady_(&isReady)
    {
    }
    CopyCounter(const CopyCounter& other)
        : copies_(other.copies_)
        , isReady_(other.isReady_)
    {
        ++*copies_;
    }
    CopyCounter(CopyCounter&& other) noexcept
        : copies_(other.copies_)
        , isReady_(other.isReady_)
    {
        ++*copies_;
    }
    CopyCounter& operator=(const CopyCounter&) = delete;
    ~CopyCounter() = default;

    bool await_ready() const noexcept { return *isReady_; }
    template <std::derived_from<PromiseBase> Promise> void await_suspend(std::coroutine_handle<Promise> awaiting) const
    {
        Scheduler::Current().Enqueue(awaiting.promise(), WaitKind::Poll, 0.0f, &IsReady, isReady_);
    }
    void await_resume() const noexcept { }

private:
    static bool IsReady(void* isReady, std::uint64_t /*tick*/) noexcept { return *static_cast<bool*>(isReady); }

    int* copies_;
    bool* isReady_;
};

Task<void> AwaitNamed(CopyCounter& awaiter, int& resumed)
{
    co_await awaiter;
    ++resumed;
}

Task<void> AwaitSettledByName(Task<void>& inner, int& resumed)
{
    auto settled = inner.Settled(); // move-only: it can only be awaited where it is
    co_await settled;
    ++resumed;
}

class TaskAwaitInPlaceTest : public TaskFrames { };

TEST_F(TaskAwaitInPlaceTest, ATaskAwaitsANamedAwaiterWhereItIsWithoutCopyingIt)
{
    int copies = 0;
    bool isReady = false;
    int resumed = 0;
    CopyCounter awaiter{copies, isReady};
    AwaitNamed(awaiter, resumed).Forget();
    Task<void> inner = FlagTask({}, {}, std::make_shared<bool>(true));
    AwaitSettledByName(inner, resumed).Forget();
    Tick();
    Step();
    EXPECT_EQ(resumed, 1); // the settled task was over at once
    isReady = true;
    Step();
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(copies, 0);
}

} // namespace
} // namespace engine
