// Fuzz target: the readers of the Date header and of the saved ISO 8601 time. Whatever either reader accepts
// must write and read back to the same moment.

#include "engine/net/HttpDate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto moment = engine::HttpDate::Parse(text)) {
        const std::string iso = engine::HttpDate::FormatIso8601Utc(*moment);
        if (engine::HttpDate::ParseIso8601Utc(iso) != moment) {
            std::abort();
        }
    }
    if (const auto moment = engine::HttpDate::ParseIso8601Utc(text)) {
        if (engine::HttpDate::FormatIso8601Utc(*moment) != text) {
            std::abort();
        }
    }
    return 0;
}
