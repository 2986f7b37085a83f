/*
 * Checks on which frame background work comes back to the game. A headless frame waits for file
 * reads and web answers under way, so a coroutine resumes on the same frame however slow the
 * worker is, while a paced run lets its frames go on. The small coroutines store the result and
 * the frame number of their resumption in a Seen, which the tests inspect after stepping.
 */
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/net/LocalServers.h"
#include "engine/storage/FileStore.h"
#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Slows every worker read down while it lives, as a busy disk or a busy machine would.
class SlowWorkerReads {
public:
    // The delay is static state of FileStore and affects reads everywhere, which is why it is tied
    // to the life of this object.
    explicit SlowWorkerReads(std::chrono::milliseconds delay) { FileStore::SetWorkerReadDelay(delay); }
    ~SlowWorkerReads()
    {
        // The delay goes back to zero first, then the wait lets reads already under way finish, so
        // that none of them runs on into the next test.
        FileStore::SetWorkerReadDelay(0ms);
        FileStore::WaitForReadsInFlight();
    }
    // A copy would reset the delay when it died, while the first object was still meant to slow
    // reads down.
    SlowWorkerReads(const SlowWorkerReads&) = delete;
    SlowWorkerReads& operator=(const SlowWorkerReads&) = delete;
};

// The coroutines write here through a reference, so a Seen has to outlive its task; the tests
// declare it first. A frame of -1 means that the coroutine has not resumed yet.
struct Seen {
    std::optional<ReadResult> read;
    std::optional<HttpResponse> answer;
    std::int64_t frame = -1;
};

Task<void> ReadAndNote(std::filesystem::path file, Seen& seen)
{
    // The path is taken by value because the coroutine can be suspended after the caller's
    // argument is gone.
    seen.read = co_await FileStore::Read(std::move(file));
    seen.frame = Time::frameCount();
}

Task<void> GetAndNote(HttpClient& client, std::string url, Seen& seen)
{
    HttpRequestOptions options;
    // The local test server is reached over plain HTTP, which the request has to allow explicitly.
    options.isPlainHttpAllowed = true;
    seen.answer = co_await client.Get(std::move(url), options);
    seen.frame = Time::frameCount();
}

TEST(HeadlessFrame, AReadSlowedOnItsWorkerEndsAtTheFrameAfterItBeganInEveryRun)
{
    // 250 ms is many times a frame of 0.02 s, so without the wait the read would end on a later
    // frame or on a varying one.
    const SlowWorkerReads slow(250ms);
    for (int run = 0; run < 3; ++run) {
        support::EngineHarness game;
        const std::filesystem::path file = game.dataDir() / "database.json";
        ASSERT_TRUE(FileStore::Write(file, R"({"gold": 50000})").ok());
        // Three frames have run when the read begins, so the coroutine must resume on frame 4.
        game.Step(3);
        Seen seen;
        Task<void> reading = ReadAndNote(file, seen);
        game.Step();
        ASSERT_TRUE(reading.IsDone()) << "run " << run;
        EXPECT_EQ(seen.frame, 4) << "run " << run;
        ASSERT_TRUE(seen.read.has_value());
        EXPECT_EQ(seen.read->text, R"({"gold": 50000})");
    }
}

TEST(HeadlessFrame, APacedRunDoesNotWaitForReads)
{
    const SlowWorkerReads slow(1000ms);
    support::TempDir folder;
    ApplicationOptions options;
    options.headless = true;
    options.paced = true;
    Application app(options);
    const std::filesystem::path file = folder / "database.json";
    ASSERT_TRUE(FileStore::Write(file, "{}").ok());
    Seen seen;
    Task<void> reading = ReadAndNote(file, seen);
    app.Frame(0.02f);
    EXPECT_FALSE(reading.IsDone()) << "the frame went on while the read was still on its worker";
    // This waits for the worker only; the task is then resumed by the next frame.
    FileStore::WaitForReadsInFlight();
    app.Frame(0.02f);
    EXPECT_TRUE(reading.IsDone());
}

TEST(HeadlessFrame, AReadStuckPastItsLimitIsNoLongerWaitedFor)
{
    const SlowWorkerReads slow(600ms);
    support::TempDir folder;
    ASSERT_TRUE(FileStore::Write(folder / "a.json", "{}").ok());
    support::EngineHarness game;
    Seen seen;
    Task<void> reading = ReadAndNote(folder / "a.json", seen);
    // Running into the limit returns false and leaves the read going, so the longer wait after it
    // can still see it finish.
    EXPECT_FALSE(FileStore::WaitForReadsInFlight(50ms)) << "the read runs past a limit of 50 ms";
    EXPECT_TRUE(FileStore::WaitForReadsInFlight(5000ms));
    game.Step();
    EXPECT_TRUE(reading.IsDone());
}

TEST(HeadlessFrame, ASlowWebAnswerArrivesAtTheFrameAfterTheRequestInEveryRun)
{
    nettest::LocalServer server;
    server.server().Get("/late", [&server](const httplib::Request&, httplib::Response& res) {
        // The answer is held back for up to 0.3 s, the length of 15 game frames, and still has to
        // arrive within one.
        server.WaitOrStop(0.3);
        res.set_header("Date", "Sat, 31 Jan 2026 08:26:00 GMT");
        res.set_content("late", "text/plain");
    });
    server.Start();
    for (int run = 0; run < 3; ++run) {
        support::EngineHarness game;
        game.Step(2);
        Seen seen;
        Task<void> asking = GetAndNote(game.app().http, server.Url("/late"), seen);
        game.Step();
        ASSERT_TRUE(asking.IsDone()) << "run " << run;
        EXPECT_EQ(seen.frame, 3) << "run " << run;
        ASSERT_TRUE(seen.answer.has_value());
        EXPECT_EQ(seen.answer->body, "late") << seen.answer->errorText;
        // Once its answer is delivered, the request must no longer count as active.
        EXPECT_EQ(game.app().http.ActiveCount(), 0u);
    }
}

} // namespace
} // namespace engine
