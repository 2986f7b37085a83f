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

/// The moment an HTTP date names, in the three forms servers send: RFC 1123 "Sun, 06 Nov 1994 08:49:37 GMT"
/// (a numeric zone such as "+0900" also read), RFC 850 "Sunday, 06-Nov-94 08:49:37 GMT" (two-digit years are
/// 1970-2069) and asctime "Sun Nov  6 08:49:37 1994". Blanks around the text are ignored. Empty for anything
/// else: other layouts, trailing text, a day, hour, minute or second that does not exist ("30 Feb", "25:00",
/// a leap second), a weekday that is not the date's, and moments outside 1970-01-01T00:00:01Z to
/// 9999-12-31T23:59:59Z.
std::optional<TimePoint> Parse(std::string_view text);

/// `moment` as "YYYY-MM-DDTHH:MM:SSZ". Years outside 0 to 9999 do not read back.
std::string FormatIso8601Utc(TimePoint moment);
/// The same for a clock reading, rounded down to the second (the system clock reaches only about 2262).
std::string FormatIso8601Utc(std::chrono::system_clock::time_point moment);

/// Reads exactly the text FormatIso8601Utc writes; empty for anything else, an impossible date included.
std::optional<TimePoint> ParseIso8601Utc(std::string_view text);

} // namespace HttpDate

} // namespace engine
