#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf8, RepairKeepsWellFormedTextAndReplacesEveryBadByte)
{
    const std::string bad = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string repaired;
        std::size_t badCount;
    };
    const Case cases[] = {
        {"plain", "plain", 0},
        {"\xC3\xA9\xE3\x81\x82\xF0\x9F\x9A\x80", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x9A\x80", 0}, // 2, 3 and 4 bytes
        {"a\xFF"
         "b",
            "a" + bad + "b", 1},
        {"\xC0\xAF", bad + bad, 2}, // an overlong slash
        {"\xED\xA0\x80", bad + bad + bad, 3}, // a surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad, 4}, // above U+10FFFF
        {"x\xE3\x81", "x" + bad + bad, 2}, // cut short at the end
        {"\xE3\x81"
         "a",
            bad + bad + "a", 2}, // cut short by a plain byte
        {std::string("\0z", 2), std::string("\0z", 2), 0},
    };
    for (const Case& c : cases) {
        std::size_t badCount = 99;
        EXPECT_EQ(Utf8::Repair(c.text, &badCount), c.repaired) << testing::PrintToString(c.text);
        EXPECT_EQ(badCount, c.badCount) << testing::PrintToString(c.text);
    }
}

} // namespace
} // namespace engine
