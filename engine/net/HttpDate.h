#pragma once
// Reads the Date header of an HTTP answer and writes moments as ISO 8601 UTC text ("2026-01-31T08:26:00Z").

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace HttpDate {

/// A moment to the second, in UTC.
using TimePoint = std::chrono::sys_seconds;

/// The moment an HTTP date names, in any of the forms servers send (RFC 1123 "Sun, 06 Nov 1994 08:49:37 GMT",
/// RFC 850 "Sunday, 06-Nov-94 08:49:37 GMT", asctime "Sun Nov  6 08:49:37 1994"); read by libcurl's date
/// parser, which also takes a few looser forms. Empty for text that is not a date, and for moments outside
/// 1970-01-01T00:00:01Z to 9999-12-31T23:59:59Z (the parser folds earlier years onto 1970).
std::optional<TimePoint> Parse(std::string_view text);

/// `moment` as "YYYY-MM-DDTHH:MM:SSZ". Years outside 0 to 9999 do not read back.
std::string FormatIso8601Utc(TimePoint moment);
/// The same for a clock reading, rounded down to the second (the system clock reaches only about 2262).
std::string FormatIso8601Utc(std::chrono::system_clock::time_point moment);

/// Reads exactly the text FormatIso8601Utc writes; empty for anything else, an impossible date included.
std::optional<TimePoint> ParseIso8601Utc(std::string_view text);

} // namespace HttpDate

} // namespace engine
