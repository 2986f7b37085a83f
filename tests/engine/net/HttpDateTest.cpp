#include "engine/net/HttpDate.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using namespace std::chrono;

TEST(HttpDate, ReadsTheThreeServerFormsAndRefusesWhatIsNoDate)
{
    // 784111777 is 1994-11-06T08:49:37Z.
    struct Case {
        std::string text;
        std::optional<std::int64_t> seconds;
    };
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777}, // RFC 1123
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777}, // RFC 850
        {"Sun Nov  6 08:49:37 1994", 784111777}, // asctime
        {"Sat, 31 Jan 2026 08:26:00 GMT", 1769847960}, {"Fri, 31 Dec 9999 23:59:59 GMT", 253402300799},
        {"Thu, 01 Jan 1970 00:00:01 GMT", 1}, {"", std::nullopt}, {"garbage", std::nullopt}, {"Sun", std::nullopt},
        {"08:49:37", std::nullopt}, {"2026-01-31T08:26:00Z", std::nullopt},
        {"Sun, 32 Nov 1994 08:49:37 GMT", std::nullopt}, // no such day
        {"Sun, 06 Nov 1994 25:49:37 GMT", std::nullopt}, // no such hour
        {"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt}, // no such month
        {"Mon, 01 Jan 1500 00:00:00 GMT", std::nullopt}, // before 1970
        {"Wed, 31 Dec 1969 23:59:59 GMT", std::nullopt}, // folded onto 1970 by the parser
        {"Thu, 01 Jan 1970 00:00:00 GMT", std::nullopt},
        {"Sat, 01 Jan 10000 00:00:00 GMT", std::nullopt}, // past the last year written with four digits
        {std::string("Sun, 06 Nov 1994\0 08:49:37 GMT", 30), std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 GMT" + std::string(300, ' '), std::nullopt},
        {"  Sun, 06 Nov 1994 08:49:37 GMT\t", 784111777}, // blanks around the value
        {"Tue, 19 Jan 2038 03:14:08 GMT", 2147483648}, // past 32-bit seconds
        {"Sat, 29 Feb 2020 12:00:00 GMT", 1582977600}, // a leap day
        {"Thursday, 01-Jan-70 00:00:01 GMT", 1}, // a two-digit year from 70 is 19xx...
        {"Wednesday, 21-Oct-26 07:28:00 GMT", 1792567680}, // ...and below 70 is 20xx
        {"Wed Oct 21 07:28:00 2026", 1792567680}, // asctime with a two-digit day
    };
    for (const Case& c : cases) {
        const std::optional<HttpDate::TimePoint> parsed = HttpDate::Parse(c.text);
        if (c.seconds) {
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(parsed->time_since_epoch().count(), *c.seconds) << c.text;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        }
    }
}

TEST(HttpDate, ImpossibleDatesAndLooseFormsAreRefused)
{
    // Each of these would otherwise be folded onto some other moment, or read from a prefix.
    for (const char* text : {"Mon, 30 Feb 2026 07:28:00 GMT", // no 30 February
             "Sun, 29 Feb 2025 00:00:00 GMT", // 2025 is no leap year
             "Fri, 31 Apr 2026 00:00:00 GMT", // April has 30 days
             "Sun, 00 Nov 1994 08:49:37 GMT", "Wed, 21 Oct 2026 25:61:61 GMT", "Wed, 21 Oct 2026 24:00:00 GMT",
             "Wed, 21 Oct 2026 07:60:00 GMT",
             "Wed, 21 Oct 2026 07:28:60 GMT", // a leap second is not told apart from the next minute
             "Wed, 21 Oct -2026 07:28:00 GMT", // a negative year
             "Wed, 21 Oct 99999 07:28:00 GMT", "Wed, 21 Oct 026 07:28:00 GMT",
             "Fri, 21 Oct 2026 07:28:00 GMT", // 21 October 2026 is a Wednesday
             "Wed, 21 Oct 2026 07:28:00 GMT \xe2\x98\x83", // trailing text
             "Wed, 21 Oct 2026 07:28:00 GMT\x01\x02",
             "Wed, 21 Oct 2026 07:28:00", // no zone
             "Wed, 21 Oct 2026 07:28:00 XYZ", "Wed, 21 Oct 2026 07:28:00 +2400",
             "Wed, 21 Oct 2026 07:28 GMT", // no seconds
             "21 Oct 2026", "1792567680", "Wed, 21 oct 2026 07:28:00 GMT", "Wed,21 Oct 2026 07:28:00 GMT",
             "Wednesday, 21-Oct-2026 07:28:00 GMT", "Wed Oct 21 07:28:00 2026 GMT"}) {
        EXPECT_FALSE(HttpDate::Parse(text).has_value()) << text;
    }
}

TEST(HttpDate, ZoneOffsetsAreTurnedIntoUtc)
{
    const auto utc = HttpDate::Parse("Sun, 06 Nov 1994 08:49:37 GMT");
    const auto tokyo = HttpDate::Parse("Sun, 06 Nov 1994 17:49:37 +0900");
    const auto newYork = HttpDate::Parse("Sun, 06 Nov 1994 03:49:37 -0500");
    ASSERT_TRUE(utc && tokyo && newYork);
    EXPECT_EQ(utc->time_since_epoch().count(), 784111777);
    EXPECT_EQ(*tokyo, *utc);
    EXPECT_EQ(*newYork, *utc);
    // A zone may move the moment onto the day before.
    const auto early = HttpDate::Parse("Wed, 21 Oct 2026 07:28:00 +0900");
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(HttpDate::FormatIso8601Utc(*early), "2026-10-20T22:28:00Z");
}

TEST(HttpDate, IsoTextIsWrittenToTheSecondInUtc)
{
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {1769847960, "2026-01-31T08:26:00Z"},
        {0, "1970-01-01T00:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {253402300799, "9999-12-31T23:59:59Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpDate::FormatIso8601Utc(sys_seconds{seconds{c.seconds}}), c.text);
        EXPECT_EQ(HttpDate::ParseIso8601Utc(c.text), sys_seconds{seconds{c.seconds}}) << c.text;
    }
    // Parts of a second are dropped, not rounded.
    EXPECT_EQ(HttpDate::FormatIso8601Utc(sys_seconds{seconds{1769847960}} + milliseconds{999}), "2026-01-31T08:26:00Z");
}

TEST(HttpDate, IsoReaderTakesOnlyWhatTheWriterWrites)
{
    for (const char* text : {"", "2026-01-31 08:26:00Z", "2026-01-31T08:26:00", "2026-01-31T08:26:00+00:00",
             "2026-1-31T08:26:00Z", "2026-02-30T08:26:00Z", "2025-02-29T00:00:00Z", "2026-13-01T00:00:00Z",
             "2026-00-10T00:00:00Z", "2026-01-31T24:00:00Z", "2026-01-31T08:60:00Z", "2026-01-31T08:26:60Z",
             "2026-01-31T08:26:00Zx", "+026-01-31T08:26:00Z", "2026-01-31T08:-6:00Z"}) {
        EXPECT_FALSE(HttpDate::ParseIso8601Utc(text).has_value()) << text;
    }
}

} // namespace
} // namespace engine
