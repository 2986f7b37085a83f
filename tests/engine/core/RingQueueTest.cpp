/*
 * Drives the queue through repeated wraps and growth, and checks that it releases popped elements.
 */
#include "engine/core/RingQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::RingQueue;

namespace {

// Copies through the queue's own iterators, so the tests also cover iteration over a wrapped ring.
std::vector<int> Items(const RingQueue<int>& q)
{
    std::vector<int> out;
    for (int v : q) {
        out.push_back(v);
    }
    return out;
}

} // namespace

TEST(RingQueue, KeepsFirstInFirstOutOrderAcrossWrapsAndGrowth)
{
    RingQueue<int> q;
    EXPECT_TRUE(q.empty());
    int next = 0;
    int expected = 0;
    // Push three, pop two, over and over: the head runs round the ring and the ring grows while it is wrapped.
    for (int round = 0; round < 40; ++round) {
        // A round adds one element on balance: 120 pushed and 80 popped leave 40, numbered 80 to
        // 119.
        for (int k = 0; k < 3; ++k) {
            q.push_back(next++);
        }
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(q.front(), expected++);
            q.pop_front();
        }
    }
    EXPECT_EQ(q.size(), 40u);
    std::vector<int> rest = Items(q);
    ASSERT_EQ(rest.size(), 40u);
    for (size_t i = 0; i < rest.size(); ++i) {
        EXPECT_EQ(rest[i], expected + static_cast<int>(i));
    }
    q.clear();
    EXPECT_TRUE(q.empty());
    q.emplace_back(7);
    EXPECT_EQ(Items(q), (std::vector<int>{7}));
}

// The ring's storage outlives its elements, so a pop has to clear the slot. Otherwise the count
// would stay at 2 until a later push overwrote it.
TEST(RingQueue, PoppedSlotsHoldNothingAlive)
{
    RingQueue<std::shared_ptr<std::string>> q;
    auto item = std::make_shared<std::string>("ship");
    q.push_back(item);
    EXPECT_EQ(item.use_count(), 2);
    q.pop_front();
    EXPECT_EQ(item.use_count(), 1) << "the queue let go of what it handed out";
}
