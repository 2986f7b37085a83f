#include "engine/storage/FileStore.h"

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {
namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

/// Closes a descriptor when it goes out of scope, unless it was closed on purpose first.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    /// Closes now and reports the error close found (a late write error on some file systems), or 0.
    int Close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

/// Writes every byte, going on after short writes and interruptions; returns 0 or the error.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

/// Writes `bytes` to a fresh `path` and flushes them to the disk; returns "" or what failed.
std::string WriteFlushed(const std::filesystem::path& path, std::string_view bytes)
{
    Descriptor fd(OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!fd.isOpen()) {
        return fmt::format("cannot create {}: {}", path.string(), SystemReason(errno));
    }
    if (const int error = WriteAll(fd.get(), bytes); error != 0) {
        return fmt::format("cannot write {}: {}", path.string(), SystemReason(error));
    }
    if (::fsync(fd.get()) != 0) {
        return fmt::format("cannot flush {}: {}", path.string(), SystemReason(errno));
    }
    if (const int error = fd.Close(); error != 0) {
        return fmt::format("cannot close {}: {}", path.string(), SystemReason(error));
    }
    return {};
}

/// Makes `backup` hold what `file` holds now, replacing the older backup in one step, so that a backup exists at
/// every moment once there has been one. A hard link costs nothing; a copy serves where links are refused.
std::string KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup)
{
    const std::filesystem::path staged = backup.string() + ".tmp";
    ::unlink(staged.c_str());
    if (::link(file.c_str(), staged.c_str()) != 0) {
        const ReadResult old = FileStore::ReadNow(file);
        if (!old.ok()) {
            return old.isMissing() ? std::string() : old.message;
        }
        if (std::string failed = WriteFlushed(staged, old.text); !failed.empty()) {
            ::unlink(staged.c_str());
            return failed;
        }
    }
    if (::rename(staged.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        ::unlink(staged.c_str());
        return fmt::format("cannot rename {} to {}: {}", staged.string(), backup.string(), SystemReason(error));
    }
    return {};
}

/// Makes the renames in `folder` durable. Not every file system can flush a folder, so a failure is ignored.
void FlushFolder(const std::filesystem::path& folder)
{
    Descriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.isOpen()) {
        ::fsync(fd.get());
    }
}

/// Worker reads started and not yet done; lowered after `isDone` is set.
std::atomic<int> pendingReads{0};

/// Sleep of each worker read before it reads, in milliseconds (tests).
std::atomic<std::int64_t> workerReadDelayMs{0};

/// When each worker read in flight began, so that a wait can bound each one by its own limit.
struct ReadsInFlight {
    std::mutex mutex;
    std::condition_variable ended;
    std::multiset<std::chrono::steady_clock::time_point> starts;
};

ReadsInFlight& InFlight()
{
    // Never destroyed: detached workers may still end after the statics of the process are gone.
    static auto* reads = new ReadsInFlight;
    return *reads;
}

/// Counts one worker read as in flight for as long as it lives; the worker holds it, so it ends after the result
/// is published (or at once, when no worker could be started).
class ReadInFlight {
public:
    ReadInFlight()
        : start_(std::chrono::steady_clock::now())
    {
        const std::scoped_lock lock(InFlight().mutex);
        InFlight().starts.insert(start_);
    }
    ReadInFlight(ReadInFlight&& other) noexcept
        : start_(other.start_)
        , isCounted_(std::exchange(other.isCounted_, false))
    {
    }
    ReadInFlight(const ReadInFlight&) = delete;
    ReadInFlight& operator=(const ReadInFlight&) = delete;
    ReadInFlight& operator=(ReadInFlight&&) = delete;
    ~ReadInFlight()
    {
        if (!isCounted_) {
            return;
        }
        ReadsInFlight& reads = InFlight();
        const std::scoped_lock lock(reads.mutex);
        reads.starts.erase(reads.starts.find(start_));
        reads.ended.notify_all();
    }

private:
    std::chrono::steady_clock::time_point start_;
    bool isCounted_ = true;
};

/// A read running on a worker thread; `isDone` is set last, once `result` is complete.
struct ReadJob {
    std::atomic<bool> isDone{false};
    ReadResult result;
};

/// Suspends until the worker has finished, then resumes on the main loop through the scheduler's poll.
class ReadJobAwaiter {
public:
    explicit ReadJobAwaiter(std::shared_ptr<ReadJob> job)
        : job_(std::move(job))
    {
    }

    // Always suspends, so a read that finishes at once still resumes at a later Tick like a slow one.
    bool await_ready() const noexcept { return false; }
    template <std::derived_from<PromiseBase> Promise> void await_suspend(std::coroutine_handle<Promise> awaiting) const
    {
        Scheduler::Current().Enqueue(awaiting.promise(), WaitKind::Poll, 0.0f, &IsOver, job_.get());
    }
    void await_resume() const noexcept { }

private:
    static bool IsOver(void* job, std::uint64_t) noexcept
    {
        return static_cast<const ReadJob*>(job)->isDone.load(std::memory_order_acquire);
    }

    std::shared_ptr<ReadJob> job_;
};

} // namespace

namespace FileStore {

std::filesystem::path BackupPath(const std::filesystem::path& file) { return file.string() + ".bak"; }

std::filesystem::path TempPath(const std::filesystem::path& file) { return file.string() + ".tmp"; }

ReadResult ReadNow(const std::filesystem::path& file) { return ReadNow(file, std::numeric_limits<std::size_t>::max()); }

ReadResult ReadNow(const std::filesystem::path& file, std::size_t maxBytes)
{
    ReadResult result;
    // Without O_NONBLOCK opening a FIFO waits for a writer that may never come; the type check below refuses it.
    Descriptor fd(OpenRetrying(file.c_str(), O_RDONLY | O_NONBLOCK));
    if (!fd.isOpen()) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            result.status = ReadStatus::Missing;
        } else {
            result.status = ReadStatus::Error;
            result.message = fmt::format("cannot open {}: {}", file.string(), SystemReason(error));
        }
        return result;
    }
    struct stat info { };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Error;
        result.message = fmt::format("cannot read {}: not a regular file", file.string());
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = ReadStatus::Error;
        result.message = fmt::format("cannot read {}: {} bytes, more than the {} allowed", file.string(),
            static_cast<std::uintmax_t>(info.st_size), maxBytes);
        return result;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = ReadStatus::Error;
            result.message = fmt::format("cannot read {}: {}", file.string(), SystemReason(errno));
            return result;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (text.size() > maxBytes) {
            result.status = ReadStatus::Error;
            result.message = fmt::format("cannot read {}: more than the {} bytes allowed", file.string(), maxBytes);
            return result;
        }
    }
    result.status = ReadStatus::Ok;
    result.text = std::move(text);
    return result;
}

Task<ReadResult> Read(std::filesystem::path file) { return Read(std::move(file), ReadOptions{}); }

Task<ReadResult> Read(std::filesystem::path file, ReadOptions options)
{
    auto job = std::make_shared<ReadJob>();
    auto work = [job, file, options = std::move(options)] {
        job->result = ReadNow(file, options.maxBytes);
        if (options.onWorker) {
            try {
                options.onWorker(job->result);
            } catch (const std::exception& e) {
                job->result
                    = ReadResult{ReadStatus::Error, {}, fmt::format("cannot read {}: {}", file.string(), e.what())};
            }
        }
    };
    try {
        pendingReads.fetch_add(1, std::memory_order_acq_rel);
        std::thread([job, work, inFlight = ReadInFlight()] {
            if (const std::int64_t delay = workerReadDelayMs.load(std::memory_order_relaxed); delay > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            }
            work();
            job->isDone.store(true, std::memory_order_release);
            pendingReads.fetch_sub(1, std::memory_order_acq_rel);
        }).detach();
    } catch (const std::system_error& e) {
        pendingReads.fetch_sub(1, std::memory_order_acq_rel);
        // No thread to be had: read here, and still hand the result over at a later Tick.
        Log::Warn("Reading {} without a worker thread: {}", file.string(), e.what());
        work();
        job->isDone.store(true, std::memory_order_release);
    }
    co_await ReadJobAwaiter{job};
    co_return std::move(job->result);
}

bool WaitForPendingReads(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (pendingReads.load(std::memory_order_acquire) > 0) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void SetWorkerReadDelay(std::chrono::milliseconds delay)
{
    workerReadDelayMs.store(delay.count(), std::memory_order_relaxed);
}

bool WaitForReadsInFlight(std::chrono::milliseconds perReadLimit)
{
    ReadsInFlight& reads = InFlight();
    std::unique_lock lock(reads.mutex);
    for (;;) {
        if (reads.starts.empty()) {
            return true;
        }
        // The read that began last is the last to reach its limit; the older ones are waited for up to theirs.
        const auto until = *reads.starts.rbegin() + perReadLimit;
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        reads.ended.wait_until(lock, until);
    }
}

WriteResult Write(const std::filesystem::path& file, std::string_view contents, BackupMode backup)
{
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return {WriteStatus::MissingDirectory, "Directory does not exist: " + folder.string()};
    }
    const std::filesystem::path temp = TempPath(file);
    if (std::string failed = WriteFlushed(temp, contents); !failed.empty()) {
        ::unlink(temp.c_str());
        return {WriteStatus::Error, std::move(failed)};
    }
    struct stat info { };
    if (::stat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            ::unlink(temp.c_str());
            return {WriteStatus::Error, fmt::format("cannot replace {}: it is a directory", file.string())};
        }
        // A special file (a FIFO, a device) is replaced but never becomes the backup: it holds no version.
        if (backup == BackupMode::Rotate && S_ISREG(info.st_mode)) {
            // Losing the backup is not worth losing the new version: warn and go on.
            if (std::string failed = KeepBackup(file, BackupPath(file)); !failed.empty()) {
                Log::Warn("No backup of {} kept: {}", file.string(), failed);
            }
        }
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return {WriteStatus::Error,
            fmt::format("cannot rename {} to {}: {}", temp.string(), file.string(), SystemReason(error))};
    }
    FlushFolder(folder);
    return {};
}

} // namespace FileStore

} // namespace engine
