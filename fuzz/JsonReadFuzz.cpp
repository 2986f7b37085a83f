// Fuzz target: the JSON reader and writer under the save files. A text that parses must dump, parse back to
// the same value and dump to the same text again; every number that reads as a float must write and read back
// bit for bit; a refused text must say where.

#include "engine/storage/Json.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckNumbers(const engine::Json::Value& value)
{
    if (value.is_structured()) {
        for (const auto& element : value) {
            CheckNumbers(element);
        }
        return;
    }
    if (!value.is_number()) {
        return;
    }
    if (const std::optional<float> number = engine::Json::ToFloat(value)) {
        const auto text = engine::Json::Dump(engine::Json::Float(*number));
        Require(text.ok);
        const auto back = engine::Json::ToFloat(engine::Json::Parse(text.text).value);
        Require(back.has_value() && std::bit_cast<std::uint32_t>(*back) == std::bit_cast<std::uint32_t>(*number));
    }
    if (const std::optional<std::int32_t> small = engine::Json::ToInt32(value)) {
        Require(engine::Json::ToInt64(value) == *small);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Json::ParseResult parsed = engine::Json::Parse(text);
    if (!parsed.ok) {
        Require(parsed.error.line >= 1 && parsed.error.column >= 1 && !parsed.error.message.empty());
        return 0;
    }
    const engine::Json::DumpResult dumped = engine::Json::Dump(parsed.value);
    Require(dumped.ok);
    const engine::Json::ParseResult again = engine::Json::Parse(dumped.text);
    Require(again.ok && again.value == parsed.value);
    Require(engine::Json::Dump(again.value).text == dumped.text);
    CheckNumbers(parsed.value);
    return 0;
}
