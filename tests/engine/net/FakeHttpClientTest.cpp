/*
 * Checks the HTTP client that answers from scripts instead of a network: when an answer arrives,
 * which script supplies it and what is recorded. Tests script an address, start requests through
 * the fixture, step the harness's frames and then read the optional that Capture fills. Frames are
 * stepped by exact number, because the delay is part of what is tested.
 */
#include "engine/net/FakeHttpClient.h"

#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

Task<void> Capture(Task<HttpResponse> request, std::optional<HttpResponse>& out) { out = co_await std::move(request); }

class FakeHttpClientTest : public ::testing::Test {
protected:
    /// Starts a request and returns the frame count at the call.
    std::int64_t Request(const std::string& url, std::optional<HttpResponse>& out)
    {
        const std::int64_t frame = game_.clock().frameCount;
        // The task is stored in the fixture so that it outlives this call; the answer arrives only
        // in a later frame.
        pending_.push_back(Capture(fake_.Get(url), out));
        return frame;
    }

    support::EngineHarness game_;
    FakeHttpClient fake_;
    std::vector<Task<void>> pending_;
};

TEST_F(FakeHttpClientTest, ScriptedAnswerArrivesAfterItsFrames)
{
    // With a delay of 3, two steps must leave the optional empty and the third must fill it.
    fake_.Script("https://time.test/", FakeHttpClient::Ok({{"Date", "Sat, 31 Jan 2026 08:26:00 GMT"}}), 3);
    std::optional<HttpResponse> answer;
    Request("https://time.test/", answer);
    game_.Step(2);
    EXPECT_FALSE(answer.has_value());
    game_.Step();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->isSuccess());
    EXPECT_EQ(answer->headers.Find("date"), "Sat, 31 Jan 2026 08:26:00 GMT");
}

TEST_F(FakeHttpClientTest, OneShotAnswersComeFirstThenTheStandingOne)
{
    const std::string url = "https://time.test/";
    // The standing answer is scripted first, yet both one-shot answers are used before it, in the
    // order they were added. It then serves the third and fourth requests and is not used up.
    fake_.Script(url, FakeHttpClient::Ok({}, "standing"));
    fake_.ScriptOnce(url, HttpResponse::Failed(HttpFailure::Timeout, "slow"));
    fake_.ScriptOnce(url, FakeHttpClient::Ok({}, "second"));
    std::optional<HttpResponse> answers[4];
    for (auto& answer : answers) {
        Request(url, answer);
    }
    game_.Step();
    EXPECT_EQ(answers[0]->failure, HttpFailure::Timeout);
    EXPECT_EQ(answers[1]->body, "second");
    EXPECT_EQ(answers[2]->body, "standing");
    EXPECT_EQ(answers[3]->body, "standing");
    EXPECT_EQ(fake_.RequestCount(url), 4);
}

TEST_F(FakeHttpClientTest, UnscriptedAddressFailsAsNoConnectionAndEveryRequestIsRecorded)
{
    fake_.Script("https://a.test/", FakeHttpClient::Ok());
    std::optional<HttpResponse> a;
    std::optional<HttpResponse> b;
    Request("https://a.test/", a);
    // This address has no script, so it fails with Connect, but it is recorded in order like the
    // other.
    Request("https://b.test/", b);
    game_.Step();
    EXPECT_TRUE(a->isSuccess());
    EXPECT_EQ(b->failure, HttpFailure::Connect);
    ASSERT_EQ(fake_.requests().size(), 2u);
    EXPECT_EQ(fake_.requests()[0].url, "https://a.test/");
    EXPECT_EQ(fake_.requests()[1].url, "https://b.test/");
    EXPECT_EQ(fake_.RequestCount("https://c.test/"), 0);
}

TEST_F(FakeHttpClientTest, ChangingTheScriptDoesNotAlterARequestUnderWay)
{
    const std::string url = "https://time.test/";
    fake_.Script(url, FakeHttpClient::Ok({}, "first"), 2);
    std::optional<HttpResponse> answer;
    Request(url, answer);
    // Cleared between the request and its answer: both the response and its delay of 2 frames must
    // have been fixed when the request was made.
    fake_.ClearScripts();
    game_.Step(2);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->body, "first");
}

} // namespace
} // namespace engine
