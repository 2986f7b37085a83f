/*
 * Checks the delegate slot, a list of handlers called in the order they were added. The tests
 * cover the result of a call, an empty list, changes made during a call, the ways a connection
 * ends, and handlers that throw. A void slot logs a fault and goes on; a value slot gives the last
 * result returned and passes a fault on only when there was no result.
 */
#include "engine/core/Delegate.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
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
    // Both handlers get the same argument: 4 + 1 = 5 is dropped and 4 * 10 = 40 is returned.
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
        // The fault carries the name given to the slot, so its text tells which slot was empty.
        EXPECT_NE(std::string(f.what()).find("soundPlay"), std::string::npos);
    }
    EXPECT_FALSE(slot.InvokeIfAny());
}

TEST(Delegate, RemovalDuringInvokeIsSafeAndAdditionsWaitForTheNextCall)
{
    Delegate<void()> slot;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; it gets its value only
    // after that handler has been added, but before the slot is invoked.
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
    // The first two handlers are gone, so the third leads and the one added during the last call
    // follows. Nothing adds another late handler now, so the count stays at 2.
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
    // Only the address of this variable serves as the key.
    int key = 0;
    slot.Add([&](int) { ++ownedCalls; }, nullptr, owner->Life());
    slot.Add([&](int) { ++keyedCalls; }, &key);
    slot.Invoke(1);
    // Marking the owner dead is enough to end its connection, even though the owner object still
    // exists.
    owner->Kill();
    slot.Invoke(2);
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(keyedCalls, 2);
    slot.RemoveByKey(&key);
    // The dead owner's handler does not count either, so the slot is empty and a call faults as it
    // does on a slot that never had a handler.
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_THROW(slot.Invoke(3), Fault);
}

TEST(Delegate, AHandlerThatThrowsIsLoggedAndTheOthersStillRun)
{
    LogCapture log;
    Delegate<void(int)> slot("soundPlay");
    std::vector<int> calls;
    slot.Add([&](int v) { calls.push_back(v); });
    slot.Add([](int) { RaiseFault("no clip at index 99"); });
    slot.Add([&](int v) { calls.push_back(v * 10); });
    slot.Invoke(3);
    slot.Invoke(4);
    EXPECT_EQ(calls, (std::vector<int>{3, 30, 4, 40}));
    EXPECT_EQ(log.Count("Fault in a handler of the delegate slot 'soundPlay': no clip at index 99"), 2);
    EXPECT_EQ(slot.Count(), 3) << "a handler that faulted stays connected";
}

TEST(Delegate, AValueSlotGivesTheLastResultAHandlerReturnedAndPassesOnAFaultWhenNoneDid)
{
    LogCapture log;
    Delegate<int(int)> slot("objectPool");
    slot.Add([](int v) { return v + 1; });
    slot.Add([](int) -> int { throw std::runtime_error("pool entry 7 is empty"); });
    EXPECT_EQ(slot.Invoke(4), 5) << "the last handler faulted, so the one before gives the value";
    EXPECT_EQ(log.Count("pool entry 7 is empty"), 1);

    Delegate<int()> broken("enemyPool");
    broken.Add([]() -> int { throw std::runtime_error("first"); });
    broken.Add([]() -> int { throw std::runtime_error("second"); });
    log.Clear();
    try {
        broken.Invoke();
        ADD_FAILURE() << "a slot with no value to give must end the caller's step";
    } catch (const std::runtime_error& e) {
        // Both handlers threw, so there is no value to return: the last fault goes to the caller
        // and the earlier one is logged.
        EXPECT_STREQ(e.what(), "second");
    }
    EXPECT_EQ(log.Count("Fault in a handler of the delegate slot 'enemyPool': first"), 1)
        << "the fault passed on is left to the caller's boundary to log";
    EXPECT_EQ(log.Count("second"), 0);
}
