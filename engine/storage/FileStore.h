#pragma once
// Whole-file reads and crash-safe whole-file writes: the layer under the save files and the preferences.

#include "engine/tasks/Task.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

/// How a whole-file read ended.
enum class ReadStatus : std::uint8_t {
    Ok, ///< `text` holds the whole file
    Missing, ///< nothing exists at the path (not an error)
    Error, ///< something exists but could not be read; `message` says why
};

/// What a whole-file read gives.
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
    std::string message;

    bool ok() const { return status == ReadStatus::Ok; }
    bool isMissing() const { return status == ReadStatus::Missing; }
};

/// How a whole-file write ended.
enum class WriteStatus : std::uint8_t {
    Ok,
    MissingDirectory, ///< the folder of the path does not exist; nothing was written
    Error, ///< the write failed; the file on disk is as it was
};

/// What a whole-file write gives. `message` is ready to log: "Directory does not exist: <folder>" when the folder
/// is missing, else the failing step and the system's reason.
struct WriteResult {
    WriteStatus status = WriteStatus::Ok;
    std::string message;

    bool ok() const { return status == WriteStatus::Ok; }
};

/// What a write does with the version it replaces.
enum class BackupMode : std::uint8_t {
    Rotate, ///< the replaced version becomes `BackupPath(file)`
    Keep, ///< `BackupPath(file)` stays as it is (putting a backup's text back in place must not lose the backup)
};

/// Limits and extra work of a worker read.
struct ReadOptions {
    /// A file larger than this is an Error, and is not read.
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
    /// Runs on the worker thread once the read has ended, whatever its status, before the awaiting coroutine
    /// resumes: where a big text is parsed without holding up a frame. It may change the result (drop the text,
    /// say); an exception it raises makes the result an Error with its message.
    std::function<void(ReadResult&)> onWorker;
};

namespace FileStore {

/// Reads the whole file on the calling thread. Never waits on a special file (a FIFO, a device, a folder, or a
/// link to one): anything but a regular file is an Error. So is a file larger than `maxBytes`.
ReadResult ReadNow(const std::filesystem::path& file);
ReadResult ReadNow(const std::filesystem::path& file, std::size_t maxBytes);

/// Reads the whole file on a worker thread. The awaiting coroutine resumes on the main loop, at the first
/// scheduler Tick after the read ended (never in the frame the read began). Call from the main thread.
Task<ReadResult> Read(std::filesystem::path file);
/// Read, within `options.maxBytes`, then `options.onWorker` on the same worker thread.
Task<ReadResult> Read(std::filesystem::path file, ReadOptions options);

/// Waits on the calling thread until no worker read is running, or until `limit` has passed; true when none runs.
/// For runs that step frames at a fixed pace faster than real time (tests), so that a read always resumes at the
/// next frame instead of however many frames the disk took.
bool WaitForPendingReads(std::chrono::milliseconds limit);

/// How long a frame that waits for reads in flight waits for any one of them, from the moment it began.
inline constexpr std::chrono::milliseconds kReadWaitLimit{5000};

/// Waits on the calling thread until every worker read in flight has ended, or has run for `perReadLimit` since it
/// began (a read stuck on a slow disk or a special file is then left to finish on its own); true when none is left
/// running. Headless runs call it at the start of every frame, so that a read always resumes at the frame after
/// it began, however busy the machine is. Call from the main thread.
bool WaitForReadsInFlight(std::chrono::milliseconds perReadLimit = kReadWaitLimit);

/// Makes every worker read sleep `delay` before it reads, as on a slow or busy disk (tests of the frame's wait);
/// 0 turns it off.
void SetWorkerReadDelay(std::chrono::milliseconds delay);

/// Replaces `file` with `contents`: writes `TempPath(file)`, flushes it to the disk and renames it over the old
/// file, after keeping the old file as `BackupPath(file)`. The path always names a complete file, old or new;
/// a crash at any moment leaves the new version, or the old one with the older one as its backup.
/// Synchronous; the folder must exist (it is not created). With BackupMode::Keep the write is as crash-safe but
/// leaves the backup untouched.
WriteResult Write(const std::filesystem::path& file, std::string_view contents, BackupMode backup = BackupMode::Rotate);

/// `name.bak` beside `name`: the version the last Write replaced.
std::filesystem::path BackupPath(const std::filesystem::path& file);
/// `name.tmp` beside `name`: where Write puts the new version before renaming it into place.
std::filesystem::path TempPath(const std::filesystem::path& file);

} // namespace FileStore

} // namespace engine
