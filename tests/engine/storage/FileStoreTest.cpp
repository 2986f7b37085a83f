/*
 * Exercises the file store on real files in temporary folders. The first tests cover writing:
 * replacing a file, keeping or leaving its backup, and failing without leftovers. The next cover
 * reading, both directly with ReadNow and through a coroutine that awaits Read, where a worker
 * does the reading and the harness's frames bring the result back. The crash test at the end forks
 * a writer, kills it at a random moment and checks that the files on disk still hold complete
 * versions, which Version builds and VersionIn recognises.
 */
#include "engine/storage/FileStore.h"

#include "engine/storage/Json.h"
#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads with plain streams, so the checks on Write do not depend on the store's own reader. A
// missing file gives an empty string just as an empty file does, so existence is tested
// separately.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Steps frames, sleeping a little between them since the read runs in real time, until `task` is done.
bool StepUntilDone(support::EngineHarness& game, const Task<void>& task)
{
    // The deadline turns a read that never finishes into a failed assertion instead of a hung test
    // run.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
        game.Step();
        std::this_thread::sleep_for(1ms);
    }
    return task.IsDone();
}

TEST(FileStore, WriteReplacesTheFileAndKeepsThePreviousVersionAsBackup)
{
    support::TempDir dir;
    const fs::path file = dir / "database.json";

    ASSERT_TRUE(FileStore::Write(file, "one").ok());
    EXPECT_EQ(Contents(file), "one");
    EXPECT_FALSE(fs::exists(FileStore::BackupPath(file))) << "there was nothing to keep";

    ASSERT_TRUE(FileStore::Write(file, "two, longer").ok());
    EXPECT_EQ(Contents(file), "two, longer");
    EXPECT_EQ(Contents(FileStore::BackupPath(file)), "one");

    // The new text is shorter than the old one, so a write that failed to cut the file's length
    // would leave a tail behind and be noticed.
    ASSERT_TRUE(FileStore::Write(file, "3").ok());
    EXPECT_EQ(Contents(file), "3");
    EXPECT_EQ(Contents(FileStore::BackupPath(file)), "two, longer");

    // Nothing but the file and its backup is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(FileStore::BackupPath(file).filename(), "database.json.bak");
}

TEST(FileStore, WriteKeepingTheBackupReplacesTheFileAndLeavesTheBackupAsItWas)
{
    support::TempDir dir;
    const fs::path file = dir / "inventory.json";

    ASSERT_TRUE(FileStore::Write(file, "fresh", BackupMode::Keep).ok());
    EXPECT_EQ(Contents(file), "fresh");
    EXPECT_FALSE(fs::exists(FileStore::BackupPath(file)));

    // This write uses the default mode and so moves "fresh" into the backup; the next one replaces
    // that with "good". The file is then "broken" with a good backup, the state a restore starts
    // from.
    ASSERT_TRUE(FileStore::Write(file, "good").ok());
    ASSERT_TRUE(FileStore::Write(file, "broken").ok());
    ASSERT_EQ(Contents(FileStore::BackupPath(file)), "good");
    // Putting the backup's text back must not make the broken version the backup.
    ASSERT_TRUE(FileStore::Write(file, "good", BackupMode::Keep).ok());
    EXPECT_EQ(Contents(file), "good");
    EXPECT_EQ(Contents(FileStore::BackupPath(file)), "good");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2) << "no temporary file is left behind";
}

TEST(FileStore, WriteIntoAMissingFolderFailsAndCreatesNothing)
{
    support::TempDir dir;
    const fs::path folder = dir / "gone";
    const WriteResult result = FileStore::Write(folder / "database.json", "{}");
    EXPECT_EQ(result.status, WriteStatus::MissingDirectory);
    EXPECT_EQ(result.message, "Directory does not exist: " + folder.string());
    EXPECT_FALSE(fs::exists(folder));
}

TEST(FileStore, WriteOverAFolderFailsAndLeavesItAlone)
{
    support::TempDir dir;
    const fs::path file = dir / "database.json";
    fs::create_directory(file);
    const WriteResult result = FileStore::Write(file, "{}");
    EXPECT_EQ(result.status, WriteStatus::Error);
    EXPECT_NE(result.message.find(file.string()), std::string::npos) << result.message;
    EXPECT_TRUE(fs::is_directory(file));
    // The write has failed by now, and its temporary file must not stay beside the folder.
    EXPECT_FALSE(fs::exists(FileStore::TempPath(file)));
}

TEST(FileStore, ReadTellsMissingFromUnreadableFromRead)
{
    support::TempDir dir;
    ASSERT_TRUE(FileStore::Write(dir / "present.json", "{\"a\": 1}").ok());
    ASSERT_TRUE(FileStore::Write(dir / "empty.json", "").ok());
    fs::create_directory(dir / "folder.json");
    // Opening a FIFO without O_NONBLOCK would wait for a writer for ever.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0644), 0);
    // The links make sure that the kind of file is judged by what a link leads to and not by the
    // link itself.
    fs::create_symlink(dir / "fifo.json", dir / "link-to-fifo.json");
    fs::create_directory_symlink(dir / "folder.json", dir / "link-to-folder.json");

    struct Case {
        fs::path path;
        ReadStatus status;
        std::string text;
    };
    // A path that runs through a regular file, such as present.json/inside, counts as missing and
    // not as an error. An empty file is a successful read, so callers must go by the status and
    // not by the text.
    const Case cases[] = {
        {dir / "fifo.json", ReadStatus::Error, ""},
        {dir / "link-to-fifo.json", ReadStatus::Error, ""},
        {dir / "link-to-folder.json", ReadStatus::Error, ""},
        {dir / "present.json", ReadStatus::Ok, "{\"a\": 1}"},
        {dir / "empty.json", ReadStatus::Ok, ""},
        {dir / "absent.json", ReadStatus::Missing, ""},
        {dir / "no-folder" / "absent.json", ReadStatus::Missing, ""},
        {dir / "present.json" / "inside", ReadStatus::Missing, ""},
        {dir / "folder.json", ReadStatus::Error, ""},
    };
    for (const Case& c : cases) {
        const ReadResult read = FileStore::ReadNow(c.path);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.text, c.text) << c.path;
        // Both sides are booleans: a message is required for an error and must be absent for a
        // read that succeeded or found no file.
        EXPECT_EQ(read.message.empty(), c.status != ReadStatus::Error) << c.path << ": " << read.message;
    }
}

TEST(FileStore, AFileAboveTheSizeCapIsAnErrorAndNotRead)
{
    support::TempDir dir;
    ASSERT_TRUE(FileStore::Write(dir / "ten.json", "0123456789").ok());
    // The cap is inclusive: 10 bytes pass with a cap of 10 and are refused with a cap of 9.
    EXPECT_TRUE(FileStore::ReadNow(dir / "ten.json", 10).ok());
    const ReadResult over = FileStore::ReadNow(dir / "ten.json", 9);
    EXPECT_EQ(over.status, ReadStatus::Error);
    EXPECT_EQ(over.text, "");
    EXPECT_NE(over.message.find("10 bytes, more than the 9 allowed"), std::string::npos) << over.message;
}

TEST(FileStore, AWorkerReadRunsItsExtraStepOnTheWorkerAndKeepsTheCap)
{
    support::EngineHarness game;
    ASSERT_TRUE(FileStore::Write(game.dataDir() / "small.json", "abc").ok());
    ASSERT_TRUE(FileStore::Write(game.dataDir() / "large.json", std::string(100, 'x')).ok());
    struct Seen {
        std::optional<ReadResult> result;
        std::thread::id stepThread;
        int steps = 0;
    };
    // The path is taken by value because the coroutine outlives the call, and a reference to the
    // caller's temporary would dangle after the first suspension. The Seen object is held by
    // reference, so it has to outlive the task.
    auto reader = [](fs::path path, Seen& out) -> Task<void> {
        ReadOptions options;
        options.maxBytes = 50;
        // Runs on the worker thread before the awaiting coroutine resumes. It may change the
        // result in place, and the changed text is what co_await returns.
        options.onWorker = [&out](ReadResult& read) {
            out.stepThread = std::this_thread::get_id();
            ++out.steps;
            read.text = read.ok() ? "parsed " + read.text : read.text;
        };
        out.result = co_await FileStore::Read(path, std::move(options));
    };
    Seen small;
    Seen large;
    Task<void> readSmall = reader(game.dataDir() / "small.json", small);
    Task<void> readLarge = reader(game.dataDir() / "large.json", large);
    // The fields the worker wrote are looked at after both tasks are done, so the test does not
    // read them while the step may still be running.
    ASSERT_TRUE(StepUntilDone(game, readSmall));
    ASSERT_TRUE(StepUntilDone(game, readLarge));
    ASSERT_TRUE(small.result && small.result->ok());
    EXPECT_EQ(small.result->text, "parsed abc");
    EXPECT_EQ(small.steps, 1);
    EXPECT_NE(small.stepThread, std::this_thread::get_id());
    ASSERT_TRUE(large.result);
    // 100 bytes exceed the cap of 50, so adding an extra step does not lift the limit.
    EXPECT_EQ(large.result->status, ReadStatus::Error);
    EXPECT_EQ(large.steps, 1) << "the step also runs for a read that failed";
}

TEST(FileStore, ReadResumesOnTheMainLoopInALaterFrame)
{
    support::EngineHarness game;
    const fs::path file = game.dataDir() / "inventory.json";
    const std::string big(3u << 20, 'x'); // large enough that the worker is still busy for a while
    ASSERT_TRUE(FileStore::Write(file, big).ok());

    struct Seen {
        std::optional<ReadResult> result;
        std::thread::id thread;
        std::int64_t frame = -1;
    } seen;
    auto reader = [](fs::path path, Seen& out) -> Task<void> {
        ReadResult read = co_await FileStore::Read(path);
        out.thread = std::this_thread::get_id();
        out.frame = Time::frameCount();
        out.result = std::move(read);
    };
    // Taken before the read starts, so the comparison below proves that at least one frame went by
    // before the coroutine resumed.
    const std::int64_t startFrame = game.clock().frameCount;
    Task<void> task = reader(file, seen);
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(StepUntilDone(game, task));
    ASSERT_TRUE(seen.result.has_value());
    // The coroutine must come back on the thread that steps the game, since the code after
    // co_await uses engine state such as Time.
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_GT(seen.frame, startFrame);
    ASSERT_TRUE(seen.result->ok()) << seen.result->message;
    EXPECT_EQ(seen.result->text.size(), big.size());
}

TEST(FileStore, TheHarnessWaitsForWorkerReadsSoAReadEndsAtTheNextFrame)
{
    support::EngineHarness game;
    const fs::path file = game.dataDir() / "database.json";
    ASSERT_TRUE(FileStore::Write(file, std::string(3u << 20, 'y')).ok());
    std::optional<ReadResult> result;
    auto reader
        = [](fs::path path, std::optional<ReadResult>& out) -> Task<void> { out = co_await FileStore::Read(path); };
    Task<void> task = reader(file, result);
    // A single step has to be enough even for 3 MiB. Without the harness's wait, the outcome would
    // depend on how fast the worker happened to be.
    game.Step();
    EXPECT_TRUE(task.IsDone());
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok());
    // A timeout of zero does not wait, so a true result means that no read is pending any more.
    EXPECT_TRUE(FileStore::WaitForPendingReads(std::chrono::milliseconds(0)));
}

TEST(FileStore, ReadOfAMissingFileAlsoWaitsForAFrame)
{
    support::EngineHarness game;
    std::optional<ReadResult> result;
    auto reader
        = [](fs::path path, std::optional<ReadResult>& out) -> Task<void> { out = co_await FileStore::Read(path); };
    Task<void> task = reader(game.dataDir() / "absent.json", result);
    // Even a read that finds nothing does not complete inside the call, so callers see the same
    // timing whether or not the file exists.
    EXPECT_FALSE(result.has_value());
    ASSERT_TRUE(StepUntilDone(game, task));
    EXPECT_TRUE(result->isMissing());
}

/// Version `n` of a file whose every complete copy can be recognised: its length depends on `n`, and `n` is
/// written at both ends, so a torn or mixed file does not parse as a version.
std::string Version(int n)
{
    Json::Value value = Json::Value::object();
    value["version"] = n;
    // The filler has 1000 to 55000 characters. Version 40 gets 1000 + 3 * 1500 = 5500 of the
    // letter 'o', since 40 % 37 is 3 and 40 % 26 is 14. Neighbouring versions therefore differ in
    // both length and letter.
    value["filler"] = std::string(static_cast<std::size_t>(1000 + (n % 37) * 1500), static_cast<char>('a' + n % 26));
    value["check"] = n;
    return Json::Dump(value).text;
}

/// The version a text holds, or empty when it is not one complete version.
std::optional<int> VersionIn(const std::string& text)
{
    const Json::ParseResult parsed = Json::Parse(text);
    if (!parsed.ok || !parsed.value.is_object()) {
        return std::nullopt;
    }
    const auto version = Json::ToInt32(parsed.value.value("version", Json::Value()));
    const auto check = Json::ToInt32(parsed.value.value("check", Json::Value()));
    // Matching numbers are not enough: the version is built again and compared in full, so damage
    // in the filler is found too. The empty checks come first because the later comparisons
    // dereference both values.
    if (!version || !check || *version != *check || Version(*version) != text) {
        return std::nullopt;
    }
    return version;
}

TEST(FileStoreCrash, AWriterKilledAtAnyMomentLeavesACompleteVersion)
{
    support::TempDir dir;
    const fs::path file = dir / "database.json";
    // The fixed seed repeats the same series of delays on each run, although the exact moment of
    // each kill still depends on scheduling.
    std::mt19937 random(20260131);
    int lastVersion = -1;
    for (int round = 0; round < 30; ++round) {
        // The child uses this pipe to report its first finished write, so that the kill cannot
        // come before there is a version to find.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const int first = lastVersion + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int version = first;; ++version) {
                // The child writes version after version until it is killed. If a write fails it
                // leaves through _exit, which skips the exit handlers and destructors it inherited
                // from the test process, among them the one for the temporary folder.
                if (!FileStore::Write(file, Version(version)).ok()) {
                    ::_exit(3);
                }
                if (version == first) {
                    const char done = 1;
                    [[maybe_unused]] const auto written = ::write(ready[1], &done, 1);
                }
            }
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so if the child dies early the read returns 0
        // at end of file instead of blocking.
        char done = 0;
        ASSERT_EQ(::read(ready[0], &done, 1), 1) << "the writer ended before its first version was written";
        ::close(ready[0]);
        // Waits 0 to 14999 microseconds, so that over the rounds the kill lands at different
        // points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // waitpid has confirmed that the writer is gone, so nothing changes the files during the
        // checks. A child that left through _exit was not ended by a signal and fails here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own in round " << round;

        const ReadResult current = FileStore::ReadNow(file);
        ASSERT_TRUE(current.ok()) << "round " << round << ": the file itself must always be there";
        const std::optional<int> version = VersionIn(current.text);
        ASSERT_TRUE(version.has_value()) << "round " << round << ": torn file";
        // Version `first` was complete before the signal byte was sent, so finding anything older
        // would mean a finished write was lost.
        EXPECT_GE(*version, first) << "round " << round;
        const ReadResult backup = FileStore::ReadNow(FileStore::BackupPath(file));
        // A backup need not exist, for example when the writer is killed during the very first
        // round. When there is one it must be complete and no newer than the file.
        if (backup.ok()) {
            const std::optional<int> older = VersionIn(backup.text);
            ASSERT_TRUE(older.has_value()) << "round " << round << ": torn backup";
            EXPECT_LE(*older, *version) << "round " << round;
        }
        // The next round counts on from the version found on disk. Numbers keep rising across
        // rounds, which is what makes the comparison with the backup meaningful.
        lastVersion = *version;
    }
}

} // namespace
} // namespace engine
