/*
 * Sends each message to a console logger, an optional file logger and every registered capture,
 * all held in one process-wide state behind one mutex. The console logger is made on first need,
 * so writing works before Init. Changes to sinks, levels or captures also refresh an atomic
 * threshold, which lets Wants answer without the lock. Each capture guards its lines with a mutex
 * of its own, taken after the shared one during a write.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warn:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    // Not owned: each capture adds itself when constructed and takes itself out when destroyed.
    std::vector<LogCapture*> captures;
    /// The lowest level some sink or capture takes, kept up to date under the mutex for Wants.
    std::atomic<int> lowestWanted{static_cast<int>(LogLevel::Debug)};
};

// Maps back to LogLevel's scale so that thresholds compare as plain ints; anything above warn
// counts as Error.
int LevelRank(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::trace:
    case spdlog::level::debug:
        return static_cast<int>(LogLevel::Debug);
    case spdlog::level::info:
        return static_cast<int>(LogLevel::Info);
    case spdlog::level::warn:
        return static_cast<int>(LogLevel::Warn);
    default:
        return static_cast<int>(LogLevel::Error);
    }
}

// Called with the mutex held, after any change of sinks, levels or captures.
void UpdateLowestWanted(LogState& s)
{
    // Without a console yet, Info stands in, the level EnsureConsole gives a new one. Example: a
    // console at Warn alone gives Warn; opening a file or adding a capture lowers that to Debug,
    // since both take every level.
    int lowest = s.console ? LevelRank(s.console->level()) : static_cast<int>(LogLevel::Info);
    if (s.file || !s.captures.empty()) {
        lowest = static_cast<int>(LogLevel::Debug);
    }
    s.lowestWanted.store(lowest, std::memory_order_relaxed);
}

LogState& State()
{
    static LogState state;
    return state;
}

void EnsureConsole(LogState& s)
{
    if (!s.console) {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.console = std::make_shared<spdlog::logger>("orveil", sink);
        s.console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.console->set_level(spdlog::level::info);
    }
}

} // namespace

void Log::Init(LogLevel consoleLevel, const std::string& filePath)
{
    {
        // This scope must release the mutex before SetFile locks it again, as std::mutex is not
        // recursive.
        auto& s = State();
        std::lock_guard lock(s.mutex);
        EnsureConsole(s);
        s.console->set_level(ToSpd(consoleLevel));
        UpdateLowestWanted(s);
    }
    SetFile(filePath);
}

void Log::SetConsoleLevel(LogLevel level)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureConsole(s);
    s.console->set_level(ToSpd(level));
    UpdateLowestWanted(s);
}

void Log::SetFile(const std::string& filePath)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.reset();
    // Refreshes the threshold on every way out, including the early return and a failed open.
    // Declared after the lock, it is destroyed first, so the mutex is still held.
    struct Update {
        LogState& s;
        ~Update() { UpdateLowestWanted(s); }
    } update{s};
    if (filePath.empty()) {
        return;
    }
    try {
        // `true` truncates, so an existing file at this path loses its contents.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, true);
        s.file = std::make_shared<spdlog::logger>("orveil-file", sink);
        s.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        s.file->set_level(spdlog::level::debug);
        s.file->flush_on(spdlog::level::debug);
    } catch (const spdlog::spdlog_ex& e) {
        // The file logger stays null here, so logging carries on without a file.
        EnsureConsole(s);
        s.console->error("Log file could not be opened: {}", e.what());
    }
}

bool Log::Wants(LogLevel level)
{
    return static_cast<int>(level) >= State().lowestWanted.load(std::memory_order_relaxed);
}

void Log::Write(LogLevel level, std::string_view message)
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    EnsureConsole(s);
    // The message goes in as plain text, not as a format string, so braces in it are printed
    // unchanged.
    s.console->log(ToSpd(level), message);
    if (s.file) {
        s.file->log(ToSpd(level), message);
    }
    for (LogCapture* capture : s.captures) {
        capture->Append(level, message);
    }
}

LogCapture::LogCapture()
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
    UpdateLowestWanted(s);
}

// Taking the shared mutex waits for a write in progress, so no Write can still be appending to
// this capture once it is gone.
LogCapture::~LogCapture()
{
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
    UpdateLowestWanted(s);
}

void LogCapture::Append(LogLevel level, std::string_view text)
{
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can walk it while other threads append.
std::vector<LogCapture::Line> LogCapture::Lines() const
{
    std::lock_guard lock(mutex_);
    return lines_;
}

// Counts lines, not occurrences: a line holding `text` twice adds one.
int LogCapture::Count(std::string_view text) const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
}

// Like Wants, relies on LogLevel's values rising with severity.
int LogCapture::CountAtLeast(LogLevel level) const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
        [&](const Line& l) { return static_cast<int>(l.level) >= static_cast<int>(level); }));
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace engine
