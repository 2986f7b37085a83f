/*
 * Converts between date text and whole seconds since 1970 in UTC. Parse tries three layouts in
 * turn; each one walks the text with a Reader, whose failure flag sticks, so the layout functions
 * chain their steps and test the flag once at the end. Moment then checks the calendar and weekday
 * and does the arithmetic. The ISO 8601 pair works apart from the Reader, with fixed character
 * positions.
 */
#include "engine/net/HttpDate.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cstdint>

namespace engine {
namespace HttpDate {

using namespace std::chrono;

namespace {

// Longer texts are no Date header; refusing them keeps outside input from costing more than a header would.
constexpr std::size_t kMaxTextLength = 256;
constexpr std::int64_t kLastSecond = 253402300799; // 9999-12-31T23:59:59Z

// Both day tables start at Sunday because Moment compares the index with c_encoding, where Sunday
// is 0.
constexpr std::array<std::string_view, 7> kShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// The unsigned number of exactly `digits` digits at `text[at]`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t digits)
{
    // The first test keeps the unsigned subtraction in the second from wrapping round.
    if (at > text.size() || text.size() - at < digits) {
        return -1;
    }
    int value = 0;
    const char* first = text.data() + at;
    const char* last = first + digits;
    // from_chars alone would take "-5" as a number and stop quietly at the "x" of "5x", so each
    // character is checked first.
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') {
            return -1;
        }
    }
    std::from_chars(first, last, value);
    return value;
}

/// Reads the text left to right; every step either matches and moves on or marks the whole reading failed.
class Reader {
public:
    explicit Reader(std::string_view text)
        : text_(text)
    {
    }

    bool ok() const { return ok_; }
    bool AtEnd() const { return at_ == text_.size(); }

    void Expect(std::string_view literal)
    {
        // at_ moves only past characters that matched, so it never exceeds the text's size and
        // substr cannot throw.
        if (ok_ && text_.substr(at_).starts_with(literal)) {
            at_ += literal.size();
        } else {
            ok_ = false;
        }
    }

    /// The index in `names` of the name at this point; the longest match wins ("Sunday" before "Sun").
    template <std::size_t N> int Name(const std::array<std::string_view, N>& names)
    {
        int found = -1;
        std::size_t length = 0;
        for (std::size_t i = 0; ok_ && i < N; ++i) {
            // Only a strictly longer match replaces the one found, so the order of the table does
            // not matter.
            if (names[i].size() > length && text_.substr(at_).starts_with(names[i])) {
                found = static_cast<int>(i);
                length = names[i].size();
            }
        }
        if (found < 0) {
            ok_ = false;
            return -1;
        }
        at_ += length;
        return found;
    }

    int Number(std::size_t digits)
    {
        // Once a step has failed, nothing more is read, and the -1 returned here is caught by the
        // callers' ok() test.
        const int value = ok_ ? Digits(text_, at_, digits) : -1;
        if (value < 0) {
            ok_ = false;
            return -1;
        }
        at_ += digits;
        return value;
    }

    /// asctime's day: two digits, or a space and one digit.
    int PaddedDay()
    {
        // In "Nov  6" the caller's Expect has taken the first space; the second one, seen here, is
        // the padding.
        if (ok_ && at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
            return Number(1);
        }
        return Number(2);
    }

    /// "HH:MM:SS" as seconds after midnight; hours 0-23, minutes and seconds 0-59.
    int TimeOfDay()
    {
        const int h = Number(2);
        Expect(":");
        const int m = Number(2);
        Expect(":");
        const int s = Number(2);
        // ok_ also covers the -1 values, which the upper limits would let through.
        if (!ok_ || h > 23 || m > 59 || s > 59) {
            ok_ = false;
            return -1;
        }
        // "08:49:37" gives (8 * 60 + 49) * 60 + 37 = 31777.
        return (h * 60 + m) * 60 + s;
    }

    /// "GMT", "UTC" or a numeric "+hhmm" / "-hhmm", as seconds east of UTC.
    int Zone()
    {
        if (!ok_) {
            return 0;
        }
        const std::string_view rest = text_.substr(at_);
        if (rest.starts_with("GMT") || rest.starts_with("UTC")) {
            at_ += 3;
            return 0;
        }
        if (rest.empty() || (rest.front() != '+' && rest.front() != '-')) {
            ok_ = false;
            return 0;
        }
        const int sign = rest.front() == '-' ? -1 : 1;
        ++at_;
        const int h = Number(2);
        const int m = Number(2);
        if (!ok_ || h > 23 || m > 59) {
            ok_ = false;
            return 0;
        }
        // "+0900" gives 32400 and "-0330" gives -12600.
        return sign * (h * 60 + m) * 60;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

/// The moment of a calendar date and time, or empty when the date does not exist or its weekday is not the
/// one named.
std::optional<std::int64_t> Moment(int y, int monthIndex, int d, int weekday, int secondOfDay, int zoneSeconds)
{
    // Fields that failed to read arrive as -1 and must go before the casts to unsigned below. The
    // zone is not tested, since west of UTC it is rightly negative.
    if (y < 0 || monthIndex < 0 || d < 1 || weekday < 0 || secondOfDay < 0) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(monthIndex + 1)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    // Converting a date that is not ok() gives no dependable day, so the check above has to come
    // first.
    const sys_days midnight{date};
    if (std::chrono::weekday{midnight}.c_encoding() != static_cast<unsigned>(weekday)) {
        return std::nullopt;
    }
    // A zone east of UTC is ahead of it, so its offset is taken away. 6 Nov 1994 is day 9075: 9075
    // * 86400 + 31777 = 784111777 for 08:49:37 GMT, and 32400 less for the same reading at +0900.
    return midnight.time_since_epoch().count() * std::int64_t{86400} + secondOfDay - zoneSeconds;
}

/// "Sun, 06 Nov 1994 08:49:37 GMT" (the form servers must send), with a numeric zone allowed in place of GMT.
std::optional<std::int64_t> ReadImfDate(std::string_view text)
{
    Reader r(text);
    const int weekday = r.Name(kShortDays);
    r.Expect(", ");
    const int d = r.Number(2);
    r.Expect(" ");
    const int monthIndex = r.Name(kMonths);
    r.Expect(" ");
    const int y = r.Number(4);
    r.Expect(" ");
    const int second = r.TimeOfDay();
    r.Expect(" ");
    const int zone = r.Zone();
    // AtEnd refuses trailing text, such as a second date after a complete one.
    if (!r.ok() || !r.AtEnd()) {
        return std::nullopt;
    }
    return Moment(y, monthIndex, d, weekday, second, zone);
}

/// "Sunday, 06-Nov-94 08:49:37 GMT"; a two-digit year is 1970-2069.
std::optional<std::int64_t> ReadRfc850Date(std::string_view text)
{
    Reader r(text);
    const int weekday = r.Name(kLongDays);
    r.Expect(", ");
    const int d = r.Number(2);
    r.Expect("-");
    const int monthIndex = r.Name(kMonths);
    r.Expect("-");
    const int yy = r.Number(2);
    r.Expect(" ");
    const int second = r.TimeOfDay();
    r.Expect(" GMT");
    if (!r.ok() || !r.AtEnd()) {
        return std::nullopt;
    }
    // 69 becomes 2069 and 70 becomes 1970. The weekday must fit the century chosen here, or Moment
    // refuses the date.
    return Moment(yy < 70 ? 2000 + yy : 1900 + yy, monthIndex, d, weekday, second, 0);
}

/// "Sun Nov  6 08:49:37 1994", in UTC.
std::optional<std::int64_t> ReadAsctimeDate(std::string_view text)
{
    Reader r(text);
    const int weekday = r.Name(kShortDays);
    r.Expect(" ");
    const int monthIndex = r.Name(kMonths);
    r.Expect(" ");
    const int d = r.PaddedDay();
    r.Expect(" ");
    const int second = r.TimeOfDay();
    r.Expect(" ");
    const int y = r.Number(4);
    if (!r.ok() || !r.AtEnd()) {
        return std::nullopt;
    }
    return Moment(y, monthIndex, d, weekday, second, 0);
}

} // namespace

std::optional<TimePoint> Parse(std::string_view text)
{
    // Tested before trimming, so surrounding blanks count towards the limit.
    if (text.size() > kMaxTextLength) {
        return std::nullopt;
    }
    text = TrimBlanks(text);
    // No text fits two layouts: after "Sun" this one needs a comma, the asctime form a space, and
    // the RFC 850 form needs the full day name.
    std::optional<std::int64_t> seconds = ReadImfDate(text);
    if (!seconds) {
        seconds = ReadRfc850Date(text);
    }
    if (!seconds) {
        seconds = ReadAsctimeDate(text);
    }
    // The upper limit is needed although years have four digits: 23:59:59 on 31 Dec 9999 at -0100
    // falls in the year 10000 in UTC.
    if (!seconds || *seconds <= 0 || *seconds > kLastSecond) {
        return std::nullopt;
    }
    return TimePoint{std::chrono::seconds{*seconds}};
}

// floor rounds towards the past even before 1970, so half a second before the epoch gives
// 23:59:59, where a plain cast would give 00:00:00.
std::string FormatIso8601Utc(system_clock::time_point moment) { return FormatIso8601Utc(floor<seconds>(moment)); }

std::string FormatIso8601Utc(TimePoint second)
{
    // Rounding down to the day keeps the rest between 0 and 86399 seconds, for moments before 1970
    // as well.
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
    // Month and day need only the sign test before their casts; date.ok() below refuses month 13
    // or 30 February.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    // Unlike Parse, this sets no lower limit at 1970, so earlier dates give negative counts.
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

} // namespace HttpDate
} // namespace engine
