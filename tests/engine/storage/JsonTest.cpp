#include "engine/storage/Json.h"

#include "engine/tasks/Tasks.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>

namespace engine {
namespace {

using Json::Value;

TEST(Json, DumpIsPrettyWithFourSpacesAndKeepsInsertionOrder)
{
    Value record = Value::object();
    record["gold"] = 9876543210LL;
    record["fxSound"] = Json::Float(0.8f);
    record["userLanguage"] = "Korean (ko)";
    record["seizeData"] = Value::object();
    record["seizeData"]["laserDamage"] = Json::Float(1.5f);
    record["seizeData"]["gunDamage"] = Json::Float(2.0f);
    record["dUpgradeItems"] = Value::array({"item_iron", "item_ruby"});
    record["weapon"] = Value::array();
    record["miningData"] = Value::array({Value::object()});
    record["isPowerChcek"] = true;
    record["aHigherKey"] = Json::Float(0.1f);

    const std::string expected = R"json({
    "gold": 9876543210,
    "fxSound": 0.8,
    "userLanguage": "Korean (ko)",
    "seizeData": {
        "laserDamage": 1.5,
        "gunDamage": 2.0
    },
    "dUpgradeItems": [
        "item_iron",
        "item_ruby"
    ],
    "weapon": [],
    "miningData": [
        {}
    ],
    "isPowerChcek": true,
    "aHigherKey": 0.1
})json";
    const Json::DumpResult dumped = Json::Dump(record);
    ASSERT_TRUE(dumped.ok) << dumped.message;
    EXPECT_EQ(dumped.text, expected);
}

TEST(Json, FloatsAreWrittenShortAndReadBackBitForBit)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {2.0f, "2.0"},
        {-0.0f, "-0.0"},
        {120.3f, "120.3"},
        {1e-7f, "1e-07"},
        {0.0001f, "0.0001"},
        {123456790.0f, "123456790.0"},
        {1e16f, "1e+16"},
        {3.4028235e38f, "3.4028235e+38"},
        {-3.4028235e38f, "-3.4028235e+38"},
        {1.1754944e-38f, "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        // Texts whose plain reading as a double and then a float lands one step away from the float written.
        {7.038531e-26f, "7.038531e-26"},
        // Floats whose double-printing would take 17 digits.
        {1.4566e-41f, "1.4566e-41"},
        {1.1821598e-38f, "1.1821598e-38"},
    };
    for (const Case& c : cases) {
        const Json::DumpResult dumped = Json::Dump(Json::Float(c.value));
        ASSERT_TRUE(dumped.ok) << c.text;
        EXPECT_EQ(dumped.text, c.text);
        const Json::ParseResult parsed = Json::Parse(dumped.text);
        ASSERT_TRUE(parsed.ok) << c.text;
        const std::optional<float> back = Json::ToFloat(parsed.value);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
}

TEST(Json, EveryFloatTakesAsFewDigitsAsItsShortestTextAndReadsBack)
{
    std::mt19937 random(7);
    const auto significantDigits = [](std::string_view text) {
        std::string digits;
        for (const char c : text.substr(0, text.find('e'))) {
            if (c >= '0' && c <= '9') {
                digits += c;
            }
        }
        const auto first = digits.find_first_not_of('0');
        const auto last = digits.find_last_not_of('0');
        return first == std::string::npos ? std::size_t{1} : last - first + 1;
    };
    int checked = 0;
    while (checked < 100000) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) {
            continue;
        }
        ++checked;
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific).ptr;
        const std::string text = Json::Dump(Json::Float(value)).text;
        ASSERT_EQ(significantDigits(text), significantDigits({shortest, end})) << text << " vs " << shortest;
        const std::optional<float> back = Json::ToFloat(Json::Parse(text).value);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

TEST(Json, NumbersThatAreNotFiniteAreRefused)
{
    EXPECT_THROW(Json::Float(std::numeric_limits<float>::quiet_NaN()), Json::JsonError);
    EXPECT_THROW(Json::Float(std::numeric_limits<float>::infinity()), Json::JsonError);

    Value record = Value::object();
    record["seizeData"] = {{"armored", 1.0}, {"starPoint", std::numeric_limits<double>::infinity()}};
    const Json::DumpResult dumped = Json::Dump(record);
    EXPECT_FALSE(dumped.ok);
    EXPECT_NE(dumped.message.find("/seizeData/starPoint"), std::string::npos) << dumped.message;

    EXPECT_FALSE(Json::Dump(Value::array({std::nan("")})).ok);
}

TEST(Json, StringsThatAreNotUtf8AreRefused)
{
    Value record = {{"itemName", std::string("\xff\xfe")}};
    const Json::DumpResult dumped = Json::Dump(record);
    EXPECT_FALSE(dumped.ok);
    EXPECT_NE(dumped.message.find("/itemName"), std::string::npos) << dumped.message;
    EXPECT_TRUE(Json::Dump(Value("ünïcødé 日本語 한국어")).ok);
}

TEST(Json, ParseErrorsSayLineAndColumn)
{
    struct Case {
        std::string text;
        int line;
        int column;
    };
    const Case cases[] = {
        {"{\n    \"gold\": tru\n}", 2, 16}, // the character after the bad literal
        {"{\n    \"gold\": 1,\n}", 3, 1}, // a trailing comma
        {"[1, 2", 1, 6}, // one past the end
        {"", 1, 1},
        {"{\"a\": 1} x", 1, 10}, // something after the value
        {"{\n  \"big\": 1e400\n}", 2, 14}, // too large for a double: the end of the number
        {std::string(200, '[') + std::string(200, ']'), 1, Json::kMaxDepth + 1},
    };
    for (const Case& c : cases) {
        const Json::ParseResult parsed = Json::Parse(c.text);
        ASSERT_FALSE(parsed.ok) << c.text;
        EXPECT_EQ(parsed.error.line, c.line) << c.text;
        EXPECT_EQ(parsed.error.column, c.column) << c.text;
        const std::string prefix = "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ";
        EXPECT_EQ(parsed.error.message.rfind(prefix, 0), 0u) << parsed.error.message;
        EXPECT_GT(parsed.error.message.size(), prefix.size()) << "a reason follows the position";
    }
    EXPECT_TRUE(Json::Parse(std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']')).ok);
    EXPECT_TRUE(Json::Parse("{\"text\": \"[[[[\"}").ok) << "brackets in strings do not nest";
}

TEST(Json, ParsedObjectsKeepTheirKeyOrder)
{
    const Json::ParseResult parsed = Json::Parse(R"({"zeta": 1, "alpha": 2, "mid": 3})");
    ASSERT_TRUE(parsed.ok);
    std::string keys;
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it) {
        keys += it.key() + " ";
    }
    EXPECT_EQ(keys, "zeta alpha mid ");
}

TEST(Json, IntegerReadersRefuseWhatDoesNotFit)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> as32;
        std::optional<std::int64_t> as64;
    };
    const Case cases[] = {
        {"0", 0, 0},
        {"-2147483648", -2147483647 - 1, -2147483648LL},
        {"2147483647", 2147483647, 2147483647LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"9223372036854775807", std::nullopt, 9223372036854775807LL},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"\"1\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const Value value = Json::Parse(c.text).value;
        EXPECT_EQ(Json::ToInt32(value), c.as32) << c.text;
        EXPECT_EQ(Json::ToInt64(value), c.as64) << c.text;
    }
}

TEST(Json, FloatReaderRefusesNumbersOutsideTheFloatRange)
{
    EXPECT_FALSE(Json::ToFloat(Json::Parse("3.5e38").value).has_value());
    EXPECT_FALSE(Json::ToFloat(Json::Parse("-1e300").value).has_value());
    EXPECT_FALSE(Json::ToFloat(Json::Parse("\"0.5\"").value).has_value());
    EXPECT_EQ(Json::ToFloat(Json::Parse("3").value), 3.0f);
    EXPECT_EQ(Json::ToFloat(Json::Parse("1e-50").value), 0.0f);
}

/// Steps frames, with short real sleeps, until `task` is done.
bool StepUntilDone(support::EngineHarness& game, const Task<void>& task)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.IsDone();
}

TEST(Json, FilesRoundTripAndReadErrorsNameTheFile)
{
    support::EngineHarness game;
    const auto good = game.dataDir() / "seize.json";
    const auto bad = game.dataDir() / "mpadata.json";
    Value record = {{"seizeJsonData", {"Kepler-22"}}, {"starHP", Json::Float(120.3f)}};
    ASSERT_TRUE(Json::WriteFile(good, record).ok());
    ASSERT_TRUE(FileStore::Write(bad, "{\n  \"tileBaseData\": [\n}").ok());

    std::optional<Json::FileReadResult> results[3];
    auto reader = [](std::filesystem::path path, std::optional<Json::FileReadResult>& out) -> Task<void> {
        out = co_await Json::ReadFile(path);
    };
    Task<void> tasks[3]
        = {reader(good, results[0]), reader(bad, results[1]), reader(game.dataDir() / "bank.json", results[2])};
    for (const Task<void>& task : tasks) {
        ASSERT_TRUE(StepUntilDone(game, task));
    }
    ASSERT_TRUE(results[0]->ok()) << results[0]->message;
    EXPECT_EQ(results[0]->value, record);
    EXPECT_EQ(Json::ToFloat(results[0]->value["starHP"]), 120.3f);

    EXPECT_EQ(results[1]->status, ReadStatus::Error);
    EXPECT_EQ(results[1]->message.rfind(bad.string() + ": line 3, column 1: ", 0), 0u) << results[1]->message;

    EXPECT_TRUE(results[2]->isMissing());
    EXPECT_TRUE(results[2]->message.empty());
}

TEST(Json, AValueThatCannotBeWrittenLeavesTheFileAlone)
{
    support::TempDir dir;
    const auto file = dir / "database.json";
    ASSERT_TRUE(Json::WriteFile(file, Value{{"gold", 5}}).ok());
    const WriteResult refused = Json::WriteFile(file, Value{{"starHP", std::nan("")}});
    EXPECT_EQ(refused.status, WriteStatus::Error);
    EXPECT_NE(refused.message.find("/starHP"), std::string::npos) << refused.message;
    EXPECT_EQ(FileStore::ReadNow(file).text, "{\n    \"gold\": 5\n}");
}

} // namespace
} // namespace engine
