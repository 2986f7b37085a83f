#include "engine/core/Delegate.h"

#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(Delegate, CallsHandlersInOrderAndValueSlotsReturnTheLastResult)
{
    Delegate<int(int)> slot("objectPool");
    std::vector<int> calls;
    slot.Add([&](int v) {
        calls.push_back(1);
        return v + 1;
    });
    slot.Add([&](int v) {
        calls.push_back(2);
        return v * 10;
    });
    EXPECT_EQ(slot.Invoke(4), 40);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(Delegate, InvokingAnEmptySlotIsAFault)
{
    Delegate<void()> slot("soundPlay");
    EXPECT_TRUE(slot.IsEmpty());
    try {
        slot.Invoke();
        FAIL() << "an empty slot must fault";
    } catch (const Fault& f) {
        EXPECT_NE(std::string(f.what()).find("soundPlay"), std::string::npos);
    }
    EXPECT_FALSE(slot.InvokeIfAny());
}

TEST(Delegate, RemovalDuringInvokeIsSafeAndAdditionsWaitForTheNextCall)
{
    Delegate<void()> slot;
    std::vector<std::string> calls;
    DelegateId second;
    DelegateId first = slot.Add([&] {
        calls.push_back("first");
        slot.Remove(first); // removes itself
        slot.Remove(second); // and a later handler, which must not run now
        slot.Add([&] { calls.push_back("late"); });
    });
    second = slot.Add([&] { calls.push_back("second"); });
    slot.Add([&] { calls.push_back("third"); });

    slot.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    slot.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
    EXPECT_EQ(slot.Count(), 2);
}

TEST(Delegate, ConnectionsEndWithTheirOwnerAndCanBeRemovedByKey)
{
    struct Owner : LifeOwner {
        void Kill() { MarkDead(); }
    };
    Delegate<void(int)> slot;
    int ownedCalls = 0;
    int keyedCalls = 0;
    auto owner = std::make_unique<Owner>();
    int key = 0;
    slot.Add([&](int) { ++ownedCalls; }, nullptr, owner->Life());
    slot.Add([&](int) { ++keyedCalls; }, &key);
    slot.Invoke(1);
    owner->Kill();
    slot.Invoke(2);
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(keyedCalls, 2);
    slot.RemoveByKey(&key);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_THROW(slot.Invoke(3), Fault);
}
