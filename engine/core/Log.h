#pragma once
// Game-wide logging: a console sink, an optional file sink, and captures that tests can read.

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

namespace Log {

/// Sets up the console sink (and a file sink when `filePath` is not empty). Safe to call again.
void Init(LogLevel consoleLevel, const std::string& filePath = {});
/// Adds or replaces the file sink; an empty path removes it.
void SetFile(const std::string& filePath);
void SetConsoleLevel(LogLevel level);

void Write(LogLevel level, std::string_view message);
/// Whether a line at `level` would reach any sink or capture; formatted lines below it are never formatted.
bool Wants(LogLevel level);

inline void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warn(std::string_view message) { Write(LogLevel::Warn, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

template <class... A> void Debug(fmt::format_string<A...> f, A&&... a)
{
    if (Wants(LogLevel::Debug)) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
}
template <class... A> void Info(fmt::format_string<A...> f, A&&... a)
{
    if (Wants(LogLevel::Info)) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
}
template <class... A> void Warn(fmt::format_string<A...> f, A&&... a)
{
    if (Wants(LogLevel::Warn)) {
        Write(LogLevel::Warn, fmt::format(f, std::forward<A>(a)...));
    }
}
template <class... A> void Error(fmt::format_string<A...> f, A&&... a)
{
    if (Wants(LogLevel::Error)) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
}

} // namespace Log

/// Records every log line written while it lives (all levels), so tests can check what was logged.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    /// Number of lines that contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// Number of lines at `level` or above.
    int CountAtLeast(LogLevel level) const;
    void Clear();

    void Append(LogLevel level, std::string_view text);

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace engine
