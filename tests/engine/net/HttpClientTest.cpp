/*
 * Checks that a header list is searched without regard to case yet keeps both entries of a
 * repeated name, and that the current client is a static setting which goes away with the
 * application that supplied it.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Fault.h"
#include "engine/net/FakeHttpClient.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HttpHeaders, NamesMatchWithoutCaseAndTheFirstOfTwoWins)
{
    HttpHeaders headers;
    headers.Add("Date", "first");
    headers.Add("Content-Type", "text/plain");
    headers.Add("date", "second");
    EXPECT_EQ(headers.Find("DATE"), "first");
    EXPECT_EQ(headers.Find("content-type"), "text/plain");
    // The whole name has to match: a prefix finds nothing, and a trailing blank is not trimmed.
    EXPECT_FALSE(headers.Find("dat").has_value());
    EXPECT_FALSE(headers.Find("Date ").has_value());
    EXPECT_EQ(headers.size(), 3u);
}

TEST(HttpClient, TheApplicationsClientIsCurrentUntilATestSetsItsOwn)
{
    {
        support::EngineHarness game;
        EXPECT_EQ(&HttpClient::Current(), &game.app().http);
        FakeHttpClient fake;
        HttpClient::SetCurrent(&fake);
        EXPECT_EQ(&HttpClient::Current(), &fake);
    }
    // With the application gone, asking for the client is a fault rather than a dangling pointer.
    EXPECT_THROW(HttpClient::Current(), Fault);
}

} // namespace
} // namespace engine
