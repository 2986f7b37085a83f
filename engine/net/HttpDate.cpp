#include "engine/net/HttpDate.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace HttpDate {

using namespace std::chrono;

namespace {

// Longer texts are no Date header; refusing them keeps outside input from costing more than a header would.
constexpr std::size_t kMaxTextLength = 256;
constexpr std::int64_t kLastSecond = 253402300799; // 9999-12-31T23:59:59Z

/// The unsigned number of exactly `digits` digits at `text[at]`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t digits)
{
    int value = 0;
    const char* first = text.data() + at;
    const char* last = first + digits;
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') {
            return -1;
        }
    }
    std::from_chars(first, last, value);
    return value;
}

} // namespace

std::optional<TimePoint> Parse(std::string_view text)
{
    if (text.empty() || text.size() > kMaxTextLength || text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string terminated(text);
    const time_t seconds = curl_getdate(terminated.c_str(), nullptr);
    if (seconds <= 0 || static_cast<std::int64_t>(seconds) > kLastSecond) {
        return std::nullopt;
    }
    return TimePoint{std::chrono::seconds{static_cast<std::int64_t>(seconds)}};
}

std::string FormatIso8601Utc(system_clock::time_point moment) { return FormatIso8601Utc(floor<seconds>(moment)); }

std::string FormatIso8601Utc(TimePoint second)
{
    const sys_days midnight = floor<days>(second);
    const year_month_day date{midnight};
    const hh_mm_ss<seconds> time{second - midnight};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count());
}

std::optional<TimePoint> ParseIso8601Utc(std::string_view text)
{
    // "2026-01-31T08:26:00Z"
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':'
        || text[19] != 'Z') {
        return std::nullopt;
    }
    const int y = Digits(text, 0, 4);
    const int mo = Digits(text, 5, 2);
    const int d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2);
    const int mi = Digits(text, 14, 2);
    const int s = Digits(text, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

} // namespace HttpDate
} // namespace engine
