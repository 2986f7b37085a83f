#include "game/core/model/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace RecordJson {

Json FloatValue(float value, const std::string& path, Report& report)
{
    if (!std::isfinite(value)) {
        report.problems.push_back(path + ": a value that is not a finite number was saved as 0");
        return 0.0;
    }
    // The shortest text of the float, stored as the double that text names: the writer then prints the same
    // short text, and it reads back to the same float.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

bool ReadFloat(const Json& j, float& out)
{
    if (!j.is_number()) {
        return false;
    }
    const double d = j.get<double>();
    constexpr double largest = std::numeric_limits<float>::max();
    // Texts just above the largest float still name it (its shortest text "3.4028235e+38" is one of them).
    static const double limit = largest + 0.5 * (largest - static_cast<double>(std::nextafter(std::numeric_limits<float>::max(), 0.0f)));
    if (!std::isfinite(d) || std::fabs(d) >= limit) {
        return false;
    }
    out = std::fabs(d) > largest ? static_cast<float>(std::copysign(largest, d)) : static_cast<float>(d);
    return true;
}

bool ReadInt32(const Json& j, int32_t& out)
{
    int64_t wide = 0;
    if (!ReadInt64(j, wide) || wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = static_cast<int32_t>(wide);
    return true;
}

bool ReadInt64(const Json& j, int64_t& out)
{
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        out = j.get<int64_t>();
        return true;
    }
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return false;
        }
        out = static_cast<int64_t>(u);
        return true;
    }
    return false;
}

} // namespace RecordJson
